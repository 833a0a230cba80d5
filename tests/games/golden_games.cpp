// SPDX-License-Identifier: GPL-3.0-or-later
// golden_games: records or checks the transcripts of the golden games, every
// tarvex-sim script NAME.tvx in a folder with its transcript NAME.golden
// beside it.
//
//   golden_games check DIR    compares every game with its transcript
//   golden_games record DIR   writes every transcript anew (after a change
//                             to the game made on purpose: review the diff)

#include "GoldenGames.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "check" && mode != "record") {
        std::cerr << "usage: golden_games check|record DIR\n";
        return 2;
    }
    const std::string dir = argv[2];
    int failures = 0;
    for (const auto& game : tarvex::games::GoldenGames(dir)) {
        std::string error;
        const auto recorded =
            tarvex::games::RecordTranscript(game.Name, tarvex::games::ReadText(game.Script), error);
        if (!error.empty()) {
            std::cerr << game.Name << ": " << error;
            ++failures;
            continue;
        }
        if (mode == "record") {
            std::ofstream out(game.Transcript);
            for (const auto& line : recorded)
                out << line << '\n';
            if (!out) {
                std::cerr << "golden_games: cannot write " << game.Transcript << '\n';
                return 1;
            }
            std::cout << "recorded " << game.Transcript << " (" << recorded.size() << " lines)\n";
            continue;
        }
        if (!std::filesystem::exists(game.Transcript)) {
            std::cout << game.Name << " has no transcript: record it\n";
            ++failures;
            continue;
        }
        const std::string difference = tarvex::games::CompareTranscript(
            game.Name, recorded, tarvex::games::ReadLines(game.Transcript));
        if (!difference.empty()) {
            std::cout << difference << '\n';
            ++failures;
        } else {
            std::cout << game.Name << ": the same\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
