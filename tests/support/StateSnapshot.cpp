// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateSnapshot.h"

#include "GameStateFields.h"

namespace tarvex::check {

namespace {

constexpr std::array<const char*, 5> GridNames{"CellState", "CellLeft", "CellTop", "CellNumber",
                                               "CellPiece"};

std::array<const Grid*, 5> GridsOf(const Game& g) {
    return {&g.CellState, &g.CellLeft, &g.CellTop, &g.CellNumber, &g.CellPiece};
}

std::vector<std::string> MakeNames() {
    std::vector<std::string> names;
    for (const auto& field : ScalarFields)
        names.emplace_back(field.Name);
    for (const char* list : {"KnightTargets", "PullTargets"})
        for (int k = 1; k <= 8; ++k)
            names.push_back(std::string(list) + "[" + std::to_string(k) + "]");
    for (const char* grid : GridNames)
        for (std::int32_t r = 0; r < GridSize; ++r)
            for (std::int32_t c = 0; c < GridSize; ++c)
                names.push_back(std::string(grid) + "(" + std::to_string(c) + "," +
                                std::to_string(r) + ")");
    for (std::int32_t n = FirstGreenImage; n <= RowMarkImage; ++n)
        for (const char* part : {".Left", ".Top", ".Visible"})
            names.push_back("Image" + std::to_string(n) + part);
    names.emplace_back("Timer1");
    names.emplace_back("Board");
    return names;
}

} // namespace

const std::vector<std::string>& NumberNames() {
    static const std::vector<std::string> names = MakeNames();
    return names;
}

std::size_t BoardNumber() {
    return NumberNames().size() - 1;
}

std::uint64_t BoardHash(const Canvas& canvas) {
    Fnv64 hash;
    for (const Color pixel : canvas.Pixels())
        hash.Add32(static_cast<std::uint32_t>(pixel));
    return hash.Value();
}

Snapshot TakeSnapshot(const Game& game, const std::array<std::string, 3>& edits,
                      std::uint64_t boardHash) {
    Snapshot s;
    s.Numbers.reserve(NumberNames().size());
    const GameState& state = game;
    for (const auto& field : ScalarFields)
        s.Numbers.push_back(field.Of(state));
    for (const auto* list : {&state.KnightTargets, &state.PullTargets})
        for (const std::int32_t v : *list)
            s.Numbers.push_back(v);
    for (const Grid* grid : GridsOf(game))
        for (std::int32_t r = 0; r < GridSize; ++r)
            for (std::int32_t c = 0; c < GridSize; ++c)
                s.Numbers.push_back(grid->At(c, r));
    for (std::int32_t n = FirstGreenImage; n <= RowMarkImage; ++n) {
        const auto& image = game.Image[static_cast<std::size_t>(n)];
        s.Numbers.push_back(image.Left);
        s.Numbers.push_back(image.Top);
        s.Numbers.push_back(image.Visible ? 1 : 0);
    }
    s.Numbers.push_back(game.Timer1.Enabled ? 1 : 0);
    s.Numbers.push_back(static_cast<std::int64_t>(boardHash));
    s.Edits = edits;
    return s;
}

} // namespace tarvex::check
