// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/WindowEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::sim {

// One line of a script: a window event, a dump, a board picture, or nothing.
// The window's commands and their words are the core's (layout/Commands.h);
// dump and board are the driver's own.
struct ScriptLine {
    enum class Kind {
        Skip,  // a blank line or a comment
        Event, // an event of the main window: Event
        Dump,  // print the state
        Board, // write the board image to Path
    };
    Kind What = Kind::Skip;
    layout::WindowEvent Event;
    std::string Path;
};

// A line that is not a command: what is wrong with it.
struct ParseError {
    std::string What;
};

struct ParseResult {
    std::optional<ScriptLine> Ok;
    ParseError Error;
};

ParseResult ParseScriptLine(std::string_view line);

} // namespace tarvex::sim
