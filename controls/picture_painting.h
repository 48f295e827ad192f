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
// file's rows it produced. A JPEG of exactly the target's size is decoded
// only for the rows and columns that need painting (all of them when
// `wholeRepainted`); where all of that rectangle is being repainted (what
// lies over it is painted after it), on an image surface of 32-bit RGB at
// device pixel ratio 1, straight into that surface: no decoded copy exists at
// any time. Otherwise the part is decoded into a passing image, as is the
// whole file when it is stretched (a picture drawn for another pixel ratio).
// The double-size drawing beside a picture file (NAME@2x.EXT), for screens of
// device pixel ratio 2, when there is one; empty otherwise.
QString doubleSizeDrawing(const QString& file);

int paintPictureFile(QPainter& painter, const QString& file, const QRect& target,
                     const QRegion& region, bool wholeRepainted);

}  // namespace kladomer
