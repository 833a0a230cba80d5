// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "SimHost.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace tarvex::sim {

// Runs a script of window events against the game, as the desktop program
// would after start-up and its first activation. Output goes to `out` line by
// line as it happens; the first bad line stops the run with one line on `err`.
class Simulator {
  public:
    Simulator(std::ostream& out, std::ostream& err);

    // Runs every line; returns the exit status: 0, or 2 after a bad line.
    int Run(std::istream& script);
    // Runs one line; false (after reporting it) when the line is bad.
    bool RunLine(std::string_view line);

    const Game& State() const { return TheGame; }
    // The window side: the counter fields' texts.
    const SimHost& Window() const { return Host; }

    // Off: `board PATH` is still checked as a command but writes no file, for
    // running scripts of unknown origin (fuzzing).
    void SetBoardFiles(bool write) { WriteBoardFiles = write; }

  private:
    bool Fail(std::string_view what, std::string_view line);

    std::ostream& Out;
    std::ostream& Err;
    SimHost Host;
    Game TheGame;
    long LineNumber = 0;
    bool WriteBoardFiles = true;
};

} // namespace tarvex::sim
