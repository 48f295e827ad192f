// Painting a picture file without keeping it decoded: each paint decodes what
// it shows, straight into the surface being painted when it can.
//
// The picture rule: no picture goes through Qt's image readers (QImageReader,
// or a QPixmap or QIcon made from a file name) at start. Every bundled picture is decoded
// by our own direct decoders, jpeg_decoding.h and png_decoding.h, over the
// JPEG and PNG libraries; Qt's readers would load an image-format plugin
// before the first frame and cost it time and memory. first_frame_test fails
// when any image plugin is loaded by the first frame, and
// picture_decoding_test holds our decoders to Qt's readers pixel for pixel.
#pragma once

#include <QImage>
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

// A copy of what `painter` has painted in `part` (in its coordinates), read
// back from the surface: where that is an image surface of 32-bit RGB at device
// pixel ratio 1; a null image otherwise.
QImage copyPainted(QPainter& painter, const QRect& part);

}  // namespace kladomer
