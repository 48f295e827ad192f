// The lumber panel driven as a user drives it: type the sizes and a count or a
// volume, press "Расчет" (or Enter), "Сброс", leave and come back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

// Compared whole with the text of Label41, so a changed word or blank in the panel's message fails
// these tests.
const QString kNoThickness = QStringLiteral("Введите толщину");
const QString kNoWidth = QStringLiteral("Введите ширину");
const QString kNoLength = QStringLiteral("Введите длину");
const QString kNoAmount = QStringLiteral("Введите количество шт или куб.м");

// Unlike the messages above, these are expected in a critical message box, while the panel's own
// label stays empty.
const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
const QString kInvalidOperation = QStringLiteral("Invalid floating point operation.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

// What the user types: thickness and width in millimetres, length in metres,
// a count of pieces, a volume in cubic metres. Empty means left untouched.
struct Entry {
    // Kept as text rather than numbers, so that a row can hold input that is no number, such as
    // "15o", "2,5" or "25 ".
    const char* thickness;
    const char* width;
    const char* length;
    const char* count;
    const char* volume;
};

// The panel's six fields in the order the texts below list them.
constexpr const char* kFields[] = {"Edit14", "Edit15", "Edit16", "Edit18", "Edit19", "Edit17"};

// Builds the expected contents of the whole panel. The order of the list must match kFields, where
// the pieces per cubic metre come last although their field is Edit17. The default leaves that
// result empty, as it is before a successful calculation.
QStringList textsOf(const Entry& entry, const char* perCubicMetre = "") {
    QStringList texts;
    for (const char* text :
         {entry.thickness, entry.width, entry.length, entry.count, entry.volume, perCubicMetre}) {
        texts << QString::fromUtf8(text);
    }
    return texts;
}

const QStringList kEmpty = textsOf({"", "", "", "", ""});

class LumberPanelTest : public test::WindowTest {
protected:
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    QLineEdit* thickness() { return field("Edit14"); }
    QLineEdit* width() { return field("Edit15"); }
    QLineEdit* length() { return field("Edit16"); }
    QLineEdit* count() { return field("Edit18"); }
    QLineEdit* volume() { return field("Edit19"); }
    QLineEdit* perCubicMetre() { return field("Edit17"); }
    QPushButton* calculate() { return find<QPushButton>("BitBtn14"); }
    QString message() { return find<QLabel>("Label41")->text(); }

    void open() { openCalculator(test::kLumber); }
    void leave() { leaveCalculator(test::kLumber); }
    // Clicks whether or not the button is enabled; the tests of the disabled button rely on that
    // to show that nothing happens.
    void press() { click(calculate()); }
    void reset() { click("BitBtn15"); }
    // The tests call this on empty fields, after opening or a reset; a single field that already
    // holds text is changed with retype() instead.
    void fill(const Entry& entry) {
        type(thickness(), entry.thickness);
        type(width(), entry.width);
        type(length(), entry.length);
        type(count(), entry.count);
        type(volume(), entry.volume);
    }

    // Reads all six fields in the order textsOf() builds them, so one comparison also catches a
    // write to a field that should have stayed alone.
    QStringList texts() {
        QStringList result;
        for (const char* name : kFields) result << field(name)->text();
        return result;
    }
};

TEST_F(LumberPanelTest, OpeningShowsEmptyFieldsAndAnEnabledButton) {
    open();
    EXPECT_TRUE(find("Panel4")->isVisible());
    EXPECT_EQ(texts(), kEmpty);
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_TRUE(message().isEmpty());
    EXPECT_TRUE(perCubicMetre()->isReadOnly());
}

// The amount the user gave is expected back exactly as typed, "0.3" and not "0.300"; only the
// computed one has three decimals.
struct Example {
    const char* name;
    Entry typed;
    // The two fields the press fills, and the sizes stay as typed.
    const char* count;
    const char* volume;
    const char* perCubicMetre;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; a failing row is then printed by its name.
void PrintTo(const Example& example, std::ostream* os) { *os << example.name; }

class LumberExamples : public LumberPanelTest, public ::testing::WithParamInterface<Example> {};

// For 25 x 150 x 6 one piece is 0.025 * 0.15 * 6 = 0.0225 cubic metres: ten make 0.225, shown as
// 0.224, and 1 / 0.0225 gives 44.444. With a volume the division goes the other way: 16 x 75 x 2
// is 0.0024, and 0.3 / 0.0024 gives 125.000 pieces. Truncation is towards zero, so a negative
// length gives -49.999 rather than -50.000.
TEST_P(LumberExamples, PressWritesTheResultsAndDisablesCalculate) {
    const Example& example = GetParam();
    open();
    fill(example.typed);
    press();
    Entry shown = example.typed;
    shown.count = example.count;
    shown.volume = example.volume;
    EXPECT_EQ(texts(), textsOf(shown, example.perCubicMetre));
    EXPECT_TRUE(message().isEmpty());
    EXPECT_FALSE(calculate()->isEnabled());
    // Results are ordinary texts the user may change.
    EXPECT_FALSE(count()->isReadOnly());
    EXPECT_FALSE(volume()->isReadOnly());
}

// Whole or short decimal results often lie just below in base two and show as
// a run of nines; every result is truncated to three decimals.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LumberExamples,
    ::testing::Values(
        Example{"TenBoards25x150x6", {"25", "150", "6", "10", ""}, "10", "0.224", "44.444"},
        Example{"HundredBoards25x100x4", {"25", "100", "4", "100", ""}, "100", "1.000", "99.999"},
        Example{
            "VolumeGivenRunOfNines", {"16", "75", "2.5", "", "0.3"}, "99.999", "0.3", "333.333"},
        Example{"VolumeGivenWholeCount", {"16", "75", "2", "", "0.3"}, "125.000", "0.3", "416.666"},
        Example{"FractionalCount", {"40", "200", "6", "7.5", ""}, "7.5", "0.360", "20.833"},
        Example{
            "VolumeGivenFiftyBoards", {"50", "150", "6", "", "2.25"}, "50.000", "2.25", "22.222"},
        Example{"BothFilledCountWins", {"25", "150", "6", "10", "5"}, "10", "0.224", "44.444"},
        Example{"CountWinsOverAVolumeThatIsNoNumber",
                {"25", "150", "6", "10", "abc"},
                "10",
                "0.224",
                "44.444"},
        Example{"VolumeUsedWhenTheCountIsNoNumber",
                {"16", "75", "2", "ten", "0.3"},
                "125.000",
                "0.3",
                "416.666"},
        Example{"NegativeCount", {"25", "100", "4", "-250", ""}, "-250", "-2.500", "99.999"},
        Example{"NegativeLength", {"25", "100", "-4", "", "0.5"}, "-49.999", "0.5", "-99.999"},
        Example{"HugeCountWrittenInFull",
                {"25", "100", "4", "1e12", ""},
                "1e12",
                "10000000000.000",
                "99.999"},
        Example{"HugeNegativeResultWrittenInFull",
                {"-25", "100", "4", "1e12", ""},
                "1e12",
                "-10000000000.000",
                "-99.999"}),
    test::kRowName);

// One press that a check refuses: the label's text and the object name of the field that is
// emptied.
struct Check {
    const char* name;
    Entry typed;
    QString message;
    const char* cleared;
};

void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }

