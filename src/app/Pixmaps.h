#pragma once

#include "Canvas.h"
#include "layout/LayoutTypes.h"
#include "pictures/Pictures.h"

#include <QColor>
#include <QImage>

namespace tarvex::app {

// The game's pictures and colours as Qt sees them.
QImage ToImage(const pictures::Picture& picture);
QImage ToImage(const Canvas& canvas); // the painted board
QImage PictureOf(layout::PictureKind kind);
QColor ToColor(Color color);

} // namespace tarvex::app
