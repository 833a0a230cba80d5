// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardWidget.h"

#include "BoardAccessible.h"
#include "Pixmaps.h"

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

std::optional<board::BoardKey> KeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return board::BoardKey::Left;
    case Qt::Key_Right:
        return board::BoardKey::Right;
    case Qt::Key_Up:
        return board::BoardKey::Up;
    case Qt::Key_Down:
        return board::BoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return board::BoardKey::Press;
    default:
        return std::nullopt;
    }
}
} // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
    static const bool accessibleTable = (BoardAccessible::Install(), true);
    (void)accessibleTable;
    // Tab reaches it; a mouse press plays without drawing the focus frame.
    setFocusPolicy(Qt::TabFocus);
}

void BoardWidget::Attach(board::BoardControl* control,
                         std::function<void(board::BoardChanges)> changed) {
    TheControl = control;
    Changed = std::move(changed);
    Dirty = true;
    Board = QImage();
    update();
}

void BoardWidget::Show(const board::BoardChanges& changes) {
    if (TheControl == nullptr)
        return;
    if (changes.WholeBoard) {
        Board = QImage();
        Dirty = true;
        update();
    } else if (!changes.Redraw.empty()) {
        Dirty = true;
        for (const board::BoardArea& area : changes.Redraw)
            update(area.Left, area.Top, area.Width, area.Height);
    }
    TellCells(changes);
    if (changes.Focused && hasFocus())
        TellFocused(*changes.Focused);
}

// Each cell whose words changed is told to assistive technologies, and a
// new or spent selection as a selection.
void BoardWidget::TellCells(const board::BoardChanges& changes) {
    if (!QAccessible::isActive())
        return;
    for (const board::CellRenamed& renamed : changes.Renamed) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        named.setChild(renamed.Index);
        QAccessible::updateAccessibility(&named);
    }
    for (const auto& [index, event] : {std::pair{changes.Unselected, QAccessible::SelectionRemove},
                                       std::pair{changes.Selected, QAccessible::SelectionAdd}}) {
        if (!index)
            continue;
        QAccessible::State state;
        state.selected = true;
        QAccessibleStateChangeEvent changed(this, state);
        changed.setChild(*index);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent selection(this, event);
        selection.setChild(*index);
        QAccessible::updateAccessibility(&selection);
    }
}

void BoardWidget::Compose() {
    if (!Dirty || TheControl == nullptr)
        return;
    Dirty = false;
    Picture = ToImage(board::ComposeBoard(TheControl->GameShown(), TheControl->Frame()));
    Crisp = QPixmap();
}

// On a screen of one device pixel per pixel, the painted board and the
// pictures are drawn one above the other as the core lists them, which is
// what the core's composition shows, without composing a whole new board for
// each move. Scaled, the composition is scaled as a whole, nearest-neighbour,
// so that every board pixel stays a sharp block.
void BoardWidget::paintEvent(QPaintEvent*) {
    if (TheControl == nullptr)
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
    const Game& game = TheControl->GameShown();
    if (Board.isNull())
        Board = ToImage(game.Image1Canvas);
    painter.drawImage(0, 0, Board);
    for (const board::ShownPicture& shown : board::PicturesShown(game))
        painter.drawImage(shown.Left, shown.Top, Drawable(shown));
    if (const auto frame = TheControl->Frame(); frame && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        for (const board::FrameRing& ring : board::FocusFrame(*frame)) {
            painter.setPen(ToColor(ring.Colour));
            painter.drawRect(ring.Left, ring.Top, ring.Size - 1, ring.Size - 1);
        }
    }
}

// Any button; a double click arrives here twice, as two presses. The press
// takes the keyboard focus to the board, so that Space or Enter next acts
// there rather than on another control; its cell is told before what the
// press did.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (TheControl == nullptr)
        return;
    const QPoint p = event->position().toPoint();
    board::BoardChanges changes = TheControl->Press(p.x(), p.y());
    if (changes.TakeFocus)
        setFocus(Qt::MouseFocusReason);
    Changed(std::move(changes));
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const auto key = KeyOf(event->key());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (TheControl != nullptr)
        Changed(TheControl->Key(*key));
}

// Tab brings the frame with it; a mouse press does not. The cursor's cell
// is told as focused once the board's own focus has been told, which Qt
// does after this event: told first, the cell would be overruled by the
// board and a screen reader would say only the table.
void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (TheControl == nullptr)
        return;
    const Qt::FocusReason reason = event->reason();
    board::BoardChanges changes = TheControl->FocusIn(
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ? board::FocusCause::Key
        : reason == Qt::MouseFocusReason                                 ? board::FocusCause::Press
                                         : board::FocusCause::Return);
    changes.Focused.reset();
    Changed(std::move(changes));
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                TellFocused(board::CellIndex(TheControl->Cursor()));
        },
        Qt::QueuedConnection);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (TheControl != nullptr)
        Changed(TheControl->FocusOut());
}

// The cursor's cell is the focused object for assistive technologies.
void BoardWidget::TellFocused(std::int32_t index) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace tarvex::app
