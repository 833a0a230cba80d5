// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateJson.h"

#include "GameStateFields.h"

#include <string>

namespace tarvex::sim {

namespace {

// Builds the JSON picture of a game and its window. StateJson gathers the scalar fields and target
// lists, both grids, the images, the timer and the counter texts into one object; GridJson writes
// a grid as an array of columns, so a cell is found as [column][row]. The objects are
// ordered_json, which keeps keys in the order they are inserted, so the order of statements here
// is the order of the output.
nlohmann::ordered_json GridJson(const Grid& grid) {
    auto columns = nlohmann::ordered_json::array();
    for (std::int32_t c = 0; c < GridSize; ++c) {
        auto column = nlohmann::ordered_json::array();
        for (std::int32_t r = 0; r < GridSize; ++r)
            column.push_back(grid.At(c, r));
        columns.push_back(std::move(column));
    }
    return columns;
}

} // namespace

nlohmann::ordered_json StateJson(const Game& game, const SimHost& host) {
    const GameState& state = game;
    nlohmann::ordered_json fields;
    for (const auto& field : ScalarFields)
        fields[std::string(field.Name)] = field.Of(state);
    fields["KnightTargets"] = state.KnightTargets;
    fields["PullTargets"] = state.PullTargets;

    nlohmann::ordered_json images;
    // Both ends are included, and the image number serves as index and as key: number 5 is written
    // as "Image5". Visible becomes 1 or 0, as Timer1 does below.
    for (std::int32_t n = FirstGreenImage; n <= RowMarkImage; ++n) {
        const auto& image = game.Image[static_cast<std::size_t>(n)];
        images["Image" + std::to_string(n)] = {
            {"Left", image.Left}, {"Top", image.Top}, {"Visible", image.Visible ? 1 : 0}};
    }

    nlohmann::ordered_json out;
    out["GameState"] = std::move(fields);
    out["CellState"] = GridJson(game.CellState);
    out["CellPiece"] = GridJson(game.CellPiece);
    out["Images"] = std::move(images);
    out["Timer1"] = game.Timer1.Enabled ? 1 : 0;
    out["Edit1"] = host.EditText(CounterField::Edit1);
    out["Edit2"] = host.EditText(CounterField::Edit2);
    out["Edit3"] = host.EditText(CounterField::Edit3);
    return out;
}

} // namespace tarvex::sim
