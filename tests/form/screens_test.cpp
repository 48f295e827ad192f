// Every screen of the window, pixel for pixel, against the pictures committed
// in screens/: the about panel, each calculator with a worked
// example's result, the region map and the job's list, on the screen size the
// run names (KLADOMER_TEST_SCREEN, a laptop's and a desktop's).
//
// KLADOMER_SCREENS_WRITE=<folder> writes the pictures there instead of
// comparing, to make new references after a deliberate change of the look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "startup/startup.h"
#include "tests/support/pixel_compare.h"
#include "tests/support/widget_driver.h"
#include "tests/support/worked_examples.h"

namespace kladomer {
namespace {

using test::Calculator;

class ScreensTest : public test::WindowTest {
public:
    static void SetUpTestSuite() {
        prepareApplication();
        // A caret that does not blink is drawn the same in every picture.
        QApplication::setCursorFlashTime(0);
    }

    // The window as it is on the screen once every pending paint is done.
    void expectPicture(const char* screenName) {
        QApplication::processEvents();
        const QImage picture = form.grab().toImage();
        const QSize screen = form.screen()->size();
        const QString name = QStringLiteral("%1_%2x%3.png")
                                 .arg(QString::fromLatin1(screenName))
                                 .arg(screen.width())
                                 .arg(screen.height());
        const QString writeTo = qEnvironmentVariable("KLADOMER_SCREENS_WRITE");
        if (!writeTo.isEmpty()) {
            ASSERT_TRUE(picture.save(QDir(writeTo).filePath(name)));
            GTEST_SKIP() << "written to " << writeTo.toStdString();
        }
        const QImage reference(QStringLiteral(KLADOMER_SCREENS_DIR "/") + name);
        ASSERT_FALSE(reference.isNull()) << "no reference " << name.toStdString();
        ASSERT_EQ(picture.size(), reference.size()) << name.toStdString();
        const test::PixelDifference difference = test::comparePixels(picture, reference);
        EXPECT_EQ(difference.changed, 0)
            << name.toStdString() << ": changed within (" << difference.where.x() << ", "
            << difference.where.y() << ") " << difference.where.width() << " x "
            << difference.where.height() << "; the picture is in "
            << (difference.changed > 0 ? test::keepForInspection(picture, name).toStdString()
                                       : std::string());
    }
};

// The lumber example with its pieces given.
void lumberBoards(test::WindowTest& t) { test::lumber(t, {"40", "200", "6", "7.5"}); }

// The blocks' worked example with its window.
void blocksWithTheWindow(test::WindowTest& t) { test::blocksWall(t, {{"150", "140"}}); }

struct PanelScreen {
    const char* name;
    const Calculator* calculator;
    std::function<void(test::WindowTest&)> enter;
};

void PrintTo(const PanelScreen& screen, std::ostream* os) { *os << screen.name; }

class PanelScreens : public ScreensTest, public ::testing::WithParamInterface<PanelScreen> {};

TEST_P(PanelScreens, OpenedAndWithAWorkedExampleAreTheReferences) {
    const PanelScreen& screen = GetParam();
    openCalculator(*screen.calculator);
    expectPicture((std::string(screen.name) + "_opened").c_str());
    screen.enter(*this);
    expectPicture((std::string(screen.name) + "_result").c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelScreens,
    ::testing::Values(PanelScreen{"mortar", &test::kMortar, test::mortarConcrete},
                      PanelScreen{"brickwork", &test::kBrickwork, test::brickworkWithOpenings},
                      PanelScreen{"foundation", &test::kFoundation, test::foundationExampleA},
                      PanelScreen{"lumber", &test::kLumber, lumberBoards},
                      PanelScreen{"blocks", &test::kBlocks, blocksWithTheWindow}),
    test::kRowName);

// The start screen itself is the first frame's test.
TEST_F(ScreensTest, AboutPanelIsTheReference) {
    click("SpeedButton1");
    expectPicture("about");
}

TEST_F(ScreensTest, RegionMapIsTheReference) {
    openCalculator(test::kFoundation);
    click("BitBtn12");
    expectPicture("map");
}

TEST_F(ScreensTest, JobListIsTheReference) {
    openCalculator(test::kBrickwork);
    test::brickworkWithOpenings(*this);
    click(test::find<QToolButton>(*find(test::kBrickwork.panel), "addToEstimateButton"));
    click(test::find<QToolButton>(*find(test::kBrickwork.panel), "showEstimateListButton"));
    expectPicture("list");
}

}  // namespace
}  // namespace kladomer
