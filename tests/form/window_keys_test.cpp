// The window's own keys: Tab leaves the introductory text, and Esc closes the
// about panel and the map (form/main_window_keyboard.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "form/main_window.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

using test::kFoundation;

// Each test drives the form with clicks and key presses, then checks which widget has the keyboard
// and which panels show.
class WindowKeysTest : public test::WindowTest {
protected:
    // Asks whether the control would show whenever the form does, so the answer depends on the
    // control and the parents between it and the form, not on the form itself being on screen.
    bool shown(const char* name) { return find(name)->isVisibleTo(&form); }

    // A click into the introductory text, where a user starts.
    QPlainTextEdit* focusIntroduction() {
        auto* memo = find<QPlainTextEdit>("Memo1");
        click(memo, QPoint(20, 20));
        EXPECT_EQ(QApplication::focusWidget(), memo);
        return memo;
    }
};

// ---- the keyboard ---------------------------------------------------------------

TEST_F(WindowKeysTest, TabAndShiftTabLeaveTheIntroductionAndTypeNothing) {
    // Shift+Tab is sent as Key_Backtab with Shift held, the form in which Qt delivers it. The
    // focus goes back to the memo at the start of each row, because the row before has moved it
    // away.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } moves[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier},
                 {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& move : moves) {
        QPlainTextEdit* memo = focusIntroduction();
        const QString before = memo->toPlainText();
        QTest::keyClick(memo, move.key, move.modifiers);
        EXPECT_NE(QApplication::focusWidget(), memo) << move.name;
        // Needed beside the check above, which would also pass if the key left no widget with the
        // focus.
        EXPECT_NE(QApplication::focusWidget(), nullptr) << move.name;
        EXPECT_EQ(memo->toPlainText(), before) << move.name;
        EXPECT_FALSE(memo->toPlainText().contains(QLatin1Char('\t'))) << move.name;
    }
}

TEST_F(WindowKeysTest, TabReachesTheFirstChoiceFromTheIntroduction) {
    QPlainTextEdit* memo = focusIntroduction();
    QTest::keyClick(memo, Qt::Key_Tab);
    auto* choice = find<QAbstractButton>("RadioButton1");
    EXPECT_EQ(QApplication::focusWidget(), choice);
    // Space on the focused choice opens its calculator, as a click does.
    QTest::keyClick(choice, Qt::Key_Space);
    EXPECT_TRUE(shown("Panel3"));
}

TEST_F(WindowKeysTest, TheIntroductionStaysEditable) {
    QPlainTextEdit* memo = focusIntroduction();
    // Ctrl+Home puts the caret before the whole text, so the typed letters become its beginning.
    // Backspace then takes the letter before the caret: "abc " turns into "ab ", and the space
    // after the caret stays.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    test::type(memo, "abc");
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("abc ")));
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("ab ")));
}

TEST_F(WindowKeysTest, EscClosesTheAboutPanelOverAnyScreen) {
    // With the keyboard in the introductory text.
    QPlainTextEdit* memo = focusIntroduction();
    const QString text = memo->toPlainText();
    click("SpeedButton1");
    // Stops the test if the panel never opened; otherwise the check that Esc hid it would pass
    // with nothing closed.
    ASSERT_TRUE(shown("Panel5"));
    // Esc goes to whichever widget has the focus after the click, as a real key press would. The
    // memo's text is compared afterwards, since closing the panel must not alter it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(shown("Panel5"));
    EXPECT_TRUE(shown("Memo1"));
    EXPECT_EQ(memo->toPlainText(), text);

    openCalculator(kFoundation);
    click("SpeedButton1");
    // Here the key goes to the form itself, so closing does not depend on which control of the
    // calculator has the focus.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(shown("Panel5"));
    EXPECT_TRUE(shown("Panel2"));
}

TEST_F(WindowKeysTest, EscClosesTheMapBackToTheFoundationPanel) {
    openCalculator(kFoundation);
    click("BitBtn12");
    ASSERT_TRUE(shown("Image2"));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(shown("Image2"));
    EXPECT_TRUE(shown("Panel2"));
}

// With both open, each Esc closes one thing: the first hides the about panel and leaves the map,
// the second hides the map and leaves the foundation panel.
TEST_F(WindowKeysTest, EscClosesTheAboutPanelOverTheMapFirst) {
    openCalculator(kFoundation);
    click("BitBtn12");
    click("SpeedButton1");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(shown("Panel5"));
    EXPECT_TRUE(shown("Image2"));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(shown("Image2"));
    EXPECT_TRUE(shown("Panel2"));
    // With nothing left to close, Esc changes nothing.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(shown("Panel2"));
}

}  // namespace
}  // namespace kladomer
