// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../GameState.h"
#include "../GameStateFields.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The pending manoeuvre steps: when Flag holds FlagValue at the start of a
// computer turn, the piece on From goes to To and the flag takes FlagAfter
// (2 where the manoeuvre has a second stage, else 0).
struct ManoeuvreStep {
    // The row's place in the table, counted from 1.
    std::int32_t Step;
    // Shares its numbering with EndgameRule::Flag, where 0 means no manoeuvre. FlagContinuesRoute
    // looks rows up by Flag and FlagValue, so a renumbering has to be made in both tables.
    std::size_t Flag; // the manoeuvre, 1..17
    // The stage, 1 or 2. A rule may enter at stage 2 directly: endgame rules 24 and 25 set flag 2
    // to 2 and so skip step 2.
    std::int32_t FlagValue;
    // Where the move before left the piece, except for flag 14. For flag 3, rule 6 moves (11,7) to
    // (9,6), step 4 goes on to (8,8) and step 5 ends on (7,10).
    Cell From;
    Cell To;
    // At 40 pixels a cell, step 1 from (9,6) to (10,8) is one column and two rows, so 40 and 80.
    std::int32_t MoveDX; // the pixel offsets: read only by the check below
    std::int32_t MoveDY;
    // A 2 here requires the next row to be stage 2 of the same flag; 0 ends the manoeuvre.
    std::int32_t FlagAfter;
};

// clang-format off
inline constexpr auto ManoeuvreSteps = std::to_array<ManoeuvreStep>({
    {.Step = 1,  .Flag = 1,  .FlagValue = 1, .From = {9, 6},  .To = {10, 8}, .MoveDX = 40,  .MoveDY = 80,  .FlagAfter = 0},
    {.Step = 2,  .Flag = 2,  .FlagValue = 1, .From = {8, 9},  .To = {9, 7},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 2},
    {.Step = 3,  .Flag = 2,  .FlagValue = 2, .From = {9, 7},  .To = {7, 8},  .MoveDX = -80, .MoveDY = 40,  .FlagAfter = 0},
    {.Step = 4,  .Flag = 3,  .FlagValue = 1, .From = {9, 6},  .To = {8, 8},  .MoveDX = -40, .MoveDY = 80,  .FlagAfter = 2},
    {.Step = 5,  .Flag = 3,  .FlagValue = 2, .From = {8, 8},  .To = {7, 10}, .MoveDX = -40, .MoveDY = 80,  .FlagAfter = 0},
    {.Step = 6,  .Flag = 4,  .FlagValue = 1, .From = {7, 9},  .To = {8, 7},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 0},
    {.Step = 7,  .Flag = 5,  .FlagValue = 1, .From = {8, 6},  .To = {9, 8},  .MoveDX = 40,  .MoveDY = 80,  .FlagAfter = 0},
    {.Step = 8,  .Flag = 6,  .FlagValue = 1, .From = {10, 5}, .To = {9, 7},  .MoveDX = -40, .MoveDY = 80,  .FlagAfter = 2},
    {.Step = 9,  .Flag = 6,  .FlagValue = 2, .From = {9, 7},  .To = {11, 8}, .MoveDX = 80,  .MoveDY = 40,  .FlagAfter = 0},
    {.Step = 10, .Flag = 7,  .FlagValue = 1, .From = {8, 8},  .To = {9, 6},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 2},
    {.Step = 11, .Flag = 7,  .FlagValue = 2, .From = {9, 6},  .To = {10, 8}, .MoveDX = 40,  .MoveDY = 80,  .FlagAfter = 0},
    {.Step = 12, .Flag = 8,  .FlagValue = 1, .From = {7, 8},  .To = {9, 7},  .MoveDX = 80,  .MoveDY = -40, .FlagAfter = 2},
    {.Step = 13, .Flag = 8,  .FlagValue = 2, .From = {9, 7},  .To = {11, 8}, .MoveDX = 80,  .MoveDY = 40,  .FlagAfter = 0},
    {.Step = 14, .Flag = 9,  .FlagValue = 1, .From = {7, 6},  .To = {9, 7},  .MoveDX = 80,  .MoveDY = 40,  .FlagAfter = 2},
    {.Step = 15, .Flag = 9,  .FlagValue = 2, .From = {9, 7},  .To = {11, 8}, .MoveDX = 80,  .MoveDY = 40,  .FlagAfter = 0},
    {.Step = 16, .Flag = 10, .FlagValue = 1, .From = {8, 8},  .To = {9, 6},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 0},
    {.Step = 17, .Flag = 11, .FlagValue = 1, .From = {9, 7},  .To = {11, 8}, .MoveDX = 80,  .MoveDY = 40,  .FlagAfter = 0},
    {.Step = 18, .Flag = 12, .FlagValue = 1, .From = {9, 7},  .To = {7, 8},  .MoveDX = -80, .MoveDY = 40,  .FlagAfter = 2},
    {.Step = 19, .Flag = 12, .FlagValue = 2, .From = {7, 8},  .To = {8, 6},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 0},
    {.Step = 20, .Flag = 13, .FlagValue = 1, .From = {6, 10}, .To = {8, 9},  .MoveDX = 80,  .MoveDY = -40, .FlagAfter = 2},
    {.Step = 21, .Flag = 13, .FlagValue = 2, .From = {8, 9},  .To = {9, 7},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 0},
    // moves the piece that rule 26 found on (8,11) into the (9,9) it emptied
    {.Step = 22, .Flag = 14, .FlagValue = 1, .From = {8, 11}, .To = {9, 9},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 0},
    {.Step = 23, .Flag = 15, .FlagValue = 1, .From = {10, 7}, .To = {8, 6},  .MoveDX = -80, .MoveDY = -40, .FlagAfter = 0},
    {.Step = 24, .Flag = 16, .FlagValue = 1, .From = {7, 9},  .To = {9, 8},  .MoveDX = 80,  .MoveDY = -40, .FlagAfter = 0},
    {.Step = 25, .Flag = 17, .FlagValue = 1, .From = {7, 8},  .To = {8, 6},  .MoveDX = 40,  .MoveDY = -80, .FlagAfter = 0},
});
// clang-format on

