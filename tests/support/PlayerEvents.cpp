// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerEvents.h"

namespace tarvex::events {

void PlayEvent(Game& game, const Event& event) {
    layout::RunEvent(game, event);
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
