// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../CellState.h"
#include "../GameState.h"
#include "../Grids.h"
#include "ManoeuvreSteps.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The endgame rules around the target block. A rule applies when its Empty
// cell is free and its Computer cell holds a green piece, and its move can be
// made: From holds a green piece and To is free. It moves that piece and may
// set a manoeuvre flag, whose pending steps continue the route in the next
// turns. A rule without a move keeps its place but never applies.
struct EndgameRule {
    std::int32_t Rule;
    Cell Empty;
    Cell Computer;
    bool HasMove = true;
    Cell From{};
    Cell To{};
    std::int32_t MoveDX = 0; // the pixel offsets: read only by the check below
    std::int32_t MoveDY = 0;
    std::size_t Flag = 0; // the manoeuvre it leaves pending, 0 none
    std::int32_t FlagValue = 0;
};

// clang-format off
inline constexpr auto EndgameRules = std::to_array<EndgameRule>({
    {.Rule = 1,  .Empty = {10, 8}, .Computer = {11, 7}, .From = {11, 7}, .To = {9, 6},  .MoveDX = -80, .MoveDY = -40, .Flag = 1,  .FlagValue = 1},
    {.Rule = 2,  .Empty = {9, 9},  .Computer = {8, 10}, .From = {8, 10}, .To = {7, 8},  .MoveDX = -40, .MoveDY = -80},
    {.Rule = 3,  .Empty = {8, 9},  .Computer = {7, 11}, .From = {7, 11}, .To = {8, 9},  .MoveDX = 40,  .MoveDY = -80, .Flag = 2,  .FlagValue = 1},
    {.Rule = 4,  .Empty = {9, 9},  .Computer = {9, 7},  .From = {9, 7},  .To = {7, 8},  .MoveDX = -80, .MoveDY = 40},
    {.Rule = 5,  .Empty = {11, 6}, .Computer = {9, 7},  .From = {9, 7},  .To = {11, 6}, .MoveDX = 80,  .MoveDY = -40},
    {.Rule = 6,  .Empty = {9, 9},  .Computer = {11, 7}, .From = {11, 7}, .To = {9, 6},  .MoveDX = -80, .MoveDY = -40, .Flag = 3,  .FlagValue = 1},
    {.Rule = 7,  .Empty = {10, 8}, .Computer = {8, 11}, .From = {8, 11}, .To = {7, 9},  .MoveDX = -40, .MoveDY = -80, .Flag = 4,  .FlagValue = 1},
    {.Rule = 8,  .Empty = {9, 8},  .Computer = {10, 7}, .From = {10, 7}, .To = {8, 6},  .MoveDX = -80, .MoveDY = -40, .Flag = 5,  .FlagValue = 1},
    {.Rule = 9,  .Empty = {10, 8}, .Computer = {8, 8},  .From = {8, 8},  .To = {9, 6},  .MoveDX = 40,  .MoveDY = -80, .Flag = 1,  .FlagValue = 1},
    {.Rule = 10, .Empty = {11, 8}, .Computer = {11, 7}, .From = {11, 7}, .To = {10, 5}, .MoveDX = -40, .MoveDY = -80, .Flag = 6,  .FlagValue = 1},
    {.Rule = 11, .Empty = {10, 8}, .Computer = {7, 10}, .From = {7, 10}, .To = {8, 8},  .MoveDX = 40,  .MoveDY = -80, .Flag = 7,  .FlagValue = 1},
    {.Rule = 12, .Empty = {7, 8},  .Computer = {8, 10}, .From = {8, 10}, .To = {7, 8},  .MoveDX = -40, .MoveDY = -80, .Flag = 8,  .FlagValue = 1},
    // no move: keeps its place in the order and never applies
    {.Rule = 13, .Empty = {10, 8}, .Computer = {9, 7},  .HasMove = false},
    {.Rule = 14, .Empty = {11, 8}, .Computer = {8, 8},  .From = {8, 8},  .To = {7, 6},  .MoveDX = -40, .MoveDY = -80, .Flag = 9,  .FlagValue = 1},
    {.Rule = 15, .Empty = {9, 9},  .Computer = {10, 6}, .From = {10, 6}, .To = {8, 7},  .MoveDX = -80, .MoveDY = 40},
    {.Rule = 16, .Empty = {10, 8}, .Computer = {10, 7}, .From = {10, 7}, .To = {8, 8},  .MoveDX = -80, .MoveDY = 40,  .Flag = 10, .FlagValue = 1},
    {.Rule = 17, .Empty = {11, 8}, .Computer = {11, 6}, .From = {11, 6}, .To = {9, 7},  .MoveDX = -80, .MoveDY = 40,  .Flag = 11, .FlagValue = 1},
    {.Rule = 18, .Empty = {9, 8},  .Computer = {11, 6}, .From = {11, 6}, .To = {9, 7},  .MoveDX = -80, .MoveDY = 40,  .Flag = 12, .FlagValue = 1},
    // moves the piece on (9,9), not the tested one
    {.Rule = 19, .Empty = {11, 8}, .Computer = {8, 7},  .From = {9, 9},  .To = {11, 8}, .MoveDX = 80,  .MoveDY = -40},
    {.Rule = 20, .Empty = {10, 9}, .Computer = {10, 7}, .From = {10, 7}, .To = {8, 8},  .MoveDX = -80, .MoveDY = 40},
    {.Rule = 21, .Empty = {10, 9}, .Computer = {8, 11}, .From = {8, 11}, .To = {6, 10}, .MoveDX = -80, .MoveDY = -40, .Flag = 13, .FlagValue = 1},
    {.Rule = 22, .Empty = {10, 8}, .Computer = {10, 6}, .From = {10, 6}, .To = {8, 7},  .MoveDX = -80, .MoveDY = 40},
    {.Rule = 23, .Empty = {10, 9}, .Computer = {11, 6}, .From = {11, 6}, .To = {9, 7},  .MoveDX = -80, .MoveDY = 40},
    // 24 and 25 leave the piece where stage 2 of Manoeuvre2 starts
    {.Rule = 24, .Empty = {9, 9},  .Computer = {8, 9},  .From = {8, 9},  .To = {9, 7},  .MoveDX = 40,  .MoveDY = -80, .Flag = 2,  .FlagValue = 2},
    {.Rule = 25, .Empty = {9, 9},  .Computer = {11, 6}, .From = {11, 6}, .To = {9, 7},  .MoveDX = -80, .MoveDY = 40,  .Flag = 2,  .FlagValue = 2},
    // moves the piece on (9,9); the pending step brings the one on (8,11) after it
    {.Rule = 26, .Empty = {11, 8}, .Computer = {8, 11}, .From = {9, 9},  .To = {11, 8}, .MoveDX = 80,  .MoveDY = -40, .Flag = 14, .FlagValue = 1},
    {.Rule = 27, .Empty = {9, 9},  .Computer = {8, 11}, .From = {8, 11}, .To = {9, 9},  .MoveDX = 40,  .MoveDY = -80},
    {.Rule = 28, .Empty = {9, 9},  .Computer = {8, 8},  .From = {8, 8},  .To = {10, 7}, .MoveDX = 80,  .MoveDY = -40},
    {.Rule = 29, .Empty = {9, 8},  .Computer = {8, 8},  .From = {8, 8},  .To = {10, 7}, .MoveDX = 80,  .MoveDY = -40, .Flag = 15, .FlagValue = 1},
    {.Rule = 30, .Empty = {9, 8},  .Computer = {8, 11}, .From = {8, 11}, .To = {7, 9},  .MoveDX = -40, .MoveDY = -80, .Flag = 16, .FlagValue = 1},
    {.Rule = 31, .Empty = {9, 8},  .Computer = {8, 9},  .From = {8, 9},  .To = {7, 7},  .MoveDX = -40, .MoveDY = -80},
    {.Rule = 32, .Empty = {10, 9}, .Computer = {8, 9},  .From = {8, 9},  .To = {9, 7},  .MoveDX = 40,  .MoveDY = -80},
    {.Rule = 33, .Empty = {9, 8},  .Computer = {9, 7},  .From = {9, 7},  .To = {7, 8},  .MoveDX = -80, .MoveDY = 40,  .Flag = 17, .FlagValue = 1},
    // 34 to 36 bring a piece to (8,8), from where rules 14 and 29 go on
    {.Rule = 34, .Empty = {11, 8}, .Computer = {7, 10}, .From = {7, 10}, .To = {8, 8},  .MoveDX = 40,  .MoveDY = -80},
    {.Rule = 35, .Empty = {11, 8}, .Computer = {10, 7}, .From = {10, 7}, .To = {8, 8},  .MoveDX = -80, .MoveDY = 40},
    {.Rule = 36, .Empty = {9, 8},  .Computer = {7, 10}, .From = {7, 10}, .To = {8, 8},  .MoveDX = 40,  .MoveDY = -80},
    {.Rule = 37, .Empty = {10, 8}, .Computer = {9, 6},  .From = {9, 6},  .To = {10, 8}, .MoveDX = 40,  .MoveDY = 80},
});
// clang-format on

