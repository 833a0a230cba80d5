#include "ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvex::app {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::SetPicture(const QImage& picture) {
    Shown = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (Shown.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, Shown);
}

// A double click arrives here twice, as two mouse-downs.
void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(event->position().toPoint());
}

} // namespace tarvex::app
