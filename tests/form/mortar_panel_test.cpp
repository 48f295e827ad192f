// The mortar and concrete panel driven as a user drives it: pick, type, click.
#include "form/mortar_panel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

// List items as the user sees them.
enum Mix { Masonry, Plaster, M100, M150, M200, M250, M300, M400, M450 };
// The enumerators double as zero-based rows of ComboBox5, so their order must match the list's.
enum Cement { Cement400, Cement500 };

const QString kBadEntry = QStringLiteral("Данные введены неверно!!! Повторите ввод!");
// Both composition lines stop after "1 : " so a test can append the expected ratio, such as "4"
// for a mortar or "2.5 : 4.2" for a concrete.
const QString kMortarLine = QStringLiteral("Состав в объемных долях (цемент:песок) - 1 : ");
const QString kConcreteLine =
    QStringLiteral("Состав в объемных долях (цемент:песок:гравий) - 1 : ");

// The tests type into a field without clicking it first (a click into the
// gravel field has its own handler); a read-only field takes nothing.
class MortarPanelTest : public test::WindowTest {
protected:
    // The number runs from 1 to 4 and is not checked; 0 or 5 would read outside the array.
    QLineEdit* field(int number) {
        static const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        return find<QLineEdit>(names[number - 1]);
    }
    QLineEdit* cement() { return field(1); }
    QLineEdit* sand() { return field(2); }
    QLineEdit* gravel() { return field(3); }
    QLineEdit* mix() { return field(4); }
    QPushButton* calculate() { return find<QPushButton>("BitBtn1"); }
    QString message() { return find<QLabel>("Label9")->text(); }
    QString composition() { return find<QLabel>("Label21")->text(); }
    // The source as the number of its field, Edit1 to Edit4 (MixPart lists the
    // parts in the fields' order); 0 for none.
    int source() {
        // MixPart counts from 0 and the fields from 1, so the first part becomes 1, which leaves 0
        // free to mean no source.
        const std::optional<MixPart> part = find<MortarPanel>("Panel1")->state().source;
        return part ? static_cast<int>(*part) + 1 : 0;
    }

    void open() { openCalculator(test::kMortar); }
    void leave() { leaveCalculator(test::kMortar); }

    void pickMix(Mix mixIndex) { pick("ComboBox4", mixIndex); }
    void pickCement(Cement cementIndex) { pick("ComboBox5", cementIndex); }

    void press() { click(calculate()); }
    void reset() { click("BitBtn3"); }

    // The mix alone leaves the fields locked, so it is the cement pick that unlocks them here. A
    // mortar's gravel field stays locked even then, so a test cannot simply type into it.
    void openWith(Mix mixIndex, Cement cementIndex) {
        open();
        pickMix(mixIndex);
        pickCement(cementIndex);
    }

    // The order is cement, sand, gravel, mix, the same as in texts() and in the lists of expected
    // flags below.
    QList<bool> readOnly() {
        return {cement()->isReadOnly(), sand()->isReadOnly(), gravel()->isReadOnly(),
                mix()->isReadOnly()};
    }
    QStringList texts() {
        return {cement()->text(), sand()->text(), gravel()->text(), mix()->text()};
    }
};

const QList<bool> kAllLocked{true, true, true, true};
const QList<bool> kNoneLocked{false, false, false, false};
const QList<bool> kGravelLocked{false, false, true, false};
const QStringList kEmpty{QString(), QString(), QString(), QString()};

TEST_F(MortarPanelTest, FirstOpeningLocksEverythingUntilBothListsAreChosen) {
    open();
    EXPECT_TRUE(find<QWidget>("Panel1")->isVisible());
    EXPECT_EQ(readOnly(), kAllLocked);
    EXPECT_FALSE(calculate()->isEnabled());
    EXPECT_EQ(source(), 0);

    pickMix(M200);  // its clears are changes: the button comes alive, the fields stay locked
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_EQ(readOnly(), kAllLocked);
    // Nothing was typed, yet there is a source: changes made by the panel itself count too, and a
    // pick's clears end with the mix field as the source.
    EXPECT_EQ(source(), 4);
    // A missing cement grade is reported before anything is worked out, so the composition line
    // stays empty. That differs from a bad entry with both lists chosen, which still writes it.
    press();
    EXPECT_EQ(message(), QStringLiteral("Введите марку цемента!!!"));
    EXPECT_TRUE(composition().isEmpty());
}

