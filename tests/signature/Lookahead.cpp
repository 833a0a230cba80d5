// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lookahead.h"

#include "BoardAsSeen.h"
#include "GameCopy.h"

#include <array>

namespace tarvex::random {

void Lookahead::Load(const Game& game) {
    check::CopyPlay(game, Scratch);
}

// A result decides; else each red piece in the green start block counts 100,
// each column or row another still has to go -4, and each column or row a
// green piece still has to go to the red start block 2.
std::int64_t Lookahead::Score(const Game& before) const {
    if (Scratch.Wins > before.Wins)
        return 1'000'000;
    if (Scratch.Draws > before.Draws)
        return 500'000;
    if (Scratch.Losses > before.Losses)
        return -1'000'000;
    std::int64_t score = 0;
    for (std::int32_t piece = 1; piece <= PiecesPerSide; ++piece) {
        const std::int32_t toGo = ToGo(CellOfPiece(Scratch, piece));
        score += toGo == 0 ? 100 : -4 * toGo;
    }
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n)
        score += 2 * GreenToGo(CellOfImageNumber(Scratch, n));
    return score;
}

Lookahead::Move Lookahead::Best(const Game& game, std::int32_t firstPiece) {
    Move best;
    std::int64_t bestScore = 0;
    for (std::int32_t k = 0; k < PiecesPerSide; ++k) {
        const std::int32_t piece = 1 + (firstPiece - 1 + k) % PiecesPerSide;
        Load(game);
        Scratch.RedPieceClicked(piece);
        const std::array<std::int32_t, 8> targets = Scratch.KnightTargets;
        for (const std::int32_t number : targets) {
            const Cell to = CellNumbered(game, number);
            if (to.Col == 0 || !IsFree(game, to))
                continue;
            Load(game);
            Scratch.RedPieceClicked(piece);
            Scratch.BoardClicked(game.CellLeft[to] + 20, game.CellTop[to] + 20);
            if (Scratch.Timer1.Enabled)
                Scratch.TimerTicked();
            const std::int64_t score = Score(game);
            if (best.Piece == 0 || score > bestScore) {
                best = {piece, to};
                bestScore = score;
            }
        }
    }
    return best;
}

} // namespace tarvex::random
