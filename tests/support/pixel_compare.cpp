/*
 * Compares pictures on colour alone, and saves one to a temporary file that stays on disk.
 */
#include "tests/support/pixel_compare.h"

#include <QDir>
#include <QTemporaryFile>

namespace kladomer::test {

PixelDifference comparePixels(const QImage& seen, const QImage& wanted) {
    // One 32-bit layout for both, so that a scan line can be read as QRgb whatever format came in.
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = wanted.convertToFormat(QImage::Format_RGB32);
    PixelDifference difference;
    for (int y = 0; y < a.height() && y < b.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            if ((lineA[x] & RGB_MASK) != (lineB[x] & RGB_MASK)) {
                ++difference.changed;
                // Differences at (2,3) and (5,3) give x 2, y 3, 4 wide, 1 high.
                difference.where |= QRect(x, y, 1, 1);
            }
        }
    }
    return difference;
}

QString keepForInspection(const QImage& picture, const QString& name) {
    QTemporaryFile saved(QDir::temp().filePath(QStringLiteral("kladomer_XXXXXX_") + name));
    // Otherwise the file would go with this local object.
    saved.setAutoRemove(false);
    if (!saved.open() || !picture.save(&saved, "PNG")) return QStringLiteral("(not saved)");
    return saved.fileName();
}

}  // namespace kladomer::test
