// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateDump.h"

#include "GameStateFields.h"
#include "JsonText.h"

namespace tarvex {

namespace {
void GridJson(JsonText& json, const Grid& grid) {
    json.Open('[');
    for (std::int32_t c = 0; c < GridSize; ++c) {
        json.Open('[');
        for (std::int32_t r = 0; r < GridSize; ++r)
            json.Value(grid.At(c, r));
        json.Close(']');
    }
    json.Close(']');
}

template <std::size_t N> void ListJson(JsonText& json, const std::array<std::int32_t, N>& list) {
    json.Open('[');
    for (const std::int32_t n : list)
        json.Value(n);
    json.Close(']');
}
} // namespace

std::string StateDump(const Game& game, const layout::CounterTexts& counters) {
    const GameState& state = game;
    JsonText json;
    json.Open('{').Key("GameState").Open('{');
    for (const auto& field : ScalarFields)
        json.Field(field.Name, field.Of(state));
    json.Key("KnightTargets");
    ListJson(json, state.KnightTargets);
    json.Key("PullTargets");
    ListJson(json, state.PullTargets);
    json.Close('}').Key("CellState");
    GridJson(json, game.CellState);
    json.Key("CellPiece");
    GridJson(json, game.CellPiece);
    json.Key("Images").Open('{');
    for (std::int32_t n = FirstGreenImage; n <= RowMarkImage; ++n) {
        const auto& image = game.Image[static_cast<std::size_t>(n)];
        json.Key("Image" + std::to_string(n))
            .Open('{')
            .Field("Left", image.Left)
            .Field("Top", image.Top)
            .Field("Visible", image.Visible ? 1 : 0)
            .Close('}');
    }
    json.Close('}').Field("Timer1", game.Timer1.Enabled ? 1 : 0);
    for (std::size_t i = 0; i < layout::Counters.size(); ++i)
        json.Field(layout::Counters[i].Control, std::string_view(counters[i]));
    json.Close('}');
    return json.Str();
}

} // namespace tarvex
