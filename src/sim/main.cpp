// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-sim: the game without a window. Reads one window event per line from
// FILE or standard input and prints what the game shows, as JSON lines.

#include "ProgramVersion.h"
#include "Simulator.h"
#include "words/Words.h"

#include <fstream>
#include <iostream>
#include <string_view>

namespace {

// Runs the command line of the headless driver. A leading --lang is handled and removed first,
// then the one remaining argument is either an option or the script's file name; without it the
// script comes from standard input. The Simulator is created only after the language is set and
// the file is open, so a bad command line prints no game output. The exit status is 0 on success
// and 2 for any failure handled here or reported by Run.
constexpr std::string_view Help =
    "Usage: tarvex-sim [--lang CODE] [FILE]\n"
    "Tarvex without a window: reads one window event per line from FILE, or from\n"
    "standard input without one, and prints what the game shows as JSON lines.\n"
    "\n"
    "Events: select K, click X Y, tick, new, obstacle, usual, color N, activate,\n"
    "dump, board PATH. A line it cannot run is told on standard error and ends\n"
    "the program with the exit status 2. The game's words are English unless\n"
    "--lang names another language the game speaks (de, fr, pt_BR, ...).\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays this help.\n"
    "  -v, --version  Displays version information.\n"
    "  --lang CODE    Says the game's words in the language CODE.\n";

bool IsOption(std::string_view argument, std::string_view shortName, std::string_view longName) {
    return argument == shortName || argument == longName;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--lang") {
        // The argument count is tested first, so UseLanguage is not called when the code is
        // absent; the message then shows an empty name.
        if (argc < 3 || !tarvex::words::UseLanguage(argv[2])) {
            std::cerr << "tarvex-sim: no words in language '" << (argc < 3 ? "" : argv[2])
                      << "'; see 'tarvex-sim --help'\n";
            return 2;
        }
        // Moves the program name up and drops two arguments, so the code below sees a plain
        // command line: for "tarvex-sim --lang de game.txt" argc goes from 4 to 2 and argv[1]
        // becomes game.txt.
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc == 2) {
        const std::string_view argument = argv[1];
        if (IsOption(argument, "-h", "--help")) {
            std::cout << Help;
            return 0;
        }
        if (IsOption(argument, "-v", "--version")) {
            std::cout << "tarvex-sim (" << tarvex::ProgramName << ") " << tarvex::ProgramVersion
                      << "\n";
            return 0;
        }
        // A single "-" is not an option here; it is opened as a file of that name.
        if (argument.size() > 1 && argument[0] == '-') {
            std::cerr << "tarvex-sim: unknown option '" << argument
                      << "'; see 'tarvex-sim --help'\n";
            return 2;
        }
    }
    if (argc > 2) {
        std::cerr << "usage: tarvex-sim [--lang CODE] [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "tarvex-sim: line 0: cannot read file: " << argv[1] << '\n';
            return 2;
        }
    }
    tarvex::sim::Simulator simulator(std::cout, std::cerr);
    const int status = simulator.Run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
    // Run's loop ends in the same way at the end of the input and on a read error; bad() tells the
    // two apart, so a script cut short by an error does not count as success.
    if (status == 0 && (argc == 2 ? file.bad() : std::cin.bad())) {
        std::cerr << "tarvex-sim: cannot read the script\n";
        return 2;
    }
    return status;
}
