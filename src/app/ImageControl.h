// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace tarvex::app {

// An image control: draws its picture at its top-left corner, lets the
// controls beneath show through transparent pixels, and reports a mouse-down
// of any button with the point in its own pixels. It takes every press, so a
// press never reaches a control beneath it. On a high-DPI screen the picture
// is drawn scaled nearest-neighbour to the device pixels, never blurred.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Shown; }

  signals:
    void MouseDown(QPoint point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QImage Shown;
    QPixmap Crisp; // Shown at the device pixel ratio it was last drawn at
};

} // namespace tarvex::app
