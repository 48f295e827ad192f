// The main window through its real widgets: screens, about panel, region map,
// layout, stacking and the window description's data.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <optional>
#include <string>

#include "controls/edit.h"
#include "controls/label.h"
#include "controls/look_roles.h"
#include "controls/memo.h"
#include "form/brickwork_panel.h"
#include "form/calculator_panel.h"
#include "form/foundation_panel.h"
#include "form/lumber_panel.h"
#include "form/main_window.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

using test::Calculator;
using test::kBrickwork;
using test::kFoundation;
using test::kLumber;
using test::kMortar;

// Fixture for the tests that need the real window. The helpers look widgets up by object name, and
// the states they report are relative to the form, so a widget counts as shown when nothing
// between it and the form hides it, even if another widget covers it.
class FormTest : public test::WindowTest {
protected:
    // A click where the window shows nothing but the given panel's own surface.
    void clickSurface(const char* panel, QPoint at) {
        // The point is in the panel's own coordinates. childAt() returns null where no visible
        // child lies, so the check stops a click that would land on a label or picture and test
        // something else. The assertion leaves this helper, not the test that called it.
        QWidget* target = find(panel);
        ASSERT_EQ(target->childAt(at), nullptr) << "a control covers the spot";
        click(target, at);
    }

    // isVisibleTo() looks at the hidden flags from the widget up to the form. It stays true for a
    // widget lying under the about panel, so tests of stacking need childAt() instead.
    bool shown(const char* name) { return find(name)->isVisibleTo(&form); }

    // A calculator panel exists only once it has been opened.
    bool createdAndShown(const char* name) {
        // A panel that was not made yet and one that was made and then hidden both count as not
        // shown, so callers need not know which calculators were opened before.
        QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(name));
        return widget != nullptr && widget->isVisibleTo(&form);
    }

    // Opens each calculator and the about panel once and returns to the start
    // screen, so that every panel exists.
    void openEveryPanel() {
        // Each calculator is left before the next is opened because the choices sit on the start
        // screen, which an open panel hides.
        for (const test::Calculator& calculator : test::kCalculators) {
            openCalculator(calculator);
            leaveCalculator(calculator);
        }
        // The about panel is 425 pixels wide, so x = 415 is ten pixels from its right edge, clear
        // of its labels and picture. A click there closes it.
        click("SpeedButton1");
        clickSurface("Panel5", QPoint(415, 100));
    }

    // The outer size of the window, as the layout rules count it.
    void resizeTo(int width, int height) {
        // showNormal() comes first because the window starts maximised and has to leave that state
        // to take a size of its own.
        form.showNormal();
        // resize() sets the area inside the frame, while the tests give outer sizes. With a frame
        // adding 8 by 30 pixels, an outer 1236 x 780 becomes a request for 1228 x 750.
        const QSize frame = form.frameGeometry().size() - form.size();
        form.resize(width - frame.width(), height - frame.height());
        // The minimum is applied to width and height separately, so a request for 1000 x 900 is
        // expected to end at 1236 x 900. Without this, the wait below would time out for sizes
        // under the minimum.
        const QSize wanted(std::max(width, MainWindow::kMinWidth),
                           std::max(height, MainWindow::kMinHeight));
        // The window system may apply a new size later, so positions must not be read until the
        // frame has reached it. A timeout fails the test but returns from this helper alone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().size() == wanted; }));
    }

    // The full state of the start screen, used both for a fresh window and after a calculator is
    // closed. It covers what must be gone as well as what must be back.
    void expectStartScreen() {
        for (const char* name : {"Memo1", "RadioButton1", "RadioButton2", "RadioButton3",
                                 "RadioButton4", "blocksChoice"}) {
            EXPECT_TRUE(shown(name)) << name;
        }
        // The choices must come back unchecked: a click on a radio button that is still checked
        // does not toggle it.
        for (const char* name :
             {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "blocksChoice"}) {
            EXPECT_FALSE(find<QAbstractButton>(name)->isChecked()) << name;
        }
        // Most of these may not exist yet, so the test accepts a missing widget as well as a
        // hidden one. Image2, the map, exists from the start and has to be hidden.
        for (const char* name :
             {"Panel1", "Panel2", "Panel3", "Panel4", "blocksPanel", "Panel5", "Image2"}) {
            EXPECT_FALSE(createdAndShown(name)) << name;
        }
        for (const char* name : {"Image1", "Label1", "SpeedButton1"}) {
            EXPECT_TRUE(shown(name)) << name;
        }
    }
};

// The window is built here without being shown, so the flag can come from nothing but its
// constructor. The state is a set of flags, hence the mask instead of a comparison.
TEST(MainWindowTest, AsksForAMaximisedWindowBeforeItIsShown) {
    MainWindow fresh;
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_TRUE(fresh.windowState() & Qt::WindowMaximized);
}

// The maximised mapping itself is checked on a real X server (window_e2e.sh,
// small_screen_e2e.sh) and under Wayland (wayland_e2e.sh).
TEST_F(FormTest, OpensOnTheStartScreen) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Кладомер"));
    expectStartScreen();
}

