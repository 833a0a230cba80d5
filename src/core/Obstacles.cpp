// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "tables/MarkPaths.h"

namespace tarvex {

// Walks each crossed-out mark one cell along its path, column mark first. A
// mark waits while a piece stands on its next cell; its image is shown even
// when it waits. Only the mark's own 34 is cleared from the cell it leaves.
void Game::AdvanceObstacles() {
    for (const auto& path : tables::MarkPaths) {
        auto& image = Image[static_cast<std::size_t>(path.Image)];
        image.Visible = true;
        this->*path.Moved = 0;
        for (std::size_t p = 0; p < path.Stops.size(); ++p) {
            const auto& stop = path.Stops[p];
            const auto phase = static_cast<std::int32_t>(p);
            if (this->*path.Moved != 0 || CellPiece[stop.At] != 0 || this->*path.Phase != phase)
                continue;
            image.Left = stop.Left;
            image.Top = stop.Top;
            this->*path.Phase = (phase + 1) % static_cast<std::int32_t>(path.Stops.size());
            CellPiece[stop.At] = MarkPiece;
            const Cell before = path.Stops[(p + path.Stops.size() - 1) % path.Stops.size()].At;
            if (CellPiece[before] == MarkPiece)
                CellPiece[before] = 0;
            this->*path.Moved = 1;
        }
    }
}

} // namespace tarvex
