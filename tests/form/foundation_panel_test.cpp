// The foundation panel driven as a user drives it: pick, type, click.
#include "form/foundation_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "calc/foundation.h"
#include "controls/combo_box.h"
#include "controls/panel.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

// List items as the user sees them.
enum Storeys { One, Two, Three };
// The values are the item indexes handed to pick, so the enumerators have to follow the order of
// the list: Inner is item 0 and Outer item 1.
enum Position { Inner, Outer };
// Counted from 0 like the list items, so IV is item 3 and VI item 5.
enum Region { I, II, III, IV, V, VI };
constexpr int kWetFineSand = 10;     // 15 t/m²
constexpr int kSiltySand = 21;       // needs a more complex calculation
constexpr int kSoftClay = 22;        // needs a more complex calculation
constexpr int kMediumSand = 6;       // 25 t/m²
constexpr int kSiliconBrick = 2;     // 1900 kg/m³
constexpr int kClayBrick = 1;        // 1800 kg/m³
constexpr int kCeramicTileRoof = 2;  // 65 kg/m²

// "+" puts this line above the levels in Memo4. The tests therefore expect one line more than
// there are levels, and no line at all when there are no levels.
const QString kSlabHeading = QStringLiteral("Выбраны перекрытия:");
const QString kNoSpanTwo = QStringLiteral("Введите длину пролета II!");
const QString kNoRoof = QStringLiteral("Введите тип кровли!");
const QString kTooLarge = QStringLiteral("Слишком большое значение! Повторите ввод!");

// What a user enters for one calculation. A list item of -1 is not picked and
// a null text not typed; span II is typed after a click into its field.
struct Entry {
    // The examples below set the members with designated initializers, which C++ accepts only in
    // declaration order. Moving a member here means moving it in each example as well.
    int soil = -1;
    int storeys = -1;
    int material = -1;
    // Kept as text and not as a number, so that a row can type what the checks must refuse, such
    // as "5x" or "1.5".
    const char* thickness = nullptr;
    const char* height = nullptr;
    int position = -1;
    const char* basement = nullptr;
    int region = -1;
    // Items of ComboBox9, each picked and then added with "+". Equal items are separate levels, so
    // {2, 2, 2} adds three.
    std::vector<int> slabs;
    const char* spanOne = nullptr;
    const char* spanTwo = nullptr;
    int roof = -1;
};

// The worked examples of the foundation rules.
const Entry kExampleA{.soil = kWetFineSand,
                      .storeys = Two,
                      .material = kSiliconBrick,
                      .thickness = "64",
                      .height = "600",
                      .position = Inner,
                      .basement = "200",
                      .region = IV,
                      .slabs = {2, 2, 2},
                      .spanOne = "600",
                      .spanTwo = "450",
                      .roof = kCeramicTileRoof};
// One storey goes with two slab levels: the count has to be one more than the number of storeys.
// The outer wall needs no span II, so that member stays null.
const Entry kExampleB{.soil = kMediumSand,
                      .storeys = One,
                      .material = kClayBrick,
                      .thickness = "51",
                      .height = "300",
                      .position = Outer,
                      .basement = "0",
                      .region = III,
                      .slabs = {0, 12},
                      .spanOne = "600",
                      .roof = 3};
// An outer wall again, with other materials and loads. Its expected width of 40 is the wall
// thickness itself.
const Entry kExampleC{.soil = 8,
                      .storeys = One,
                      .material = 3,
                      .thickness = "40",
                      .height = "280",
                      .position = Outer,
                      .basement = "0",
                      .region = II,
                      .slabs = {9, 12},
                      .spanOne = "500",
                      .roof = 5};
// Three storeys, so four slab levels. As an inner wall it needs both spans.
const Entry kExampleD{.soil = kWetFineSand,
                      .storeys = Three,
                      .material = kClayBrick,
                      .thickness = "38",
                      .height = "900",
                      .position = Inner,
                      .basement = "250",
                      .region = V,
                      .slabs = {0, 0, 0, 0},
                      .spanOne = "600",
                      .spanTwo = "600",
                      .roof = 0};

// Takes the entry by value, so the change works on a copy and the shared constant examples stay as
// they are for the other tests and rows.
Entry with(Entry entry, const std::function<void(Entry&)>& change) {
    change(entry);
    return entry;
}