TEST_F(FormTest, PanelsAreCreatedWhenFirstOpenedAndKept) {
    // findChild() searches the whole tree, so a null Edit1 or Label11 shows that the contents of
    // the mortar and brickwork panels have not been built either.
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Edit1", "Label11"}) {
        EXPECT_EQ(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    openCalculator(kBrickwork);
    QWidget* brickwork = find("Panel3");
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Panel1")), nullptr);
    leaveCalculator(kBrickwork);
    openCalculator(kBrickwork);
    // The same pointer after closing and reopening shows that the panel was hidden, not rebuilt,
    // so what it held can survive.
    EXPECT_EQ(find("Panel3"), brickwork);
    // findChild() stops at its first match and would miss a second hidden copy, so the copies are
    // counted.
    EXPECT_EQ(form.findChildren<QWidget*>(QStringLiteral("Panel3")).size(), 1);
}

// The tests' table of calculators holds every choice the start screen offers,
// so the loops over it reach every calculator, and each choice opens a panel
// behind the calculator panels' one contract.
TEST_F(FormTest, TheTestsKnowEveryCalculatorOnTheStartScreen) {
    // The offered choices are gathered from the window itself, before any panel is opened. A
    // calculator added to the start screen but not to the tests' table makes the lists differ.
    QStringList offered;
    for (const QRadioButton* choice : form.findChildren<QRadioButton*>()) {
        offered << choice->objectName();
    }
    QStringList known;
    for (const Calculator& calculator : test::kCalculators) {
        known << QString::fromLatin1(calculator.choice);
    }
    // The widget tree and the table each have their own order. Sorting leaves just the names to
    // compare, and a duplicate on either side still shows as a difference.
    offered.sort();
    known.sort();
    EXPECT_EQ(offered, known);
    for (const Calculator& calculator : test::kCalculators) {
        openCalculator(calculator);
        EXPECT_NE(qobject_cast<CalculatorPanel*>(find(calculator.panel)), nullptr)
            << calculator.name;
        leaveCalculator(calculator);
    }
}

TEST_F(FormTest, APanelOpenedAfterResizesTakesItsPlaceForTheCurrentSize) {
    // Both resizes happen before the lumber panel exists, so it cannot have been moved by them and
    // must work out its place when it is made. At 1239 x 783 that is 619.5 - 305 = 314.5 and 391.5
    // - 312 = 79.5, rounded to the even 314 and 80.
    resizeTo(1600, 1000);
    resizeTo(1239, 783);
    openCalculator(kLumber);
    EXPECT_EQ(find("Panel4")->pos(), QPoint(314, 80));
    leaveCalculator(kLumber);
    resizeTo(1600, 1000);
    openCalculator(kMortar);
    // The place follows from half the window size: 1600 / 2 - 305 = 495 and 1000 / 2 - 312 = 188.
    EXPECT_EQ(find("Panel1")->pos(), QPoint(495, 188));
    // Stacked under the about panel like the panels before it.
    click("SpeedButton1");
    QWidget* about = find("Panel5");
    // childAt() gives the deepest widget at the point, which may be a label inside the about
    // panel. The check below therefore accepts the panel or anything within it.
    QWidget* top = about->parentWidget()->childAt(about->geometry().center());
    EXPECT_TRUE(top == about || about->isAncestorOf(top));
}

TEST_F(FormTest, AboutPanelIsMadeWhenFirstOpenedAndKept) {
    for (const char* name : {"Panel5", "Label37", "Image3"}) {
        EXPECT_EQ(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    click("SpeedButton1");
    QWidget* about = find("Panel5");
    EXPECT_TRUE(shown("Panel5"));
    clickSurface("Panel5", QPoint(415, 100));
    EXPECT_FALSE(shown("Panel5"));
    click("SpeedButton1");
    EXPECT_EQ(find("Panel5"), about);
    // Reopening must show the panel made the first time, so a second one hidden behind it would be
    // caught here.
    EXPECT_EQ(form.findChildren<QWidget*>(QStringLiteral("Panel5")).size(), 1);
}

class ScreensTest : public FormTest, public ::testing::WithParamInterface<Calculator> {};

TEST_P(ScreensTest, ChoiceOpensItsPanelAndXReturns) {
    const Calculator& screen = GetParam();
    click(screen.choice);
    EXPECT_TRUE(shown(screen.panel));
    for (const char* name : {"Memo1", "RadioButton1", "RadioButton2", "RadioButton3",
                             "RadioButton4", "blocksChoice"}) {
        EXPECT_FALSE(shown(name)) << name;
    }
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "blocksPanel"}) {
        // qstrcmp() returns 0 for equal names, so the panel under test is left out and the other
        // four must be absent or hidden.
        if (qstrcmp(name, screen.panel) != 0) {
            EXPECT_FALSE(createdAndShown(name)) << name;
        }
    }
    // Opening any calculator hides the brickwork panel's lot lines.
    EXPECT_FALSE(createdAndShown("Label11"));
    // In the brickwork row these two labels exist by now and have to be hidden. In the other rows
    // the brickwork panel was not made, so they are missing.
    EXPECT_FALSE(createdAndShown("Label12"));

    click(screen.close);
    expectStartScreen();

    // The same choice opens its panel again.
    click(screen.choice);
    EXPECT_TRUE(shown(screen.panel));
}

TEST_P(ScreensTest, XClosesTheAboutPanelToo) {
    const Calculator& screen = GetParam();
    click(screen.choice);
    click("SpeedButton1");
    ASSERT_TRUE(shown("Panel5"));
    // The about panel is still open over the calculator here, so the X has to stay within reach of
    // the mouse and put both away in one click.
    click(screen.close);
    expectStartScreen();
}

// The calculators whose fields take typing right after opening.
class LeavingTest : public ScreensTest {};

TEST_P(LeavingTest, LeavingKeepsThePanelsFieldsAsTheyWere) {
    const Calculator& screen = GetParam();
    click(screen.choice);
    // The first field of the panel that takes typing.
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : find(screen.panel)->findChildren<QLineEdit*>()) {
        // Result fields that are read-only or disabled would refuse the typing. The line edit
        // inside an editable list such as ComboBox12 is also a QLineEdit, recognised by its combo
        // box parent, and is passed over.
        if (!edit->isReadOnly() && edit->isEnabled() && !qobject_cast<QComboBox*>(edit->parent())) {
            field = edit;
            break;
        }
    }
    ASSERT_NE(field, nullptr);
    type(field, "123");
    // The text is read back from the field, so the comparison below is with what the field
    // accepted, whether or not it altered the typed digits.
    const QString typed = field->text();
    click(screen.close);
    // The pointer is still good after the X because closing hides the panel and does not delete
    // it.
    EXPECT_EQ(field->text(), typed);
}

