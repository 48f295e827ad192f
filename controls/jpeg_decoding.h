// Decoding JPEG pictures with the system's JPEG library itself, rather than
// through Qt's image plugins: no plugin is looked for or loaded, the pixels go
// straight into the memory given, and only the rows and columns asked for are
// produced. The pixels are exactly those of a whole decode of the file.
#pragma once

#include <QByteArrayView>
#include <QRect>
#include <QSize>

class QImage;

namespace kladomer {

// The picture's size in pixels, or an empty size when `data` is not a JPEG
// this decoder gives 32-bit RGB for (colour or grey, any coding).
QSize jpegSize(QByteArrayView data);

// Decodes `part` of the picture (in its pixels; it must lie inside it) into
// `out`, an image of 32-bit RGB pixels of `part`'s size that may share memory
// with a surface. Rows above the part are skipped without being produced.
// Returns false, with `out` partly written, when the data is damaged.
bool decodeJpeg(QByteArrayView data, const QRect& part, QImage& out);

}  // namespace kladomer
