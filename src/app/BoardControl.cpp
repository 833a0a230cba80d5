// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardControl.h"

#include "BoardAccessible.h"
#include "Pixmaps.h"
#include "board/Descriptions.h"
#include "board/Narrator.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <map>
#include <utility>

namespace tarvex::app {

namespace {
// A picture as the painter draws it fastest, converted once per kind: with
// its transparent pixels premultiplied, or opaque on its white background.
const QImage& Drawable(const board::ShownPicture& shown) {
    static std::map<std::pair<layout::PictureKind, bool>, QImage> converted;
    QImage& image = converted[{shown.Picture, shown.Transparent}];
    if (image.isNull())
        image = PictureOf(shown.Picture)
                    .convertToFormat(shown.Transparent ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
    return image;
}
} // namespace

BoardControl::BoardControl(QWidget* parent) : QWidget(parent) {
    static const bool accessibleTable = (BoardAccessible::Install(), true);
    (void)accessibleTable;
    // Tab reaches it; a mouse press plays without drawing the focus frame.
    setFocusPolicy(Qt::TabFocus);
}

void BoardControl::Attach(const Game* game,
                          std::function<void(const layout::WindowEvent&)> onPress) {
    GameShown = game;
    OnPress = std::move(onPress);
    Refresh();
}

// Only what changed is drawn again: the places a picture left and took, or
// the whole board when the game has painted it anew.
void BoardControl::Refresh(bool repainted) {
    if (GameShown == nullptr)
        return;
    // A selection changes the cells' words without moving a picture.
    TellCellsChanged();
    if (!repainted && Drawn == GameShown->Image)
        return;
    Dirty = true;
    if (repainted)
        Board = QImage();
    if (repainted || !Drawn) {
        update();
    } else {
        for (std::int32_t n = FirstGreenImage; n < ImageCount; ++n) {
            const auto& before = (*Drawn)[static_cast<std::size_t>(n)];
            const auto& now = GameShown->Image[static_cast<std::size_t>(n)];
            if (before == now)
                continue;
            for (const ImageData& place : {before, now})
                if (place.Visible)
                    update(place.Left - BoardLeft, place.Top - BoardTop, PieceSize, PieceSize);
        }
    }
    Drawn = GameShown->Image;
}

// Each cell whose words changed is told to assistive technologies, and a
// new or spent selection as a selection. The words are only worked out while
// a screen reader listens.
void BoardControl::TellCellsChanged() {
    if (!QAccessible::isActive())
        return;
    for (int i = 0; i < static_cast<int>(Described.size()); ++i) {
        std::string words = board::CursorWords(*GameShown, CellOfIndex(i));
        auto& told = Described[static_cast<std::size_t>(i)];
        if (words == told)
            continue;
        const bool first = told.empty();
        told = std::move(words);
        if (first)
            continue;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        named.setChild(i);
        QAccessible::updateAccessibility(&named);
    }
    const auto selected = board::SelectedKnightCell(*GameShown);
    if (selected == SelectionTold)
        return;
    for (const auto& [cell, event] : {std::pair{SelectionTold, QAccessible::SelectionRemove},
                                      std::pair{selected, QAccessible::SelectionAdd}}) {
        if (!cell)
            continue;
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent state(this, changed);
        state.setChild(CellIndex(*cell));
        QAccessible::updateAccessibility(&state);
        QAccessibleEvent selection(this, event);
        selection.setChild(CellIndex(*cell));
        QAccessible::updateAccessibility(&selection);
    }
    SelectionTold = selected;
}

std::optional<Cell> BoardControl::Focus() const {
    return hasFocus() && FrameShown ? std::optional<Cell>(CursorCell) : std::nullopt;
}

void BoardControl::Compose() {
    if (!Dirty || GameShown == nullptr)
        return;
    Dirty = false;
    Picture = ToImage(board::ComposeBoard(*GameShown, Focus()));
    Crisp = QPixmap();
}

// On a screen of one device pixel per pixel, the painted board and the
// pictures are drawn one above the other as the core lists them, which is
// what the core's composition shows, without composing a whole new board for
// each move. Scaled, the composition is scaled as a whole, nearest-neighbour,
// so that every board pixel stays a sharp block.
void BoardControl::paintEvent(QPaintEvent*) {
    if (GameShown == nullptr)
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0) {
        Compose();
        if (Crisp.isNull() || Crisp.devicePixelRatio() != ratio)
            Crisp = CrispPixmap(Picture, ratio);
        painter.drawPixmap(0, 0, Crisp);
        return;
    }
    if (Board.isNull())
        Board = ToImage(GameShown->Image1Canvas);
    painter.drawImage(0, 0, Board);
    for (const board::ShownPicture& shown : board::PicturesShown(*GameShown))
        painter.drawImage(shown.Left, shown.Top, Drawable(shown));
    if (const auto focus = Focus()) {
        painter.setBrush(Qt::NoBrush);
        for (const board::FrameRing& ring : board::FocusFrame(*focus)) {
            painter.setPen(ToColor(ring.Colour));
            painter.drawRect(ring.Left, ring.Top, ring.Size - 1, ring.Size - 1);
        }
    }
}

// Any button; a double click arrives here twice, as two presses. The press
// takes the keyboard focus and the cursor to the pressed square, so that
// Space or Enter next acts there rather than on another control.
void BoardControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (GameShown == nullptr || !OnPress)
        return;
    const QPoint p = event->position().toPoint();
    const Cell pressed = board::CursorAfterPress(CursorCell, p.x(), p.y());
    if (pressed != CursorCell) {
        UpdateCell(CursorCell);
        CursorCell = pressed;
        UpdateCell(CursorCell);
    }
    if (!hasFocus()) {
        FrameShown = false;
        setFocus(Qt::MouseFocusReason);
    }
    OnPress(board::PressAt(*GameShown, p.x(), p.y()));
}