INSTANTIATE_TEST_SUITE_P(Choices, ScreensTest, ::testing::ValuesIn(test::kCalculators),
                         test::kRowName);

// gtest ties a TEST_P to the suite it names, so the tests of ScreensTest do not run a second time
// here although LeavingTest derives from it.
INSTANTIATE_TEST_SUITE_P(Choices, LeavingTest,
                         ::testing::Values(test::kBrickwork, test::kFoundation, test::kLumber),
                         test::kRowName);

TEST_F(FormTest, AboutPanelClosesOnlyOnItsOwnSurface) {
    click("SpeedButton1");
    ASSERT_TRUE(shown("Panel5"));
    // Qt passes a mouse press that a child ignores on to its parent. If a label or the picture let
    // the click through, the about panel would take it as one on its own surface and close.
    for (const char* part : {"Label37", "Label38", "Label39", "Label46", "Image3"}) {
        click(part);
        EXPECT_TRUE(shown("Panel5")) << part;
    }
    // The start screen underneath stays as it was.
    EXPECT_TRUE(shown("Memo1"));
    clickSurface("Panel5", QPoint(415, 100));
    EXPECT_FALSE(shown("Panel5"));
    expectStartScreen();
}

TEST_F(FormTest, MapReturnsToTheFoundationPanelAsItWas) {
    openCalculator(kFoundation);
    QLineEdit* thickness = find<QLineEdit>("Edit9");
    type(thickness, "51");
    // This opens the region map, which takes the place of the foundation panel until the map is
    // clicked. The thickness typed before must outlast the round trip.
    click("BitBtn12");
    EXPECT_TRUE(shown("Image2"));
    EXPECT_FALSE(shown("Panel2"));
    click("Image2", QPoint(30, 600));
    EXPECT_FALSE(shown("Image2"));
    EXPECT_TRUE(shown("Panel2"));
    EXPECT_EQ(thickness->text(), QStringLiteral("51"));
}

TEST_F(FormTest, AboutPanelOverTheMap) {
    openCalculator(kFoundation);
    click("BitBtn12");
    click("SpeedButton1");
    ASSERT_TRUE(shown("Panel5"));
    // Its surface closes it and leaves the map.
    clickSurface("Panel5", QPoint(415, 100));
    EXPECT_FALSE(shown("Panel5"));
    EXPECT_TRUE(shown("Image2"));
    // The map outside it returns to the foundation panel, the about panel still open.
    click("SpeedButton1");
    // At the normal window size the map starts at (10, 48), so this click falls at (40, 648). The
    // about panel covers x from 413 and ends at y = 441, so the click reaches the map and not the
    // panel.
    click("Image2", QPoint(30, 600));
    EXPECT_TRUE(shown("Panel2"));
    EXPECT_FALSE(shown("Image2"));
    EXPECT_TRUE(shown("Panel5"));
}

TEST_F(FormTest, AboutPanelLiesAboveTheCalculatorPanelsAndTheButtonAboveThePictures) {
    openCalculator(kFoundation);
    click("SpeedButton1");
    QWidget* surface = find("Panel5")->parentWidget();
    QWidget* about = find("Panel5");
    // The middle of the about panel, about (625, 279) at the normal size. The assertion below
    // confirms that the foundation panel covers this point too, since without an overlap the
    // stacking would not be tested.
    const QPoint inBoth = about->geometry().center();
    ASSERT_TRUE(find("Panel2")->geometry().contains(inBoth));
    QWidget* top = surface->childAt(inBoth);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == about || about->isAncestorOf(top));

    QWidget* button = find("SpeedButton1");
    // At the normal size the button spans x from 1125 to 1151, which ends exactly at the right
    // edge of Image1 (79 + 1072). The picture covers that corner, so the button has to be stacked
    // above it.
    EXPECT_EQ(surface->childAt(button->geometry().center()), button);
    // Leaving the calculator also closes the about panel, so the second check sees the button
    // against the map, which covers the same corner.
    leaveCalculator(kFoundation);
    openCalculator(kFoundation);
    click("BitBtn12");
    EXPECT_EQ(surface->childAt(button->geometry().center()), button);
}

// ---- layout -------------------------------------------------------------------

struct Place {
    // The position is compared with pos(), so left and top count from the widget's parent, not
    // from the screen or the window frame.
    const char* control;
    int left;
    int top;
};

// The width and height appear just in the failure message; the caller must have resized the window
// already. A missing widget ends the check, so the panels have to be made first.
void expectPlaces(MainWindow& form, int width, int height, std::initializer_list<Place> places) {
    for (const Place& place : places) {
        QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(place.control));
        ASSERT_NE(widget, nullptr) << place.control;
        EXPECT_EQ(widget->pos(), QPoint(place.left, place.top))
            << place.control << " at " << width << " x " << height;
    }
}

TEST_F(FormTest, LayoutAtTheNormalSize) {
    // Hidden panels are placed by the layout as well, so they can be checked without being open,
    // but they must exist.
    openEveryPanel();
    resizeTo(1236, 780);
    // The places are fixed offsets from half the window size, here 618 and 390: Image1 is at 618 -
    // 539 = 79 and 390 - 342 = 48, RadioButton3 at 618 + 40 = 658. Label1 keeps its top at 0.
    expectPlaces(form, 1236, 780,
                 {{"Image1", 79, 48},
                  {"Image2", 10, 48},
                  {"Memo1", 249, 200},
                  {"Panel1", 313, 78},
                  {"Panel2", 313, 78},
                  {"Panel3", 313, 78},
                  {"Panel4", 313, 78},
                  {"Panel5", 413, 118},
                  {"RadioButton1", 321, 400},
                  {"RadioButton2", 321, 456},
                  {"RadioButton3", 658, 456},
                  {"RadioButton4", 658, 400},
                  {"blocksChoice", 489, 512},
                  {"blocksPanel", 313, 78},
                  {"Label1", 387, 0},
                  {"SpeedButton1", 1125, 48}});
}

