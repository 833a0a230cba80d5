// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEvents.h"

#include "tables/ColorSchemes.h"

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
        event.A = 1 + bytes[0] % tables::SchemeCount;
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

} // namespace tarvex::fuzz
