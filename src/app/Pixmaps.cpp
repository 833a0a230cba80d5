#include "Pixmaps.h"

#include <bit>
#include <cstddef>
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

// A colour value lies in memory as red, green, blue and an unused byte, which
// is Qt's RGBX8888; Qt's own conversion makes the window's RGB32 of it.
QImage ToImage(const Canvas& canvas) {
    static_assert(std::endian::native == std::endian::little);
    const QImage pixels(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(),
                        canvas.Height(), canvas.Width() * 4, QImage::Format_RGBX8888);
    return pixels.convertToFormat(QImage::Format_RGB32);
}

namespace {
QImage DecodePicture(layout::PictureKind kind) {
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
} // namespace

// Each picture is decoded once: the twelve pieces of a side share one image.
QImage PictureOf(layout::PictureKind kind) {
    static std::map<layout::PictureKind, QImage> decoded;
    auto found = decoded.find(kind);
    if (found == decoded.end())
        found = decoded.emplace(kind, DecodePicture(kind)).first;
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