TEST_F(FormTest, LayoutAtOddSizesRoundsHalvesToEven) {
    openEveryPanel();
    // 618.5 - 539 = 79.5 goes up to 80, 658.5 down to 658, 390.5 - 342 = 48.5 down to 48.
    resizeTo(1237, 781);
    expectPlaces(form, 1237, 781,
                 {{"Image1", 80, 48},
                  {"Image2", 10, 48},
                  {"Memo1", 250, 200},
                  {"Panel1", 314, 78},
                  {"Panel5", 414, 118},
                  {"RadioButton1", 322, 400},
                  {"RadioButton2", 322, 456},
                  {"RadioButton3", 658, 456},
                  {"RadioButton4", 658, 400},
                  {"blocksChoice", 490, 512},
                  {"Label1", 388, 0},
                  {"SpeedButton1", 1126, 48}});
    // 619.5 and 391.5: the other neighbour is the even one now.
    resizeTo(1239, 783);
    // Here Image2 goes up, 619.5 - 608 = 11.5 to 12, while Memo1 goes down, 619.5 - 369 = 250.5 to
    // 250. Plain rounding up would give 251 for Memo1, and cutting off the fraction 11 for Image2.
    expectPlaces(form, 1239, 783,
                 {{"Image1", 80, 50},
                  {"Image2", 12, 50},
                  {"Memo1", 250, 202},
                  {"Panel4", 314, 80},
                  {"Panel5", 414, 120},
                  {"RadioButton2", 322, 458},
                  {"RadioButton3", 660, 458},
                  {"RadioButton4", 660, 402},
                  {"blocksChoice", 490, 514},
                  {"Label1", 388, 0},
                  {"SpeedButton1", 1126, 50}});
}

TEST_F(FormTest, LayoutFollowsALargeWindowAndKeepsTheCornerButton) {
    openEveryPanel();
    // The about panel is open during the resize, so the test covers a visible panel being moved as
    // well as hidden ones, and the resize must not close it.
    click("SpeedButton1");
    resizeTo(1600, 1000);
    expectPlaces(form, 1600, 1000,
                 {{"Image1", 261, 158},
                  {"Panel5", 595, 228},
                  {"Panel1", 495, 188},
                  {"Memo1", 431, 310},
                  {"SpeedButton1", 1307, 158}});
    // The expected places come from the half sizes 800 and 500: the button stands at 800 + 507 =
    // 1307 and 500 - 342 = 158, level with the top of the background picture.
    EXPECT_TRUE(shown("Panel5"));
}

// At or above the design size the scroller that serves small screens stays out of sight.
TEST_F(FormTest, AtOrAboveTheDesignSizeTheContentFillsTheWindowWithoutScrollBars) {
    auto* scroller = find<QScrollArea>("contentScroller");
    QWidget* content = find("centralwidget");
    // The first size is the smallest the window accepts, where a single pixel lost to a frame or
    // margin would already bring up a scroll bar.
    for (const QSize size : {QSize(1236, 780), QSize(1237, 781), QSize(1600, 1000)}) {
        resizeTo(size.width(), size.height());
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << size.width();
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << size.width();
        // A border around the scroller or a scrolled position would move the content away from the
        // window's corner, and the pictures and panels with it.
        EXPECT_EQ(content->mapTo(&form, QPoint(0, 0)), QPoint(0, 0)) << size.width();
        EXPECT_EQ(content->size(), form.size()) << size.width();
    }
}

TEST_F(FormTest, SmallerThanTheMinimumSnapsBackOnlyWhereTooSmall) {
    // One dimension is too small in each of the first two cases and both in the third. The figures
    // are written out because resizeTo() takes the minimum from MainWindow, so a changed constant
    // would go unnoticed there.
    resizeTo(1000, 900);
    EXPECT_EQ(form.frameGeometry().size(), QSize(1236, 900));
    resizeTo(1300, 600);
    EXPECT_EQ(form.frameGeometry().size(), QSize(1300, 780));
    resizeTo(700, 500);
    EXPECT_EQ(form.frameGeometry().size(), QSize(1236, 780));
    expectPlaces(form, 1236, 780, {{"Image1", 79, 48}, {"RadioButton3", 658, 456}});
}

TEST_F(FormTest, SizesNeverChange) {
    openEveryPanel();
    // A size unlike those of the layout tests, larger than the minimum in both directions. The
    // widgets move with the window but must not stretch.
    resizeTo(1401, 933);
    const struct {
        const char* control;
        QSize size;
    } sizes[] = {
        {"Image1", {1072, 680}},     {"Image2", {1210, 632}},     {"Memo1", {738, 177}},
        {"Panel1", {604, 628}},      {"Panel2", {604, 628}},      {"Panel3", {604, 628}},
        {"Panel4", {604, 628}},      {"Panel5", {425, 323}},      {"RadioButton1", {257, 33}},
        {"RadioButton4", {257, 33}}, {"SpeedButton1", {26, 26}},  {"Label37", {410, 64}},
        {"Label46", {390, 89}},      {"blocksChoice", {257, 33}}, {"blocksPanel", {604, 628}}};
    for (const auto& entry : sizes)
        EXPECT_EQ(find(entry.control)->size(), entry.size) << entry.control;
}

// ---- the window description ------------------------------------------------------

