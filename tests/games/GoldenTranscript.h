// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tarvex::games {

// The transcript of a golden game: what the game shows after every event of
// its tarvex-sim script. It opens with a full listing of every observed value
// (see check::Snapshot), then has one line per event: its number, the script
// line, and every value that changed with its new value, plus the messages
// the event showed. A full listing follows every FullEvery events, so that a
// reader can pick up the whole state anywhere. Board grids are listed row by
// row in the full listings.
//
//   12 tick: ComputerMoved=1 CellState(5,6)=2 Image12.Left=108 ...
//   61 tick: Message="You have won " GameOver=1 Wins=1 Edit1="1"
inline constexpr int FullEvery = 100;

// Plays the script text (named `game` in messages) and returns the lines of
// its transcript, or an empty list and `error` when the script is bad.
std::vector<std::string> RecordTranscript(const std::string& game, const std::string& script,
                                          std::string& error);

// Compares a fresh recording with the stored transcript; empty when they are
// the same, else the first difference: the game, the event and the field.
std::string CompareTranscript(const std::string& game, const std::vector<std::string>& recorded,
                              const std::vector<std::string>& stored);

} // namespace tarvex::games
