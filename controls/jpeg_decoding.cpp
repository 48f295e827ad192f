#include "controls/jpeg_decoding.h"

#include <jpeglib.h>

#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <csetjmp>
#include <cstdio>  // The library's header needs FILE and size_t declared first.
#include <cstring>

namespace kladomer {

namespace {

// Qt's 32-bit RGB pixel is 0xffRRGGBB in the processor's byte order.
constexpr J_COLOR_SPACE kQtRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr int kBytesPerPixel = 4;

// The library reports a fatal error through error_exit, which must not return:
// it jumps back to the frame that started the work.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

// Warnings about damaged data are not printed: the picture shows what is left.
void stayQuiet(j_common_ptr) {}

// Where the decoded rows go. Plain data only: the library may jump over the
// frame that holds it.
struct Destination {
    QRect part;
    uchar* firstRow;
    qsizetype bytesPerLine;
};

bool givesRgb(const jpeg_decompress_struct& info) {
    return (info.jpeg_color_space == JCS_GRAYSCALE && info.num_components == 1) ||
           ((info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) &&
            info.num_components == 3);
}

// Reads the header and, given a destination, its part of the picture. Every
// call into the library happens below this frame, and no object here needs
// destroying, so an error may jump straight back to its start.
bool readPicture(jpeg_decompress_struct& info, ErrorJump& errors, QByteArrayView data,
                 const Destination* destination) {
    if (setjmp(errors.back) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !givesRgb(info)) return false;
    if (destination == nullptr) return true;

    const QRect& part = destination->part;
    if (!QRect(0, 0, static_cast<int>(info.image_width), static_cast<int>(info.image_height))
             .contains(part)) {
        return false;
    }
    info.out_color_space = kQtRgb32;
    jpeg_start_decompress(&info);
    // Columns next to a cut edge are upsampled from the edge's colours alone;
    // one block column more on each side keeps the part's columns exactly as a
    // whole decode gives them.
    const int margin = info.max_h_samp_factor * DCTSIZE;
    const int from = std::max(0, part.left() - margin);
    const int to = std::min(static_cast<int>(info.output_width), part.right() + 1 + margin);
    auto cropLeft = static_cast<JDIMENSION>(from);
    auto cropWidth = static_cast<JDIMENSION>(to - from);
    if (cropWidth < info.output_width) jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
    const bool straight = cropWidth == static_cast<JDIMENSION>(part.width());
    JSAMPARRAY buffer = straight
                            ? nullptr
                            : (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                        JPOOL_IMAGE, cropWidth * kBytesPerPixel, 1);
    const qsizetype offset = (part.left() - static_cast<int>(cropLeft)) * kBytesPerPixel;
    const auto rowBytes = static_cast<size_t>(part.width()) * kBytesPerPixel;

    if (part.top() > 0 && jpeg_skip_scanlines(&info, static_cast<JDIMENSION>(part.top())) !=
                              static_cast<JDIMENSION>(part.top())) {
        return false;
    }
    for (int y = 0; y < part.height(); ++y) {
        uchar* row = destination->firstRow + y * destination->bytesPerLine;
        JSAMPROW into = straight ? row : buffer[0];
        if (jpeg_read_scanlines(&info, &into, 1) != 1) return false;
        if (!straight) std::memcpy(row, buffer[0] + offset, rowBytes);
    }
    return true;
}

// One decompression with its error handling; destroyed, whatever happened,
// when it goes out of scope.
class Decompression {
public:
    Decompression() {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = jumpBack;
        errors_.manager.output_message = stayQuiet;
    }
    ~Decompression() { jpeg_destroy_decompress(&info_); }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;

    bool read(QByteArrayView data, const Destination* destination) {
        return readPicture(info_, errors_, data, destination);
    }
    QSize size() const {
        return {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)};
    }

private:
    jpeg_decompress_struct info_{};
    ErrorJump errors_{};
};

}  // namespace

QSize jpegSize(QByteArrayView data) {
    Decompression decompression;
    if (!decompression.read(data, nullptr)) return {};
    return decompression.size();
}

bool decodeJpeg(QByteArrayView data, const QRect& part, QImage& out) {
    if (part.isEmpty() || out.size() != part.size() || out.depth() != 32) return false;
    const Destination destination{part, out.bits(), out.bytesPerLine()};
    Decompression decompression;
    return decompression.read(data, &destination);
}

}  // namespace kladomer