TEST_F(FormTest, CaptionsAreExact) {
    openEveryPanel();
    // One label captions several fields side by side, set apart by runs of blanks. Writing the run
    // as a number keeps it exact: Label16 has 13 blanks after its first part and 8 after its
    // second.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    const struct {
        const char* control;
        QString text;
    } captions[] = {
        {"Label1", QStringLiteral("Кладомер")},
        {"RadioButton1", QStringLiteral("Кирпичная кладка")},
        {"RadioButton2", QStringLiteral("Пиломатериал")},
        {"RadioButton3", QStringLiteral("Фундамент")},
        {"RadioButton4", QStringLiteral("Строительный раствор")},
        {"blocksChoice", QStringLiteral("Газобетонные блоки")},
        {"Label2", QStringLiteral("Расчет материалов для приготовления строительных растворов")},
        {"Label6", QStringLiteral("Цемент, кг (1л цемента = 1,2 кг)")},
        {"Label13", QStringLiteral("Прим. Погрешность расчетов в зависимости от качества исходных "
                                   "материалов до 10-15% ")},
        {"Label16", QStringLiteral("1. Толщина стены") + blanks(13) +
                        QStringLiteral("2. Длина стены, см") + blanks(8) +
                        QStringLiteral("3. Высота стены, см")},
        {"Label19", QStringLiteral("* При наличии в стене проемов укажите их размеры через <+>")},
        {"Label22",
         QStringLiteral("6. Размер кирпича") + blanks(13) + QStringLiteral("7. Облицовка")},
        {"Label25", QStringLiteral("1. Тип грунта под основанием фундамента") + blanks(20) +
                        QStringLiteral("2. Кол-во этажей")},
        {"Label26",
         QStringLiteral("* Глубина выбранного грунта под основанием фунд-та не менее 1,5 "
                        "ширины фунд-та + 1м  ")},
        {"Label30", QStringLiteral("6. Стена внутр./наруж.") + blanks(7) +
                        QStringLiteral("7. Высота подвала, см") + blanks(4) +
                        QStringLiteral("8. Район строительства")},
        {"Label45", QStringLiteral("Толщина (мм)") + blanks(17) + QStringLiteral("Ширина (мм)") +
                        blanks(18) + QStringLiteral("Длина (м)")},
        {"Label36", QStringLiteral("Количество шт") + blanks(10) +
                        QStringLiteral("Количество куб. м") + blanks(4) +
                        QStringLiteral("Количество шт/куб. м")},
        {"Label38", QStringLiteral("Версия программы: 1.01")},
        {"BitBtn12", QStringLiteral("Карта")},
        {"BitBtn9", QStringLiteral("+")},
        {"BitBtn13", QStringLiteral("X")},
    };
    for (const auto& caption : captions) {
        QWidget* widget = find(caption.control);
        QString text;
        // QLabel and QAbstractButton share no base class with a text(), so both are tried. A
        // widget that is neither leaves the text empty and fails the comparison.
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        EXPECT_EQ(text, caption.text) << caption.control;
    }
}

TEST_F(FormTest, IntroductionHasItsSevenLines) {
    const QStringList lines = find<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0],
              QString(11, QLatin1Char(' ')) +
                  QStringLiteral("Независимо от того, строите Вы сами или пригласили для этого "));
    EXPECT_EQ(
        lines[3],
        QStringLiteral("  ка, пиломатериала...? Какой закладывать фундамент?...\"  Ответить на"));
    EXPECT_EQ(lines[5],
              QStringLiteral("  рассчитать необходимое для ремонта или строительства количество "));
}

TEST_F(FormTest, ListsHaveTheirItemsAndNoneChosen) {
    openEveryPanel();
    const struct {
        const char* list;
        int count;
        QString first;
        QString last;
    } lists[] = {
        {"ComboBox1", 6, QStringLiteral("0,5 кирпича"), QStringLiteral("3 кирпича")},
        {"ComboBox2", 2, QStringLiteral("одинарный"), QStringLiteral("полуторный")},
        {"ComboBox3", 2, QStringLiteral("без облицовки"), QStringLiteral("с облицовкой")},
        {"ComboBox4", 9, QStringLiteral("Раствор для кладки"), QStringLiteral("Бетон М450")},
        {"ComboBox5", 2, QStringLiteral("Цемент М400"), QStringLiteral("Цемент М500")},
        {"ComboBox6", 23, QStringLiteral("Щебенистые с песчанным заполнением"),
         QStringLiteral("Суглинки и глины мягкопластичные и текучие")},
        {"ComboBox7", 8, QStringLiteral("Кирпич пустотелый"), QStringLiteral("Дерево")},
        {"ComboBox8", 2, QStringLiteral("внутренняя"), QStringLiteral("наружная")},
        {"ComboBox9", 13, QStringLiteral("Ж/б плиты + цементная стяжка"),
         QStringLiteral("Доски по брусу + ГВЛ + утеплитель")},
        {"ComboBox10", 6, QStringLiteral("I"), QStringLiteral("VI")},
        {"ComboBox11", 3, QStringLiteral("один"), QStringLiteral("три")},
        {"ComboBox12", 7, QStringLiteral("Ж/б плиты + цементная стяжка + рубероид/гидроизол"),
         QStringLiteral("Деревянные стропила + обрешетка + рубероид/гидроизол")},
    };
    for (const auto& entry : lists) {
        auto* list = find<QComboBox>(entry.list);
        // The count is asserted, not just expected, because the last item is read at count - 1.
        ASSERT_EQ(list->count(), entry.count) << entry.list;
        EXPECT_EQ(list->itemText(0), entry.first) << entry.list;
        EXPECT_EQ(list->itemText(entry.count - 1), entry.last) << entry.list;
        // A combo box by default selects its first item when it is filled, so having none chosen
        // is a state the forms must set up themselves.
        EXPECT_EQ(list->currentIndex(), -1) << entry.list;
        EXPECT_EQ(list->isEditable(), qstrcmp(entry.list, "ComboBox12") == 0) << entry.list;
    }
    EXPECT_EQ(find<QComboBox>("ComboBox12")->itemText(5),
              QStringLiteral("Деревянные стропила + обрешетка + \"Ондулин\""));
    // In an editable list the current text is what stands in its edit field, which can hold text
    // without any item chosen, so it is checked apart from the index.
    EXPECT_EQ(find<QComboBox>("ComboBox12")->currentText(), QString());
}

