// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "layout/LayoutTypes.h"
#include "pictures/Pictures.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <array>

namespace tarvex::app {

// The game's pictures and colours as Qt sees them.
QImage ToImage(const pictures::Picture& picture);
QImage ToImage(const Canvas& canvas); // the painted board
QImage PictureOf(layout::PictureKind kind);
QColor ToColor(Color color);

// Nearest-neighbour scaling to `size`: every pixel of the result is one pixel
// of the picture, never a blend. A size that is a whole multiple of the
// picture's repeats each pixel that many times in each direction.
QImage ScaleNearest(const QImage& picture, QSize size);

// The picture for a screen with `ratio` device pixels per pixel: scaled to
// the device pixels it covers with ScaleNearest and marked with that ratio,
// so that it draws at its own size in pixels and stays crisp.
QPixmap CrispPixmap(const QImage& picture, qreal ratio);

// The program icon at `size` pixels: the 32 x 32 picture scaled by
// ScaleNearest.
QImage IconImage(int size);
// The sizes the windows carry themselves, for a title bar or task switcher at
// one and two device pixels per pixel. Each size goes to the X server and the
// window manager with every window, which costs start-up time; the desktop
// finds the larger ones in the installed icons through the desktop entry.
inline constexpr std::array<int, 2> WindowIconSizes{32, 64};

} // namespace tarvex::app
