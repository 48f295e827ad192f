#include "controls/png_decoding.h"

#include <png.h>

#include <QIcon>
#include <QPixmap>
#include <QtGlobal>

#include "controls/file_bytes.h"
#include "controls/picture_painting.h"

namespace kladomer {

namespace {

// Qt's 32-bit ARGB pixel is 0xAARRGGBB in the processor's byte order.
constexpr png_uint_32 kQtArgb32 =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

QImage decodePngFile(const QString& file) {
    const FileBytes source(file);
    return decodePng(source.bytes());
}

}  // namespace

QImage decodePng(QByteArrayView data) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (data.isEmpty() || png_image_begin_read_from_memory(&image, data.data(),
                                                           static_cast<size_t>(data.size())) == 0) {
        png_image_free(&image);
        return {};
    }
    // Eight bits a channel and no colour handling: the file's own values,
    // as Qt's reader gives them.
    image.format = kQtArgb32;
    QImage out(static_cast<int>(image.width), static_cast<int>(image.height),
               QImage::Format_ARGB32);
    // The row stride counts channels, one byte each here.
    if (out.isNull() ||
        png_image_finish_read(&image, nullptr, out.bits(),
                              static_cast<png_int_32>(out.bytesPerLine()), nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    return out;
}

QIcon pngIcon(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) {
        const QImage image = decodePngFile(file);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
        const QString doubleSize = doubleSizeDrawing(file);
        if (doubleSize.isEmpty()) continue;
        QPixmap sharp = QPixmap::fromImage(decodePngFile(doubleSize));
        if (sharp.isNull()) continue;
        sharp.setDevicePixelRatio(2);
        icon.addPixmap(sharp);
    }
    return icon;
}

}  // namespace kladomer