class LumberChecks : public LumberPanelTest, public ::testing::WithParamInterface<Check> {};

// The expected texts start as typed and lose only the cleared field, so other bad input has to
// survive: in the row "x", "y", "z" only the thickness is emptied. The pieces per cubic metre must
// still be empty, which shows that no result was written.
TEST_P(LumberChecks, MessageClearsTheOneFieldAndFocusesIt) {
    const Check& check = GetParam();
    open();
    fill(check.typed);
    press();
    EXPECT_EQ(message(), check.message);
    QStringList expected = textsOf(check.typed);
    for (int i = 0; i < expected.size(); ++i) {
        // Both sides are C strings, so == would compare addresses instead of names.
        if (qstrcmp(kFields[i], check.cleared) == 0) expected[i].clear();
    }
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(QApplication::focusWidget(), field(check.cleared));
    // The button has to stay enabled, or the corrected input could not be calculated without a
    // reset.
    EXPECT_TRUE(calculate()->isEnabled());
}

// The rows fix the order of the checks: thickness, width, length, then the amounts. They also fix
// what counts as a number: a trailing blank or a decimal comma is refused. When neither amount is
// a number, only the count is emptied and the volume keeps its "0,3".
INSTANTIATE_TEST_SUITE_P(
    Checks, LumberChecks,
    ::testing::Values(
        Check{"ThicknessEmpty", {"", "150", "6", "10", ""}, kNoThickness, "Edit14"},
        Check{"ThicknessWithTrailingBlank", {"25 ", "150", "6", "10", ""}, kNoThickness, "Edit14"},
        Check{"WidthWithALetter", {"25", "15o", "6", "10", ""}, kNoWidth, "Edit15"},
        Check{"LengthWithAComma", {"25", "150", "2,5", "10", ""}, kNoLength, "Edit16"},
        Check{"FirstBadFieldWins", {"x", "y", "z", "", ""}, kNoThickness, "Edit14"},
        Check{"BothAmountsEmpty", {"25", "150", "6", "", ""}, kNoAmount, "Edit18"},
        Check{"NeitherAmountANumberClearsTheCountOnly",
              {"25", "150", "6", "ten", "0,3"},
              kNoAmount,
              "Edit18"},
        // A check stops before the sizes are multiplied, so no fault either.
        Check{"NoAmountBeforeAnyArithmetic", {"0", "0", "0", "", ""}, kNoAmount, "Edit18"}),
    test::kRowName);

