// The brickwork panel driven as a user drives it: pick, type, click, Enter.
#include "form/brickwork_panel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <initializer_list>

#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

// List items as the user sees them; None leaves the list unchosen.
constexpr int None = -1;
// Enumerators double as combo box row numbers, so their order must match the order of the items in
// the list. They are unscoped so that they convert to the int indexes that pick() and
// currentIndex() work with.
enum Thickness { HalfBrick, OneBrick, OneAndHalfBricks, TwoBricks, TwoAndHalfBricks, ThreeBricks };
enum BrickSize { Single, OneAndHalf };
enum Facing { WithoutFacing, WithFacing };

// Compared with the label text character for character. The thickness and brick size messages can
// only come from the calculation, while kTooLarge can come from both the calculation and "+".
const QString kNoThickness = QStringLiteral("Выберите толщину стены!");
const QString kNoBrickSize = QStringLiteral("Выберите размер кирпича!");
const QString kNoLength = QStringLiteral("Введите длину стены!");
const QString kNoHeight = QStringLiteral("Введите высоту стены!");
const QString kNoOpeningWidth = QStringLiteral("Введите ширину проема!");
const QString kNoOpeningHeight = QStringLiteral("Введите высоту проема!");
const QString kTooLarge = QStringLiteral("Слишком большое значение! Повторите ввод!");
// First line of the openings list. It is there only while at least one opening is listed, so an
// emptied list has no lines at all.
const QString kHeading = QStringLiteral("Размеры проемов:");

// The literals hold Cyrillic text, so the bytes are decoded explicitly as UTF-8.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// Shared fixture for every suite below. Widgets are looked up by object name on each call instead
// of being cached, and the helpers act through clicks and keys, so read-only and disabled states
// take effect as they would for a user.
class BrickworkPanelTest : public test::WindowTest {
protected:
    void open() { openCalculator(test::kBrickwork); }
    void leave() { leaveCalculator(test::kBrickwork); }

    // None leaves the list unchosen.
    void pickUnlessNone(const char* listName, int index) {
        // Skipping the pick leaves the list as it was, which is index -1 only on a list nobody has
        // chosen from yet. None therefore cannot undo an earlier choice.
        if (index != None) pick(listName, index);
    }
    void pickAll(int thickness, int brickSize, int facing) {
        pickUnlessNone("ComboBox1", thickness);
        pickUnlessNone("ComboBox2", brickSize);
        pickUnlessNone("ComboBox3", facing);
    }

    QLineEdit* length() { return find<QLineEdit>("Edit5"); }
    QLineEdit* height() { return find<QLineEdit>("Edit6"); }
    QLineEdit* openingWidth() { return find<QLineEdit>("Edit7"); }
    QLineEdit* openingHeight() { return find<QLineEdit>("Edit8"); }
    QPushButton* calculateButton() { return find<QPushButton>("BitBtn5"); }

    // A click into the field, then the keys; a read-only field takes none of them.
    void clickAndType(QLineEdit* field, const QString& text) {
        click(field);
        type(field, text);
    }
    void clickAndType(QLineEdit* field, const char* text) { clickAndType(field, s(text)); }
    // For a field that already holds text: the new text takes the place of the old, where
    // clickAndType would add its keys to what is there.
    void clickAndRetype(QLineEdit* field, const char* text) {
        click(field);
        retype(field, text);
    }
    void typeWall(const char* wallLength, const char* wallHeight) {
        clickAndType(length(), wallLength);
        clickAndType(height(), wallHeight);
    }
    void calculate() { click(calculateButton()); }
    void plus() { click("BitBtn4"); }
    void reset() { click("BitBtn7"); }
    // The second parameter is not called openingHeight because that name would hide the accessor
    // called in the body. The fields must be empty beforehand, which holds after an accepted "+"
    // but not after a rejected one.
    void addOpening(const QString& width, const QString& openingHeightText) {
        clickAndType(openingWidth(), width);
        clickAndType(openingHeight(), openingHeightText);
        plus();
    }
    void addOpening(const char* width, const char* openingHeightText) {
        addOpening(s(width), s(openingHeightText));
    }

