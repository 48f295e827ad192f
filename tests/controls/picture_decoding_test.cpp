// The program's own JPEG and PNG decoding against Qt's image readers: any part
// of every bundled JPEG, cut anywhere, and every bundled PNG have exactly the
// readers' pixels; damaged or foreign data is refused without harm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <random>

#include "controls/jpeg_decoding.h"
#include "controls/png_decoding.h"

namespace kladomer::test {
namespace {

QByteArray contents(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return {};
    return source.readAll();
}

QImage decodedPart(const QByteArray& data, const QRect& part) {
    QImage out(part.size(), QImage::Format_RGB32);
    out.fill(Qt::magenta);
    if (!decodeJpeg(data, part, out)) return {};
    return out;
}

// Colour with chroma at half resolution (background, about) and at full
// resolution (region map), each at both pixel ratios.
class JpegDecodingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(JpegDecodingTest, AnyPartHasTheWholeDecodesPixels) {
    const QString file = QString::fromLatin1(GetParam());
    const QByteArray data = contents(file);
    QImageReader reader(file);
    const QImage whole = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(whole.isNull());
    ASSERT_EQ(jpegSize(data), whole.size());

    const int width = whole.width();
    const int height = whole.height();
    std::vector<QRect> parts = {
        whole.rect(),                                  // all of it, read straight
        QRect(0, height - 1, width, 1),                // the last row alone
        QRect(width - 1, 0, 1, height),                // the last column alone
        QRect(1, 1, width - 2, height - 2),            // all but a one-pixel border
        QRect(17, 33, 1, 1),                           // one pixel off the block grid
        QRect(width / 2 - 7, height / 2 - 9, 15, 18),  // straddling block edges
    };
    std::mt19937 random(20261216);
    for (int i = 0; i < 60; ++i) {
        const int left = static_cast<int>(random() % static_cast<unsigned>(width));
        const int top = static_cast<int>(random() % static_cast<unsigned>(height));
        const int w = 1 + static_cast<int>(random() % static_cast<unsigned>(width - left));
        const int h = 1 + static_cast<int>(random() % static_cast<unsigned>(height - top));
        parts.emplace_back(left, top, w, h);
    }
    for (const QRect& part : parts) {
        EXPECT_EQ(decodedPart(data, part), whole.copy(part))
            << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    }
}

INSTANTIATE_TEST_SUITE_P(BundledPictures, JpegDecodingTest,
                         ::testing::Values(":/background.jpg", ":/about.jpg", ":/region_map.jpg",
                                           ":/background@2x.jpg", ":/about@2x.jpg",
                                           ":/region_map@2x.jpg"));

TEST(JpegDecodingRefusals, ForeignDamagedOrMisfitDataIsRefused) {
    const QByteArray jpeg = contents(QStringLiteral(":/about.jpg"));
    ASSERT_FALSE(jpeg.isEmpty());
    const QRect all(0, 0, 105, 160);

    // Not a JPEG at all: a PNG, nothing, noise.
    for (const QByteArray& foreign :
         {contents(QStringLiteral(":/info.png")), QByteArray(), QByteArray(4096, '\x5a')}) {
        EXPECT_TRUE(jpegSize(foreign).isEmpty());
        EXPECT_TRUE(decodedPart(foreign, all).isNull());
    }
    // A part outside the picture, or an image of the wrong size or depth.
    EXPECT_TRUE(decodedPart(jpeg, QRect(0, 0, 106, 160)).isNull());
    EXPECT_TRUE(decodedPart(jpeg, QRect(-1, 0, 10, 10)).isNull());
    QImage misfit(10, 10, QImage::Format_RGB32);
    EXPECT_FALSE(decodeJpeg(jpeg, QRect(0, 0, 11, 10), misfit));
    QImage grey(105, 160, QImage::Format_Grayscale8);
    EXPECT_FALSE(decodeJpeg(jpeg, all, grey));

    // Cut short after the header: what is there is shown, the rest left to
    // the library's filling, without hanging or crashing.
    const QByteArray truncated = jpeg.left(jpeg.size() / 3);
    EXPECT_EQ(jpegSize(truncated), QSize(105, 160));
    const QImage cut = decodedPart(truncated, all);
    ASSERT_FALSE(cut.isNull());
    const QRect firstRows(0, 0, 105, 16);
    EXPECT_EQ(cut.copy(firstRows), decodedPart(jpeg, all).copy(firstRows));
    // The header alone cut in the middle is refused.
    EXPECT_TRUE(jpegSize(jpeg.left(40)).isEmpty());
}

TEST(PngDecoding, EveryBundledPngHasTheReadersPixels) {
    QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.png")});
    for (QString& file : files) file.prepend(QStringLiteral(":/icons/"));
    files << QStringLiteral(":/info.png") << QStringLiteral(":/info@2x.png");
    ASSERT_GE(files.size(), 8);
    for (const QString& file : files) {
        const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull()) << file.toStdString();
        EXPECT_EQ(decodePng(contents(file)), expected) << file.toStdString();
    }
}

TEST(PngDecoding, ForeignOrDamagedDataIsRefused) {
    const QByteArray png = contents(QStringLiteral(":/info.png"));
    ASSERT_FALSE(png.isEmpty());
    for (const QByteArray& bad :
         {QByteArray(), QByteArray(512, '\x5a'), contents(QStringLiteral(":/about.jpg")),
          png.left(png.size() / 2), png.left(20)}) {
        EXPECT_TRUE(decodePng(bad).isNull());
    }
}

// The glyph's icon holds the plain drawing and, for sharp screens, the
// double-size one; a file without a double-size drawing gives its own alone.
TEST(PngDecoding, IconHoldsEachFileAndItsDoubleSizeDrawing) {
    const QIcon glyph = pngIcon({QStringLiteral(":/info.png")});
    EXPECT_EQ(
        glyph.pixmap(QSize(20, 20), 1.0)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied),
        QImage(QStringLiteral(":/info.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QPixmap sharp = glyph.pixmap(QSize(20, 20), 2.0);
    EXPECT_EQ(sharp.size(), QSize(40, 40));
    EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              QImage(QStringLiteral(":/info@2x.png"))
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));

    const QIcon program = pngIcon(
        {QStringLiteral(":/icons/kladomer_16.png"), QStringLiteral(":/icons/kladomer_64.png")});
    EXPECT_EQ(program.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(64, 64)}));
    EXPECT_TRUE(pngIcon({QStringLiteral(":/no_such_picture.png")}).isNull());
}

}  // namespace
}  // namespace kladomer::test
