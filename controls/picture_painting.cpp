#include "controls/picture_painting.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include "controls/file_bytes.h"
#include "controls/jpeg_decoding.h"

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

// Pictures other than JPEGs go through Qt's image plugins, whole.
int paintThroughReader(QPainter& painter, const QString& file, const QRect& target) {
    const QImage image = QImageReader(file).read();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return image.height();
}

}  // namespace

QString doubleSizeDrawing(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString doubleSize = file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
    return QFile::exists(doubleSize) ? doubleSize : QString();
}

int paintPictureFile(QPainter& painter, const QString& file, const QRect& target,
                     const QRegion& region, bool wholeRepainted) {
    if (file.isEmpty() || target.isEmpty()) return 0;
    const FileBytes source(file);
    const QByteArrayView data = source.bytes();
    const QSize size = jpegSize(data);
    if (size.isEmpty()) return paintThroughReader(painter, file, target);
    if (size != target.size()) {
        QImage whole(size, QImage::Format_RGB32);
        if (!decodeJpeg(data, QRect(QPoint(0, 0), size), whole)) return 0;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, whole);
        return size.height();
    }
    const QRect needed = wholeRepainted ? target : region.boundingRect() & target;
    if (needed.isEmpty()) return 0;
    const QRect part = needed.translated(-target.topLeft());
    // Where all of the rectangle is being repainted, what lies over it is
    // painted after it, so the rows may go straight into the surface.
    if (wholeRepainted || (QRegion(needed) - region).isEmpty()) {
        QImage under = surfaceUnder(painter, needed);
        if (!under.isNull()) return decodeJpeg(data, part, under) ? part.height() : 0;
    }
    QImage piece(part.size(), QImage::Format_RGB32);
    if (!decodeJpeg(data, part, piece)) return 0;
    painter.drawImage(needed.topLeft(), piece);
    return part.height();
}

QImage copyPainted(QPainter& painter, const QRect& part) {
    const QImage surface = surfaceUnder(painter, part);
    return surface.isNull() ? QImage() : surface.copy();
}

}  // namespace kladomer
