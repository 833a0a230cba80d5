#include "Pixmaps.h"

#include <cstddef>

namespace tarvex::app {

QImage ToImage(const pictures::Picture& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    for (std::int32_t y = 0; y < picture.Height; ++y)
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const auto p = picture.At(x, y);
            image.setPixel(x, y, qRgba(p.R, p.G, p.B, p.A));
        }
    return image;
}

QImage ToImage(const Canvas& canvas) {
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    const auto& pixels = canvas.Pixels();
    for (std::int32_t y = 0; y < canvas.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < canvas.Width(); ++x) {
            const Color c = pixels[static_cast<std::size_t>(y * canvas.Width() + x)];
            line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        }
    }
    return image;
}

QImage PictureOf(layout::PictureKind kind) {
    switch (kind) {
    case layout::PictureKind::GreenKnight:
        return ToImage(pictures::GreenKnight());
    case layout::PictureKind::RedKnight:
        return ToImage(pictures::RedKnight());
    case layout::PictureKind::Mark:
        return ToImage(pictures::MarkPicture());
    case layout::PictureKind::Logo:
        return ToImage(pictures::LogoPicture());
    case layout::PictureKind::Board:
    case layout::PictureKind::None:
        break;
    }
    return {};
}

QColor ToColor(Color color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace tarvex::app
