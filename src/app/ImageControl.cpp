// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageControl.h"

#include "Pixmaps.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvex::app {

// Keeps the picture as a QImage and turns it into a pixmap only when painting, so several changes
// between two paints cost one conversion.
ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::SetPicture(const QImage& picture) {
    Shown = picture;
    Crisp = QPixmap();
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (Shown.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    // Besides a new picture, a changed pixel ratio makes the pixmap stale, as after a move to a
    // screen with another scale.
    if (Crisp.isNull() || Crisp.devicePixelRatio() != ratio)
        Crisp = CrispPixmap(Shown, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, Crisp);
}

// A double click arrives here twice, as two mouse-downs.
void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(event->position().toPoint());
}

} // namespace tarvex::app
