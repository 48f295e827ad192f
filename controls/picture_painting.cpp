#include "controls/picture_painting.h"

#include <QImage>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace kladomer {

namespace {

// The surface's pixels under `target`, when the decoder can write into them as
// they are; a null image otherwise.
QImage surfaceUnder(QPainter& painter, const QRect& target) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return {};
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    const auto* surface = static_cast<const QImage*>(device);
    // The decoder gives 32-bit RGB for colour pictures: opaque pixels, which
    // have the same bytes in the 32-bit formats with alpha.
    const QImage::Format format = surface->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        return {};
    }
    if (surface->devicePixelRatio() != 1.0) return {};
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate) return {};
    const QRect place = transform.mapRect(target);
    if (!surface->rect().contains(place)) return {};
    // Reading the bits through the const accessor leaves the surface undetached:
    // these are the very pixels the painter draws into.
    auto* first = const_cast<uchar*>(surface->constScanLine(place.y())) + place.x() * 4;
    return QImage(first, place.width(), place.height(), surface->bytesPerLine(),
                  QImage::Format_RGB32);
}

bool decodeStraightOnto(QPainter& painter, QImageReader& reader, const QRect& target) {
    QImage under = surfaceUnder(painter, target);
    if (under.isNull()) return false;
    const uchar* pixels = under.constBits();
    if (!reader.read(&under)) return false;
    // Should the decoder have made an image of its own, draw that instead.
    if (under.constBits() != pixels) painter.drawImage(target.topLeft(), under);
    return true;
}

}  // namespace

int paintPictureFile(QPainter& painter, const QString& file, const QRect& target,
                     const QRegion& region, bool wholeRepainted) {
    if (file.isEmpty() || target.isEmpty()) return 0;
    QImageReader reader(file);
    const QSize size = reader.size();
    if (size != target.size()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, reader.read());
        return size.height();
    }
    const bool whole = wholeRepainted || (QRegion(target) - region).isEmpty();
    if (whole && decodeStraightOnto(painter, reader, target)) return size.height();
    // Only the rows down to the region's bottom are decoded, and only its
    // columns kept.
    const QRect needed = region.boundingRect() & target;
    if (needed.isEmpty()) return 0;
    reader.setClipRect(needed.translated(-target.topLeft()));
    painter.drawImage(needed.topLeft(), reader.read());
    return needed.bottom() - target.top() + 1;
}

}  // namespace kladomer
