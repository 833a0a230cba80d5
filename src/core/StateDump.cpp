// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateDump.h"

#include "GameStateFields.h"
#include "JsonText.h"

#include <span>

namespace tarvex {

namespace {
// The outer array runs over columns and the inner one over rows, so a reader finds the cell at
// column c, row r as [c][r]. Both start at index 0 and take in the border cells around the
// playable ones.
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

void ListJson(JsonText& json, std::span<const std::int32_t> list) {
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
    // Two passes over StateFields put every single number before the first list. A field that is
    // no list but holds several values gives one entry for each, named by NumberName.
    for (const auto& field : StateFields) {
        if (field.IsList())
            continue;
        const auto values = field.Values(state);
        for (std::size_t i = 0; i < values.size(); ++i)
            json.Field(field.NumberName(i), values[i]);
    }
    for (const auto& field : StateFields)
        if (field.IsList()) {
            json.Key(field.Name);
            ListJson(json, field.Values(state));
        }
    json.Close('}').Key("CellState");
    GridJson(json, game.CellState);
    json.Key("CellPiece");
    GridJson(json, game.CellPiece);
    json.Key("Images").Open('{');
    // The key carries the image's own number, so the first one is Image2, not Image0.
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
    // Texts and controls are paired by index alone, so CounterTexts must keep the order of
    // layout::Counters.
    for (std::size_t i = 0; i < layout::Counters.size(); ++i)
        json.Field(layout::Counters[i].Control, std::string_view(counters[i]));
    json.Close('}');
    return json.Str();
}

} // namespace tarvex