// The helpers are public, so that table rows can drive the panel too.
class FoundationPanelTest : public test::WindowTest {
public:
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    QLineEdit* thickness() { return field("Edit9"); }
    QLineEdit* spanOne() { return field("Edit12"); }
    QLineEdit* spanTwo() { return field("Edit13"); }
    QPushButton* calculate() { return find<QPushButton>("BitBtn10"); }
    QComboBox* roofList() { return find<QComboBox>("ComboBox12"); }
    // The text part of the editable roof list. Qt returns null here for a list that is not
    // editable.
    QLineEdit* roofText() { return roofList()->lineEdit(); }
    // Asks ComboBox for its own item, which the roof tests expect to drop to -1 as soon as the
    // text no longer stands for a chosen roof.
    int roofItem() { return find<ComboBox>("ComboBox12")->itemIndex(); }
    QString message() { return find<QLabel>("Label35")->text(); }
    // Width first, then height; the expected pairs in the rows rely on this order.
    QStringList results() { return {field("LabeledEdit4")->text(), field("LabeledEdit5")->text()}; }
    QStringList slabLines() {
        const QString text = find<QPlainTextEdit>("Memo4")->toPlainText();
        // Splitting an empty string would give a list with one empty line, so an empty memo is
        // turned into an empty list by hand.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // Returns a reference to the panel's live state. A test that compares before and after must
    // copy it, as "const auto before = state()" does; a reference would be compared with itself.
    const FoundationPanel::State& state() { return find<FoundationPanel>("Panel2")->state(); }
    // The levels added so far: how many, and their area loads summed, kg/m².
    int levelCount() { return static_cast<int>(state().slabLevels.size()); }
    // Added up afresh from the levels on each call, so it follows the list and cannot lag behind
    // it.
    std::int32_t loadSum() { return slabLoadSum(state().slabLevels); }

    void open() { openCalculator(test::kFoundation); }
    void leave() { leaveCalculator(test::kFoundation); }
    void press() { click(calculate()); }
    void plus() { click("BitBtn9"); }
    void reset() { click("BitBtn8"); }

    // Sets only what the entry holds and leaves the other controls alone, so a second call can
    // fill in a part of the inputs. The position comes before span II, because a click opens that
    // field for an inner wall only.
    void enter(const Entry& entry) {
        if (entry.soil >= 0) pick("ComboBox6", entry.soil);
        if (entry.storeys >= 0) pick("ComboBox11", entry.storeys);
        if (entry.material >= 0) pick("ComboBox7", entry.material);
        if (entry.thickness) type(thickness(), entry.thickness);
        if (entry.height) type(field("Edit10"), entry.height);
        if (entry.position >= 0) pick("ComboBox8", entry.position);
        if (entry.basement) type(field("Edit11"), entry.basement);
        if (entry.region >= 0) pick("ComboBox10", entry.region);
        for (const int slab : entry.slabs) {
            // The list keeps its pick after "+", yet the item is picked again for each level so
            // that the levels may differ.
            pick("ComboBox9", slab);
            plus();
        }
        if (entry.spanOne) type(spanOne(), entry.spanOne);
        if (entry.spanTwo) {
            // The field starts read-only and typing would be lost. The click opens it, provided
            // that Inner has been picked by then.
            click(spanTwo());
            type(spanTwo(), entry.spanTwo);
        }
        if (entry.roof >= 0) pick("ComboBox12", entry.roof);
    }

    // Everything the panel shows and keeps, one readable line per control.
    std::vector<std::string> snapshot() {
        std::vector<std::string> lines;
        // The search is recursive, so it also finds the line edits inside editable lists. Hidden
        // children are found too, which lets a snapshot be compared whatever is visible.
        QWidget* panel = find("Panel2");
        for (QLineEdit* edit : panel->findChildren<QLineEdit*>()) {
            lines.push_back(edit->objectName().toStdString() + " '" + edit->text().toStdString() +
                            (edit->isReadOnly() ? "' read-only" : "' editable"));
        }
        for (QComboBox* list : panel->findChildren<QComboBox*>()) {
            // Records the item and the text separately, because typed text can stand in a list
            // with no item chosen. Each list on the panel has to be a ComboBox, as the cast gives
            // null for a plain QComboBox.
            lines.push_back(list->objectName().toStdString() + " item " +
                            std::to_string(qobject_cast<ComboBox*>(list)->itemIndex()) + " '" +
                            list->currentText().toStdString() + "'");
        }
        lines.push_back("Memo4 '" + find<QPlainTextEdit>("Memo4")->toPlainText().toStdString() +
                        "'");
        lines.push_back("Label35 '" + message().toStdString() + "'");
        lines.push_back(std::string("BitBtn10 ") + (calculate()->isEnabled() ? "enabled" : "off"));
        // The levels are read from the state and not from the memo, so a loss in either of the two
        // shows up as a difference.
        lines.push_back("slabs " + std::to_string(loadSum()) + " kg/m2 in " +
                        std::to_string(levelCount()));
        return lines;
    }

    // Focus on a child counts as well: an editable list holds the keyboard in its inner line edit,
    // not in the list widget itself. With no focus widget at all the answer is false.
    bool hasKeyboardFocus(QWidget* widget) {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
    }
};

// Two empty texts and not an empty list, since results() returns a pair even when nothing has been
// calculated.
const QStringList kNoResults{QString(), QString()};

QStringList texts(const char* first, const char* second) {
    return {QString::fromLatin1(first), QString::fromLatin1(second)};
}

// ---- opening, "+" and the slab list ---------------------------------------------

TEST_F(FoundationPanelTest, OpeningShowsAnEmptyPanelWithSpanTwoReadOnly) {
    open();
    EXPECT_TRUE(find("Panel2")->isVisible());
    EXPECT_FALSE(find("RadioButton3")->isVisible());
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_TRUE(slabLines().isEmpty());
    EXPECT_EQ(results(), kNoResults);
    // Edit13 is left out on purpose, as span II is the one dimension that starts read-only.
    for (const char* name : {"Edit9", "Edit10", "Edit11", "Edit12"}) {
        EXPECT_FALSE(field(name)->isReadOnly()) << name;
    }
    EXPECT_TRUE(spanTwo()->isReadOnly());
    EXPECT_TRUE(message().isEmpty());
}

TEST_F(FoundationPanelTest, PlusWritesTheHeadingOnceAndEachLevelAsListed) {
    open();
    // With no type picked, "+" must refuse: it shows a message, moves the focus to the list, and
    // writes neither a heading nor a level.
    plus();
    EXPECT_EQ(message(), QStringLiteral("Введите тип перекрытия!"));
    EXPECT_TRUE(slabLines().isEmpty());
    EXPECT_TRUE(state().slabLevels.empty());
    EXPECT_TRUE(hasKeyboardFocus(find("ComboBox9")));

    pick("ComboBox9", 8);
    plus();
    // A "+" that succeeds empties the message left by the refused one.
    EXPECT_TRUE(message().isEmpty());
    pick("ComboBox9", 12);
    plus();
    EXPECT_EQ(slabLines(),
              QStringList({kSlabHeading, QStringLiteral("Ж/б плиты + доски по брусу+ паркет"),
                           QStringLiteral("Доски по брусу + ГВЛ + утеплитель")}));
    EXPECT_EQ(state().slabLevels, std::vector<int>({8, 12}));
    // The area loads of the two levels add up to 423 kg/m².
    EXPECT_EQ(loadSum(), 344 + 79);
}

TEST_F(FoundationPanelTest, PlusPutsTheHeadingOverWhateverTheUserTypedOnTheFirstLine) {
    open();
    // The user can type into the memo. The heading replaces that first line instead of being put
    // before it, so two lines are expected and "notes" is gone.
    type(find("Memo4"), "notes");
    pick("ComboBox9", 0);
    plus();
    EXPECT_EQ(slabLines(),
              QStringList({kSlabHeading, QStringLiteral("Ж/б плиты + цементная стяжка")}));
}

// ---- the checks of "Расчет", in their order ----------------------------------------

// Each row enters example A's inputs for the checks before the failing one,
// spoils that check's input and leaves every later input missing, so only
// the order of the checks decides which message shows.
struct CheckRow {
    const char* name;
    // Position of the failing check in the order of checks, from 1 to 14. exampleABefore uses it
    // to decide how many inputs to fill in.
    int step;
    // Applied after the earlier inputs are set. It does nothing in rows where the missing input is
    // itself the failure.
    std::function<void(Entry&)> spoil;
    QString message;
    const char* focused;
    const char* emptied;  // the one field the failed check empties
};

// GoogleTest finds this overload by argument type and prints the row's name for a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const CheckRow& row, std::ostream* os) { *os << row.name; }

// Fills in the inputs whose checks come before the given step. For step 7 it sets everything from
// the soil to the height and leaves the position and all after it missing. The roof is not set at
// all, because its check, step 14, is the last.
Entry exampleABefore(int step) {
    Entry entry;
    const Entry& a = kExampleA;
    if (step > 1) entry.soil = a.soil;
    // The limit jumps from 1 to 3 because the soil has two checks: step 1 asks for a pick and step
    // 2 refuses soils that need more. In the row for step 2 the soil set above is then replaced by
    // spoil.
    if (step > 3) entry.storeys = a.storeys;
    if (step > 4) entry.material = a.material;
    if (step > 5) entry.thickness = a.thickness;
    if (step > 6) entry.height = a.height;
    if (step > 7) entry.position = a.position;
    if (step > 8) entry.basement = a.basement;
    if (step > 9) entry.region = a.region;
    if (step > 10) entry.slabs = a.slabs;
    if (step > 12) entry.spanOne = a.spanOne;
    if (step > 13) entry.spanTwo = a.spanTwo;
    return entry;
}

class FoundationChecks : public FoundationPanelTest,
                         public ::testing::WithParamInterface<CheckRow> {};

TEST_P(FoundationChecks, FirstFailingCheckReportsAndEmptiesOnlyItsField) {
    const CheckRow& row = GetParam();
    // spoil must run last. At step 11 it replaces the three levels of example A with a single one,
    // which a call in the other order would undo.
    const Entry entry = with(exampleABefore(row.step), row.spoil);
    open();
    enter(entry);
    const std::vector<const char*> typedFields = {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"};
    QStringList before;
    // The texts are read back from the fields and not taken from the entry, so the comparison
    // after the press is with what the panel really held.
    for (const char* name : typedFields) before << field(name)->text();
    // The auto drops the reference that state() returns, so this is a copy taken before the press.
    const auto slabsBefore = state();

    press();
    EXPECT_EQ(message(), row.message);
    EXPECT_TRUE(hasKeyboardFocus(find(row.focused))) << row.focused;
    for (std::size_t i = 0; i < typedFields.size(); ++i) {
        // The names are compared by content, since equal string literals need not share an
        // address.
        const bool emptied = row.emptied != nullptr && qstrcmp(row.emptied, typedFields[i]) == 0;
        EXPECT_EQ(field(typedFields[i])->text(), emptied ? QString() : before[static_cast<int>(i)])
            << typedFields[i];
    }
    // The count check is the only one that throws input away besides a field's text: the memo and
    // the stored levels are both emptied. The other steps must leave them alone.
    if (row.step == 11) {
        EXPECT_TRUE(slabLines().isEmpty());
        EXPECT_TRUE(state().slabLevels.empty());
    } else {
        const qsizetype levels = static_cast<qsizetype>(entry.slabs.size());
        // The heading takes a line of its own, so three levels make four lines, while no levels
        // make none.
        EXPECT_EQ(slabLines().size(), levels == 0 ? 0 : 1 + levels);
        EXPECT_EQ(state().slabLevels, slabsBefore.slabLevels);
    }
    EXPECT_EQ(results(), kNoResults);
    EXPECT_TRUE(calculate()->isEnabled());
}

// Listed in the order of the checks. Example A is an inner wall, which is what makes span II
// subject to a check at step 13. Its two storeys ask for three levels, the number in the message
// of step 11.
INSTANTIATE_TEST_SUITE_P(
    Steps, FoundationChecks,
    ::testing::Values(
        CheckRow{"NoSoil", 1, [](Entry&) {}, QStringLiteral("Выберите тип грунта!"), "ComboBox6",
                 nullptr},
        CheckRow{"SoilNeedsAMoreComplexCalculation", 2, [](Entry& e) { e.soil = kSiltySand; },
                 QStringLiteral("Для этого типа грунта нужен более сложный расчет!"), "ComboBox6",
                 nullptr},
        CheckRow{"NoStoreys", 3, [](Entry&) {}, QStringLiteral("Введите количество этажей!"),
                 "ComboBox11", nullptr},
        CheckRow{"NoMaterial", 4, [](Entry&) {}, QStringLiteral("Введите материал стены!"),
                 "ComboBox7", nullptr},
        CheckRow{"ThicknessNotAWholeNumber", 5, [](Entry& e) { e.thickness = "5x"; },
                 QStringLiteral("Введите толщину стены!"), "Edit9", "Edit9"},
        CheckRow{"HeightNotAWholeNumber", 6, [](Entry& e) { e.height = "1.5"; },
                 QStringLiteral("Введите высоту стены!"), "Edit10", "Edit10"},
        CheckRow{"NoPosition", 7, [](Entry&) {}, QStringLiteral("Введите расположение стены!"),
                 "ComboBox8", nullptr},
        CheckRow{"BasementNotAWholeNumber", 8, [](Entry& e) { e.basement = "2OO"; },
                 QStringLiteral("Введите высоту подвала!"), "Edit11", "Edit11"},
        CheckRow{"NoRegion", 9, [](Entry&) {}, QStringLiteral("Введите район строительства!"),
                 "ComboBox10", nullptr},
        CheckRow{"NoSlabLevel", 10, [](Entry&) {},
                 QStringLiteral("Введите тип перекрытия, нажимая [+]!"), "ComboBox9", nullptr},
        CheckRow{"SlabCountShortOfTwoStoreys", 11, [](Entry& e) { e.slabs = {2}; },
                 QStringLiteral("Кол-во перекрытий должно быть + 3! Повторите ввод!"), "ComboBox9",
                 nullptr},
        CheckRow{"SpanOneNotAWholeNumber", 12, [](Entry& e) { e.spanOne = "--1"; },
                 QStringLiteral("Введите длину пролета I!"), "Edit12", "Edit12"},
        CheckRow{"SpanTwoNotAWholeNumber", 13, [](Entry& e) { e.spanTwo = "4 5"; }, kNoSpanTwo,
                 "Edit13", "Edit13"},
        CheckRow{"NoRoof", 14, [](Entry&) {}, kNoRoof, "ComboBox12", nullptr}),
    test::kRowName);

// Every input besides the soil is valid, so the message can come only from the soil check.
TEST_F(FoundationPanelTest, SoilsThatNeedMoreEndThePressWhateverElseIsEntered) {
    for (const int soil : {kSiltySand, kSoftClay}) {
        open();
        enter(with(kExampleA, [soil](Entry& e) { e.soil = soil; }));
        press();
        EXPECT_EQ(message(), QStringLiteral("Для этого типа грунта нужен более сложный расчет!"));
        EXPECT_EQ(results(), kNoResults);
        // The second round also expects 3 and not 6: after leaving and reopening, the panel starts
        // without the levels of the first round.
        EXPECT_EQ(levelCount(), 3);
        leave();
    }
}

// One storey asks for two levels, but with none added the message is the one for a missing type
// and not the one naming the count.
TEST_F(FoundationPanelTest, CountIsComparedOnlyAfterALevelIsAdded) {
    open();
    enter(with(kExampleB, [](Entry& e) { e.slabs = {}; }));
    press();
    EXPECT_EQ(message(), QStringLiteral("Введите тип перекрытия, нажимая [+]!"));
}

// Three levels against the two that one storey needs, so this covers a count that is too high; the
// table of checks covers one that is too low.
TEST_F(FoundationPanelTest, CountMismatchEmptiesTheLevelsAndTheCorrectCountThenPasses) {
    open();
    enter(with(kExampleB, [](Entry& e) { e.slabs = {0, 12, 5}; }));
    press();
    EXPECT_EQ(message(), QStringLiteral("Кол-во перекрытий должно быть + 2! Повторите ввод!"));
    EXPECT_TRUE(slabLines().isEmpty());
    EXPECT_EQ(levelCount(), 0);
    EXPECT_EQ(loadSum(), 0);

    // Only the levels are entered again. Two are enough because the failed press emptied the old
    // three; had they stayed, the count would now be five.
    for (const int slab : kExampleB.slabs) {
        pick("ComboBox9", slab);
        plus();
    }
    EXPECT_TRUE(message().isEmpty());
    press();
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), texts("51", "180"));
}

