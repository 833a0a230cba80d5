// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomPlayer.h"

#include "BoardAsSeen.h"
#include "tables/ColorSchemes.h"

namespace tarvex::random {

using events::Event;
using layout::Command;

RandomPlayer::RandomPlayer(std::uint64_t seed, const Mix& mix) : Rng(seed), Weights(mix) {
    WeightSum = mix.Move + mix.Click + mix.Select + mix.Tick + mix.Mode + mix.Color + mix.Activate +
                mix.Info;
    Queue.reserve(4);
}

bool RandomPlayer::AtGameEnd(const Game& game) const {
    if (!Started)
        return true;
    if (!Queue.empty() || Pending != Step::None)
        return false;
    return GameEvents >= GameLength || (game.GameOver != 0 && AfterResult == 0);
}

Event RandomPlayer::Next(const Game& game) {
    ++GameEvents;
    if (Queue.empty() && Pending == Step::TargetClick) {
        if (LooksLeft > 0 && !SeesGoodTarget(game)) {
            --LooksLeft;
            return {Command::RedPieceClicked, ChoosePiece(game)};
        }
        Pending = Step::None;
        Queue.push_back({Command::TimerTicked});
        return TargetClick(game);
    }
    if (Queue.empty()) {
        if (AtGameEnd(game)) {
            StartGame();
            GameEvents = 1;
        } else {
            if (game.GameOver != 0)
                --AfterResult;
            ChooseStep(game);
        }
    }
    const Event event = Queue.back();
    Queue.pop_back();
    return event;
}

void RandomPlayer::StartGame() {
    Queue.push_back({Command::StartNewGame});
    if (Rng.OneIn(4))
        Queue.push_back(AnyScheme());
    if (Rng.OneIn(2))
        Queue.push_back({Rng.OneIn(2) ? Command::SetObstacleMode : Command::SetUsualMode});
    Drive = Rng.Below(16) < Weights.ThinkingOf16 ? Thinking : Rng.Below(Thinking);
    GameLength = Rng.OneIn(Weights.CutOneIn) ? 1 + Rng.Below(MaxGameEvents) : MaxGameEvents;
    AfterResult = Rng.Below(4);
    GameEvents = 0;
    Started = true;
}

// Queues the events of one step; a move's click waits for its selection.
void RandomPlayer::ChooseStep(const Game& game) {
    std::uint32_t pick = Rng.Below(WeightSum);
    const auto take = [&pick](std::uint32_t weight) {
        if (pick < weight)
            return true;
        pick -= weight;
        return false;
    };
    if (pick < Weights.Move && Drive == Thinking) {
        const auto move =
            Thinker.Best(game, 1 + static_cast<std::int32_t>(Rng.Below(PiecesPerSide)));
        Queue.push_back({Command::TimerTicked});
        if (move.Piece == 0) {
            Queue.push_back(ClickAnywhere());
        } else {
            Queue.push_back(ClickInCell(game, move.To));
            Queue.push_back({Command::RedPieceClicked, move.Piece});
        }
    } else if (take(Weights.Move)) {
        Queue.push_back({Command::RedPieceClicked, ChoosePiece(game)});
        Pending = Step::TargetClick;
        LooksLeft = Drive > 0 ? Drive - 1 : 0;
    } else if (take(Weights.Click)) {
        if (!Rng.OneIn(4))
            Queue.push_back({Command::TimerTicked});
        Queue.push_back(ClickAnywhere());
    } else if (take(Weights.Select)) {
        Queue.push_back(
            {Command::RedPieceClicked, 1 + static_cast<std::int32_t>(Rng.Below(PiecesPerSide))});
    } else if (take(Weights.Tick)) {
        Queue.push_back({Command::TimerTicked});
    } else if (take(Weights.Mode)) {
        Queue.push_back({Rng.OneIn(2) ? Command::SetObstacleMode : Command::SetUsualMode});
    } else if (take(Weights.Color)) {
        Queue.push_back(AnyScheme());
    } else if (take(Weights.Activate)) {
        Queue.push_back({Command::WindowActivated});
    } else {
        Queue.push_back({Rng.OneIn(2) ? Command::ShowRules : Command::ShowAbout});
    }
}

// Any piece at drive 0; else, of three drawn at random, the one with the
// most still to go.
std::int32_t RandomPlayer::ChoosePiece(const Game& game) {
    std::int32_t piece = 1 + static_cast<std::int32_t>(Rng.Below(PiecesPerSide));
    if (Drive == 0)
        return piece;
    for (std::uint32_t draws = 1; draws < 3; ++draws) {
        const std::int32_t other = 1 + static_cast<std::int32_t>(Rng.Below(PiecesPerSide));
        if (ToGo(CellOfPiece(game, other)) > ToGo(CellOfPiece(game, piece)))
            piece = other;
    }
    return piece;
}

// The knight targets the selection stored that lie on the board, from a
// random one on; returns how many.
std::uint32_t RandomPlayer::TargetsOnBoard(const Game& game, std::array<Cell, 8>& cells) {
    std::uint32_t count = 0;
    const std::uint32_t first = Rng.Below(8);
    for (std::uint32_t k = 0; k < 8; ++k) {
        const std::int32_t number = game.KnightTargets[(first + k) % 8];
        if (const Cell cell = CellNumbered(game, number); cell.Col != 0)
            cells[count++] = cell;
    }
    return count;
}

// The free target with the least still to go; {0, 0} if none is free.
Cell RandomPlayer::BestTarget(const Game& game) {
    std::array<Cell, 8> cells{};
    const std::uint32_t count = TargetsOnBoard(game, cells);
    Cell best{};
    for (std::uint32_t i = 0; i < count; ++i)
        if (IsFree(game, cells[i]) && (best.Col == 0 || ToGo(cells[i]) < ToGo(best)))
            best = cells[i];
    return best;
}

// Whether the selected piece can move closer to the green start block.
bool RandomPlayer::SeesGoodTarget(const Game& game) {
    const Cell best = BestTarget(game);
    return best.Col != 0 && ToGo(best) < ToGo(CellOfPiece(game, game.SelectedPiece));
}

// A click on one of the knight targets the selection stored: at drive 0 any
// of them, else the best free one. With no target on the board (no selection
// yet, or a spent one), or none free, a click on a target or anywhere.
Event RandomPlayer::TargetClick(const Game& game) {
    if (Drive > 0)
        if (const Cell best = BestTarget(game); best.Col != 0)
            return ClickInCell(game, best);
    std::array<Cell, 8> cells{};
    if (const std::uint32_t count = TargetsOnBoard(game, cells); count > 0)
        return ClickInCell(game, cells[Rng.Below(count)]);
    return ClickAnywhere();
}

Event RandomPlayer::AnyScheme() {
    return {Command::ChooseColorScheme, 1 + static_cast<std::int32_t>(Rng.Below(
                                                static_cast<std::uint32_t>(tables::SchemeCount)))};
}

Event RandomPlayer::ClickAnywhere() {
    const auto x = static_cast<std::int32_t>(Rng.Below(BoardWidth));
    const auto y = static_cast<std::int32_t>(Rng.Below(BoardHeight));
    return {Command::BoardClicked, x, y};
}

// A point of the cell's window, which runs strictly between CellLeft and
// CellLeft + 39 across and likewise down.
Event RandomPlayer::ClickInCell(const Game& game, Cell cell) {
    const std::int32_t x = game.CellLeft[cell] + 1 + static_cast<std::int32_t>(Rng.Below(38));
    const std::int32_t y = game.CellTop[cell] + 1 + static_cast<std::int32_t>(Rng.Below(38));
    return {Command::BoardClicked, x, y};
}

} // namespace tarvex::random
