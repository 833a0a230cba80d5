// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardControl.h"

#include "BoardAccessible.h"
#include "Pixmaps.h"
#include "board/Descriptions.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvex::app {

BoardControl::BoardControl(QWidget* parent) : QWidget(parent) {
    static const bool accessibleTable = (BoardAccessible::Install(), true);
    (void)accessibleTable;
    // Tab reaches it; a mouse press plays without drawing the focus frame.
    setFocusPolicy(Qt::TabFocus);
}

void BoardControl::Attach(const Game* game, std::function<void(const board::Press&)> onPress) {
    GameShown = game;
    OnPress = std::move(onPress);
    Refresh();
}

void BoardControl::Refresh() {
    Dirty = true;
    update();
    if (GameShown == nullptr)
        return;
    for (int i = 0; i < static_cast<int>(Described.size()); ++i) {
        std::string words = board::DescribeCell(*GameShown, CellOfIndex(i));
        auto& told = Described[static_cast<std::size_t>(i)];
        if (words == told)
            continue;
        const bool first = told.empty();
        told = std::move(words);
        if (!first && QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            event.setChild(i);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void BoardControl::Compose() {
    if (!Dirty || GameShown == nullptr)
        return;
    Dirty = false;
    Picture = ToImage(board::ComposeBoard(*GameShown, hasFocus() ? std::optional<Cell>(CursorCell)
                                                                 : std::nullopt));
    Crisp = QPixmap();
}

const QImage& BoardControl::Shown() {
    Compose();
    return Picture;
}

void BoardControl::paintEvent(QPaintEvent*) {
    Compose();
    if (Picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    if (Crisp.isNull() || Crisp.devicePixelRatio() != ratio)
        Crisp = CrispPixmap(Picture, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, Crisp);
}

// Any button; a double click arrives here twice, as two presses.
void BoardControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (GameShown == nullptr || !OnPress)
        return;
    const QPoint p = event->position().toPoint();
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
    if (key == board::BoardKey::Press) {
        if (OnPress)
            OnPress(board::PressAt(*GameShown, board::CellMiddleX(CursorCell),
                                   board::CellMiddleY(CursorCell)));
        return;
    }
    const Cell moved = board::CursorMoved(CursorCell, key);
    if (moved == CursorCell)
        return;
    CursorCell = moved;
    Dirty = true;
    update();
    TellCursorFocused();
}

void BoardControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Dirty = true;
    update();
    TellCursorFocused();
}

void BoardControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Dirty = true;
    update();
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
