// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Game.h"
#include "../ImageData.h"
#include "../tables/ColorSchemes.h"
#include "LayoutTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvex::layout {

// The numbers a command takes, from Min to Max.
struct ArgumentRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    constexpr bool Holds(std::int32_t value) const { return value >= Min && value <= Max; }
};

// One command of the main window: what it runs in the game, and how the
// headless driver's scripts spell it, the word and then its numbers A and B.
// A command given a number out of its range runs nothing. The windows run
// these from their controls (the layout tables name the command of each);
// the driver, the fuzzers and the random player run them by the same rows.
struct CommandRow {
    Command Id = Command::None;
    void (*Run)(Game& game, std::int32_t a, std::int32_t b) = nullptr;
    std::string_view ScriptWord = {}; // empty: the driver has no such command
    std::int32_t Arguments = 0;       // 0, 1 (A) or 2 (A and B)
    ArgumentRange A = {};
    ArgumentRange B = {};
};

// In the order of Command, None aside.
// clang-format off
inline constexpr auto Commands = std::to_array<CommandRow>({
    // The main window is built: the counters and the mode.
    {.Id = Command::WindowCreated, .Run = [](Game& g, std::int32_t, std::int32_t) { g.WindowCreated(); }},
    // It becomes active: hides the information dialog; the first time starts a game.
    {.Id = Command::WindowActivated, .Run = [](Game& g, std::int32_t, std::int32_t) { g.WindowActivated(); }, .ScriptWord = "activate"},
    {.Id = Command::StartNewGame, .Run = [](Game& g, std::int32_t, std::int32_t) { g.StartNewGame(); }, .ScriptWord = "new"},
    {.Id = Command::ExitProgram, .Run = [](Game& g, std::int32_t, std::int32_t) { g.ExitProgram(); }},
    {.Id = Command::SetObstacleMode, .Run = [](Game& g, std::int32_t, std::int32_t) { g.SetObstacleMode(); }, .ScriptWord = "obstacle"},
    {.Id = Command::SetUsualMode, .Run = [](Game& g, std::int32_t, std::int32_t) { g.SetUsualMode(); }, .ScriptWord = "usual"},
    // A: the scheme's number.
    {.Id = Command::ChooseColorScheme, .Run = [](Game& g, std::int32_t scheme, std::int32_t) { g.ChooseColorScheme(scheme); }, .ScriptWord = "color", .Arguments = 1, .A = {1, tables::SchemeCount}},
    {.Id = Command::ShowRules, .Run = [](Game& g, std::int32_t, std::int32_t) { g.ShowRules(); }},
    {.Id = Command::ShowAbout, .Run = [](Game& g, std::int32_t, std::int32_t) { g.ShowAbout(); }},
    // A press on the board where no picture is, at its board pixel (A, B).
    {.Id = Command::BoardClicked, .Run = [](Game& g, std::int32_t x, std::int32_t y) { g.BoardClicked(x, y); }, .ScriptWord = "click", .Arguments = 2, .A = {0, BoardWidth - 1}, .B = {0, BoardHeight - 1}},
    // A press on red piece A.
    {.Id = Command::RedPieceClicked, .Run = [](Game& g, std::int32_t piece, std::int32_t) { g.RedPieceClicked(piece); }, .ScriptWord = "select", .Arguments = 1, .A = {1, PiecesPerSide}},
    // A tick of the window's timer reaches the game only while its Timer1 is
    // enabled: the window's timer mirrors it, and a tick that was already
    // queued when the game disabled it is dropped.
    {.Id = Command::TimerTicked, .Run = [](Game& g, std::int32_t, std::int32_t) { if (g.Timer1.Enabled) g.TimerTicked(); }, .ScriptWord = "tick"},
    // The information dialog's Exit button: the window's own business.
    {.Id = Command::CloseInfoDialog, .Run = [](Game&, std::int32_t, std::int32_t) {}},
});
// clang-format on

constexpr bool CommandsInOrder() {
    for (std::size_t i = 0; i < Commands.size(); ++i)
        if (static_cast<std::size_t>(Commands[i].Id) != i + 1)
            return false;
    return static_cast<std::size_t>(Command::CloseInfoDialog) == Commands.size();
}
static_assert(CommandsInOrder());

// The row of a command; nullptr for None.
constexpr const CommandRow* RowOf(Command command) {
    const auto i = static_cast<std::size_t>(command);
    return i >= 1 && i <= Commands.size() ? &Commands[i - 1] : nullptr;
}

// Whether the command takes A (and B) as they are.
constexpr bool InRange(const CommandRow& row, std::int32_t a, std::int32_t b) {
    return (row.Arguments < 1 || row.A.Holds(a)) && (row.Arguments < 2 || row.B.Holds(b));
}

// The command with the driver's word `word`; nullptr for a word it has not.
constexpr const CommandRow* CommandSpelled(std::string_view word) {
    for (const auto& row : Commands)
        if (!row.ScriptWord.empty() && row.ScriptWord == word)
            return &row;
    return nullptr;
}

} // namespace tarvex::layout
