// SPDX-License-Identifier: GPL-3.0-or-later
#include "Narrator.h"

#include "../ResultMessages.h"
#include "../layout/MainWindowLayout.h"
#include "../tables/ColorSchemes.h"
#include "../words/Words.h"
#include "Descriptions.h"

#include <initializer_list>
#include <string_view>

namespace tarvex::board {

std::string CursorWords(const Game& game, Cell cell) {
    // TRANSLATORS: a square of the board said as the cursor reaches it: what
    // stands there ("red knight 7", "empty"), then where ("column 8, row 7").
    return words::Format(N_("%1$s, %2$s"), {DescribeCell(game, cell), CellName(cell)});
}

std::string EdgeWords(Cell at, BoardKey key) {
    if (key == BoardKey::Press || CursorMoved(at, key) != at)
        return {};
    switch (key) {
    case BoardKey::Left:
        return std::string(words::Tr(N_("Left edge of the board.")));
    case BoardKey::Right:
        return std::string(words::Tr(N_("Right edge of the board.")));
    case BoardKey::Up:
        return std::string(words::Tr(N_("Top edge of the board.")));
    case BoardKey::Down:
        return std::string(words::Tr(N_("Bottom edge of the board.")));
    case BoardKey::Press:
        break;
    }
    return {};
}

namespace {
// Sentences joined by one blank.
class Sentences {
  public:
    void Say(std::initializer_list<std::string_view> parts) {
        if (!Text.empty())
            Text += ' ';
        for (const std::string_view part : parts)
            Text += part;
    }
    std::string Text;
};

std::string Where(const ImageData& image) {
    const auto cell = CellOfImage(image);
    return cell ? CellName(*cell) : std::string(words::Tr(N_("beside the board")));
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
void TellBoardPress(Sentences& said, const Game& now, bool selected, std::int32_t piece,
                    const Images& before) {
    for (std::int32_t n = FirstRedImage; n <= LastRedImage; ++n)
        if (Moved(before, now.Image, n)) {
            said.Say({words::Format(
                N_("Red knight %1$s to %2$s."),
                {std::to_string(RedPieceOf(n)), Where(now.Image[static_cast<std::size_t>(n)])})});
            return;
        }
    if (!selected)
        said.Say({words::Tr(N_("No knight selected: your turn is spent."))});
    else if (now.HitNumber == 0)
        said.Say({words::Format(
            N_("No square there: your turn is spent. Red knight %1$s stays selected."),
            {std::to_string(piece)})});
    else
        said.Say({words::Format(N_("Red knight %1$s cannot reach %2$s: your turn is spent."),
                                {std::to_string(piece), CellName({now.HitCol, now.HitRow})})});
}

// The computer's turn: the green knight that moved, or that none did, and the
// marks that stepped onto the board.
void TellComputerTurn(Sentences& said, const Game& now, const Images& before, bool turnRan) {
    bool greenMoved = false;
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n)
        if (Moved(before, now.Image, n)) {
            greenMoved = true;
            said.Say({words::Format(N_("Green knight from %1$s to %2$s."),
                                    {Where(before[static_cast<std::size_t>(n)]),
                                     Where(now.Image[static_cast<std::size_t>(n)])})});
        }
    if (turnRan && !greenMoved)
        said.Say({words::Tr(N_("The green knights do not move."))});
    // A mark is said where it stands once it stands on the board; shown
    // beside it, waiting for its first cell, it is not in the way yet.
    for (std::int32_t n = ColumnMarkImage; n <= RowMarkImage; ++n) {
        const auto& mark = now.Image[static_cast<std::size_t>(n)];
        if (Moved(before, now.Image, n) && mark.Visible && CellOfImage(mark))
            said.Say({words::Format(N_("Crossed out: %1$s."), {Where(mark)})});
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
    Sentences said;
    using layout::Command;
    switch (ran) {
    case Command::StartNewGame:
        said.Say({words::Tr(N_("New game: every knight on its start square."))});
        break;
    case Command::SetObstacleMode:
    case Command::SetUsualMode:
        // TRANSLATORS: %1$s is the mode's button, "Obstacle" or "Usual".
        said.Say({words::Format(N_("%1$s mode is on."), {words::Tr(CaptionOf(ran))})});
        break;
    case Command::ChooseColorScheme:
        if (const auto* scheme = tables::SchemeNumbered(now.ChosenColor))
            // TRANSLATORS: %1$s is a colour of the Color menu.
            said.Say({words::Format(N_("The board is %1$s."), {words::Tr(scheme->Caption)})});
        break;
    case Command::RedPieceClicked:
        said.Say(
            {words::Format(N_("Red knight %1$s selected."), {std::to_string(now.SelectedPiece)})});
        break;
    case Command::BoardClicked:
        TellBoardPress(said, now, before.Selected, before.SelectedPiece, before.Image);
        break;
    case Command::TimerTicked:
        TellComputerTurn(said, now, before.Image, before.TimerEnabled && !Last.TimerEnabled);
        break;
    default:
        break;
    }
    if (before.GameOver == 0 && now.GameOver != 0) {
        // The result as the box shows it, as a sentence.
        const std::string_view result = now.Wins > before.Wins       ? N_("You have won.")
                                        : now.Losses > before.Losses ? N_("You have lost.")
                                                                     : N_("It was a draw.");
        said.Say({words::Tr(result)});
    }
    return said.Text;
}

} // namespace tarvex::board
