// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowEvents.h"

#include "../ImageData.h"
#include "Handlers.h"
#include "MainWindowLayout.h"

#include <string_view>

namespace tarvex::layout {

namespace {

// The controls of the main window an event touches.
constexpr Handler OnBoard = HandlerOf("Image1");
constexpr Handler OnRedPiece = HandlerOf("Image14"); // the same for Image14..Image25
constexpr Handler OnTimer = HandlerOf("Timer1");
constexpr Handler OnNew = HandlerOf("Button1");
constexpr Handler OnObstacle = HandlerOf("Button3");
constexpr Handler OnUsual = HandlerOf("Button4");
constexpr Handler OnColor = HandlerOf(tables::ColorSchemes.front().MenuName); // every scheme's item
constexpr Handler OnHelp = HandlerOf("Help1");
constexpr Handler OnAbout = HandlerOf("About1");

constexpr bool EveryRedPieceRunsTheSameHandler() {
    for (std::int32_t piece = 1; piece <= 12; ++piece)
        if (MainControls[static_cast<std::size_t>(RedImageOf(piece) - 1)].Event != OnRedPiece)
            return false;
    return true;
}
static_assert(EveryRedPieceRunsTheSameHandler());

constexpr bool EverySchemeRunsTheSameHandler() {
    for (const auto& scheme : tables::ColorSchemes)
        if (HandlerOf(scheme.MenuName) != OnColor ||
            ArgumentOf(scheme.MenuName) != scheme.BoardColor)
            return false;
    return true;
}
static_assert(EverySchemeRunsTheSameHandler());

} // namespace

void RunEvent(Game& game, const WindowEvent& event) {
    switch (event.Kind) {
    case EventKind::Select:
        if (event.A >= 1 && event.A <= 12)
            RunHandler(game, OnRedPiece, RedImageOf(event.A));
        break;
    case EventKind::Click:
        RunHandler(game, OnBoard, event.A, event.B);
        break;
    case EventKind::Tick:
        RunHandler(game, OnTimer);
        break;
    case EventKind::New:
        RunHandler(game, OnNew);
        break;
    case EventKind::Obstacle:
        RunHandler(game, OnObstacle);
        break;
    case EventKind::Usual:
        RunHandler(game, OnUsual);
        break;
    case EventKind::Color:
        RunHandler(game, OnColor, event.A);
        break;
    case EventKind::Activate:
        RunHandler(game, MainWindow.OnActivate);
        break;
    case EventKind::Help:
        RunHandler(game, OnHelp);
        break;
    case EventKind::About:
        RunHandler(game, OnAbout);
        break;
    }
}

void OpenMainWindow(Game& game) {
    RunHandler(game, MainWindow.OnCreate);
    RunHandler(game, MainWindow.OnActivate);
}

} // namespace tarvex::layout
