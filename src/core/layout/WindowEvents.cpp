// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowEvents.h"

#include "../ImageData.h"
#include "ControlCommands.h"
#include "MainWindowLayout.h"

#include <string_view>

namespace tarvex::layout {

namespace {

// The controls of the main window run the commands the events name: every red
// piece selects itself, every colour scheme's item chooses its scheme.
constexpr bool EveryRedPieceSelectsItself() {
    for (std::int32_t piece = 1; piece <= PiecesPerSide; ++piece)
        if (MainControls[static_cast<std::size_t>(RedImageOf(piece) - 1)].Runs !=
            Command::RedPieceClicked)
            return false;
    return true;
}
static_assert(EveryRedPieceSelectsItself());

constexpr bool EverySchemeChoosesItself() {
    for (const auto& scheme : tables::ColorSchemes)
        if (CommandNamed(scheme.MenuName) != Command::ChooseColorScheme ||
            ArgumentOf(scheme.MenuName) != scheme.BoardColor)
            return false;
    return true;
}
static_assert(EverySchemeChoosesItself());

static_assert(CommandNamed("Image1") == Command::BoardClicked);
static_assert(CommandNamed("Timer1") == Command::TimerTicked);

} // namespace

void RunEvent(Game& game, const WindowEvent& event) {
    RunCommand(game, event.What, event.A, event.B);
}

void OpenMainWindow(Game& game) {
    RunCommand(game, MainWindow.OnCreate);
    RunCommand(game, MainWindow.OnActivate);
}

} // namespace tarvex::layout