TEST_F(FoundationPanelTest, CountMessageForThreeStoreysAsksForFour) {
    open();
    enter(with(kExampleD, [](Entry& e) { e.slabs = {0, 0, 0}; }));
    press();
    EXPECT_EQ(message(), QStringLiteral("Кол-во перекрытий должно быть + 4! Повторите ввод!"));
}

// ---- span II ----------------------------------------------------------------------

TEST_F(FoundationPanelTest, OuterWallNeverReadsSpanTwo) {
    open();
    // Inner is picked first only because the click that follows opens span II for no other
    // position. Example B itself has no span II.
    enter(with(kExampleB, [](Entry& e) { e.position = Inner; }));
    click(spanTwo());
    type(spanTwo(), "garbage");
    // The change to Outer neither empties nor closes the field, so the bad text is still there
    // when the button is pressed, and the result must be that of example B.
    pick("ComboBox8", Outer);
    press();
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), texts("51", "180"));
    EXPECT_EQ(spanTwo()->text(), QStringLiteral("garbage"));
}

TEST_F(FoundationPanelTest, InnerWallWithSpanTwoNeverClickedAsksForIt) {
    open();
    enter(with(kExampleA, [](Entry& e) { e.spanTwo = nullptr; }));
    // Reached with the keyboard the field stays read-only and takes nothing.
    spanOne()->setFocus();
    QTest::keyClick(spanOne(), Qt::Key_Tab);
    ASSERT_TRUE(hasKeyboardFocus(spanTwo()));
    type(spanTwo(), "450");
    EXPECT_TRUE(spanTwo()->isReadOnly());
    EXPECT_TRUE(spanTwo()->text().isEmpty());

    press();
    EXPECT_EQ(message(), kNoSpanTwo);
    EXPECT_TRUE(hasKeyboardFocus(spanTwo()));
    // The failed check moves the focus to the field but does not open it; the user still has to
    // click.
    EXPECT_TRUE(spanTwo()->isReadOnly());
}