    // What the user sees: a hidden label shows nothing.
    QString shown(const char* labelName) {
        auto* label = find<QLabel>(labelName);
        // isVisible() is also false when a parent is hidden, so every label reads as empty once
        // the panel itself is closed. Tests that need the label's own flag use isHidden(), and
        // those that need its stored text call text() directly.
        return label->isVisible() ? label->text() : QString();
    }
    QString message() { return shown("Label20"); }
    QStringList lotLines() { return {shown("Label11"), shown("Label12")}; }
    // Ordinary bricks, facing bricks, mortar: the result fields left to right.
    QStringList results() {
        // The order on screen is not the numeric order of the names: facing bricks are in
        // LabeledEdit3 and mortar in LabeledEdit2.
        return {find<QLineEdit>("LabeledEdit1")->text(), find<QLineEdit>("LabeledEdit3")->text(),
                find<QLineEdit>("LabeledEdit2")->text()};
    }
    QStringList wall() { return {length()->text(), height()->text()}; }
    QStringList opening() { return {openingWidth()->text(), openingHeight()->text()}; }
    QStringList openings() {
        const QString text = find<QPlainTextEdit>("Memo2")->toPlainText();
        // Splitting an empty string would give a list with one empty line, which would not equal
        // the empty QStringList that tests expect for a cleared list.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    QList<int> choices() {
        return {find<QComboBox>("ComboBox1")->currentIndex(),
                find<QComboBox>("ComboBox2")->currentIndex(),
                find<QComboBox>("ComboBox3")->currentIndex()};
    }
    // Gives access to the running area sums, which are not displayed anywhere the tests read. It
    // returns a reference to the panel's state, so read it after the action being checked.
    const BrickworkPanel::State& state() { return find<BrickworkPanel>("Panel3")->state(); }
    QWidget* focused() { return form.focusWidget(); }
    // The field a message names has the focus; a message that names none
    // leaves it off every one of the fields checked.
    void expectFocusOn(const char* named, std::initializer_list<QLineEdit*> checked) {
        // Looking the field up by name lets the parameter rows stay plain data, built without any
        // widget.
        if (named != nullptr) {
            EXPECT_EQ(focused(), find(named));
        } else {
            for (QLineEdit* field : checked) {
                EXPECT_NE(focused(), field) << field->objectName().toStdString();
            }
        }
    }

    // Covers the two wall fields and the two opening fields. The result fields are left out
    // because their state is not part of the entering/showing distinction.
    QList<bool> inputsReadOnly() {
        return {length()->isReadOnly(), height()->isReadOnly(), openingWidth()->isReadOnly(),
                openingHeight()->isReadOnly()};
    }
    // Not the plain opposite of showingResults(): if only some fields were locked, or the button
    // and fields disagreed, both would return false. QList<bool>(4, false) is the count-and-value
    // constructor, a list of four false entries.
    bool entering() {
        return calculateButton()->isEnabled() && inputsReadOnly() == QList<bool>(4, false);
    }
    bool showingResults() {
        return !calculateButton()->isEnabled() && inputsReadOnly() == QList<bool>(4, true);
    }
};

// A null QString compares equal to an empty one, so these constants match fields that hold "" as
// well as labels that shown() reports as hidden.
const QStringList kNoResults{QString(), QString(), QString()};
const QStringList kNoLotLines{QString(), QString()};
const QStringList kEmptyPair{QString(), QString()};

// The texts of two fields; "" for an empty one.
QStringList texts(const char* first, const char* second) { return {s(first), s(second)}; }

