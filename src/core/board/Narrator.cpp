// SPDX-License-Identifier: GPL-3.0-or-later
#include "Narrator.h"

#include "../ResultMessages.h"
#include "../layout/MainWindowLayout.h"
#include "../tables/ColorSchemes.h"
#include "Descriptions.h"

#include <initializer_list>
#include <string_view>

namespace tarvex::board {

std::string CursorWords(const Game& game, Cell cell) {
    return DescribeCell(game, cell) + ", " + CellName(cell);
}

std::string EdgeWords(Cell at, BoardKey key) {
    if (key == BoardKey::Press || CursorMoved(at, key) != at)
        return {};
    switch (key) {
    case BoardKey::Left:
        return "Left edge of the board.";
    case BoardKey::Right:
        return "Right edge of the board.";
    case BoardKey::Up:
        return "Top edge of the board.";
    case BoardKey::Down:
        return "Bottom edge of the board.";
    case BoardKey::Press:
        break;
    }
    return {};
}

namespace {
// Sentences joined by one blank.
class Words {
  public:
    void Say(std::initializer_list<std::string_view> words) {
        if (!Text.empty())
            Text += ' ';
        for (const std::string_view word : words)
            Text += word;
    }
    std::string Text;
};

std::string Where(const ImageData& image) {
    const auto cell = CellOfImage(image);
    return cell ? CellName(*cell) : std::string("beside the board");
}

std::string RedKnight(std::int32_t piece) {
    return "Red knight " + std::to_string(piece);
}

// The caption of the menu item that runs `command`: the mode's name as the
// menu shows it.
std::string_view CaptionOf(layout::Command command) {
    for (const auto& item : layout::MainMenu)
        if (item.Runs == command)
            return item.Caption;
    return {};
}

bool Moved(const Images& before, const Images& after, std::int32_t image) {
    const auto i = static_cast<std::size_t>(image);
    return before[i] != after[i];
}

// The player's press on the board: the knight that moved, or why none did.
void TellBoardPress(Words& words, const Game& now, bool selected, std::int32_t piece,
                    const Images& before) {
    for (std::int32_t n = FirstRedImage; n <= LastRedImage; ++n)
        if (Moved(before, now.Image, n)) {
            words.Say({RedKnight(RedPieceOf(n)), " to ",
                       Where(now.Image[static_cast<std::size_t>(n)]), "."});
            return;
        }
    if (!selected)
        words.Say({"No knight selected: your turn is spent."});
    else if (now.HitNumber == 0)
        words.Say({"No square there: your turn is spent. ", RedKnight(piece), " stays selected."});
    else
        words.Say({RedKnight(piece), " cannot reach ", CellName({now.HitCol, now.HitRow}),
                   ": your turn is spent."});
}

// The computer's turn: the green knight that moved, or that none did, and the
// marks that stepped onto the board.
void TellComputerTurn(Words& words, const Game& now, const Images& before, bool turnRan) {
    bool greenMoved = false;
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n)
        if (Moved(before, now.Image, n)) {
            greenMoved = true;
            words.Say({"Green knight from ", Where(before[static_cast<std::size_t>(n)]), " to ",
                       Where(now.Image[static_cast<std::size_t>(n)]), "."});
        }
    if (turnRan && !greenMoved)
        words.Say({"The green knights do not move."});
    // A mark is said where it stands once it stands on the board; shown
    // beside it, waiting for its first cell, it is not in the way yet.
    for (std::int32_t n = ColumnMarkImage; n <= RowMarkImage; ++n) {
        const auto& mark = now.Image[static_cast<std::size_t>(n)];
        if (Moved(before, now.Image, n) && mark.Visible && CellOfImage(mark))
            words.Say({"Crossed out: ", Where(mark), "."});
    }
}
} // namespace

Narrator::Told Narrator::Of(const Game& game) {
    return {.Image = game.Image,
            .SelectedPiece = game.SelectedPiece,
            .Selected = SelectionInForce(game),
            .GameOver = game.GameOver,
            .Wins = game.Wins,
            .Losses = game.Losses,
            .Draws = game.Draws,
            .TimerEnabled = game.Timer1.Enabled};
}

std::string Narrator::Run(Game& game, const layout::WindowEvent& event) {
    layout::RunEvent(game, event);
    return Tell(game, event.What);
}

std::string Narrator::Tell(const Game& now, layout::Command ran) {
    const Told before = Last;
    Last = Of(now);
    Words words;
    using layout::Command;
    switch (ran) {
    case Command::StartNewGame:
        words.Say({"New game: every knight on its start square."});
        break;
    case Command::SetObstacleMode:
    case Command::SetUsualMode:
        words.Say({CaptionOf(ran), " mode is on."});
        break;
    case Command::ChooseColorScheme:
        if (const auto* scheme = tables::SchemeNumbered(now.ChosenColor))
            words.Say({"The board is ", scheme->Caption, "."});
        break;
    case Command::RedPieceClicked:
        words.Say({RedKnight(now.SelectedPiece), " selected."});
        break;
    case Command::BoardClicked:
        TellBoardPress(words, now, before.Selected, before.SelectedPiece, before.Image);
        break;
    case Command::TimerTicked:
        TellComputerTurn(words, now, before.Image, before.TimerEnabled && !Last.TimerEnabled);
        break;
    default:
        break;
    }
    if (before.GameOver == 0 && now.GameOver != 0) {
        const std::string_view result = now.Wins > before.Wins       ? WinMessage
                                        : now.Losses > before.Losses ? LossMessage
                                                                     : DrawMessage;
        words.Say({result.substr(0, result.find_last_not_of(' ') + 1), "."});
    }
    return words.Text;
}

} // namespace tarvex::board