// One press whose sizes and amount pass the checks but whose arithmetic fails, with the text
// expected in the message box.
struct Fault {
    const char* name;
    Entry typed;
    QString report;
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class LumberFaults : public LumberPanelTest, public ::testing::WithParamInterface<Fault> {};

// The first press, on empty fields, leaves a message in the label. The faulting press must remove
// it and still write no result, so the label is cleared even when the calculation does not finish.
TEST_P(LumberFaults, ReportedBeforeAnythingIsWritten) {
    const Fault& fault = GetParam();
    open();
    press();  // a message from an earlier press, which the faulting press removes
    ASSERT_EQ(message(), kNoThickness);
    fill(fault.typed);
    // Has to exist before the press, since the box appears during it.
    test::MessageBoxCatcher catcher;
    press();
    ASSERT_EQ(catcher.seen().size(), 1);
    EXPECT_EQ(catcher.seen().front().text, fault.report);
    EXPECT_EQ(catcher.seen().front().icon, QMessageBox::Critical);
    EXPECT_EQ(catcher.seen().front().title, QStringLiteral("Кладомер"));
    EXPECT_EQ(texts(), textsOf(fault.typed));
    EXPECT_TRUE(message().isEmpty());
    EXPECT_TRUE(calculate()->isEnabled());
}

// A zero size gives a division by zero, but with a zero volume as well it is 0 / 0, an invalid
// operation. A piece of 25 x 100 x 4 is 0.01, so 1e22 pieces make 1e20 cubic metres, more than a
// 64-bit integer holds. 1e400 is above the largest double, about 1.8e308. Three sizes of 1e300
// each fit a double, but their product does not.
INSTANTIATE_TEST_SUITE_P(
    Faults, LumberFaults,
    ::testing::Values(
        Fault{"ZeroThicknessCountGiven", {"0", "150", "6", "10", ""}, kDivisionByZero},
        Fault{"ZeroWidthVolumeGiven", {"25", "0", "6", "", "0.3"}, kDivisionByZero},
        Fault{"ZeroLengthAndZeroVolume", {"25", "150", "0", "", "0"}, kInvalidOperation},
        Fault{"WholePartBeyond64Bits", {"25", "100", "4", "1e22", ""}, kInvalidOperation},
        Fault{"InfiniteCount", {"25", "100", "4", "1e6000", ""}, kInvalidOperation},
        Fault{"CountBeyondDoubles", {"25", "100", "4", "1e400", ""}, kOverflow},
        Fault{"CountBeyondExtendedReals", {"25", "100", "4", "1e5000", ""}, kOverflow},
        Fault{"VolumeBeyondDoubles", {"25", "100", "4", "", "-1e400"}, kOverflow},
        Fault{"ThicknessBeyondDoubles", {"1e400", "150", "6", "10", ""}, kOverflow},
        Fault{"PieceVolumeBeyondDoubles", {"1e300", "1e300", "1e300", "1", ""}, kOverflow}),
    test::kRowName);

TEST_F(LumberPanelTest, AfterAFaultTheNextPressIsHandledNormally) {
    open();
    fill({"0", "150", "6", "10", ""});
    {
        test::MessageBoxCatcher catcher;
        press();
        ASSERT_EQ(catcher.seen().size(), 1);
    }
    // The fault left every field as typed, so correcting the thickness alone is enough for a full
    // result.
    retype(thickness(), "25");
    press();
    EXPECT_EQ(texts(), textsOf({"25", "150", "6", "10", "0.224"}, "44.444"));
    EXPECT_FALSE(calculate()->isEnabled());
}

// Records the order in which the fields change during the press. Edit19 is watched too and must be
// missing from the list, because the volume was given and keeps its text.
TEST_F(LumberPanelTest, PiecesPerCubicMetreIsWrittenBeforeTheAmount) {
    open();
    QStringList written;
    for (QLineEdit* edit : {perCubicMetre(), count(), volume()}) {
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [&written, edit] { written << edit->objectName(); });
    }
    fill({"16", "75", "2", "", "0.3"});
    // Typing the entry has already emitted textChanged, so those records are dropped before the
    // press.
    written.clear();
    press();
    EXPECT_EQ(written, QStringList({QStringLiteral("Edit17"), QStringLiteral("Edit18")}));
}