constexpr bool ManoeuvreStepsConsistent() {
    std::int32_t step = 1;
    // Starting from 0 forces the first row to be stage 1 of manoeuvre 1.
    std::size_t lastFlag = 0;
    for (std::size_t i = 0; i < ManoeuvreSteps.size(); ++i) {
        const auto& s = ManoeuvreSteps[i];
        const std::size_t flag = s.Flag;
        // step++ stands first in the chain, so it runs for every row whatever the later tests
        // give.
        if (s.Step != step++ || !IsPlayable(s.From) || !IsPlayable(s.To) ||
            !IsKnightMove(s.From, s.To) || !OffsetsMatch(s.From, s.To, s.MoveDX, s.MoveDY))
            return false;
        // Manoeuvre1 to Manoeuvre17 in order, each starting with stage 1.
        if (s.FlagValue == 1 && flag != lastFlag + 1)
            return false;
        // A second stage has to stay with the manoeuvre of the row above it; after a row of flag
        // 3, a stage 2 row of flag 4 is refused.
        if (s.FlagValue == 2 && flag != lastFlag)
            return false;
        if (s.FlagValue != 1 && s.FlagValue != 2)
            return false;
        lastFlag = flag;
        // Stage 1 leads to stage 2 of the same manoeuvre, which starts where it ended.
        if (s.FlagAfter == 2) {
            // Only stage 1 may lead on, so no manoeuvre can loop back into its own second stage.
            // The bound on i also keeps the read of the next row inside the table.
            if (s.FlagValue != 1 || i + 1 >= ManoeuvreSteps.size())
                return false;
            // Step 2 ends on (9,7) with FlagAfter 2, so step 3 must be flag 2, stage 2, and start
            // from (9,7).
            const auto& next = ManoeuvreSteps[i + 1];
            if (next.Flag != s.Flag || next.FlagValue != 2 || next.From != s.To)
                return false;
        } else if (s.FlagAfter != 0) {
            // 0 and 2 are the only values allowed; a 1 would start the same stage again.
            return false;
        }
    }
    // Flags rise by one from 1 without gaps, so ending on LastManoeuvre proves that each manoeuvre
    // has a first stage. Adding one means changing that constant as well as the table.
    return lastFlag == LastManoeuvre;
}
// Runs at compile time, so a mistyped row stops the build instead of stranding a piece in the
// middle of its route.
static_assert(
    ManoeuvreStepsConsistent(),
    "each manoeuvre step: in order, a knight's move with matching pixels, stages chained");

} // namespace tarvex::tables
