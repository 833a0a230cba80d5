// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixmaps.h"

#include <cstddef>
#include <cstdint>
#include <map>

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

// A colour value holds red in its low byte and blue in its third; the window's
// RGB32 wants them the other way round and the top byte set: a byte swap and
// a shift.
QImage ToImage(const Canvas& canvas) {
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    const auto& pixels = canvas.Pixels();
    for (std::int32_t y = 0; y < canvas.Height(); ++y) {
        const Color* from = pixels.data() + static_cast<std::size_t>(y * canvas.Width());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < canvas.Width(); ++x) {
            const auto c = static_cast<std::uint32_t>(from[x]);
            line[x] = 0xFF000000u | (__builtin_bswap32(c) >> 8);
        }
    }
    return image;
}

// Each picture is converted once: the twelve pieces of a side share one image.
QImage PictureOf(layout::PictureKind kind) {
    static std::map<layout::PictureKind, QImage> converted;
    auto found = converted.find(kind);
    if (found == converted.end()) {
        const pictures::Picture& picture = pictures::PictureOf(kind);
        found = converted.emplace(kind, picture.Width > 0 ? ToImage(picture) : QImage()).first;
    }
    return found->second;
}

QColor ToColor(Color color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QImage ScaleNearest(const QImage& picture, QSize size) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(size, QImage::Format_ARGB32);
    const qint64 w = source.width();
    const qint64 h = source.height();
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(static_cast<int>(y * h / size.height())));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[x * w / size.width()];
    }
    return scaled;
}

QPixmap CrispPixmap(const QImage& picture, qreal ratio) {
    const QSize device(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    QPixmap pixmap =
        QPixmap::fromImage(device == picture.size() ? picture : ScaleNearest(picture, device));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QImage IconImage(int size) {
    return ScaleNearest(ToImage(pictures::IconPicture()), QSize(size, size));
}

} // namespace tarvex::app