// The field is opened or closed at the moment of a click, by the position then chosen. A pick in
// the position list has no effect until the next click, in either direction.
TEST_F(FoundationPanelTest, ClickOpensSpanTwoForAnInnerWallOnly) {
    open();
    click(spanTwo());
    EXPECT_TRUE(spanTwo()->isReadOnly());  // no position chosen
    pick("ComboBox8", Inner);
    EXPECT_TRUE(spanTwo()->isReadOnly());  // a pick alone changes nothing
    click(spanTwo());
    EXPECT_FALSE(spanTwo()->isReadOnly());
    pick("ComboBox8", Outer);
    EXPECT_FALSE(spanTwo()->isReadOnly());
    click(spanTwo());
    EXPECT_TRUE(spanTwo()->isReadOnly());
}

// ---- results ------------------------------------------------------------------------

struct ExampleRow {
    const char* name;
    Entry entry;
    QStringList shown;  // width, height
};

void PrintTo(const ExampleRow& row, std::ostream* os) { *os << row.name; }

class FoundationExamples : public FoundationPanelTest,
                           public ::testing::WithParamInterface<ExampleRow> {};

// A successful press shows both figures, turns the button off and keeps the levels. The button
// stays off until a reset.
TEST_P(FoundationExamples, PressShowsWidthAndHeightAndDisablesItself) {
    const ExampleRow& row = GetParam();
    open();
    enter(row.entry);
    const auto slabsBefore = state();
    press();
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), row.shown);
    EXPECT_FALSE(calculate()->isEnabled());
    EXPECT_EQ(state().slabLevels, slabsBefore.slabLevels);
}

