// Decoding PNG pictures with the system's PNG library itself. Qt's image
// readers ask every image plugin about a file first, which loads them all;
// the glyphs and icons the window shows need none of that.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QStringList>

class QIcon;

namespace kladomer {

// The picture as 32-bit ARGB (not premultiplied), exactly the pixels stored;
// a null image when `data` is not a PNG or is damaged.
QImage decodePng(QByteArrayView data);

// An icon drawn from PNG files, each at its own size, together with the
// double-size drawing beside each (NAME@2x.png) where there is one, for
// screens of device pixel ratio 2. Every file is decoded here.
QIcon pngIcon(const QStringList& files);

}  // namespace kladomer
