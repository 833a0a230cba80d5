// SPDX-License-Identifier: GPL-3.0-or-later
#include "Command.h"

#include "tables/ColorSchemes.h"

#include <array>
#include <charconv>
#include <vector>

namespace tarvex::sim {

namespace {

// Turns one line of a script into a Command. The line is cut into words, the first word picks a
// row of the Commands table, and that row decides how many words must follow, whether one is a
// path and which numbers are allowed. ParseCommand stops at the first mismatch with an empty Ok
// and a short text in Error. WindowEventOf then turns an accepted Command into a
// layout::WindowEvent where its row named an event.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The words are views into line, so they are valid only as long as its characters are. A run of
// blanks separates like a single one, and no word is ever empty: "click  10 20" gives three words,
// a line of blanks gives none.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

struct Syntax {
    std::string_view Name;
    Command::Kind Kind;
    std::size_t Numbers; // how many number words follow the name
    bool TakesPath;
    // Min is the lower bound of both numbers, while each number has its own upper bound. All
    // bounds are inclusive.
    std::int32_t Min;
    std::int32_t MaxA;
    std::int32_t MaxB;
    std::optional<layout::EventKind> Event = {}; // the player's event it stands for
};

// clang-format off
constexpr std::array<Syntax, 10> Commands{{
    {.Name = "activate", .Kind = Command::Kind::Activate, .Numbers = 0, .TakesPath = false, .Min = 0, .MaxA = 0,   .MaxB = 0,   .Event = layout::EventKind::Activate},
    {.Name = "new",      .Kind = Command::Kind::New,      .Numbers = 0, .TakesPath = false, .Min = 0, .MaxA = 0,   .MaxB = 0,   .Event = layout::EventKind::New},
    {.Name = "select",   .Kind = Command::Kind::Select,   .Numbers = 1, .TakesPath = false, .Min = 1, .MaxA = 12,  .MaxB = 0,   .Event = layout::EventKind::Select},
    {.Name = "click",    .Kind = Command::Kind::Click,    .Numbers = 2, .TakesPath = false, .Min = 0, .MaxA = 434, .MaxB = 440, .Event = layout::EventKind::Click},
    {.Name = "tick",     .Kind = Command::Kind::Tick,     .Numbers = 0, .TakesPath = false, .Min = 0, .MaxA = 0,   .MaxB = 0,   .Event = layout::EventKind::Tick},
    {.Name = "obstacle", .Kind = Command::Kind::Obstacle, .Numbers = 0, .TakesPath = false, .Min = 0, .MaxA = 0,   .MaxB = 0,   .Event = layout::EventKind::Obstacle},
    {.Name = "usual",    .Kind = Command::Kind::Usual,    .Numbers = 0, .TakesPath = false, .Min = 0, .MaxA = 0,   .MaxB = 0,   .Event = layout::EventKind::Usual},
    {.Name = "color",    .Kind = Command::Kind::Color,    .Numbers = 1, .TakesPath = false, .Min = 1, .MaxA = tables::SchemeCount, .MaxB = 0, .Event = layout::EventKind::Color},
    {.Name = "dump",     .Kind = Command::Kind::Dump,     .Numbers = 0, .TakesPath = false, .Min = 0, .MaxA = 0,   .MaxB = 0},
    {.Name = "board",    .Kind = Command::Kind::Board,    .Numbers = 0, .TakesPath = true,  .Min = 0, .MaxA = 0,   .MaxB = 0},
}};
// clang-format on

ParseResult Fail(std::string what) {
    return {std::nullopt, {std::move(what)}};
}

// A decimal integer with an optional sign; nullopt when the word is not one
// or does not fit 32 bits.
std::optional<std::int64_t> ParseNumber(std::string_view word) {
    std::string_view digits = word;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::int64_t value = 0;
    // std::from_chars takes a minus sign but no plus, so "+7" has to become "7" before the call.
    if (word.front() == '+')
        word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The digits were checked above, so what fails here is overflow. A huge negative number also
    // becomes INT64_MAX, which is above any 32-bit maximum the caller compares with.
    if (error != std::errc{} || end != word.data() + word.size())
        return INT64_MAX; // far too large: out of range, not "not a number"
    return value;
}

} // namespace

std::optional<layout::WindowEvent> WindowEventOf(const Command& command) {
    if (!command.Event)
        return std::nullopt;
    return layout::WindowEvent{*command.Event, command.A, command.B};
}

ParseResult ParseCommand(std::string_view line) {
    const auto words = SplitWords(line);
    // No word is empty, so the first one has a character to look at. A # starts a comment only at
    // the front of the first word: "tick # go" is refused for its extra words.
    if (words.empty() || words.front().front() == '#')
        return {Command{}, {}};
    const Syntax* syntax = nullptr;
    for (const auto& s : Commands)
        if (s.Name == words.front())
            syntax = &s;
    if (syntax == nullptr)
        return Fail("unknown command");

    // The name counts as a word too: click wants 1 + 2 + 0 = 3 and board 1 + 0 + 1 = 2. The exact
    // match makes the indexing below valid, and it means that a path cannot contain blanks.
    const std::size_t wanted = 1 + syntax->Numbers + (syntax->TakesPath ? 1 : 0);
    if (words.size() < wanted)
        return Fail("missing word");
    if (words.size() > wanted)
        return Fail("extra word");

    Command command;
    command.What = syntax->Kind;
    command.Event = syntax->Event;
    if (syntax->TakesPath)
        command.Path = std::string(words[1]);
    for (std::size_t i = 0; i < syntax->Numbers; ++i) {
        const auto value = ParseNumber(words[1 + i]);
        if (!value)
            return Fail("not a number");
        const std::int32_t max = i == 0 ? syntax->MaxA : syntax->MaxB;
        // The comparison is made in 64 bits, so that the cast below cannot change the value. For
        // select the range is 1 to 12: 12 passes, 0 and 13 do not.
        if (*value < syntax->Min || *value > max)
            return Fail("number out of range");
        (i == 0 ? command.A : command.B) = static_cast<std::int32_t>(*value);
    }
    return {command, {}};
}

} // namespace tarvex::sim
