// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptLine.h"

#include "layout/Commands.h"

#include <array>
#include <charconv>
#include <vector>

namespace tarvex::sim {

namespace {

// Turns one line of a script into a ScriptLine. The first word is looked up among the driver's own
// commands and then, through layout::CommandSpelled, among the window's; either way the number of
// words must match exactly before a word is used. Window commands also have their numbers checked
// against the ranges in their row. The first mismatch ends the parse with an empty Ok and a text
// in Error.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The returned words point into line and are never empty, which lets the caller read the first
// character of the first word without a length check.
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

// The driver's own commands, beside the window's: dump takes nothing, board
// a path.
struct OwnCommand {
    std::string_view Word;
    ScriptLine::Kind Kind;
    bool TakesPath;
};
constexpr std::array<OwnCommand, 2> OwnCommands{{
    {.Word = "dump", .Kind = ScriptLine::Kind::Dump, .TakesPath = false},
    {.Word = "board", .Kind = ScriptLine::Kind::Board, .TakesPath = true},
}};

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
    if (word.front() == '+')
        word.remove_prefix(1);
    // With the sign and digits already checked, only a number beyond 64 bits fails here, in either
    // direction. INT64_MAX then makes the caller's range check refuse it.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size())
        return INT64_MAX; // far too large: out of range, not "not a number"
    return value;
}

} // namespace

ParseResult ParseScriptLine(std::string_view line) {
    const auto words = SplitWords(line);
    if (words.empty() || words.front().front() == '#')
        return {ScriptLine{}, {}};
    const std::string_view word = words.front();
    // The driver's own words come first, so they would win over a window command spelled the same.
    for (const auto& own : OwnCommands) {
        if (own.Word != word)
            continue;
        const std::size_t wanted = own.TakesPath ? 2 : 1;
        if (words.size() < wanted)
            return Fail("missing word");
        if (words.size() > wanted)
            return Fail("extra word");
        ScriptLine command;
        command.What = own.Kind;
        // The path is copied out of the line, so the result does not depend on the caller's
        // buffer.
        if (own.TakesPath)
            command.Path = std::string(words[1]);
        return {command, {}};
    }

    const layout::CommandRow* row = layout::CommandSpelled(word);
    if (row == nullptr)
        return Fail("unknown command");
    // One word for the command plus its arguments: a row with two arguments wants 3, and the loop
    // below then runs for i = 0 and 1, reading words[1] and words[2].
    const auto wanted = static_cast<std::size_t>(1 + row->Arguments);
    if (words.size() < wanted)
        return Fail("missing word");
    if (words.size() > wanted)
        return Fail("extra word");

    ScriptLine command;
    command.What = ScriptLine::Kind::Event;
    command.Event.What = row->Id;
    for (std::size_t i = 0; i + 1 < wanted; ++i) {
        const auto value = ParseNumber(words[1 + i]);
        if (!value)
            return Fail("not a number");
        // The first number goes by range A and the second by range B, both ends included, and each
        // is stored in the event field of the same letter.
        const layout::ArgumentRange& range = i == 0 ? row->A : row->B;
        if (*value < range.Min || *value > range.Max)
            return Fail("number out of range");
        (i == 0 ? command.Event.A : command.Event.B) = static_cast<std::int32_t>(*value);
    }
    return {command, {}};
}

} // namespace tarvex::sim
