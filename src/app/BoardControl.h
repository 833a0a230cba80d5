// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "board/BoardControl.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tarvex::app {

// The board of the main window as one control in the board image's place: it
// shows the painted board with the pieces and marks above it, hands a
// press of any mouse button to the game by the pictures' stacking, and lets
// the keyboard play: it is the last tab stop, the arrow keys move a cursor
// cell drawn as a focus frame, Space or Enter presses that cell's middle.
// Screen readers see it as a table of the 100 cells.
class BoardControl : public QWidget {
    Q_OBJECT
  public:
    explicit BoardControl(QWidget* parent = nullptr);

    // The game it shows, and what runs a press (the window runs it and then
    // shows what changed).
    void Attach(const Game* game, std::function<void(const layout::WindowEvent&)> onPress);
    const Game* TheGame() const { return GameShown; }

    // Draws anew what changed of the game's pictures (all of the board when
    // `repainted`: the game has painted its board bitmap anew) and tells
    // assistive technologies of the cells that changed. Nothing when nothing
    // changed.
    void Refresh(bool repainted = false);

    Cell Cursor() const { return CursorCell; }

    // Where it says what the player does by keys that the game does not
    // hear: that an arrow met a side of the board.
    void SetAnnounce(std::function<void(const std::string&)> announce) {
        Announce = std::move(announce);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Compose();
    void TellCursorFocused();
    void TellCellsChanged();
    std::optional<Cell> Focus() const;
    void UpdateCell(Cell cell);

    const Game* GameShown = nullptr;
    std::function<void(const layout::WindowEvent&)> OnPress;
    std::function<void(const std::string&)> Announce;
    Cell CursorCell = board::CursorStart;
    // The focus frame shows once a key is used on the board; a mouse press
    // gives the board the focus without it.
    bool FrameShown = false;
    bool Dirty = true;
    QImage Picture;              // the core's composition, for a scaled screen and for tests
    QPixmap Crisp;               // Picture at the device pixel ratio it was last drawn at
    QImage Board;                // the game's painted board, converted when it is repainted
    std::optional<Images> Drawn; // the pictures where they were last drawn
    std::array<std::string, 100> Described; // each cell's words as last told
    std::optional<Cell> SelectionTold;      // the selected knight's cell as last told
};

// The index of a cell among the board's 100 accessible cells, row by row.
constexpr int CellIndex(Cell cell) {
    return CellNumberOf(cell) - 1;
}
constexpr Cell CellOfIndex(int index) {
    return {FirstPlayable + index % 10, FirstPlayable + index / 10};
}

} // namespace tarvex::app
