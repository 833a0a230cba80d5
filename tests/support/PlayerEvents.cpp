// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerEvents.h"

namespace tarvex::events {

void PlayEvent(Game& game, const Event& event) {
    switch (event.Kind) {
    case EventKind::Select:
        game.RedPieceMouseDown(event.A);
        break;
    case EventKind::Click:
        game.Image1MouseDown(event.A, event.B);
        break;
    case EventKind::Tick:
        if (game.Timer1.Enabled)
            game.Timer1Timer();
        break;
    case EventKind::New:
        game.Button1Click();
        break;
    case EventKind::Obstacle:
        game.Button3Click();
        break;
    case EventKind::Usual:
        game.Button4Click();
        break;
    case EventKind::Color:
        if (event.A == 1)
            game.Li1Click();
        else if (event.A == 2)
            game.Light1Click();
        else
            game.Dark1Click();
        break;
    case EventKind::Activate:
        game.FormActivate();
        break;
    case EventKind::Help:
        game.Help1Click();
        break;
    case EventKind::About:
        game.About1Click();
        break;
    }
}

std::string DescribeEvent(const Event& event) {
    switch (event.Kind) {
    case EventKind::Select:
        return "select " + std::to_string(event.A);
    case EventKind::Click:
        return "click " + std::to_string(event.A) + " " + std::to_string(event.B);
    case EventKind::Tick:
        return "tick";
    case EventKind::New:
        return "new";
    case EventKind::Obstacle:
        return "obstacle";
    case EventKind::Usual:
        return "usual";
    case EventKind::Color:
        return "color " + std::to_string(event.A);
    case EventKind::Activate:
        return "activate";
    case EventKind::Help:
        return "# Info > Help (no tarvex-sim command; changes no game state)";
    case EventKind::About:
        return "# Info > About (no tarvex-sim command; changes no game state)";
    }
    return "#";
}

} // namespace tarvex::events