void BoardControl::keyPressEvent(QKeyEvent* event) {
    board::BoardKey key{};
    switch (event->key()) {
    case Qt::Key_Left:
        key = board::BoardKey::Left;
        break;
    case Qt::Key_Right:
        key = board::BoardKey::Right;
        break;
    case Qt::Key_Up:
        key = board::BoardKey::Up;
        break;
    case Qt::Key_Down:
        key = board::BoardKey::Down;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = board::BoardKey::Press;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (GameShown == nullptr)
        return;
    if (!FrameShown) {
        FrameShown = true;
        UpdateCell(CursorCell);
    }
    const Cell before = CursorCell;
    if (const auto press = board::PressKey(*GameShown, CursorCell, key)) {
        if (OnPress)
            OnPress(*press);
        return;
    }
    if (CursorCell == before) {
        if (Announce)
            Announce(board::EdgeWords(before, key));
        return;
    }
    UpdateCell(before);
    UpdateCell(CursorCell);
    TellCursorFocused();
}

// Tab brings the frame with it; a mouse press does not. The cursor's cell
// is told as focused once the board's own focus has been told, which Qt
// does after this event: told first, the cell would be overruled by the
// board and a screen reader would say only the table.
void BoardControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        FrameShown = true;
    UpdateCell(CursorCell);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                TellCursorFocused();
        },
        Qt::QueuedConnection);
}

void BoardControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdateCell(CursorCell);
}

void BoardControl::UpdateCell(Cell cell) {
    Dirty = true;
    update(board::CellSquareLeft(cell), board::CellSquareTop(cell), board::CellSquareSize,
           board::CellSquareSize);
}

// The cursor's cell is the focused object for assistive technologies.
void BoardControl::TellCursorFocused() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(CellIndex(CursorCell));
    QAccessible::updateAccessibility(&event);
}

} // namespace tarvex::app
