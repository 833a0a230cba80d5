#include "GameEvents.h"

namespace tarvex::fuzz {

namespace {

std::int32_t Word(const std::uint8_t* bytes) {
    return bytes[0] + 256 * bytes[1];
}

const EventBytes& RowOf(std::uint8_t kindByte) {
    const EventBytes* row = &EventTable.front();
    for (const auto& r : EventTable)
        if (r.First <= kindByte)
            row = &r;
    return *row;
}

const EventBytes& RowOf(EventKind kind) {
    for (const auto& r : EventTable)
        if (r.Kind == kind)
            return r;
    return EventTable.front();
}

} // namespace

bool EventReader::Next(Event& event) {
    if (At >= Size)
        return false;
    const EventBytes& row = RowOf(Data[At]);
    const EventKind kind = row.Kind;
    const std::size_t operands = row.Operands;
    if (Size - At - 1 < operands) {
        At = Size;
        return false;
    }
    const std::uint8_t* bytes = Data + At + 1;
    At += 1 + operands;
    event = {kind, 0, 0};
    if (kind == EventKind::Select)
        event.A = 1 + bytes[0] % 12;
    if (kind == EventKind::Color)
        event.A = 1 + bytes[0] % 3;
    if (kind == EventKind::Click) {
        event.A = Word(bytes) % BoardWidth;
        event.B = Word(bytes + 2) % BoardHeight;
    }
    return true;
}

void AppendEvent(std::vector<std::uint8_t>& bytes, const Event& event) {
    bytes.push_back(RowOf(event.Kind).First);
    switch (event.Kind) {
    case EventKind::Select:
    case EventKind::Color:
        bytes.push_back(static_cast<std::uint8_t>(event.A - 1));
        break;
    case EventKind::Click:
        for (const std::int32_t v : {event.A, event.B}) {
            bytes.push_back(static_cast<std::uint8_t>(v % 256));
            bytes.push_back(static_cast<std::uint8_t>(v / 256));
        }
        break;
    default:
        break;
    }
}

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

} // namespace tarvex::fuzz
