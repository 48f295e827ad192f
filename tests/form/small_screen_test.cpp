// The window on a screen smaller than its design size (run on a 1024 x 768
// screen): it stays within the screen's available area, and every control,
// message line and button can still be reached, by scrolling or by Tab.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "form/main_window.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

using test::Calculator;

class SmallScreenTest : public test::WindowTest {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        available = form.screen()->availableGeometry();
        ASSERT_LT(available.width(), MainWindow::kMinWidth)
            << "needs a screen below the design size";
        ASSERT_LT(available.height(), MainWindow::kMinHeight)
            << "needs a screen below the design size";
        scroller = find<QScrollArea>("contentScroller");
    }

    bool fullyInView(QWidget* widget) {
        const QRect inViewport(widget->mapTo(scroller->viewport(), QPoint(0, 0)), widget->size());
        return scroller->viewport()->rect().contains(inViewport);
    }

    // Every shown control of the content, scrolled into view one after another.
    void expectEveryShownControlReachable(const char* screen) {
        QWidget* content = find("centralwidget");
        int checked = 0;
        for (QWidget* control : content->findChildren<QWidget*>()) {
            const bool leaf = qobject_cast<QAbstractButton*>(control) != nullptr ||
                              qobject_cast<QLabel*>(control) != nullptr ||
                              qobject_cast<QLineEdit*>(control) != nullptr ||
                              control->inherits("QComboBox") || control->inherits("QPlainTextEdit");
            if (!leaf || !control->isVisibleTo(&form) || control->width() == 0) continue;
            // Pictures larger than the window show in part; their corners are reachable.
            if (control->width() > scroller->viewport()->width() ||
                control->height() > scroller->viewport()->height()) {
                continue;
            }
            scroller->ensureWidgetVisible(control, 0, 0);
            EXPECT_TRUE(fullyInView(control))
                << control->objectName().toStdString() << " on " << screen;
            ++checked;
        }
        EXPECT_GT(checked, 4) << screen;
    }

    QRect available;
    QScrollArea* scroller = nullptr;
};

TEST_F(SmallScreenTest, MaximisedAndRestoredTheFrameFitsTheAvailableArea) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }));
    EXPECT_TRUE(available.contains(form.frameGeometry()))
        << form.frameGeometry().width() << " x " << form.frameGeometry().height();
    form.showNormal();
    QTest::qWait(50);
    EXPECT_TRUE(available.contains(form.frameGeometry()))
        << form.frameGeometry().width() << " x " << form.frameGeometry().height();
}

TEST_F(SmallScreenTest, TheMinimumBecomesTheAvailableArea) {
    form.showNormal();
    const QSize frame = form.frameGeometry().size() - form.size();
    EXPECT_EQ(form.minimumSize() + frame, available.size());
    // Asked to be larger than the screen, the window stays within it.
    form.resize(1600, 1000);
    QTest::qWait(50);
    EXPECT_TRUE(available.contains(form.frameGeometry()));
}

TEST_F(SmallScreenTest, EveryControlOfEveryScreenCanBeScrolledIntoView) {
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    expectEveryShownControlReachable("the start screen");
    click("SpeedButton1");
    expectEveryShownControlReachable("the about panel");
    click("Panel5", QPoint(415, 100));
    for (const Calculator& calculator : test::kCalculators) {
        scroller->ensureWidgetVisible(find(calculator.choice), 0, 0);
        openCalculator(calculator);
        expectEveryShownControlReachable(calculator.name);
        scroller->ensureWidgetVisible(find(calculator.close), 0, 0);
        leaveCalculator(calculator);
    }
}

TEST_F(SmallScreenTest, TabBringsTheFocusedFieldIntoView) {
    scroller->ensureWidgetVisible(find("RadioButton1"), 0, 0);
    openCalculator(test::kBrickwork);
    // Scrolled to the far corner, then Tab from the first field walks through
    // the panel; each field it lands on is in view.
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    find("ComboBox2")->setFocus(Qt::OtherFocusReason);
    for (int move = 0; move < 12; ++move) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(fullyInView(focused)) << focused->objectName().toStdString();
    }
}

// Opened from the keyboard, a calculator's panel is wholly in view with the
// keyboard on its first control, wherever the view was scrolled before.
TEST_F(SmallScreenTest, APanelOpenedByKeyboardIsInViewWithItsFirstControl) {
    const struct {
        Calculator calculator;
        std::vector<Qt::Key> arrows;  // from the first choice to this one
        const char* firstControl;
    } rows[] = {{test::kMortar, {Qt::Key_Right}, "Edit1"},
                {test::kLumber, {Qt::Key_Down}, "Edit14"},
                {test::kBrickwork, {}, "ComboBox2"},
                {test::kFoundation, {Qt::Key_Right, Qt::Key_Down}, "BitBtn10"}};
    for (const auto& row : rows) {
        click(find("Memo1"), QPoint(20, 20));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (const Qt::Key arrow : row.arrows) QTest::keyClick(QApplication::focusWidget(), arrow);
        ASSERT_EQ(QApplication::focusWidget(), find(row.calculator.choice)) << row.calculator.name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << row.calculator.name;
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(row.firstControl));
        EXPECT_TRUE(fullyInView(find(row.calculator.panel))) << row.calculator.name;
        leaveCalculator(row.calculator);
    }
}

// The about and list buttons stand in the background picture's top right
// corner, out of a small screen's view: Tab to the about button scrolls both
// into view, from wherever the view was.
TEST_F(SmallScreenTest, TabScrollsTheStartScreensButtonsIntoView) {
    click(find("Memo1"), QPoint(20, 20));
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    QWidget* about = find("SpeedButton1");
    ASSERT_FALSE(fullyInView(about)) << "the button is in view already";
    for (int move = 0; move < 8 && QApplication::focusWidget() != about; ++move) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), about);
    EXPECT_TRUE(fullyInView(about));
    EXPECT_TRUE(fullyInView(find("estimateListWindowButton")));
    // Space on it opens the about panel, as a click does.
    QTest::keyClick(about, Qt::Key_Space);
    EXPECT_TRUE(find("Panel5")->isVisible());
}

}  // namespace
}  // namespace kladomer
