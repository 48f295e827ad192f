// The window at a screen scale (QT_SCALE_FACTOR; run at 1, 1.25, 1.5 and 2):
// above 1 the pictures painted are their double-size drawings, at 1 only the
// window's own are ever decoded, and at every scale the frames of the memos and
// the bevels of the panels keep all four sides.
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <optional>

#include "controls/label.h"
#include "controls/look_roles.h"
#include "form/main_window.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

using test::kBrickwork;
using test::kFoundation;

class ScaleTest : public test::WindowTest {
protected:
    qreal ratio() const { return form.devicePixelRatioF(); }
};

QImage decoded(const QString& file) { return QImage(file).convertToFormat(QImage::Format_RGB32); }

TEST_F(ScaleTest, PicturesPaintedAreTheDrawingsForTheScreensScale) {
    const struct {
        const char* control;
        const char* file;
        const char* doubleSize;
        QSize size;
    } pictures[] = {{"Image1", ":/background.jpg", ":/background@2x.jpg", {1072, 680}},
                    {"Image2", ":/region_map.jpg", ":/region_map@2x.jpg", {1210, 632}},
                    {"Image3", ":/about.jpg", ":/about@2x.jpg", {105, 160}}};
    openCalculator(kFoundation);
    click("BitBtn12");
    click("SpeedButton1");
    const bool sharp = ratio() > 1.0;
    for (const auto& entry : pictures) {
        auto* picture = find<Picture>(entry.control);
        const QImage painted = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = decoded(QString::fromLatin1(sharp ? entry.doubleSize : entry.file));
        ASSERT_FALSE(expected.isNull()) << entry.doubleSize;
        EXPECT_EQ(expected.size(), sharp ? entry.size * 2 : entry.size) << entry.control;
        // The file painted is the drawing for this screen.
        EXPECT_EQ(picture->fileShown(), QString::fromLatin1(sharp ? entry.doubleSize : entry.file))
            << entry.control;
        // At a whole-number scale every pixel painted is the picture's own.
        if (ratio() == 1.0 || ratio() == 2.0) {
            EXPECT_TRUE(painted == expected) << entry.control << " at " << ratio();
        }
    }
}

// Along each outermost side of a control's drawing at the screen's scale, the
// share of places where one of the `depth` outermost pixels across the side
// has the given colour. The control is drawn one pixel in from the corner of
// a blank picture, so that at a fractional scale it starts between device
// pixels; its sides are where the blank ends.
class Edges {
public:
    Edges(QWidget* control, int depth) : depth_(depth) {
        const qreal ratio = control->devicePixelRatioF();
        const QSize logical = control->size() + QSize(2, 2);
        image_ = QImage((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(kBlank);
        control->render(&image_, QPoint(1, 1));
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = 0; x < image_.width(); ++x) {
                if (image_.pixel(x, y) != kBlank) drawn_ |= QRect(x, y, 1, 1);
            }
        }
    }

    double top(const QColor& c) const { return share(drawn_.topLeft(), {1, 0}, {0, 1}, c); }
    double bottom(const QColor& c) const { return share(drawn_.bottomLeft(), {1, 0}, {0, -1}, c); }
    double left(const QColor& c) const { return share(drawn_.topLeft(), {0, 1}, {1, 0}, c); }
    double right(const QColor& c) const { return share(drawn_.topRight(), {0, 1}, {-1, 0}, c); }

private:
    static constexpr QRgb kBlank = 0xffff00ff;

    double share(QPoint from, QPoint along, QPoint inward, const QColor& colour) const {
        const int count = along.x() != 0 ? drawn_.width() : drawn_.height();
        int matching = 0;
        for (int i = 0; i < count; ++i) {
            for (int d = 0; d < depth_; ++d) {
                if (image_.pixel(from + along * i + inward * d) == colour.rgb()) {
                    ++matching;
                    break;
                }
            }
        }
        return static_cast<double>(matching) / count;
    }

    QImage image_;
    QRect drawn_;
    int depth_;
};

// A memo's frame line runs along all four outermost sides: none shows the text's background.
void expectWholeFrame(QWidget* memo, const QColor& background) {
    const Edges edges(memo, 1);
    const std::string name = memo->objectName().toStdString();
    EXPECT_LT(edges.top(background), 0.1) << name << " top";
    EXPECT_LT(edges.bottom(background), 0.1) << name << " bottom";
    EXPECT_LT(edges.left(background), 0.1) << name << " left";
    EXPECT_LT(edges.right(background), 0.1) << name << " right";
}

// A panel's lowered outer bevel, whose bottom and right lines stand one pixel
// in: dark along the top and left, light along the bottom and right.
void expectWholeBevel(QWidget* panel) {
    const Edges edges(panel, static_cast<int>(std::ceil(2 * panel->devicePixelRatioF())));
    const QColor dark = panel->palette().color(QPalette::Dark);
    const QColor light = panel->palette().color(QPalette::Light);
    const std::string name = panel->objectName().toStdString();
    EXPECT_GT(edges.top(dark), 0.9) << name << " top";
    EXPECT_GT(edges.left(dark), 0.9) << name << " left";
    EXPECT_GT(edges.bottom(light), 0.9) << name << " bottom";
    EXPECT_GT(edges.right(light), 0.9) << name << " right";
}

// The background the look table gives the widget's role.
QColor roleGround(const QWidget* widget) {
    const std::optional<Role> role = roleNamed(widget->property("role").toString());
    EXPECT_TRUE(role.has_value()) << widget->objectName().toStdString();
    return role ? groundOf(*role) : QColor();
}

TEST_F(ScaleTest, FramesAndBevelsKeepAllFourSides) {
    expectWholeFrame(find("Memo1"), roleGround(find("Memo1")));
    click("SpeedButton1");
    expectWholeBevel(find("Panel5"));
    click("Panel5", QPoint(415, 100));
    openCalculator(kFoundation);
    expectWholeBevel(find("Panel2"));
    expectWholeFrame(find("Memo4"), roleGround(find("Memo4")));
    leaveCalculator(kFoundation);
    openCalculator(kBrickwork);
    expectWholeFrame(find("Memo2"), roleGround(find("Memo2")));
}

}  // namespace
}  // namespace kladomer