// The basement rows pin down the height: 119 and below give 180, while from 120 on it is the
// basement plus 30, so 120 gives 150 and 719 gives 749. On the wet sand a basement of 720 makes
// the divisor of the width zero. Hence 719 gives a huge width, and 800, with a negative divisor,
// falls back to the wall thickness of 51.
INSTANTIATE_TEST_SUITE_P(
    Examples, FoundationExamples,
    ::testing::Values(
        ExampleRow{"AInnerWall", kExampleA, texts("184", "230")},
        ExampleRow{"BOuterWallFloorIsTheThickness", kExampleB, texts("51", "180")},
        ExampleRow{"COuterWallLineLoadTie", kExampleC, texts("40", "180")},
        ExampleRow{"DInnerWallFlatRoof", kExampleD, texts("277", "280")},
        ExampleRow{"Basement119GivesHeight180",
                   with(kExampleB, [](Entry& e) { e.basement = "119"; }), texts("51", "180")},
        ExampleRow{"Basement120GivesHeight150",
                   with(kExampleB, [](Entry& e) { e.basement = "120"; }), texts("51", "150")},
        ExampleRow{"NegativeBasementGivesHeight180",
                   with(kExampleB, [](Entry& e) { e.basement = "-5"; }), texts("51", "180")},
        ExampleRow{"DivisorJustAboveZero",
                   with(kExampleB,
                        [](Entry& e) {
                            e.soil = kWetFineSand;
                            e.basement = "719";
                        }),
                   texts("31080", "749")},
        ExampleRow{"NegativeDivisorGivesTheThickness",
                   with(kExampleB,
                        [](Entry& e) {
                            e.soil = kWetFineSand;
                            e.basement = "800";
                        }),
                   texts("51", "830")}),
    test::kRowName);

struct CorrectionRow {
    const char* name;
    std::function<void(Entry&)> spoil;
    QString message;
    // Gets the fixture, so that a row can use its public helpers to enter the one value again.
    std::function<void(FoundationPanelTest&)> correct;
};

void PrintTo(const CorrectionRow& row, std::ostream* os) { *os << row.name; }

class FoundationCorrections : public FoundationPanelTest,
                              public ::testing::WithParamInterface<CorrectionRow> {};

// The result has to equal that of example A pressed once, which shows that the failed press left
// nothing behind in the other inputs or in the sums.
TEST_P(FoundationCorrections, RepeatedPressAfterTheCorrectionGivesTheFirstPressResult) {
    const CorrectionRow& row = GetParam();
    open();
    enter(with(kExampleA, row.spoil));
    press();
    ASSERT_EQ(message(), row.message);
    // The span rows can simply type, because the failed check has emptied the field. Span II needs
    // no new click either, since the one made in enter still holds it open.
    row.correct(*this);
    press();
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), texts("184", "230"));
}

INSTANTIATE_TEST_SUITE_P(
    AfterAFailure, FoundationCorrections,
    ::testing::Values(
        CorrectionRow{"SpanOne", [](Entry& e) { e.spanOne = "six"; },
                      QStringLiteral("Введите длину пролета I!"),
                      [](FoundationPanelTest& t) { t.type(t.spanOne(), kExampleA.spanOne); }},
        CorrectionRow{"SpanTwo", [](Entry& e) { e.spanTwo = "$"; }, kNoSpanTwo,
                      [](FoundationPanelTest& t) { t.type(t.spanTwo(), kExampleA.spanTwo); }},
        CorrectionRow{"Roof", [](Entry& e) { e.roof = -1; }, kNoRoof,
                      [](FoundationPanelTest& t) { t.pick("ComboBox12", kExampleA.roof); }}),
    test::kRowName);