TEST_F(MortarPanelTest, CementWithoutMixAsksForTheMix) {
    open();
    pickCement(Cement500);
    EXPECT_EQ(readOnly(), kAllLocked);
    press();
    EXPECT_EQ(message(), QStringLiteral("Введите марку раствора!!!"));
    EXPECT_TRUE(composition().isEmpty());
}

TEST_F(MortarPanelTest, PickingWithTheOtherListChosenUnlocksTheFieldsOfThatMix) {
    open();
    pickCement(Cement400);
    // This press puts up a message first; without it the check that the next pick clears the
    // message would pass for nothing.
    press();
    ASSERT_FALSE(message().isEmpty());
    pickMix(Masonry);
    EXPECT_EQ(readOnly(), kGravelLocked);
    EXPECT_EQ(source(), 4);
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_TRUE(message().isEmpty());
    // Going from a mortar to a concrete frees the gravel field as well, with no second cement
    // pick.
    pickMix(M300);
    EXPECT_EQ(readOnly(), kNoneLocked);
}

TEST_F(MortarPanelTest, PressWithEmptyFieldsIsABadEntryThatStillWritesTheComposition) {
    openWith(M250, Cement400);
    press();
    EXPECT_EQ(message(), kBadEntry);
    EXPECT_EQ(texts(), kEmpty);
    EXPECT_EQ(readOnly(), kNoneLocked);
    // The button goes dead after a bad entry and comes back with the next change of a field, so
    // pressing again at once has no effect.
    EXPECT_FALSE(calculate()->isEnabled());
    EXPECT_EQ(source(), 4);
    EXPECT_EQ(composition(), kConcreteLine + QStringLiteral("1.9 : 3.4"));

    // The text is not judged while it is typed: "x" becomes the source like a number would, and
    // the old message stays up.
    type(sand(), QStringLiteral("x"));  // typing brings the button back and locks the others
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_EQ(source(), 2);
    EXPECT_EQ(readOnly(), (QList<bool>{true, false, true, true}));
    EXPECT_EQ(message(), kBadEntry);
}

