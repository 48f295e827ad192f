// Painting a picture file without keeping it decoded: each paint decodes what
// it shows, straight into the surface being painted when it can.
#pragma once

#include <QString>

class QPainter;
class QRect;
class QRegion;

namespace kladomer {

// Paints the picture file stretched over `target` (in the painter's
// coordinates), where `region` needs painting, and returns how many of the
// file's rows it decoded. When the whole of `target` is being repainted (what
// lies over it is painted after it), a file of exactly the target's size, on
// an image surface of the decoder's pixel format at device pixel ratio 1, is
// decoded straight into that surface: no decoded copy exists at any time.
// Otherwise the rows the region needs (or, stretched, the whole file: a
// picture drawn for another pixel ratio) are decoded into a passing image.
int paintPictureFile(QPainter& painter, const QString& file, const QRect& target,
                     const QRegion& region, bool wholeRepainted);

}  // namespace kladomer