TEST_F(FoundationPanelTest, AfterASuccessOnlyResetAllowsAnotherCalculation) {
    open();
    enter(kExampleA);
    press();
    ASSERT_EQ(results(), texts("184", "230"));
    // "+" still works, the results and the button stay.
    pick("ComboBox9", 0);
    plus();
    // Level number four is stored although two storeys ask for three; the count is compared only
    // when the button is pressed.
    EXPECT_EQ(levelCount(), 4);
    // An invalid thickness makes a press visible: if Enter still reached the calculation, the
    // thickness message would appear. The empty message shows that the disabled button blocks it.
    retype(thickness(), "x");
    pressEnter(thickness());
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), texts("184", "230"));

    reset();
    EXPECT_TRUE(calculate()->isEnabled());
    for (const char* name : {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}) {
        EXPECT_TRUE(field(name)->text().isEmpty()) << name;
    }
    EXPECT_EQ(results(), kNoResults);
    EXPECT_TRUE(slabLines().isEmpty());
    EXPECT_EQ(levelCount(), 0);
    EXPECT_EQ(loadSum(), 0);
    // Reset closes span II again, so the entry below relies on the click that enter makes before
    // typing it.
    EXPECT_TRUE(spanTwo()->isReadOnly());
    // The lists keep their items: the dimensions, levels and span II are all it takes.
    EXPECT_EQ(find<QComboBox>("ComboBox6")->currentIndex(), kWetFineSand);
    EXPECT_EQ(roofItem(), kCeramicTileRoof);
    // The members not named here stay at -1 or null, and enter passes over them, so the picks made
    // before the reset are used again.
    enter(Entry{.thickness = "64",
                .height = "600",
                .basement = "200",
                .slabs = {2, 2, 2},
                .spanOne = "600",
                .spanTwo = "450"});
    press();
    EXPECT_EQ(results(), texts("184", "230"));
}

// The message outlives a reset, leaving and reopening. It goes away only with the "+" further
// down.
TEST_F(FoundationPanelTest, ResetAndReopeningLeaveTheMessageLineAsItIs) {
    open();
    enter(with(kExampleA, [](Entry& e) { e.roof = -1; }));
    press();
    ASSERT_EQ(message(), kNoRoof);
    reset();
    EXPECT_EQ(message(), kNoRoof);
    leave();
    open();
    EXPECT_EQ(message(), kNoRoof);
    plus();  // no slab type needed: the list keeps its pick
    EXPECT_TRUE(message().isEmpty());
    // The one level is the new one; reset had dropped the three entered before.
    EXPECT_EQ(levelCount(), 1);
}

// ---- the roof list ------------------------------------------------------------------

TEST_F(FoundationPanelTest, TypingTheBeginningOfARoofInAnyCaseChoosesItAndFillsIn) {
    open();
    enter(with(kExampleA, [](Entry& e) { e.roof = -1; }));
    roofText()->setFocus();
    // Typed in lower case but for the last letter, to show that case does not matter when the
    // beginnings are compared.
    type(roofText(), QStringLiteral("деревянные стропила + обрешетка + К"));
    EXPECT_EQ(roofItem(), kCeramicTileRoof);
    // Compared in lower case, so the test does not depend on the case of the letters that stay in
    // the field.
    EXPECT_EQ(roofText()->text().toLower(),
              QStringLiteral("деревянные стропила + обрешетка + керамочерепица"));
    // The part filled in is left selected, so the next key the user types replaces it. The typed
    // text ends in the first letter of the last word, hence the selection starts at the second.
    EXPECT_EQ(roofText()->selectedText(), QStringLiteral("ерамочерепица"));
    press();
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), texts("184", "230"));
}

// One letter fits more than one roof, and the lowest item wins, here 1. The typed letter keeps its
// lower case in the text.
TEST_F(FoundationPanelTest, TheFirstRoofThatBeginsSoIsChosen) {
    open();
    roofText()->setFocus();
    type(roofText(), QStringLiteral("д"));
    EXPECT_EQ(roofItem(), 1);
    EXPECT_EQ(roofText()->text(),
              QStringLiteral("деревянные стропила + обрешетка + листовая сталь"));
}

struct RoofTextRow {
    const char* name;
    std::function<void(FoundationPanelTest&, QLineEdit*)> edit;
};

void PrintTo(const RoofTextRow& row, std::ostream* os) { *os << row.name; }

class FoundationRoofEdits : public FoundationPanelTest,
                            public ::testing::WithParamInterface<RoofTextRow> {};

TEST_P(FoundationRoofEdits, LeaveNoRoofChosen) {
    open();
    enter(kExampleA);  // the roof picked from the list
    // Makes sure a roof was chosen to begin with, so that the -1 below can come only from the
    // edit.
    ASSERT_EQ(roofItem(), kCeramicTileRoof);
    roofText()->setFocus();
    GetParam().edit(*this, roofText());
    EXPECT_EQ(roofItem(), -1);
    press();
    EXPECT_EQ(message(), kNoRoof);
    // The focus is in fact on the list's inner line edit, which hasKeyboardFocus accepts as being
    // inside the list.
    EXPECT_TRUE(hasKeyboardFocus(roofList()));
    EXPECT_EQ(results(), kNoResults);
}

