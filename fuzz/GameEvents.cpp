// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEvents.h"

#include "layout/Commands.h"

namespace tarvex::fuzz {

namespace {

// Keeps the last row whose First is not above the byte, so the rows must stay in ascending order
// of First. Byte 200 passes 0, 64 and 160 but not 232, which gives TimerTicked.
const EventBytes& BytesOf(std::uint8_t kindByte) {
    const EventBytes* row = &EventTable.front();
    for (const auto& r : EventTable)
        if (r.First <= kindByte)
            row = &r;
    return *row;
}

const EventBytes& BytesOf(Command kind) {
    for (const auto& r : EventTable)
        if (r.What == kind)
            return r;
    return EventTable.front();
}

// The numbers a command takes: their ranges, A first.
struct Numbers {
    std::array<layout::ArgumentRange, 2> Ranges{};
    std::size_t Count = 0;
};
Numbers NumbersOf(Command kind) {
    const layout::CommandRow& row = *layout::RowOf(kind);
    return {{row.A, row.B}, static_cast<std::size_t>(row.Arguments)};
}

std::int32_t ValuesIn(const layout::ArgumentRange& range) {
    // Both ends of the range count, hence the + 1.
    return range.Max - range.Min + 1;
}

// Bytes a number of this range takes.
std::size_t Width(const layout::ArgumentRange& range) {
    return ValuesIn(range) > 256 ? 2 : 1;
}

} // namespace

bool EventReader::Next(Event& event) {
    if (At >= Size)
        return false;
    const Command kind = BytesOf(Data[At]).What;
    const Numbers numbers = NumbersOf(kind);
    std::size_t operands = 0;
    for (std::size_t i = 0; i < numbers.Count; ++i)
        operands += Width(numbers.Ranges[i]);
    // At is below Size here, so the unsigned subtraction cannot wrap. Moving At to the end makes
    // later calls return false as well.
    if (Size - At - 1 < operands) {
        At = Size;
        return false;
    }
    const std::uint8_t* bytes = Data + At + 1;
    At += 1 + operands;
    event = {kind, 0, 0};
    for (std::size_t i = 0; i < numbers.Count; ++i) {
        const layout::ArgumentRange& range = numbers.Ranges[i];
        // The remainder below brings every raw value into range, so no operand is rejected: click
        // bytes 200 and 1 make 456, and 456 % 435 gives x = 21.
        std::int32_t raw = bytes[0];
        if (Width(range) == 2)
            raw += 256 * bytes[1];
        bytes += Width(range);
        (i == 0 ? event.A : event.B) = range.Min + raw % ValuesIn(range);
    }
    return true;
}

void AppendEvent(std::vector<std::uint8_t>& bytes, const Event& event) {
    bytes.push_back(BytesOf(event.What).First);
    const Numbers numbers = NumbersOf(event.What);
    for (std::size_t i = 0; i < numbers.Count; ++i) {
        const layout::ArgumentRange& range = numbers.Ranges[i];
        // The offset from Min must lie within the range for Next to return the same number; 300 is
        // written as 44, then 1, and read as 44 + 256.
        const std::int32_t raw = (i == 0 ? event.A : event.B) - range.Min;
        bytes.push_back(static_cast<std::uint8_t>(raw % 256));
        if (Width(range) == 2)
            bytes.push_back(static_cast<std::uint8_t>(raw / 256));
    }
}

} // namespace tarvex::fuzz
