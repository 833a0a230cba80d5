// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Game.h"
#include "Commands.h"
#include "LayoutTypes.h"
#include "MainWindowLayout.h"
#include "WindowEvents.h"

#include <cstdint>
#include <string_view>

namespace tarvex::layout {

// What the main window's control or menu item of this name runs; None for a
// name it does not have. The window's own events are MainWindow.OnCreate and
// MainWindow.OnActivate.
constexpr Command CommandNamed(std::string_view name) {
    for (const auto& row : MainControls)
        if (row.Name == name)
            return row.Runs;
    for (const auto& item : MainMenu)
        if (item.Name == name)
            return item.Runs;
    return Command::None;
}

// What the main window's menu item of this name gives its command: a colour
// scheme's number; 0 for any other name.
constexpr std::int32_t ArgumentOf(std::string_view name) {
    for (const auto& item : MainMenu)
        if (item.Name == name)
            return item.Argument;
    return 0;
}

// The event the main window's control or menu item of this name runs when
// clicked.
constexpr WindowEvent EventOf(std::string_view name) {
    return {CommandNamed(name), ArgumentOf(name)};
}

// The two mode commands, and whether the mode a mode command chooses is the
// game's mode now: what a mode button tells assistive technologies.
constexpr bool ChoosesMode(Command command) {
    return command == Command::SetObstacleMode || command == Command::SetUsualMode;
}
constexpr bool ModeOn(const GameState& state, Command command) {
    return command == Command::SetUsualMode ? state.UsualMode == 1 : state.UsualMode == 0;
}

// Runs what a control's event does in the game (its row of Commands): for
// BoardClicked, x and y are the point in board pixels; for RedPieceClicked, x
// is the piece 1..12; for ChooseColorScheme, x is the scheme's number. A
// number out of the command's range runs nothing, and neither does None.
// Every front end, the driver and the test tools call the game through this.
inline void RunCommand(Game& game, Command command, std::int32_t x = 0, std::int32_t y = 0) {
    if (const CommandRow* row = RowOf(command); row != nullptr && InRange(*row, x, y))
        row->Run(game, x, y);
}

} // namespace tarvex::layout