INSTANTIATE_TEST_SUITE_P(
    Roof, FoundationRoofEdits,
    ::testing::Values(RoofTextRow{"TypedTextThatBeginsNoRoof",
                                  [](FoundationPanelTest& t, QLineEdit* text) {
                                      t.retype(text, QStringLiteral("Металлочерепица"));
                                  }},
                      RoofTextRow{"TextTypedAfterAWholeRoof",
                                  [](FoundationPanelTest& t, QLineEdit* text) {
                                      // End drops the selection and puts the cursor behind the
                                      // text, so the "!" is appended. Over a selection it would
                                      // replace the text instead.
                                      QTest::keyClick(text, Qt::Key_End);
                                      t.type(text, QStringLiteral("!"));
                                  }},
                      RoofTextRow{"BackspaceAfterACompletion",
                                  [](FoundationPanelTest& t, QLineEdit* text) {
                                      // The short text is completed to roof 0 with the rest
                                      // selected. Backspace then deletes only that rest, and the
                                      // remaining "ж/б" must not be completed a second time.
                                      t.retype(text, QStringLiteral("ж/б"));
                                      // A failed ASSERT inside a lambda returns from the lambda
                                      // only; the test that called it goes on with its own checks.
                                      ASSERT_EQ(
                                          static_cast<ComboBox*>(text->parentWidget())->itemIndex(),
                                          0);
                                      QTest::keyClick(text, Qt::Key_Backspace);
                                  }},
                      RoofTextRow{"BackspaceThatDeletesNothing",
                                  [](FoundationPanelTest&, QLineEdit* text) {
                                      // With the cursor at the start and nothing selected,
                                      // Backspace has nothing to delete. The text stays a whole
                                      // roof, yet the choice is dropped all the same.
                                      QTest::keyClick(text, Qt::Key_Home);
                                      QTest::keyClick(text, Qt::Key_Backspace);
                                  }},
                      RoofTextRow{"PastedTextThatBeginsNoRoof",
                                  [](FoundationPanelTest&, QLineEdit* text) {
                                      QApplication::clipboard()->setText(QStringLiteral("Шифер"));
                                      // Select all first, so that the paste replaces the old roof
                                      // and is not inserted into it. The ASSERT after it shows
                                      // that the clipboard text arrived.
                                      QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
                                      QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
                                      ASSERT_EQ(text->text(), QStringLiteral("Шифер"));
                                  }}),
    test::kRowName);

// ---- the map, the fault, too large --------------------------------------------------

TEST_F(FoundationPanelTest, MapRoundTripLeavesEveryControlAndValueAsItWas) {
    open();
    // The roof is left out here and typed as a beginning below, so the snapshot also covers a
    // completed text and not just picks.
    enter(with(kExampleA, [](Entry& e) { e.roof = -1; }));
    roofText()->setFocus();
    type(roofText(), QStringLiteral("Ж/б"));
    press();
    ASSERT_TRUE(message().isEmpty());
    ASSERT_FALSE(calculate()->isEnabled());
    // A level added after the calculation brings the list to four, so the results, the levels and
    // the disabled button must all survive without being derived from one another.
    pick("ComboBox9", 4);
    plus();
    const std::vector<std::string> before = snapshot();
    click("BitBtn12");
    EXPECT_TRUE(find("Image2")->isVisible());
    EXPECT_FALSE(find("Panel2")->isVisible());
    // A click on the map leads back to the panel; the point is relative to the image.
    click("Image2", QPoint(30, 600));
    EXPECT_TRUE(find("Panel2")->isVisible());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FoundationPanelTest, MapRoundTripKeepsAFailedCheckMessage) {
    open();
    // The region is missing and all else is valid, so the message on show comes from the region
    // check and has to be there still after the trip to the map.
    enter(with(kExampleB, [](Entry& e) { e.region = -1; }));
    press();
    const std::vector<std::string> before = snapshot();
    click("BitBtn12");
    click("Image2", QPoint(30, 600));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(message(), QStringLiteral("Введите район строительства!"));
}

TEST_F(FoundationPanelTest, ZeroDivisorIsReportedAsAFaultAndChangesNothing) {
    open();
    enter(with(kExampleB, [](Entry& e) {
        // On this soil a basement of 720 brings the divisor to exactly zero; 719, typed at the
        // end, is the nearest whole number that still gives a width.
        e.soil = kWetFineSand;
        e.basement = "720";
        e.region = -1;
    }));
    press();  // a message, to see the press empty it
    ASSERT_FALSE(message().isEmpty());
    // Completes the inputs with example B's own region, so the next press gets past the checks and
    // reaches the division.
    pick("ComboBox10", III);
    const auto slabsBefore = state();
    {
        // In place before the press, and limited by the block to that one press, so exactly one
        // box is expected.
        test::MessageBoxCatcher catcher;
        press();
        ASSERT_EQ(catcher.seen().size(), 1);
        EXPECT_EQ(catcher.seen()[0].title, QStringLiteral("Кладомер"));
        EXPECT_EQ(catcher.seen()[0].text, QStringLiteral("Floating point division by zero."));
        EXPECT_EQ(catcher.seen()[0].icon, QMessageBox::Critical);
    }
    // The press empties the old message before it calculates, so the line is blank even though the
    // calculation failed.
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(results(), kNoResults);
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_EQ(state().slabLevels, slabsBefore.slabLevels);
    // The heading and the two levels of example B.
    EXPECT_EQ(slabLines().size(), 3);

    // The fault leaves the panel usable: changing this one field is enough for the next press to
    // succeed.
    retype(field("Edit11"), "719");
    press();
    EXPECT_EQ(results(), texts("31080", "749"));
}

struct TooLargeRow {
    const char* name;
    Entry entry;
};

void PrintTo(const TooLargeRow& row, std::ostream* os) { *os << row.name; }

class FoundationTooLarge : public FoundationPanelTest,
                           public ::testing::WithParamInterface<TooLargeRow> {};

// A figure out of range is shown in the message line like a failed check, but no input is thrown
// away and the button stays on for another try.
TEST_P(FoundationTooLarge, IsReportedWithoutAResult) {
    open();
    enter(GetParam().entry);
    const auto slabsBefore = state();
    press();
    EXPECT_EQ(message(), kTooLarge);
    EXPECT_EQ(results(), kNoResults);
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_EQ(state().slabLevels, slabsBefore.slabLevels);
}

