// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include "GameInvariant.h"
#include "GameStateFields.h"
#include "layout/ControlCommands.h"

namespace tarvex::testing {

::testing::AssertionResult ImagesMatchGrids(const Game& game) {
    const std::string error = check::CheckImagesMatchGrids(game);
    // The check reports agreement as an empty string; any other text becomes the failure message.
    if (error.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error;
}

void GameFixture::ClearBoard() {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            // Both grids are reset together. The move count, the selection and the mark phases
            // keep their values.
            game.CellState.At(c, r) = csEmpty;
            game.CellPiece.At(c, r) = 0;
        }
    // Unplaced pieces are parked off the board, where no hit-test finds them;
    // a new game brings them back to their start cells.
    for (std::int32_t n = FirstGreenImage; n <= LastRedImage; ++n)
        game.Image[static_cast<std::size_t>(n)] = {-100, -100, true};
}

void GameFixture::PlaceGreen(std::int32_t image, Cell cell) {
    // Neither place method vacates the cell a piece stood on before, so use them on pieces that
    // are off the board.
    game.CellState[cell] = csComputer;
    game.CellPiece[cell] = image;
    game.Image[static_cast<std::size_t>(image)] = {PieceLeft(cell.Col), PieceTop(cell.Row), true};
}

void GameFixture::PlaceRed(std::int32_t piece, Cell cell) {
    game.CellState[cell] = csHuman;
    // The grid holds the piece number, but the picture is indexed by image number: piece 4 is
    // Image 17.
    game.CellPiece[cell] = piece;
    game.Image[static_cast<std::size_t>(RedImageOf(piece))] = {PieceLeft(cell.Col),
                                                               PieceTop(cell.Row), true};
}

void GameFixture::SetUpBoard(std::span<const Cell> greens, std::span<const Cell> reds) {
    ClearBoard();
    // At most twelve greens fit, as a thirteenth would take image 14, which is red piece 1.
    std::int32_t green = FirstGreenImage;
    for (const Cell cell : greens)
        PlaceGreen(green++, cell);
    std::int32_t red = 1;
    for (const Cell cell : reds)
        PlaceRed(red++, cell);
}

void GameFixture::MoveRed(std::int32_t piece, Cell to) {
    // Selecting comes first because the click is matched against the stored knight targets. The
    // computer's answer waits for TimerTicked.
    game.RedPieceClicked(piece);
    game.BoardClicked(CellCentreX(to.Col), CellCentreY(to.Row));
}

void GameFixture::RunControl(std::string_view name) {
    const layout::WindowEvent event = layout::EventOf(name);
    // A failed ASSERT leaves only this method; the calling test runs on.
    ASSERT_NE(event.What, layout::Command::None) << name << " runs nothing";
    layout::RunEvent(game, event);
}

std::int32_t GameFixture::NonZeroFlags() const {
    std::int32_t set = 0;
    for (const std::int32_t flag : game.Manoeuvre)
        set += flag != 0;
    return set;
}

Cell GameFixture::CellOfImageNumber(std::int32_t image) const {
    // Cell (0, 0) lies outside the playable 2..11, so it equals no real square.
    return tarvex::CellOfImage(game.Image[static_cast<std::size_t>(image)]).value_or(Cell{0, 0});
}

} // namespace tarvex::testing