// A panel stands on its own: built outside the window, it holds the states
// its description gives, before any opening handler has run.
struct NoHost : PanelHost {
    // These are the three requests a panel can make of its surroundings. They do nothing here,
    // which lets a panel be built without a MainWindow.
    void hideStartScreen() override {}
    void returnToStartScreen() override {}
    void showRegionMap(CalculatorPanel&) override {}
};

TEST(PanelDescription, InitialStatesOfFields) {
    // Declared before the panels so that it is destroyed after them; they are given a reference to
    // it when built.
    NoHost host;
    BrickworkPanel brickwork(host, nullptr);
    FoundationPanel foundation(host, nullptr);
    LumberPanel lumber(host, nullptr);
    const auto field = [&](const char* name) {
        QLineEdit* found = nullptr;
        // The three panels have no common window to search, so they are tried in turn and the
        // first match is returned.
        for (QWidget* panel : std::initializer_list<QWidget*>{&brickwork, &foundation, &lumber}) {
            if (!found) found = panel->findChild<QLineEdit*>(QString::fromLatin1(name));
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    for (const char* name : {"Edit13", "Edit17", "LabeledEdit4", "LabeledEdit5"}) {
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    }
    // LabeledEdit1 starts out editable although it shows a result, unlike LabeledEdit4 and
    // LabeledEdit5 above.
    for (const char* name : {"Edit5", "Edit12", "Edit14", "Edit18", "LabeledEdit1"}) {
        EXPECT_FALSE(field(name)->isReadOnly()) << name;
    }
    // A memo takes its description's text in when it is first shown.
    auto* openings = brickwork.findChild<Memo*>(QStringLiteral("Memo2"));
    EXPECT_TRUE(openings->isReadOnly());
    EXPECT_EQ(openings->toPlainText(), QStringLiteral("Размеры проемов:"));
    EXPECT_TRUE(
        foundation.findChild<QPlainTextEdit*>(QStringLiteral("Memo4"))->toPlainText().isEmpty());
    EXPECT_TRUE(lumber.findChild<QAbstractButton*>(QStringLiteral("BitBtn14"))->isEnabled());
}

TEST_F(FormTest, LabelledFieldsShowTheirCaptionsAboveThem) {
    const struct {
        const char* field;
        QString caption;
    } fields[] = {{"LabeledEdit1", QStringLiteral("Кирпич, шт")},
                  {"LabeledEdit2", QStringLiteral("Раствор, л")},
                  {"LabeledEdit3", QStringLiteral("Облицовочный, шт")},
                  {"LabeledEdit4", QStringLiteral("Ширина фундамента, см")},
                  {"LabeledEdit5", QStringLiteral("Высота фундамента, см")}};
    // LabeledEdit1 to LabeledEdit3 belong to the brickwork panel and the last two to the
    // foundation panel. Opening these two is enough, and the geometry can be read while the
    // brickwork panel is hidden.
    openCalculator(kBrickwork);
    leaveCalculator(kBrickwork);
    openCalculator(kFoundation);
    for (const auto& entry : fields) {
        auto* field = find<LabeledEdit>(entry.field);
        EXPECT_EQ(field->caption(), entry.caption) << entry.field;
        QLabel* label = field->editLabel();
        EXPECT_EQ(label->x(), field->x()) << entry.field;
        // QRect's bottom() is the last row inside the label, top + height - 1, so the caption may
        // touch the field but overlap it by at most one row.
        EXPECT_LE(label->geometry().bottom(), field->y()) << entry.field;
        EXPECT_GE(label->width(), label->sizeHint().width()) << entry.field;
    }
}

// A caption is fitted with one text layout of its own (controls/label.h); the
// size it gets is the one Qt's size hint gives, on every panel.
TEST_F(FormTest, FittedCaptionsTakeQtsSizeHint) {
    int captions = 0;
    for (const Calculator& calculator : test::kCalculators) {
        openCalculator(calculator);
        for (QLabel* label : find(calculator.panel)->findChildren<QLabel*>()) {
            const auto* own = qobject_cast<const Label*>(label);
            // Hidden labels are skipped, as are the program's own labels with automatic sizing
            // off, whose size is set on purpose. A plain QLabel has no such switch and is checked.
            if (!label->isVisible() || (own != nullptr && !own->autoSize())) continue;
            EXPECT_EQ(label->size(), label->sizeHint())
                << label->objectName().toStdString() << " " << label->text().toStdString();
            ++captions;
        }
        leaveCalculator(calculator);
    }
    // Without a lower bound the test would pass even if the filter above skipped every label.
    EXPECT_GT(captions, 30);
}

TEST_F(FormTest, TabOrderOfEachPanel) {
    openEveryPanel();
    const std::vector<std::vector<const char*>> orders = {
        {"Memo1", "RadioButton1"},
        {"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox4", "ComboBox5", "BitBtn2", "BitBtn1",
         "BitBtn3"},
        {"ComboBox2", "ComboBox3", "ComboBox1", "BitBtn5", "BitBtn4", "Memo2", "BitBtn6", "Edit5",
         "Edit6", "Edit7", "Edit8", "BitBtn7", "LabeledEdit1", "LabeledEdit2", "LabeledEdit3"},
        {"BitBtn10",   "BitBtn9",   "BitBtn8",    "BitBtn11",     "ComboBox6",
         "ComboBox11", "ComboBox7", "Edit9",      "Edit10",       "ComboBox9",
         "ComboBox8",  "Edit11",    "ComboBox10", "BitBtn12",     "Edit12",
         "Edit13",     "Memo4",     "ComboBox12", "LabeledEdit4", "LabeledEdit5"},
        {"Edit14", "Edit15", "Edit16", "Edit17", "BitBtn13", "BitBtn14", "BitBtn15", "Edit18",
         "Edit19"}};
    for (const auto& order : orders) {
        QStringList expected, seen;
        for (const char* name : order) expected << QString::fromLatin1(name);
        // The chain is a ring, so the walk can start at the first widget of the order and still
        // meet the rest, whatever stands before it.
        QWidget* widget = find(order.front());
        // Walk the focus chain once round and keep the members of this panel's order.
        for (QWidget* w = widget; seen.size() < expected.size();) {
            // The ring also holds labels, other panels' widgets and those not in the list, so
            // these are passed over. The loop ends when the expected number is found, or after one
            // full turn when some are missing.
            if (expected.contains(w->objectName())) seen << w->objectName();
            w = w->nextInFocusChain();
            if (w == widget) break;
        }
        EXPECT_EQ(seen, expected);
    }
}

// The font the look gives a widget of the role in the widget's place: a fresh
// label beside it, given the widget's own exceptions and then its role.
QFont roleFontInPlace(const QWidget* widget, Role role) {
    // The probe needs the same parent because a font takes the attributes it does not set from
    // there. It is never shown, and its destructor takes it out of the parent when the function
    // returns.
    QLabel probe(widget->parentWidget());
    for (const QByteArray& name : widget->dynamicPropertyNames()) {
        if (name.startsWith("font")) probe.setProperty(name.constData(), widget->property(name));
    }
    applyRole(&probe, role);
    return probe.font();
}

// Every widget that names a role has the font the look table gives that role
// (with the widget's own exceptions on top), drawn in the face it asks for, so
// every face named is a bundled one.
TEST_F(FormTest, EveryWidgetOfARoleHasItsRolesFontInTheFaceItAsksFor) {
    openEveryPanel();
    int checked = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const std::optional<Role> role = roleNamed(widget->property("role").toString());
        // Widgets without a known role are skipped here. A misspelt role name is therefore not
        // caught by this test but by EveryRoleTheFormsNameIsInTheLookTable.
        if (!role) continue;
        ++checked;
        const std::string name = widget->objectName().toStdString();
        const QFont font = widget->font();
        const QFont wanted = roleFontInPlace(widget, *role);
        EXPECT_EQ(font.family(), wanted.family()) << name;
        EXPECT_EQ(font.pixelSize(), wanted.pixelSize()) << name;
        EXPECT_EQ(font.bold(), wanted.bold()) << name;
        EXPECT_EQ(font.italic(), wanted.italic()) << name;
        EXPECT_EQ(font.underline(), wanted.underline()) << name;
        EXPECT_EQ(font.wordSpacing(), wanted.wordSpacing()) << name;
        EXPECT_EQ(font.letterSpacing(), wanted.letterSpacing()) << name;
        // QFontInfo tells which face is really drawn. When a family is not installed, Qt
        // substitutes another without an error, and the two names differ.
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << name;
    }
    EXPECT_GT(checked, 100);
    // The comparison with the probe would still hold if the look table lost its underline, so two
    // underlined captions are checked directly.
    EXPECT_TRUE(find("Label2")->font().underline());
    EXPECT_TRUE(find("Label44")->font().underline());
}

// The palette roles where a kind of widget draws its text and its background.
struct DrawnIn {
    QPalette::ColorRole ink;
    QPalette::ColorRole ground;
};

DrawnIn drawnIn(const QWidget* widget) {
    // The memos and the scroller are scroll areas, so they fall in this group with the edit fields
    // and lists.
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QAbstractScrollArea*>(widget) ||
        qobject_cast<const QAbstractSpinBox*>(widget))
        return {QPalette::Text, QPalette::Base};
    // This must come before the test for QAbstractButton, from which QRadioButton derives;
    // otherwise the choices would be compared in the push button's palette roles.
    if (qobject_cast<const QRadioButton*>(widget)) return {QPalette::WindowText, QPalette::Window};
    if (qobject_cast<const QAbstractButton*>(widget))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

// Every widget that names a role shows the look table's text and background
// colours of that role, in the window active and inactive.
TEST_F(FormTest, EveryWidgetOfARoleHasItsRolesColours) {
    openEveryPanel();
    int checked = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const std::optional<Role> role = roleNamed(widget->property("role").toString());
        if (!role) continue;
        ++checked;
        const std::string name = widget->objectName().toStdString();
        const DrawnIn where = drawnIn(widget);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            // A role may leave its text or background colour unset, which shows as an invalid
            // colour. There is then no value in the table to compare with.
            if (inkOf(*role).isValid()) {
                EXPECT_EQ(widget->palette().color(group, where.ink), inkOf(*role)) << name;
            }
            if (groundOf(*role).isValid()) {
                EXPECT_EQ(widget->palette().color(group, where.ground), groundOf(*role)) << name;
            }
        }
    }
    EXPECT_GT(checked, 100);
    // The window's own green shows through its central widget.
    EXPECT_EQ(find("centralwidget")->palette().color(QPalette::Active, QPalette::Window),
              groundOf(Role::Window));
}