// What a rule asks of the board: its Computer cell and the source of its move
// hold green pieces, its Empty cell and the target of its move are free. The
// rule code, the tests and the search tools all read the condition here.
struct RuleCells {
    std::array<Cell, 2> Green;
    std::array<Cell, 2> Free;
};
constexpr RuleCells CellsOf(const EndgameRule& r) {
    return {.Green = {r.Computer, r.From}, .Free = {r.Empty, r.To}};
}

// True when the rule would move on this board (CellState); a rule without a
// move never does.
inline bool Applies(const EndgameRule& rule, const Grid& cells) {
    if (!rule.HasMove)
        return false;
    const RuleCells need = CellsOf(rule);
    for (const Cell c : need.Green)
        if (cells[c] != csComputer)
            return false;
    for (const Cell c : need.Free)
        if (cells[c] != csEmpty)
            return false;
    return true;
}

// A rule that sets a flag leaves the piece where the flag's pending step
// starts; in the one manoeuvre that moves another piece, the step brings the
// tested piece into the cell the rule emptied.
constexpr bool FlagContinuesRoute(const EndgameRule& r) {
    for (const auto& s : ManoeuvreSteps)
        if (s.Flag == r.Flag && s.FlagValue == r.FlagValue)
            return s.From == r.To || (s.From == r.Computer && s.To == r.From);
    return false;
}

constexpr bool EndgameRulesConsistent() {
    std::int32_t rule = 1;
    for (const auto& r : EndgameRules) {
        if (r.Rule != rule++ || !IsPlayable(r.Empty) || !IsPlayable(r.Computer))
            return false;
        if (!r.HasMove) {
            if (r.Flag != 0 || r.FlagValue != 0)
                return false;
            continue;
        }
        if (!IsPlayable(r.From) || !IsPlayable(r.To) || !IsKnightMove(r.From, r.To) ||
            !OffsetsMatch(r.From, r.To, r.MoveDX, r.MoveDY))
            return false;
        // The moved piece is the tested one, or the one on (9,9).
        if (r.From != r.Computer && r.From != Cell{9, 9})
            return false;
        if ((r.Flag == 0) != (r.FlagValue == 0) || r.FlagValue < 0 || r.FlagValue > 2)
            return false;
        if (r.Flag != 0 && !FlagContinuesRoute(r))
            return false;
    }
    return true;
}
static_assert(EndgameRulesConsistent(),
              "each endgame rule: in order, a knight's move with matching "
              "pixels, its flag continuing the route");

} // namespace tarvex::tables
