// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/WindowEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::sim {

// One line of a script: a window event, a dump, a board picture, or nothing.
struct Command {
    enum class Kind {
        Skip,     // a blank line or a comment
        Activate, // the main window becomes active again
        New,      // the New button
        Select,   // mouse-down on red piece A (1..12)
        Click,    // mouse-down on the board at its pixel (A, B)
        Tick,     // one tick of Timer1
        Obstacle, // the Obstacle button
        Usual,    // the Usual button
        Color,    // the Color menu: A = 1 Green, 2 Gray, 3 Blue
        Dump,     // print the state
        Board,    // write the board image to Path
    };
    Kind What = Kind::Skip;
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::string Path;
    std::optional<layout::EventKind> Event; // what a window command does
};

// The player's event a window command stands for; nullopt for a skipped line,
// a dump or a board picture.
std::optional<layout::WindowEvent> WindowEventOf(const Command& command);

// A line that is not a command: what is wrong with it.
struct ParseError {
    std::string What;
};

struct ParseResult {
    std::optional<Command> Ok;
    ParseError Error;
};

ParseResult ParseCommand(std::string_view line);

} // namespace tarvex::sim