// Which role the window's kinds of text and surface take.
TEST_F(FormTest, TheWindowsWidgetsNameTheirRoles) {
    openEveryPanel();
    const struct {
        const char* control;
        Role role;
    } roles[] = {
        {"Label1", Role::Name},         {"Memo1", Role::Start},           {"Panel3", Role::Panel},
        {"Label14", Role::Title},       {"Label20", Role::Message},       {"Edit7", Role::Field},
        {"LabeledEdit2", Role::Result}, {"BitBtn6", Role::Close},         {"Memo2", Role::List},
        {"Memo4", Role::SlabList},      {"Label21", Role::ResultCaption},
    };
    for (const auto& entry : roles) {
        // roleNamed() returns an optional, and an empty one equals no role, so an unknown name
        // fails here too.
        EXPECT_EQ(roleNamed(find(entry.control)->property("role").toString()), entry.role)
            << entry.control;
    }
    // findChildren() does not include the window itself, so its role is checked separately.
    EXPECT_EQ(roleNamed(form.property("role").toString()), Role::Window);
}

// The forms name their widgets' looks by role; a name the look table lacks
// would leave a widget in the style's colours and the window's font.
TEST_F(FormTest, EveryRoleTheFormsNameIsInTheLookTable) {
    openEveryPanel();
    int named = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QVariant role = widget->property("role");
        // Widgets without the property are left out, but one whose property is set to a wrong name
        // goes on to the check. The font and colour tests above pass over such a name.
        if (!role.isValid()) continue;
        ++named;
        EXPECT_TRUE(roleNamed(role.toString()).has_value())
            << widget->objectName().toStdString() << ": " << role.toString().toStdString();
    }
    // The window, the four panels and the about panel name over a hundred.
    EXPECT_GT(named, 100);
    // If the lookup accepted any name, the loop above would prove nothing.
    EXPECT_FALSE(roleNamed(u"no such role").has_value());
}