// Each row drives a different figure out of range, as its name tells. The basement of 2147483640
// still fits a 32-bit integer, whose largest value is 2147483647, but the 30 added for the
// foundation height makes 2147483670.
INSTANTIATE_TEST_SUITE_P(
    Figures, FoundationTooLarge,
    ::testing::Values(
        TooLargeRow{"WallWeight", with(kExampleB, [](Entry& e) { e.thickness = "2000000000"; })},
        TooLargeRow{"FoundationHeight",
                    with(kExampleB, [](Entry& e) { e.basement = "2147483640"; })},
        TooLargeRow{"OuterWallLineLoad", with(kExampleB, [](Entry& e) { e.spanOne = "2000000"; })},
        TooLargeRow{"Width", with(kExampleB,
                                  [](Entry& e) {
                                      // This soil with a basement of 719 gives the small divisor
                                      // that turns a moderate load into a very large width. The
                                      // inner wall brings in span II, so both spans add to the
                                      // load.
                                      e.soil = kWetFineSand;
                                      e.basement = "719";
                                      e.position = Inner;
                                      e.spanOne = "43350000";
                                      e.spanTwo = "43350000";
                                  })}),
    test::kRowName);

// The roof check is the last of the checks, so its message shows that all of them run before a too
// large figure is reported.
TEST_F(FoundationPanelTest, ChecksStillReportBeforeATooLargeFigure) {
    open();
    enter(with(kExampleB, [](Entry& e) {
        e.thickness = "2000000000";
        e.roof = -1;
    }));
    press();
    EXPECT_EQ(message(), kNoRoof);
}

// ---- keyboard -----------------------------------------------------------------------

TEST_F(FoundationPanelTest, EnterInAReadOnlySpanTwoPressesCalculateToo) {
    open();
    // The wall is an outer one and span II is not clicked, so the field is still read-only when
    // Enter is pressed. The missing thickness gives the press a visible effect.
    enter(with(kExampleB, [](Entry& e) { e.thickness = nullptr; }));
    spanTwo()->setFocus();
    pressEnter(spanTwo());
    EXPECT_EQ(message(), QStringLiteral("Введите толщину стены!"));
    EXPECT_TRUE(hasKeyboardFocus(thickness()));
}

// ---- look ---------------------------------------------------------------------------

// Text keeps clear of the panel's bevels by at least this much.
constexpr int kClearance = 2 * Panel::kBevelWidth;

TEST_F(FoundationPanelTest, EveryHeadingAndNoteSitsInsideThePanel) {
    open();
    QWidget* panel = find("Panel2");
    // Four bevel widths from the edge in all: two for the bevels and two for the clearance.
    const int innerLeft = 2 * Panel::kBevelWidth + kClearance;
    const int innerRight = panel->width() - 2 * Panel::kBevelWidth - kClearance;
    const QList<QLabel*> labels = panel->findChildren<QLabel*>();
    // Keeps the loop from passing with nothing to look at if the labels were renamed, moved or not
    // found.
    ASSERT_GE(labels.size(), 14);  // headings, notes, title, message line, captions
    for (QLabel* label : labels) {
        // The message line is empty after opening and has no text to measure.
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QFontMetricsF metrics(label->font());
        // Measures where the text itself begins, inside the label's margins. This holds for
        // left-aligned labels placed directly on the panel, whose x is counted from the panel's
        // edge.
        const qreal left = label->x() + label->contentsRect().left();
        const qreal right = left + metrics.horizontalAdvance(label->text());
        EXPECT_GE(left, innerLeft) << label->text().toStdString();
        EXPECT_LE(right, innerRight) << label->text().toStdString();
        // The label's own box must fit as well, even where its text is shorter than the box.
        EXPECT_LE(label->geometry().right(), innerRight) << label->text().toStdString();
    }
}

// A numbered heading stands over its control: the middle of the heading's
// text lies over the control. Headings sharing a label are set apart by runs
// of blanks, and only those runs place them.
struct HeadingRow {
    const char* label;
    // From left to right, one control for each heading in the label.
    std::vector<const char*> controls;
};

TEST_F(FoundationPanelTest, RunsOfBlanksSetEveryHeadingOverItsControl) {
    open();
    const HeadingRow rows[] = {
        {"Label25", {"ComboBox6", "ComboBox11"}},
        {"Label27", {"ComboBox7", "Edit9", "Edit10"}},
        {"Label30", {"ComboBox8", "Edit11", "ComboBox10"}},
        {"Label28", {"ComboBox9"}},
        {"Label31", {"Edit12", "Edit13"}},
        {"Label34", {"ComboBox12"}},
    };
    for (const HeadingRow& row : rows) {
        auto* label = find<QLabel>(row.label);
        const QString text = label->text();
        const QFontMetricsF metrics(label->font());
        const qreal origin = label->x() + label->contentsRect().left();
        std::size_t heading = 0;
        // Walks through the headings of one label. Two blanks end a heading and a single blank
        // belongs to it: in "AB  C D" the headings are "AB" and "C D". A text must not begin with
        // two blanks, as that would count as an empty heading.
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = text.indexOf(QStringLiteral("  "), start);
            if (end < 0) end = text.size();
            // Stops the test before the index runs past the controls when the label has more
            // headings than expected.
            ASSERT_LT(heading, row.controls.size()) << row.label;
            const QWidget* control = find(row.controls[heading]);
            // The average of the heading's start and end, both measured from the start of the text
            // so that the blanks before it count. A heading from 100 to 160 has its middle at 130.
            const qreal middle = origin + (metrics.horizontalAdvance(text.left(start)) +
                                           metrics.horizontalAdvance(text.left(end))) /
                                              2;
            EXPECT_GE(middle, control->x()) << row.label << " over " << row.controls[heading];
            EXPECT_LE(middle, control->geometry().right())
                << row.label << " over " << row.controls[heading];
            ++heading;
            // The blanks are skipped from here, so the next round starts at the first letter of
            // the next heading.
            start = end;
            while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
        }
        // The ASSERT in the loop catches too many headings; this catches too few, for example when
        // two of them are no longer set apart by two blanks.
        EXPECT_EQ(heading, row.controls.size()) << row.label;
    }
}

}  // namespace
}  // namespace kladomer
