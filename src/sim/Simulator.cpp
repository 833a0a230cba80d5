// SPDX-License-Identifier: GPL-3.0-or-later
#include "Simulator.h"

#include "BoardPpm.h"
#include "ScriptLine.h"
#include "StateDump.h"
#include "layout/ControlCommands.h"
#include "layout/WindowEvents.h"

#include <string>

namespace tarvex::sim {

// Drives the game from a script. The constructor opens the main window, so the game is already
// started when the first line runs. Run feeds lines to RunLine, which parses each and dispatches
// it, and stops at the first that fails. Host is declared before TheGame because the game is
// constructed with it.
Simulator::Simulator(std::ostream& out, std::ostream& err)
    : Out(out), Err(err), Host(out), TheGame(Host) {
    layout::OpenMainWindow(TheGame);
}

int Simulator::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line))
        if (!RunLine(line))
            return 2;
    return 0;
}

bool Simulator::Fail(std::string_view what, std::string_view line) {
    // Flushing Out first puts the output of earlier lines ahead of the error when both streams
    // share a terminal.
    Out << std::flush;
    Err << "tarvex-sim: line " << LineNumber << ": " << what << ": " << line << '\n' << std::flush;
    return false;
}

bool Simulator::RunLine(std::string_view line) {
    // Skipped lines count too, so the reported number matches the script's, starting at 1.
    ++LineNumber;
    const ParseResult parsed = ParseScriptLine(line);
    if (!parsed.Ok)
        return Fail(parsed.Error.What, line);
    const ScriptLine& command = *parsed.Ok;
    using Kind = ScriptLine::Kind;
    switch (command.What) {
    case Kind::Skip:
        break;
    case Kind::Dump:
        Out << StateDump(TheGame, Host.CounterTexts()) << '\n' << std::flush;
        break;
    case Kind::Board:
        if (WriteBoardFiles && !WriteBoardPpm(TheGame.Image1Canvas, command.Path))
            return Fail("cannot write file", line);
        break;
    case Kind::Event:
        layout::RunEvent(TheGame, command.Event);
        break;
    }
    return true;
}

} // namespace tarvex::sim