// Samples every fourth pixel of every fourth row, which is enough to tell a picture from a flat
// fill. A 1072 x 680 picture gives 268 x 170 = 45560 samples.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

TEST_F(FormTest, PicturesAreDecodedOnlyWhenShownAndFillTheirControlsWithTheFilesPixels) {
    const struct {
        const char* name;
        const char* file;
    } pictures[] = {
        {"Image1", ":/background.jpg"}, {"Image2", ":/region_map.jpg"}, {"Image3", ":/about.jpg"}};
    // Lets the pending first paint run, because rows are decoded when a picture is painted. Image1
    // is 680 rows high, so a complete first frame needs at least that many.
    QCoreApplication::processEvents();
    EXPECT_GE(find<Picture>("Image1")->rowsDecoded(), 680);
    // The map's widget exists from the start but is hidden, so it must not have decoded a row.
    // Image3 belongs to the about panel and is not made yet.
    EXPECT_EQ(find<Picture>("Image2")->rowsDecoded(), 0);
    EXPECT_EQ(form.findChild<Picture*>(QStringLiteral("Image3")), nullptr);

    // The map is reached through the foundation panel, and the about panel brings Image3, so after
    // these clicks the three pictures are on show together.
    openCalculator(kFoundation);
    click("BitBtn12");
    click("SpeedButton1");
    // The files' pixels come from Qt's own JPEG reader, independent of the
    // program's decoder. The Windows build's Qt has none (the program never
    // loads one): there the pictures are only checked for size and colour.
    const bool independentReader = QImageReader::supportedImageFormats().contains("jpeg");
    for (const auto& expected : pictures) {
        auto* picture = find<Picture>(expected.name);
        // grab() paints the widget and its own children, so panels lying over it stay out of the
        // shot. Both images are brought to one pixel format before they are compared.
        const QImage shot = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.size(), picture->size()) << expected.name;
        if (independentReader) {
            const QImage file =
                QImage(QString::fromLatin1(expected.file)).convertToFormat(QImage::Format_RGB32);
            // QImage equality covers size and pixels, so this also shows that the file is drawn
            // unscaled and fills its control.
            EXPECT_EQ(shot, file) << expected.name;
        }
        // This holds without Qt's JPEG reader as well, and catches a control of the right size
        // that was left blank.
        EXPECT_GT(distinctColours(shot), 16) << expected.name;
    }
}

// No colour depends on whether the window is active, so losing and getting
// back the focus repaints the background at most behind the about button in
// its top right corner (26 rows each time): the picture is not decoded again.
TEST_F(FormTest, ActivationDoesNotDecodeTheBackgroundAgain) {
    // The first paint has to be over before the count is taken, or its 680 rows would be charged
    // to the change of focus.
    QCoreApplication::processEvents();
    const int decoded = find<Picture>("Image1")->rowsDecoded();
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is granted by the window system some time after the request. Without both waits
    // the form might not have lost the focus at all, and the test would pass without testing
    // anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QCoreApplication::processEvents();
    // The allowance is 26 rows for losing the focus and 26 for getting it back, 52 together, far
    // below the 680 of a full repaint.
    EXPECT_LE(find<Picture>("Image1")->rowsDecoded(), decoded + 2 * 26);
}

// Opening a panel takes the start screen's text and choices away; the
// background beside the panel is painted from what the first frame decoded.
TEST_F(FormTest, OpeningAPanelDoesNotDecodeTheBackgroundAgain) {
    QCoreApplication::processEvents();
    const int decoded = find<Picture>("Image1")->rowsDecoded();
    // Confirms that the whole background was decoded before the panel opens; the exact comparison
    // below depends on that starting point.
    ASSERT_GE(decoded, 680);
    openCalculator(kFoundation);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown("Panel2"));
    EXPECT_FALSE(shown("Memo1"));
    // No allowance is made here, unlike in the activation test: opening the panel must not decode
    // a single further row.
    EXPECT_EQ(find<Picture>("Image1")->rowsDecoded(), decoded);
}

TEST_F(FormTest, GlyphHasASharpDoubleSizeDrawing) {
    const QIcon glyph = find<QAbstractButton>("SpeedButton1")->icon();
    ASSERT_FALSE(glyph.isNull());
    EXPECT_TRUE(glyph.availableSizes().contains(QSize(20, 20)));
    // At a pixel ratio of 2 a 20 x 20 icon needs 40 x 40 real pixels. QIcon does not enlarge a
    // bitmap past its own size, so an icon with the small drawing alone would give 20 x 20 here.
    EXPECT_EQ(glyph.pixmap(QSize(20, 20), 2.0).size(), QSize(40, 40));
}

}  // namespace
}  // namespace kladomer
