// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowEvents.h"

#include "../ImageData.h"
#include "Handlers.h"
#include "MainWindowLayout.h"

#include <string_view>

namespace tarvex::layout {

namespace {

// The controls of the main window run the commands the events name: every red
// piece selects itself, every colour scheme's item chooses its scheme.
constexpr bool EveryRedPieceSelectsItself() {
    for (std::int32_t piece = 1; piece <= PiecesPerSide; ++piece)
        if (MainControls[static_cast<std::size_t>(RedImageOf(piece) - 1)].Event !=
            Handler::RedPieceClicked)
            return false;
    return true;
}
static_assert(EveryRedPieceSelectsItself());

constexpr bool EverySchemeChoosesItself() {
    for (const auto& scheme : tables::ColorSchemes)
        if (HandlerOf(scheme.MenuName) != Handler::ChooseColorScheme ||
            ArgumentOf(scheme.MenuName) != scheme.BoardColor)
            return false;
    return true;
}
static_assert(EverySchemeChoosesItself());

static_assert(HandlerOf("Image1") == Handler::BoardClicked);
static_assert(HandlerOf("Timer1") == Handler::TimerTicked);

} // namespace

void RunEvent(Game& game, const WindowEvent& event) {
    RunHandler(game, event.Kind, event.A, event.B);
}

void OpenMainWindow(Game& game) {
    RunHandler(game, MainWindow.OnCreate);
    RunHandler(game, MainWindow.OnActivate);
}

} // namespace tarvex::layout
