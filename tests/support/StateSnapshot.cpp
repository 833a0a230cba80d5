// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateSnapshot.h"

#include "GameStateFields.h"
#include "QuietHost.h"

namespace tarvex::check {

namespace {

// Paired by index with GridsOf: both lists must keep the same order, or a grid's values appear
// under another grid's name.
constexpr std::array<const char*, 5> GridNames{"CellState", "CellLeft", "CellTop", "CellNumber",
                                               "CellPiece"};

// The pointers lead into `g` itself, so they are good only while that game lives.
std::array<const Grid*, 5> GridsOf(const Game& g) {
    return {&g.CellState, &g.CellLeft, &g.CellTop, &g.CellNumber, &g.CellPiece};
}

// Everything a snapshot holds, in its order: add(name, value) for each
// number, where name() makes the number's name. The names and the values
// come from this one walk, so they cannot fall out of step.
template <class Add> void EachNumber(const Game& game, std::uint64_t boardHash, Add add) {
    const GameState& state = game;
    // Two passes put the scalars before the lists, however StateFields mixes them.
    for (const auto& field : StateFields) {
        if (field.IsList())
            continue;
        const auto values = field.Values(state);
        for (std::size_t i = 0; i < values.size(); ++i)
            add([&] { return field.NumberName(i); }, values[i]);
    }
    for (const auto& field : StateFields) {
        if (!field.IsList())
            continue;
        // The names come from a newly made game, so a list must have the same length in every
        // game; otherwise all later values shift against NumberNames().
        const auto values = field.Values(state);
        for (std::size_t i = 0; i < values.size(); ++i)
            add([&] { return std::string(field.Name) + "[" + std::to_string(i + 1) + "]"; },
                values[i]);
    }
    const auto grids = GridsOf(game);
    // Rows run outermost, but a name gives the column first: "CellState(1,0)" follows
    // "CellState(0,0)".
    for (std::size_t g = 0; g < grids.size(); ++g)
        for (std::int32_t r = 0; r < GridSize; ++r)
            for (std::int32_t c = 0; c < GridSize; ++c)
                add(
                    [&] {
                        return std::string(GridNames[g]) + "(" + std::to_string(c) + "," +
                               std::to_string(r) + ")";
                    },
                    grids[g]->At(c, r));
    for (std::int32_t n = FirstGreenImage; n <= RowMarkImage; ++n) {
        const auto& image = game.Image[static_cast<std::size_t>(n)];
        const auto name = [n](const char* part) { return "Image" + std::to_string(n) + part; };
        add([&] { return name(".Left"); }, image.Left);
        add([&] { return name(".Top"); }, image.Top);
        add([&] { return name(".Visible"); }, image.Visible ? 1 : 0);
    }
    add([] { return std::string("Timer1"); }, game.Timer1.Enabled ? 1 : 0);
    // Must stay the last number, since BoardNumber() takes the last index. A hash of 2^63 or more
    // turns negative here; casting back to std::uint64_t restores it.
    add([] { return std::string("Board"); }, static_cast<std::int64_t>(boardHash));
}

// Walks a throwaway game for its names alone, so the hash can be 0. The host is declared first and
// so outlives the game.
std::vector<std::string> MakeNames() {
    QuietHost host;
    const Game game(host);
    std::vector<std::string> names;
    EachNumber(game, 0, [&names](const auto& name, std::int64_t) { names.push_back(name()); });
    return names;
}

} // namespace

const std::vector<std::string>& NumberNames() {
    // Built on the first call and then kept, so the returned reference stays valid.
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

// Takes `boardHash` as given: a hash from before a repaint would be stored unnoticed.
Snapshot TakeSnapshot(const Game& game, const std::array<std::string, 3>& edits,
                      std::uint64_t boardHash) {
    Snapshot s;
    s.Numbers.reserve(NumberNames().size());
    // The name callable is never called here, so a snapshot builds no name strings.
    EachNumber(game, boardHash,
               [&s](const auto&, std::int64_t value) { s.Numbers.push_back(value); });
    s.Edits = edits;
    return s;
}

} // namespace tarvex::check
