#include "GameFixture.h"

namespace tarvex::testing {

namespace {
bool StandsOn(const ImageData& image, Cell cell) {
    return image.Visible && image.Left == PieceLeft(cell.Col) && image.Top == PieceTop(cell.Row);
}
} // namespace

::testing::AssertionResult ImagesMatchGrids(const Game& game) {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            const Cell cell{c, r};
            const std::int32_t state = game.CellState[cell];
            const std::int32_t piece = game.CellPiece[cell];
            int greens = 0;
            int reds = 0;
            for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n)
                if (StandsOn(game.Image[static_cast<std::size_t>(n)], cell)) {
                    ++greens;
                    if (state != csComputer || piece != n)
                        return ::testing::AssertionFailure()
                               << "green Image" << n << " stands on (" << c << ", " << r
                               << ") whose CellState is " << state << " and CellPiece " << piece;
                }
            for (std::int32_t k = 1; k <= 12; ++k)
                if (StandsOn(game.Image[static_cast<std::size_t>(RedImageOf(k))], cell)) {
                    ++reds;
                    if (state != csHuman || (piece != 0 && piece != k))
                        return ::testing::AssertionFailure()
                               << "red piece " << k << " stands on (" << c << ", " << r
                               << ") whose CellState is " << state << " and CellPiece " << piece;
                }
            if (greens + reds > 1)
                return ::testing::AssertionFailure()
                       << (greens + reds) << " piece images stand on (" << c << ", " << r << ")";
            if (state == csComputer && greens != 1)
                return ::testing::AssertionFailure()
                       << "(" << c << ", " << r << ") holds a green piece with no image";
            if (state == csHuman && reds != 1)
                return ::testing::AssertionFailure()
                       << "(" << c << ", " << r << ") holds a red piece with no image";
        }
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            if (!IsPlayable({c, r}) &&
                (game.CellState.At(c, r) != csBorder || game.CellPiece.At(c, r) != 1))
                return ::testing::AssertionFailure()
                       << "border cell (" << c << ", " << r << ") changed";
    return ::testing::AssertionSuccess();
}

void GameFixture::ClearBoard() {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            game.CellState.At(c, r) = csEmpty;
            game.CellPiece.At(c, r) = 0;
        }
    // Unplaced pieces are parked off the board, where no hit-test finds them.
    for (std::int32_t n = FirstGreenImage; n <= LastRedImage; ++n)
        game.Image[static_cast<std::size_t>(n)] = {-100, -100, false};
}

void GameFixture::PlaceGreen(std::int32_t image, Cell cell) {
    game.CellState[cell] = csComputer;
    game.CellPiece[cell] = image;
    game.Image[static_cast<std::size_t>(image)] = {PieceLeft(cell.Col), PieceTop(cell.Row), true};
}

void GameFixture::PlaceRed(std::int32_t piece, Cell cell) {
    game.CellState[cell] = csHuman;
    game.CellPiece[cell] = piece;
    game.Image[static_cast<std::size_t>(RedImageOf(piece))] = {PieceLeft(cell.Col),
                                                               PieceTop(cell.Row), true};
}

void GameFixture::MoveRed(std::int32_t piece, Cell to) {
    game.RedPieceMouseDown(piece);
    game.Image1MouseDown(CellCentreX(to.Col), CellCentreY(to.Row));
}

Cell GameFixture::CellOfImage(std::int32_t image) const {
    const auto& i = game.Image[static_cast<std::size_t>(image)];
    return {2 + (i.Left - 28) / 40, 2 + (i.Top - 54) / 40};
}

} // namespace tarvex::testing
