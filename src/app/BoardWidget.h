// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardControl.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace tarvex::app {

// The board control of the main window on Qt: one widget in the board
// image's place that draws what the core's board control shows and hands it
// the mouse, the keys and the focus. The window carries out the changes each
// call returns (Show draws them). Screen readers see it as a table of the
// 100 cells.
class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    explicit BoardWidget(QWidget* parent = nullptr);

    // The core's board control it shows and plays, and where the changes of
    // each call go (the window carries them out and calls Show).
    void Attach(board::BoardControl* control, std::function<void(board::BoardChanges)> changed);
    const board::BoardControl* Control() const { return TheControl; }

    // Draws anew what changed and tells assistive technologies of the cells
    // that changed.
    void Show(const board::BoardChanges& changes);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Compose();
    void TellFocused(std::int32_t index);
    void TellCells(const board::BoardChanges& changes);

    board::BoardControl* TheControl = nullptr;
    std::function<void(board::BoardChanges)> Changed;
    bool Dirty = true;
    QImage Picture; // the core's composition, for a scaled screen and for tests
    QPixmap Crisp;  // Picture at the device pixel ratio it was last drawn at
    QImage Board;   // the game's painted board, converted when it is repainted
};

} // namespace tarvex::app
