// Compares a picture the window drew with a committed reference, pixel by
// pixel, and keeps a failing picture where a person can look at it.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace kladomer::test {

struct PixelDifference {
    int changed = 0;  // pixels whose colour differs (alpha ignored)
    QRect where;      // the smallest rectangle holding them
};

// Both pictures must be the same size; the result counts the differing pixels.
PixelDifference comparePixels(const QImage& seen, const QImage& wanted);

// Saves the picture under a unique name in the temporary folder, named after
// `name`, so that two runs failing at once keep both; returns the file's path.
QString keepForInspection(const QImage& picture, const QString& name);

}  // namespace kladomer::test