TEST_F(LumberPanelTest, CalculateStaysDisabledAcrossLeavingAndReopeningUntilReset) {
    const Entry entry{"25", "150", "6", "10", ""};
    const QStringList result = textsOf({"25", "150", "6", "10", "0.224"}, "44.444");
    open();
    fill(entry);
    press();
    ASSERT_EQ(texts(), result);
    ASSERT_FALSE(calculate()->isEnabled());

    // Neither a click nor Enter reaches the disabled button.
    retype(count(), "abc");
    pressEnter(count());
    press();
    EXPECT_TRUE(message().isEmpty());
    // This is the telling check: a press that got through would ignore "abc", use the volume left
    // in the panel and write 0.224 / 0.0225, that is 9.955, here without any message.
    EXPECT_EQ(count()->text(), QStringLiteral("abc"));

    leave();
    open();
    EXPECT_EQ(texts(), kEmpty);
    // Leaving empties the fields but does not enable the button; the valid entry typed next must
    // therefore stay without results.
    EXPECT_FALSE(calculate()->isEnabled());
    fill(entry);
    press();
    pressEnter(length());
    EXPECT_EQ(texts(), textsOf(entry));

    reset();
    EXPECT_EQ(texts(), kEmpty);
    EXPECT_TRUE(calculate()->isEnabled());
    fill(entry);
    press();
    EXPECT_EQ(texts(), result);
}

TEST_F(LumberPanelTest, ResetClearsEveryFieldIncludingTheResult) {
    open();
    fill({"16", "75", "2.5", "", "0.3"});
    press();
    // Makes sure the read-only result holds something, so that finding it empty after the reset
    // proves it was cleared.
    ASSERT_EQ(perCubicMetre()->text(), QStringLiteral("333.333"));
    reset();
    EXPECT_EQ(texts(), kEmpty);
    EXPECT_TRUE(calculate()->isEnabled());
}

// The label outlives both the reset and the reopening, although the fields are emptied; only the
// next press, here a successful one, removes the message.
TEST_F(LumberPanelTest, OpeningAndResetLeaveTheMessageUntilTheNextPress) {
    open();
    fill({"25", "150", "2,5", "10", ""});
    press();
    ASSERT_EQ(message(), kNoLength);
    reset();
    EXPECT_EQ(message(), kNoLength);
    leave();
    open();
    EXPECT_EQ(message(), kNoLength);
    fill({"25", "150", "6", "10", ""});
    press();
    EXPECT_TRUE(message().isEmpty());
}

TEST_F(LumberPanelTest, EnterWithAMissingAmountFocusesTheCountField) {
    open();
    fill({"25", "150", "6", "", ""});
    volume()->setFocus();
    pressEnter(volume());
    EXPECT_EQ(message(), kNoAmount);
    EXPECT_EQ(QApplication::focusWidget(), count());
    // Typed where the focus went.
    type(QApplication::focusWidget(), "10");
    pressEnter(QApplication::focusWidget());
    EXPECT_EQ(volume()->text(), QStringLiteral("0.224"));
}

}  // namespace
}  // namespace kladomer