// Relies on a fresh fixture: the lists are unchosen only because nothing was picked before, since
// reopening the panel keeps earlier choices.
TEST_F(BrickworkPanelTest, OpeningShowsAnEmptyPanelInTheEnteringState) {
    open();
    EXPECT_TRUE(find("Panel3")->isVisible());
    EXPECT_TRUE(entering());
    EXPECT_EQ(openings(), QStringList());  // the heading goes too
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(lotLines(), kNoLotLines);
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(choices(), (QList<int>{None, None, None}));
    EXPECT_TRUE(find<QPushButton>("BitBtn4")->isEnabled());
}

// One complete calculation. Sizes are in centimetres and kept as text because they are typed, and
// the openings list repeats them exactly as typed.
struct WorkedExample {
    const char* name;
    int thickness;
    int brickSize;
    int facing;
    const char* wallLength;
    const char* wallHeight;
    const char* openings;  // as typed, "width x height" each, joined by ", "
    QStringList results;   // ordinary, facing, mortar
    QStringList lotLines;  // ordinary, facing
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name on failure
// instead of dumping the struct's raw contents.
void PrintTo(const WorkedExample& example, std::ostream* os) { *os << example.name; }

class BrickworkWorkedExamples : public BrickworkPanelTest,
                                public ::testing::WithParamInterface<WorkedExample> {};

// Builds the expected openings list while typing, then checks it both before and after the
// calculation, so a calculation that altered the list would be noticed.
TEST_P(BrickworkWorkedExamples, CalculateShowsTheQuantitiesAndLots) {
    const WorkedExample& example = GetParam();
    open();
    pickAll(example.thickness, example.brickSize, example.facing);
    typeWall(example.wallLength, example.wallHeight);
    QStringList listed;
    // SkipEmptyParts turns "" into no openings. Without it the split would yield one empty entry
    // and the size assertion below would fail for every row that has no openings.
    for (const QString& opening : s(example.openings).split(s(", "), Qt::SkipEmptyParts)) {
        const QStringList sizes = opening.split(s(" x "));
        // Must be an ASSERT: a malformed row has to stop here, before sizes[1] is read out of
        // range.
        ASSERT_EQ(sizes.size(), 2) << opening.toStdString();
        addOpening(sizes[0], sizes[1]);
        // The heading is expected once, ahead of the first opening, however many follow.
        if (listed.isEmpty()) listed << kHeading;
        listed << sizes[0] + s("см X ") + sizes[1] + s("см");
    }
    EXPECT_EQ(openings(), listed);
    calculate();
    EXPECT_EQ(results(), example.results);
    EXPECT_EQ(lotLines(), example.lotLines);
    EXPECT_TRUE(message().isEmpty());
    EXPECT_TRUE(showingResults());
    // The list still names the openings that went into the result; their area is used up.
    EXPECT_EQ(openings(), listed);
    // The area is consumed by a successful calculation, so a later one cannot subtract the same
    // openings again.
    EXPECT_EQ(state().openingArea, 0);
    EXPECT_EQ(choices(), (QList<int>{example.thickness, example.brickSize, example.facing}));
}

// Arguments follow results(): ordinary, facing, mortar.
QStringList r(const char* ordinary, const char* facing, const char* mortar) {
    return {s(ordinary), s(facing), s(mortar)};
}
QStringList lots(const char* ordinary, const char* facing) { return {s(ordinary), s(facing)}; }

// The one-brick rows fit 0.010125 Single bricks per square centimetre of wall minus openings:
// 300000 gives 3037.5, shown as 3038, and 20000 gives 202.5, shown as 202, so halves go to the
// even neighbour. With 150 x 120 and 90 x 210 taken off, 263100 remains and gives 2664, split into
// 1066 and 1598. A lot holds 1000 Single bricks or 648 OneAndHalf ones: 1868 is 2 x 648 + 572. A
// negative count keeps its sign in the remainder, so -101 is 0 lots and -101 pieces. The word for
// "lot" changes with the number: 1 клетка, 24 клетки, 5 клеток.
INSTANTIATE_TEST_SUITE_P(
    Examples, BrickworkWorkedExamples,
    ::testing::Values(
        WorkedExample{"OneBrickNoFacingChosen", OneBrick, Single, None, "1000", "300", "",
                      r("3038", "0", "1899"), lots("3 клетки 38 шт", "0 клеток 0 шт")},
        WorkedExample{"OneBrickWithFacing", OneBrick, Single, WithFacing, "1000", "300", "",
                      r("1215", "1823", "1899"), lots("1 клетка 215 шт", "1 клетка 823 шт")},
        WorkedExample{"HalfWayCountGoesToEven", OneBrick, Single, WithoutFacing, "200", "100", "",
                      r("202", "0", "126"), lots("0 клеток 202 шт", "0 клеток 0 шт")},
        WorkedExample{"TwoOpeningsOneTypedWithAPlusSign", OneBrick, Single, WithFacing, "1000",
                      "300", "150 x 120, +90 x 210", r("1066", "1598", "1665"),
                      lots("1 клетка 66 шт", "1 клетка 598 шт")},
        WorkedExample{"OneAndHalfBricksTwoEqualOpenings", OneAndHalfBricks, OneAndHalf, WithFacing,
                      "1200", "280", "150 x 140, 150 x 140", r("1868", "1528", "2506"),
                      lots("2 клетки 572 шт", "2 клетки 232 шт")},
        WorkedExample{"TwoAndHalfBricks", TwoAndHalfBricks, OneAndHalf, WithFacing, "850", "310",
                      "150 x 120", r("3452", "1277", "3679"),
                      lots("5 клеток 212 шт", "1 клетка 629 шт")},
        WorkedExample{"ThreeBricks", ThreeBricks, OneAndHalf, WithFacing, "3000", "300", "",
                      r("16008", "4782", "16383"), lots("24 клетки 456 шт", "7 клеток 246 шт")},
        WorkedExample{"OpeningsLargerThanTheWall", OneBrick, Single, None, "100", "100",
                      "200 x 100", r("-101", "0", "-63"),
                      lots("0 клеток -101 шт", "0 клеток 0 шт")},
        WorkedExample{"HalfBrickWithFacingIsAllFacing", HalfBrick, Single, WithFacing, "1000",
                      "300", "", r("0", "1519", "729"), lots("0 клеток 0 шт", "1 клетка 519 шт")}),
    test::kRowName);

// Pins the order in which the fields are filled, which differs from the left-to-right order of
// results(). A field written twice with different texts would also fail, as its name would appear
// twice.
TEST_F(BrickworkPanelTest, ResultsAreWrittenOrdinaryThenMortarThenFacing) {
    open();
    QStringList written;
    for (const char* name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3"}) {
        // textChanged fires only when the text really changes, so the fields must start empty, as
        // they do on a fresh panel. The name is captured by value because the loop variable moves
        // on before the signal arrives.
        QObject::connect(find<QLineEdit>(name), &QLineEdit::textChanged, &form,
                         [&written, name] { written << QString::fromLatin1(name); });
    }
    pickAll(OneBrick, Single, WithFacing);
    typeWall("1000", "300");
    calculate();
    EXPECT_EQ(written, (QStringList{s("LabeledEdit1"), s("LabeledEdit2"), s("LabeledEdit3")}));
}

// A calculation that must be refused. There is no facing column because an unchosen facing is not
// an error: the calculation then treats the wall as having none.
struct CalculateCheck {
    const char* name;
    int thickness;
    int brickSize;
    const char* wallLength;
    const char* wallHeight;
    QString message;
    QStringList wallAfter;     // length, height
    const char* focusedField;  // the field the message names, if any
};

void PrintTo(const CalculateCheck& check, std::ostream* os) { *os << check.name; }

class BrickworkCalculateChecks : public BrickworkPanelTest,
                                 public ::testing::WithParamInterface<CalculateCheck> {};

// The rows fix the order of the checks: thickness, brick size, length, height. Checking stops at
// the first failure, so later fields keep even unreadable text: with length "10m" and height "x",
// only the length is cleared and "x" stays.
TEST_P(BrickworkCalculateChecks, FirstFailedCheckIsReportedAndOnlyItsFieldCleared) {
    const CalculateCheck& check = GetParam();
    open();
    pickAll(check.thickness, check.brickSize, None);
    typeWall(check.wallLength, check.wallHeight);
    calculate();
    EXPECT_EQ(message(), check.message);
    EXPECT_EQ(wall(), check.wallAfter);
    EXPECT_TRUE(entering());
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(lotLines(), kNoLotLines);
    // Messages about the lists name no field, so for those rows the focus must be on neither wall
    // field.
    expectFocusOn(check.focusedField, {length(), height()});
}

// "2.5" is refused like an empty height, so sizes are whole numbers. "abc" survives in
// NoThicknessComesFirst because the length is not examined until both lists have a choice.
INSTANTIATE_TEST_SUITE_P(
    Checks, BrickworkCalculateChecks,
    ::testing::Values(CalculateCheck{"NothingChosenOrTyped", None, None, "", "", kNoThickness,
                                     kEmptyPair, nullptr},
                      CalculateCheck{"NoThicknessComesFirst", None, Single, "abc", "300",
                                     kNoThickness, texts("abc", "300"), nullptr},
                      CalculateCheck{"NoBrickSizeWithTheLengthEmpty", OneBrick, None, "", "300",
                                     kNoBrickSize, texts("", "300"), nullptr},
                      CalculateCheck{"EmptyLength", OneBrick, Single, "", "300", kNoLength,
                                     texts("", "300"), "Edit5"},
                      CalculateCheck{"UnreadableLengthLeavesTheHeightUnread", OneBrick, Single,
                                     "10m", "x", kNoLength, texts("", "x"), "Edit5"},
                      CalculateCheck{"EmptyHeight", TwoBricks, OneAndHalf, "1000", "", kNoHeight,
                                     texts("1000", ""), "Edit6"},
                      CalculateCheck{"FractionalHeight", TwoBricks, Single, "1000", "2.5",
                                     kNoHeight, texts("1000", ""), "Edit6"}),
    test::kRowName);

// An opening that "+" must refuse, tried after one valid opening is already in the list.
struct PlusCheck {
    const char* name;
    const char* width;
    const char* openingHeight;
    QString message;
    QStringList openingAfter;  // width, height
    const char* focusedField;  // the field the message names, if any
};

void PrintTo(const PlusCheck& check, std::ostream* os) { *os << check.name; }

class BrickworkPlusChecks : public BrickworkPanelTest,
                            public ::testing::WithParamInterface<PlusCheck> {};

// The earlier 90 x 210 opening makes the sums non-zero, so a refusal that reset them or overwrote
// the last area would show up as well as one that added to them.
TEST_P(BrickworkPlusChecks, RejectedOpeningAddsNothing) {
    const PlusCheck& check = GetParam();
    open();
    addOpening("90", "210");
    const QStringList before = openings();
    ASSERT_EQ(before, (QStringList{kHeading, s("90см X 210см")}));
    // Types into empty fields because the accepted "+" cleared them; otherwise these keys would be
    // added to "90" and "210".
    addOpening(check.width, check.openingHeight);
    EXPECT_EQ(message(), check.message);
    EXPECT_EQ(opening(), check.openingAfter);
    EXPECT_EQ(openings(), before);
    EXPECT_EQ(state().openingArea, 90 * 210);
    EXPECT_EQ(state().lastOpeningArea, 90 * 210);
    expectFocusOn(check.focusedField, {openingWidth(), openingHeight()});
}

// The limit is 2147483647, the largest 32-bit signed value. 50000 x 50000 is 2500000000 and
// exceeds it alone; 1 x 2147483647 just fits, but not on top of the 18900 already summed. In both
// cases the fields keep their text, unlike an unreadable size, which is cleared.
INSTANTIATE_TEST_SUITE_P(Checks, BrickworkPlusChecks,
                         ::testing::Values(PlusCheck{"BothEmpty", "", "", kNoOpeningWidth,
                                                     kEmptyPair, "Edit7"},
                                           PlusCheck{"EmptyWidthLeavesTheHeight", "", "210",
                                                     kNoOpeningWidth, texts("", "210"), "Edit7"},
                                           PlusCheck{"UnreadableWidth", "9o", "210",
                                                     kNoOpeningWidth, texts("", "210"), "Edit7"},
                                           PlusCheck{"UnreadableHeightKeepsTheWidth", "90", "abc",
                                                     kNoOpeningHeight, texts("90", ""), "Edit8"},
                                           PlusCheck{"AreaTooLarge", "50000", "50000", kTooLarge,
                                                     texts("50000", "50000"), nullptr},
                                           PlusCheck{"SumOfAreasTooLarge", "1", "2147483647",
                                                     kTooLarge, texts("1", "2147483647"), nullptr}),
                         test::kRowName);

TEST_F(BrickworkPanelTest, PlusListsTheOpeningAsTypedAndHidesTheMessage) {
    open();
    // With nothing chosen this fails at the first check, which puts up a message for the next "+"
    // to remove.
    calculate();
    ASSERT_EQ(message(), kNoThickness);
    addOpening("+90", "210");
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(openings(), (QStringList{kHeading, s("+90см X 210см")}));
    EXPECT_EQ(opening(), kEmptyPair);
    addOpening(" 150", "$78");  // hexadecimal 120, listed as typed
    EXPECT_EQ(openings(), (QStringList{kHeading, s("+90см X 210см"), s(" 150см X $78см")}));
    // lastOpeningArea holds just the newest opening, 18000, while openingArea accumulates 18900 +
    // 18000 = 36900.
    EXPECT_EQ(state().lastOpeningArea, 150 * 120);
    EXPECT_EQ(state().openingArea, 90 * 210 + 150 * 120);
}

// Showing results locks the fields but not "+", so pressing it still runs the checks, reports the
// empty width and moves the focus, all without disturbing the results.
TEST_F(BrickworkPanelTest, PlusAfterAResultWorksOnTheReadOnlyFields) {
    open();
    pickAll(OneBrick, Single, None);
    typeWall("1000", "300");
    calculate();
    ASSERT_TRUE(showingResults());

    clickAndType(openingWidth(), "90");  // read-only: the keys go nowhere
    EXPECT_EQ(opening(), kEmptyPair);
    plus();
    EXPECT_EQ(message(), kNoOpeningWidth);
    EXPECT_EQ(focused(), openingWidth());
    EXPECT_TRUE(showingResults());
    EXPECT_EQ(results(), r("3038", "0", "1899"));
}

// The sizes typed but not added before "Расчет" stay in the fields; "+" adds
// them afterwards. The sum is in range only because the calculation used up
// the opening added before it.
TEST_F(BrickworkPanelTest, OpeningsAreUsedOnceAndPlusAddsWhatWasLeftTyped) {
    open();
    pickAll(OneBrick, Single, None);
    typeWall("1000", "300");
    addOpening("90", "210");
    clickAndType(openingWidth(), "1");
    clickAndType(openingHeight(), "2147483647");
    calculate();
    // Only the added opening counts: 300000 - 18900 = 281100 gives 2846 bricks. The sizes still
    // sitting in the fields are ignored.
    ASSERT_EQ(results(), r("2846", "0", "1779"));
    EXPECT_EQ(state().openingArea, 0);
    plus();
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(openings(), (QStringList{kHeading, s("90см X 210см"), s("1см X 2147483647см")}));
    EXPECT_EQ(opening(), kEmptyPair);
    // Exactly at the limit. Had the 18900 from the first opening still been in the sum, "+" would
    // have refused this one as too large.
    EXPECT_EQ(state().openingArea, 2147483647);
    // Nothing uses it: "Расчет" stays disabled until a reset.
    EXPECT_TRUE(showingResults());
    EXPECT_EQ(results(), r("2846", "0", "1779"));
}

// A failed calculation must change nothing but the message. The product of 4 x 10^18 is far beyond
// the 32-bit range, yet each side is readable by itself, so neither field is cleared.
TEST_F(BrickworkPanelTest, TooLargeWallWritesNothingAndKeepsTheOpeningsForTheRetry) {
    open();
    pickAll(OneBrick, Single, WithoutFacing);
    typeWall("2000000000", "2000000000");
    addOpening("90", "210");
    calculate();
    EXPECT_EQ(message(), kTooLarge);
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(lotLines(), kNoLotLines);
    EXPECT_TRUE(entering());
    EXPECT_EQ(wall(), (QStringList{s("2000000000"), s("2000000000")}));
    EXPECT_EQ(state().openingArea, 90 * 210);

    // The fields still hold the refused sizes, so they have to be replaced rather than typed into.
    clickAndRetype(length(), "1000");
    clickAndRetype(height(), "300");
    calculate();
    EXPECT_TRUE(message().isEmpty());
    // 2846 and not 3038: the opening added before the failed attempt is still subtracted, without
    // being entered again.
    EXPECT_EQ(results(), r("2846", "0", "1779"));
    EXPECT_EQ(lotLines(), lots("2 клетки 846 шт", "0 клеток 0 шт"));
}

// "Сброс" and leaving with "X" then choosing "Кирпичная кладка" again both run
// the opening handler.
struct ResetWay {
    const char* name;
    // False presses the reset button; true closes the panel and opens it again.
    bool leaveAndReopen;
};

void PrintTo(const ResetWay& way, std::ostream* os) { *os << way.name; }

class BrickworkResetWays : public BrickworkPanelTest,
                           public ::testing::WithParamInterface<ResetWay> {};

// Leaves something behind in every place a reset must clear: results, a listed opening, a
// half-typed opening and a visible message. The state is then checked before new input is entered.
TEST_P(BrickworkResetWays, EmptiesTheFieldsAndKeepsTheListChoices) {
    open();
    pickAll(OneBrick, Single, WithFacing);
    typeWall("1000", "300");
    addOpening("90", "210");
    // Typed before the calculation because the fields become read-only afterwards. With only a
    // width present, the later "+" passes the width check and fails on the height.
    clickAndType(openingWidth(), "100");
    calculate();
    ASSERT_TRUE(showingResults());
    plus();  // the height was never typed
    ASSERT_EQ(message(), kNoOpeningHeight);
    // Read from the label directly, since shown() will return an empty string once the reset has
    // hidden it.
    const QString ordinaryLots = find<QLabel>("Label11")->text();

    if (GetParam().leaveAndReopen) {
        leave();
        open();
    } else {
        reset();
    }
    EXPECT_TRUE(entering());
    EXPECT_EQ(wall(), kEmptyPair);
    EXPECT_EQ(opening(), kEmptyPair);
    EXPECT_EQ(results(), kNoResults);
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(lotLines(), kNoLotLines);
    EXPECT_EQ(find<QLabel>("Label11")->text(), ordinaryLots);  // hidden, not cleared
    EXPECT_EQ(openings(), QStringList());
    EXPECT_EQ(state().openingArea, 0);
    // "+" changes both sums, so both must go back to zero; clearing the list alone would leave an
    // invisible area to be subtracted from the next wall.
    EXPECT_EQ(state().lastOpeningArea, 0);
    EXPECT_EQ(choices(), (QList<int>{OneBrick, Single, WithFacing}));

    // New dimensions and "Расчет" without choosing again; the first "+" brings the heading back.
    typeWall("200", "100");
    // A zero-sized opening is accepted: 0 is a readable number, it gets its own line in the list
    // and takes nothing off the wall.
    addOpening("0", "0");
    EXPECT_EQ(openings(), (QStringList{kHeading, s("0см X 0см")}));
    calculate();
    // 20000 square centimetres give 202 bricks, split 81 to 121. That proves the kept choices,
    // including facing, are really used, and that nothing remains of the old opening.
    EXPECT_EQ(results(), r("81", "121", "126"));
    EXPECT_EQ(lotLines(), lots("0 клеток 81 шт", "0 клеток 121 шт"));
}

INSTANTIATE_TEST_SUITE_P(Ways, BrickworkResetWays,
                         ::testing::Values(ResetWay{"ResetButton", false},
                                           ResetWay{"LeaveAndReopen", true}),
                         test::kRowName);

class BrickworkLotLinesAcrossCalculators : public BrickworkPanelTest,
                                           public ::testing::WithParamInterface<test::Calculator> {
};

// Leaving hides the labels only through their parent, while opening another calculator hides the
// labels themselves. The test tells the two apart with isHidden(), which reports a widget's own
// flag and ignores its parents.
TEST_P(BrickworkLotLinesAcrossCalculators, OpeningTheOtherCalculatorHidesThem) {
    open();
    pickAll(OneBrick, Single, None);
    typeWall("1000", "300");
    calculate();
    ASSERT_EQ(lotLines(), lots("3 клетки 38 шт", "0 клеток 0 шт"));
    leave();
    // Hidden with the panel, but still shown on it.
    EXPECT_FALSE(find("Label11")->isHidden());
    openCalculator(GetParam());
    EXPECT_TRUE(find("Label11")->isHidden());
    EXPECT_TRUE(find("Label12")->isHidden());
    leaveCalculator(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Others, BrickworkLotLinesAcrossCalculators,
                         ::testing::Values(test::kMortar, test::kFoundation, test::kLumber),
                         test::kRowName);

// Covers both fields and, through the explicit Qt::Key_Enter, the keypad key. The first press,
// with both fields empty, shows that Enter runs the same width check as clicking "+".
TEST_F(BrickworkPanelTest, EnterInAnOpeningFieldPressesPlus) {
    open();
    pressEnter(openingWidth());
    EXPECT_EQ(message(), kNoOpeningWidth);
    clickAndType(openingWidth(), "90");
    clickAndType(openingHeight(), "210");
    pressEnter(openingHeight(), Qt::Key_Enter);
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(openings(), (QStringList{kHeading, s("90см X 210см")}));
    EXPECT_EQ(state().openingArea, 90 * 210);
}

TEST_F(BrickworkPanelTest, EnterInAWallFieldDoesNothingWhileResultsAreShown) {
    open();
    pickAll(OneBrick, Single, None);
    typeWall("1000", "300");
    clickAndType(openingWidth(), "90");
    clickAndType(openingHeight(), "210");
    // Enter in a wall field runs the calculation while the panel is still entering. The opening
    // has been typed but not added, hence the full 3038 bricks.
    pressEnter(length());
    ASSERT_EQ(results(), r("3038", "0", "1899"));
    // The texts typed before the calculation are still in the locked fields, so this adds 90 x 210
    // and leaves a non-zero area as evidence for the next press.
    pressEnter(openingHeight());  // "+" still works
    ASSERT_EQ(state().openingArea, 90 * 210);
    // The same key that calculated a moment ago must now do nothing, because the calculate button
    // is disabled. If it did run, the area would drop to 0 and the count to 2846.
    pressEnter(length());
    // A press would have used the opening up and counted fewer bricks.
    EXPECT_EQ(state().openingArea, 90 * 210);
    EXPECT_EQ(results(), r("3038", "0", "1899"));
    EXPECT_TRUE(showingResults());
}

}  // namespace
}  // namespace kladomer
