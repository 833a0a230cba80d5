// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../GameState.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The eight knight steps, numbered 1..8: the index into KnightTargets and
// PullTargets and the value of KnightDir. A step of (dc, dr) changes the cell
// number by dc + 10 x dr; the image moves 40 pixels per column and row.
struct KnightStep {
    std::int32_t Step;
    std::int32_t NumberChange;
    std::int32_t ColChange;
    std::int32_t RowChange;
    std::int32_t HumanDX;
    std::int32_t HumanDY;
};

// clang-format off
inline constexpr auto KnightSteps = std::to_array<KnightStep>({
    {.Step = 1, .NumberChange = -21, .ColChange = -1, .RowChange = -2, .HumanDX = -40, .HumanDY = -80},
    {.Step = 2, .NumberChange = -19, .ColChange = +1, .RowChange = -2, .HumanDX = +40, .HumanDY = -80},
    {.Step = 3, .NumberChange = -12, .ColChange = -2, .RowChange = -1, .HumanDX = -80, .HumanDY = -40},
    {.Step = 4, .NumberChange = -8,  .ColChange = +2, .RowChange = -1, .HumanDX = +80, .HumanDY = -40},
    {.Step = 5, .NumberChange = +8,  .ColChange = -2, .RowChange = +1, .HumanDX = -80, .HumanDY = +40},
    {.Step = 6, .NumberChange = +12, .ColChange = +2, .RowChange = +1, .HumanDX = +80, .HumanDY = +40},
    {.Step = 7, .NumberChange = +19, .ColChange = -1, .RowChange = +2, .HumanDX = -40, .HumanDY = +80},
    {.Step = 8, .NumberChange = +21, .ColChange = +1, .RowChange = +2, .HumanDX = +40, .HumanDY = +80},
});
// clang-format on

constexpr bool KnightStepsConsistent() {
    for (std::size_t i = 0; i < KnightSteps.size(); ++i) {
        const auto& s = KnightSteps[i];
        if (s.Step != static_cast<std::int32_t>(i) + 1 || !IsKnightStep(s.ColChange, s.RowChange) ||
            s.NumberChange != s.ColChange + 10 * s.RowChange ||
            s.HumanDX != CellPixels * s.ColChange || s.HumanDY != CellPixels * s.RowChange)
            return false;
    }
    return true;
}
static_assert(KnightStepsConsistent(),
              "each knight step: in order, a knight's move, matching numbers and pixels");

// The knight cell numbers the game keeps hold one entry per step.
static_assert(std::tuple_size_v<decltype(GameState::KnightTargets)> == KnightSteps.size() &&
              std::tuple_size_v<decltype(GameState::PullTargets)> == KnightSteps.size());

} // namespace tarvex::tables
