/*
 * Drives the form controls as a user or the program would, and checks which handlers run, in what
 * order and what the control holds afterwards. Each test builds its controls as children of the
 * one window from the fixture, assigns lambdas to onClick or onChange, then sends real key and
 * mouse events or calls the control's own methods. The lambdas write to locals captured by
 * reference, and since handlers run inside the call that causes them, those locals can be checked
 * on the next line. One parameterised test compares drawn pixels with a plain QLabel, and the last
 * two follow a fault from a handler to the message box.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <ostream>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "numbers/numbers.h"
#include "startup/fonts.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

using kladomer::test::click;
using kladomer::test::MessageBoxCatcher;
using kladomer::test::pick;
using kladomer::test::type;

class ControlsTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a window
    // that never appeared. Because the window is already visible, Qt leaves controls added later
    // hidden until the test shows them or their parent control.
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Outlives the controls, which are locals of the test body. They are destroyed first and
    // detach themselves, so the parent never tries to delete a child that lives on the stack.
    QWidget window;
};

TEST_F(ControlsTest, AssignTextFiresChangeOnlyOnARealChangeAndInsideTheCall) {
    Edit edit(&window);
    QStringList seenInsideHandler;
    edit.onChange = [&] { seenInsideHandler.append(edit.text()); };

    edit.assignText(QStringLiteral("50"));
    ASSERT_EQ(seenInsideHandler, QStringList{QStringLiteral("50")});  // ran before returning
    edit.assignText(QStringLiteral("50"));
    EXPECT_EQ(seenInsideHandler.size(), 1);
    // The comparison is on the raw text: a leading space makes " 50" differ from "50", even though
    // both read as the same number.
    edit.assignText(QStringLiteral(" 50"));
    EXPECT_EQ(seenInsideHandler.size(), 2);
}

TEST_F(ControlsTest, ClearTextAlwaysFiresChangeOnceEvenWhileHidden) {
    Edit edit(&window);
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    edit.clearText();
    EXPECT_EQ(changes, 1);
    edit.hide();
    edit.assignText(QStringLiteral("7"));
    // Running count: clearing the empty field gave 1, assigning "7" gives 2, and this clear gives
    // 3. Unlike assignText, clearText fires even when the text was already empty.
    edit.clearText();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(ControlsTest, TypingFiresChangeForEveryKeystroke) {
    Edit edit(&window);
    edit.show();
    QStringList texts;
    edit.onChange = [&] { texts.append(edit.text()); };
    type(&edit, QStringLiteral("12"));
    // Deleting counts as a change too, so the handler sees "1", "12" and then "1" again.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1")}));
}

TEST_F(ControlsTest, ChangeHandlerCanWriteOtherFieldsWhichRunTheirOwnHandlers) {
    Edit first(&window), second(&window);
    QStringList order;
    first.onChange = [&] {
        order.append(QStringLiteral("first"));
        // The nested write runs second's handler to its end before returning here, which is why
        // "second" lands between the two entries of first. Queued delivery would put it last.
        second.assignText(first.text());
        order.append(QStringLiteral("first done"));
    };
    second.onChange = [&] { order.append(QStringLiteral("second")); };
    first.assignText(QStringLiteral("3"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                  QStringLiteral("first done")}));
}

TEST_F(ControlsTest, ReadOnlyFieldTakesNoTypingButTheProgramCanWrite) {
    Edit edit(&window);
    edit.show();
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    // Read-only blocks the keyboard alone. assignText still changes the text and still fires
    // onChange, so a result field can drive other fields.
    edit.setReadOnly(true);
    type(&edit, QStringLiteral("9"));
    EXPECT_EQ(changes, 0);
    edit.assignText(QStringLiteral("4"));
    EXPECT_EQ(edit.text(), QStringLiteral("4"));
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, MouseClickIntoAnEditFiresItsClick) {
    Edit edit(&window);
    edit.show();
    int clicks = 0;
    edit.onClick = [&] { ++clicks; };
    click(&edit);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, RadioButtonFiresOnlyWhenAClickChecksIt) {
    // Both buttons have the same parent, which makes them one exclusive group: checking second has
    // to clear first without running first's handler.
    RadioButton first(&window), second(&window);
    first.setText(QStringLiteral("Кирпичная кладка"));
    second.setText(QStringLiteral("Пиломатериал"));
    first.setGeometry(0, 0, 257, 33);
    second.setGeometry(0, 40, 257, 33);
    first.show();
    second.show();
    int firstClicks = 0, secondClicks = 0;
    first.onClick = [&] { ++firstClicks; };
    second.onClick = [&] { ++secondClicks; };

    click(&first, QPoint(10, 16));
    EXPECT_EQ(firstClicks, 1);
    click(&first, QPoint(10, 16));  // already checked
    EXPECT_EQ(firstClicks, 1);
    EXPECT_TRUE(first.isChecked());

    // At x = 250 in a button 257 wide, the click lands far from the indicator, so the full width
    // has to respond and not just the circle and caption.
    click(&second, QPoint(250, 16));  // right of the caption
    EXPECT_EQ(secondClicks, 1);
    EXPECT_FALSE(first.isChecked());

    // Leaves the group with nothing chosen, a state no click can reach, and does so without firing
    // onClick.
    second.uncheck();
    EXPECT_FALSE(second.isChecked());
    EXPECT_EQ(secondClicks, 1);
    click(&second, QPoint(10, 16));  // unchecked again, so the click counts
    EXPECT_EQ(secondClicks, 2);
    EXPECT_EQ(firstClicks, 1);
}

TEST_F(ControlsTest, DisabledButtonIgnoresClicks) {
    BitBtn button(&window);
    button.show();
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.setEnabled(false);
    click(&button);
    EXPECT_EQ(clicks, 0);
    button.setEnabled(true);
    click(&button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ClickOnALabelOnAPanelGoesToTheLabelOnly) {
    Panel panel(&window);
    panel.setGeometry(0, 0, 300, 200);
    // The label and the picture are children of the panel, and Qt hands a mouse event that a child
    // ignores on to its parent. A panel count of 0 after both clicks shows that each child keeps
    // its own.
    Label label(&panel);
    label.setText(QStringLiteral("Надпись"));
    label.setGeometry(10, 10, 100, 20);
    Picture picture(&panel);
    picture.setGeometry(10, 50, 50, 50);
    panel.show();
    int panelClicks = 0, labelClicks = 0;
    panel.onClick = [&] { ++panelClicks; };
    label.onClick = [&] { ++labelClicks; };

    click(&label);
    click(&picture);  // unwired: does nothing, and not the panel
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(panelClicks, 0);
    // This point lies outside the label (x 10 to 109, y 10 to 29) and the picture (x 10 to 59, y
    // 50 to 99), so the panel itself is hit.
    click(&panel, QPoint(200, 150));
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(ControlsTest, LabelAssignTextSizesAnAutoSizedLabelToItsText) {
    Label label(&window);
    // Starts far too small for the caption, so any fitting shows up as growth beyond 5.
    label.resize(5, 5);
    label.show();
    label.assignText(QStringLiteral("Ошибка! Повторите ввод!"));
    EXPECT_GT(label.width(), 5);
    Label fixed(&window);
    // Fitting has to be off before the text arrives, or the label would take the caption's size.
    fixed.setAutoSize(false);
    fixed.resize(5, 5);
    fixed.show();
    fixed.assignText(QStringLiteral("Ошибка! Повторите ввод!"));
    EXPECT_EQ(fixed.width(), 5);
}

TEST_F(ControlsTest, HiddenLabelFitsItsTextWhenShown) {
    Label label(&window);
    label.resize(5, 5);
    label.assignText(QStringLiteral("Состав в объемных долях"));
    label.show();
    EXPECT_EQ(label.size(), label.sizeHint());
    label.hide();
    // This caption is much shorter than the one before, so the second showing has to shrink the
    // label, not only grow it.
    label.assignText(QStringLiteral("1 : 4"));
    label.show();
    EXPECT_EQ(label.size(), label.sizeHint());
}

// A caption fitted to its label is drawn from the layout kept when it was
// fitted; each row sets the label up, then gives it another size where the
// row says so. Drawn pixel for pixel as QLabel draws the same caption.
struct CaptionRow {
    const char* name;
    int pixelSize;
    bool bold;
    Qt::Alignment alignment;
    QSize resizeBy;  // from the fitted size; none keeps it
    bool enabled;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CaptionRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const CaptionRow& row, std::ostream* os) { *os << row.name; }

class KeptCaption : public ControlsTest, public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(KeptCaption, IsDrawnAsQLabelDrawsIt) {
    const CaptionRow& row = GetParam();
    // The window's own faces, drawn at quarter pixels as in the window.
    registerPanelFonts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(row.pixelSize);
    font.setBold(row.bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QPalette palette = window.palette();
    // The disabled and active groups get clearly different text colours, so a caption painted from
    // the wrong group fails the pixel comparison.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x20, 0x20));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    const QString text = QStringLiteral("Толщина стены, см (1м = 100см)");

    Label kept(&window);
    QLabel reference(&window);
    // The cast gives both list elements the type QLabel*, without which the braced list has no
    // single type to deduce. Sharing the loop keeps the two labels set up identically.
    for (QLabel* label : {static_cast<QLabel*>(&kept), &reference}) {
        label->setFont(font);
        label->setPalette(palette);
        label->setAlignment(row.alignment);
        label->setEnabled(row.enabled);
        label->setText(text);
    }
    // Showing comes before the resize so that the caption is first fitted; the new size then
    // applies to an already fitted label, which is the case under test.
    kept.show();
    EXPECT_EQ(kept.size(), reference.sizeHint()) << "the caption's fitted size";
    const QSize size = kept.size() + row.resizeBy;
    kept.resize(size);
    reference.resize(size);
    reference.show();

    const QImage drawn = kept.grab().toImage();
    const QImage expected = reference.grab().toImage();
    // Checked apart from the pixels so that a size mismatch is not reported as a drawing
    // difference.
    ASSERT_EQ(drawn.size(), expected.size());
    EXPECT_TRUE(drawn == expected) << "the kept caption's pixels differ from QLabel's";
}

// Alignment only shows where there is room to spare, so the right, bottom and centred rows also
// enlarge the label. With {23, 5}, for example, a right and bottom aligned caption moves 23 pixels
// across and 5 down. The negative row cuts into the caption instead.
INSTANTIATE_TEST_SUITE_P(
    Captions, KeptCaption,
    ::testing::Values(
        CaptionRow{"Fitted", 11, false, Qt::AlignLeft | Qt::AlignVCenter, {}, true},
        CaptionRow{"TallerCentredDown", 13, true, Qt::AlignLeft | Qt::AlignVCenter, {0, 7}, true},
        CaptionRow{
            "WiderRightAtTheFoot", 13, true, Qt::AlignRight | Qt::AlignBottom, {23, 5}, true},
        CaptionRow{
            "WiderCentredAtTheTop", 16, true, Qt::AlignHCenter | Qt::AlignTop, {17, 3}, true},
        CaptionRow{"NarrowerClipped", 13, true, Qt::AlignLeft | Qt::AlignVCenter, {-25, -3}, true},
        CaptionRow{"Disabled", 11, true, Qt::AlignLeft | Qt::AlignVCenter, {}, false}),
    test::kRowName);

TEST_F(ControlsTest, ComboBoxStartsWithoutAChoiceAndFiresOnEveryPick) {
    ComboBox list(&window);
    list.addItems({QStringLiteral("Цемент М400"), QStringLiteral("Цемент М500")});
    // QComboBox selects the first item when items are added to an empty list, so the choice has to
    // be cleared explicitly. The handler is attached later and records only the user's picks.
    list.setCurrentIndex(-1);
    list.show();
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_TRUE(list.currentText().isEmpty());
    QList<int> picks;
    list.onClick = [&] { picks.append(list.itemIndex()); };

    list.setFocus();
    // From index -1, Down moves to item 0; the pop-up pick then gives 1, hence the expected {0,
    // 1}.
    QTest::keyClick(&list, Qt::Key_Down);  // keyboard pick
    pick(&list, 1);                        // through the pop-up
    EXPECT_EQ(picks, (QList<int>{0, 1}));
    EXPECT_EQ(list.currentText(), QStringLiteral("Цемент М500"));
}

// Keys come to the list itself, which has the keyboard focus and passes them
// on to its text field, as when the user clicks into the field or tabs to it.
TEST_F(ControlsTest, TypingIntoAListCompletesAnItemAndBackspaceDropsIt) {
    ComboBox list(&window);
    // The first and last items share a beginning, so typing "ш" also checks that the earlier
    // match, index 0, wins.
    list.addItems({QStringLiteral("Шифер"), QStringLiteral("Черепица"), QStringLiteral("Шифер 8")});
    list.setCurrentIndex(-1);
    list.completeInline();
    list.show();
    list.setFocus();
    // A widget reports focus only while its window is active, so the focus check below depends on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(list.hasFocus());

    QTest::keyClick(&list, Qt::Key_Shift);  // no text: nothing chosen
    EXPECT_EQ(list.itemIndex(), -1);
    // Matching ignores case while the typed letter is kept: "ч" finds "Черепица" at index 1, yet
    // the field reads "черепица".
    type(&list, "ч");  // the rest filled in after the letter as typed
    EXPECT_EQ(list.currentText(), QStringLiteral("черепица"));
    EXPECT_EQ(list.itemIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Backspace);  // deletes the filled-in rest
    EXPECT_EQ(list.itemIndex(), -1);
    // The first Backspace left the typed "ч" in the field; this one removes it, so "ш" starts from
    // an empty field.
    QTest::keyClick(&list, Qt::Key_Backspace);
    type(&list, "ш");
    EXPECT_EQ(list.itemIndex(), 0);
    EXPECT_EQ(list.currentText(), QStringLiteral("шифер"));
}

TEST_F(ControlsTest, MemoReplacesItsFirstLineAndAppendsLines) {
    Memo memo(&window);
    memo.replaceFirstLine(QStringLiteral("первая"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("первая"));
    memo.appendLine(QStringLiteral("вторая"));
    memo.replaceFirstLine(QStringLiteral("1"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("1\nвторая"));
    memo.clearText();
    memo.appendLine(QStringLiteral("одна"));
    EXPECT_EQ(memo.lineCount(), 1);
    EXPECT_EQ(memo.line(0), QStringLiteral("одна"));
}

// Text given before the memo is first shown is put in when it shows: the
// cursor then stands at its start, as after any text given to a shown memo,
// and undoing the user's typing goes back to that text, no further.
TEST_F(ControlsTest, MemoTextGivenBeforeShowingIsTypedIntoAtItsStart) {
    Memo memo(&window);
    memo.setPlainText(QStringLiteral("строка один\nстрока два"));
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("W"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Wстрока один\nстрока два"));
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    // The first undo removes the "W". The second must find nothing to undo; if putting the text in
    // were an undo step, it would take the text away.
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("строка один\nстрока два"));
    EXPECT_EQ(memo.textCursor().position(), 0);
}

TEST_F(ControlsTest, FaultInAHandlerIsReportedOnceAndTheWindowCarriesOn) {
    BitBtn button(&window);
    button.show();
    Edit result(&window);
    int presses = 0;
    button.onClick = [&] {
        ++presses;
        result.assignText(QStringLiteral("written before the fault"));
        const Extended zero = 0;
        // The division faults while the argument is still being worked out, so this assignText
        // never runs and the earlier text stays in the field.
        result.assignText(QString::number(toDouble(1 / zero)));
    };
    // Has to exist before the click, because the fault is reported while the click is still being
    // handled.
    MessageBoxCatcher catcher;
    click(&button);
    // Fatal on a wrong count, since the lines below index the first entry.
    ASSERT_EQ(catcher.seen().size(), 1);
    EXPECT_EQ(catcher.seen()[0].title, QStringLiteral("Кладомер"));
    EXPECT_EQ(catcher.seen()[0].text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(catcher.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(catcher.seen()[0].buttons, QStringList{QStringLiteral("ОК")});
    EXPECT_EQ(result.text(), QStringLiteral("written before the fault"));

    // The handler is still attached after a fault: the second press runs it again and adds a
    // second report to the same catcher.
    click(&button);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(catcher.seen().size(), 2);
}

TEST_F(ControlsTest, FaultInAChangeHandlerUnwindsToTheUserEvent) {
    BitBtn button(&window);
    button.show();
    Edit field(&window);
    bool afterWrite = false;
    // Thrown two calls below the click: it leaves assignText, then the button's handler, skipping
    // the line that sets afterWrite, and is reported once at the click.
    field.onChange = [] { throw FloatFault(FloatFault::Kind::Overflow); };
    button.onClick = [&] {
        field.assignText(QStringLiteral("1"));
        afterWrite = true;
    };
    MessageBoxCatcher catcher;
    click(&button);
    ASSERT_EQ(catcher.seen().size(), 1);
    EXPECT_EQ(catcher.seen()[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_FALSE(afterWrite);
    // The field takes its new text before onChange runs, and the fault does not roll it back.
    EXPECT_EQ(field.text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace kladomer