// One row of the table: what is picked and typed, then what the panel must show. The field numbers
// are those of field(), 1 to 4. sourceAfter usually differs from knownField because the results
// written by the press are changes too and move the source.
struct WorkedExample {
    const char* name;
    Mix mix;
    Cement cementGrade;
    int knownField;
    const char* typed;
    // Expected texts of the four fields after the press (the known one as typed).
    QStringList fields;
    int sourceAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorkedExample. Failures then show the row's name instead of the struct's raw bytes.
void PrintTo(const WorkedExample& example, std::ostream* os) { *os << example.name; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class MortarWorkedExamples : public MortarPanelTest,
                             public ::testing::WithParamInterface<WorkedExample> {};

// The arguments follow the order of texts(). An empty string stands for an empty field, and
// QString compares it equal to a null one.
QStringList f(const char* k, const char* s, const char* g, const char* v) {
    return {QString::fromLatin1(k), QString::fromLatin1(s), QString::fromLatin1(g),
            QString::fromLatin1(v)};
}

TEST_P(MortarWorkedExamples, PressCompletesTheMix) {
    const WorkedExample& example = GetParam();
    openWith(example.mix, example.cementGrade);
    type(field(example.knownField), QString::fromLatin1(example.typed));
    press();
    EXPECT_EQ(texts(), example.fields);
    EXPECT_EQ(source(), example.sourceAfter);
    EXPECT_TRUE(message().isEmpty());
    // A good press locks every field, while a bad entry unlocks them all; the button stays enabled
    // so the press can be repeated.
    EXPECT_EQ(readOnly(), kAllLocked);
    EXPECT_TRUE(calculate()->isEnabled());
}

// The rows start from each field that can be known; mortars leave gravel empty. In M200TieToEven,
// 25 of cement is half of the 50 in M200FromCement, and half of that row's 105 of sand is 52.5,
// which must come out as 52, the even neighbour, not 53. NegativeCement shows that a minus is
// accepted and carried through: -50 gives -168 and -191, mirroring MasonryFromCement.
INSTANTIATE_TEST_SUITE_P(
    Examples, MortarWorkedExamples,
    ::testing::Values(
        WorkedExample{"MasonryFromCement", Masonry, Cement400, 1, "50", f("50", "168", "", "191"),
                      4},
        WorkedExample{"PlasterFromCement", Plaster, Cement400, 1, "50", f("50", "210", "", "229"),
                      4},
        WorkedExample{"MasonryFromSand", Masonry, Cement500, 2, "100", f("24", "100", "", "109"),
                      4},
        WorkedExample{"PlasterFromSand", Plaster, Cement500, 2, "100", f("20", "100", "", "106"),
                      4},
        WorkedExample{"MasonryFromMix", Masonry, Cement400, 4, "100", f("26", "88", "", "100"), 1},
        WorkedExample{"PlasterFromMix", Plaster, Cement400, 4, "100", f("22", "90", "", "100"), 1},
        WorkedExample{"PlasterFromLargeMix", Plaster, Cement500, 4, "1000",
                      f("188", "942", "", "1000"), 1},
        WorkedExample{"M200FromCement", M200, Cement400, 1, "50", f("50", "105", "176", "231"), 2},
        WorkedExample{"M200FromSand", M200, Cement400, 2, "100", f("48", "100", "168", "220"), 1},
        WorkedExample{"M200FromGravel", M200, Cement400, 3, "100", f("29", "60", "100", "131"), 2},
        WorkedExample{"M200FromMix", M200, Cement400, 4, "100", f("22", "45", "76", "100"), 2},
        WorkedExample{"M450FromMix", M450, Cement500, 4, "1000", f("358", "358", "745", "1000"), 2},
        WorkedExample{"M100HeldShareBelowHalf", M100, Cement400, 1, "18",
                      f("18", "61", "91", "119"), 2},
        WorkedExample{"M200TieToEven", M200, Cement400, 1, "25", f("25", "52", "88", "115"), 2},
        WorkedExample{"M100Cement500BelowHalf", M100, Cement500, 1, "30",
                      f("30", "132", "177", "239"), 2},
        WorkedExample{"NegativeCement", Masonry, Cement400, 1, "-50", f("-50", "-168", "", "-191"),
                      4}),
    test::kRowName);

TEST_F(MortarPanelTest, RepeatedPressDriftsOnceFromTheRoundedSourceThenSettles) {
    openWith(Plaster, Cement400);
    type(mix(), QStringLiteral("100"));
    press();
    EXPECT_EQ(texts(), f("22", "90", "", "100"));
    EXPECT_EQ(source(), 1);
    EXPECT_EQ(composition(), kMortarLine + QStringLiteral("5"));
    // The source is now the rounded cement, 22, not the 100 that was typed. Working back from 22
    // gives a mix of 98, which becomes the source in turn; the third press starts from 98 and
    // arrives at the same figures.
    press();
    EXPECT_EQ(texts(), f("22", "90", "", "98"));
    EXPECT_EQ(source(), 4);
    press();
    EXPECT_EQ(texts(), f("22", "90", "", "98"));
}

TEST_F(MortarPanelTest, SecondPressOfASettledMortarChangesNothing) {
    openWith(Masonry, Cement400);
    type(cement(), QStringLiteral("50"));
    press();
    EXPECT_EQ(composition(), kMortarLine + QStringLiteral("4"));
    // This press works from the mix, 191, and gets back to 50 and 168, so here rounding causes no
    // drift, unlike in the plaster case above.
    press();
    EXPECT_EQ(texts(), f("50", "168", "", "191"));
    EXPECT_EQ(source(), 4);
}

TEST_F(MortarPanelTest, ClickIntoGravelUnlocksItForConcreteAndANewSourceWorks) {
    openWith(M200, Cement400);
    type(cement(), QStringLiteral("50"));
    press();
    EXPECT_EQ(composition(), kConcreteLine + QStringLiteral("2.5 : 4.2"));
    ASSERT_TRUE(gravel()->isReadOnly());
    click(gravel());
    EXPECT_FALSE(gravel()->isReadOnly());
    // The other fields still hold the results for 50 of cement. The expected figures equal those
    // of M200FromGravel, so leftovers must not affect a new source.
    retype(gravel(), QStringLiteral("100"));
    press();
    EXPECT_EQ(texts(), f("29", "60", "100", "131"));
}

TEST_F(MortarPanelTest, GravelTypedForAMortarWorksOutNothing) {
    openWith(Masonry, Cement400);
    press();  // bad entry: every field editable, the gravel one too
    ASSERT_EQ(readOnly(), kNoneLocked);
    type(gravel(), QStringLiteral("70"));
    press();
    // 70 is a valid number, so the earlier bad entry message goes, but a mortar has no gravel
    // share to work from: the other fields stay empty and just the composition is written.
    EXPECT_TRUE(message().isEmpty());
    EXPECT_EQ(texts(), f("", "", "70", ""));
    EXPECT_EQ(source(), 3);
    EXPECT_EQ(composition(), kMortarLine + QStringLiteral("4"));

    click(gravel());  // a click locks it for a mortar
    EXPECT_TRUE(gravel()->isReadOnly());
}

TEST_F(MortarPanelTest, ResetClearsAndLeavesGravelLockedUntilClicked) {
    openWith(M150, Cement500);
    type(cement(), QStringLiteral("40"));
    press();
    reset();
    EXPECT_EQ(texts(), kEmpty);
    // Gravel is locked although M150 is a concrete; picking a concrete leaves it open, a reset
    // does not.
    EXPECT_EQ(readOnly(), kGravelLocked);
    EXPECT_EQ(source(), 4);
    EXPECT_TRUE(calculate()->isEnabled());
    EXPECT_TRUE(message().isEmpty());
    EXPECT_TRUE(composition().isEmpty());
    type(gravel(), QStringLiteral("5"));  // as if reached with Tab: still locked
    EXPECT_TRUE(gravel()->text().isEmpty());
    click(gravel());
    EXPECT_FALSE(gravel()->isReadOnly());
}

// A leading space and the hexadecimal form are both read as 50 ($32 is 3 * 16 + 2), so the results
// match those for a plain 50, and the press must not rewrite the source as "50".
TEST_F(MortarPanelTest, SourceTextStaysAsTyped) {
    for (const QString& typed : {QStringLiteral(" 50"), QStringLiteral("$32")}) {
        openWith(Masonry, Cement400);
        type(cement(), typed);
        press();
        EXPECT_EQ(texts(),
                  QStringList({typed, QStringLiteral("168"), QString(), QStringLiteral("191")}));
        // Back to the start screen, where the next round's openWith() can choose the calculator
        // again.
        leave();
    }
}

TEST_F(MortarPanelTest, ReopeningKeepsListsAndLinesButEmptiesAndDisables) {
    openWith(M400, Cement500);
    type(cement(), QStringLiteral("abc"));
    press();
    ASSERT_EQ(message(), kBadEntry);
    leave();
    open();
    EXPECT_EQ(find<QComboBox>("ComboBox4")->currentIndex(), static_cast<int>(M400));
    EXPECT_EQ(find<QComboBox>("ComboBox5")->currentIndex(), static_cast<int>(Cement500));
    EXPECT_EQ(message(), kBadEntry);
    EXPECT_EQ(composition(), kConcreteLine + QStringLiteral("1.4 : 2.8"));
    EXPECT_EQ(texts(), kEmpty);
    EXPECT_EQ(readOnly(), kNoneLocked);
    EXPECT_FALSE(calculate()->isEnabled());
    // Opening leaves no source even though the fields were emptied, whereas the clears of a pick
    // or a reset leave 4.
    EXPECT_EQ(source(), 0);
}

// 2000000000 is below 2147483647, the largest 32-bit int, so the text itself is a good number and
// gets its own message instead of the bad entry one. The amounts stay unwritten, but the
// composition, which depends on the two lists, still appears.
TEST_F(MortarPanelTest, TooLargeAmountIsReportedAndNothingIsWritten) {
    openWith(M100, Cement500);
    type(mix(), QStringLiteral("2000000000"));
    press();
    EXPECT_EQ(message(), QStringLiteral("Слишком большое значение! Повторите ввод!"));
    EXPECT_EQ(texts(), f("", "", "", "2000000000"));
    EXPECT_EQ(composition(), kConcreteLine + QStringLiteral("5.3 : 7.1"));
}

}  // namespace
}  // namespace kladomer
