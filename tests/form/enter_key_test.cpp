// Enter in a calculator's input field presses its "Расчет", for every
// calculator of the start screen: its worked example typed, Enter in each of
// the fields in turn shows the example's figures, and once the figures have
// disabled "Расчет" Enter presses nothing. A row may add what its
// calculator's Enter does besides.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"
#include "tests/support/worked_examples.h"

namespace kladomer {
namespace {

using test::WindowTest;

// What a widget shows, a field's or a label's text alike.
QString shownText(WindowTest& t, const char* name) {
    return t.find(name)->property("text").toString();
}

void retypeInto(WindowTest& t, const char* field, const char* text) {
    t.click(field);
    t.retype(t.find(field), text);
}

struct EnterRow {
    const char* name;
    test::Calculator calculator;
    const char* calculate;              // its "Расчет"
    const char* reset;                  // its "Сброс"
    const char* message;                // its message line
    std::vector<const char*> fields;    // where Enter presses "Расчет"
    void (*enterExample)(WindowTest&);  // the worked example, not yet calculated
    std::vector<std::pair<const char*, const char*>> shown;  // widget, text after the press
    // Before the example, with the panel just opened and reset; may be none.
    void (*before)(WindowTest&) = nullptr;
    // After the press and the common checks, with Enter's field; may be none.
    void (*after)(WindowTest&, QLineEdit*) = nullptr;
    // Whether "Расчет" waits for a change once the figures are shown (the
    // mortar panel's stays pressable).
    bool figuresDisableCalculate = true;
};

void PrintTo(const EnterRow& row, std::ostream* os) { *os << row.name; }

class EnterPressesCalculate : public WindowTest, public ::testing::WithParamInterface<EnterRow> {
protected:
    QStringList shownNow() {
        QStringList texts;
        for (const auto& [widget, text] : GetParam().shown) texts << shownText(*this, widget);
        return texts;
    }
};

TEST_P(EnterPressesCalculate, InEveryInputField) {
    const EnterRow& row = GetParam();
    QStringList expected;
    for (const auto& [widget, text] : row.shown) expected << QString::fromUtf8(text);
    for (const char* name : row.fields) {
        SCOPED_TRACE(name);
        openCalculator(row.calculator);
        click(row.reset);
        if (row.before) row.before(*this);
        row.enterExample(*this);
        auto* field = find<QLineEdit>(name);
        field->setFocus();
        pressEnter(field);
        EXPECT_EQ(shownNow(), expected);
        EXPECT_EQ(shownText(*this, row.message), QString());
        EXPECT_EQ(find<QPushButton>(row.calculate)->isEnabled(), !row.figuresDisableCalculate);
        if (row.figuresDisableCalculate) {
            // "Расчет" waits for a change, and Enter presses nothing.
            pressEnter(field);
            EXPECT_EQ(shownNow(), expected);
            EXPECT_EQ(shownText(*this, row.message), QString());
        }
        if (row.after) row.after(*this, field);
        leaveCalculator(row.calculator);
    }
}

// With its lists kept from an earlier visit the panel opens with "Расчет"
// disabled: Enter in a quantity field then reports nothing and mixes nothing.
void mortarEnterWhileDisabled(WindowTest& t) {
    t.pick("ComboBox4", 4);
    t.pick("ComboBox5", 0);
    t.leaveCalculator(test::kMortar);
    t.openCalculator(test::kMortar);
    ASSERT_FALSE(t.find<QPushButton>("BitBtn1")->isEnabled());
    t.pressEnter(t.find("Edit1"));
    EXPECT_EQ(shownText(t, "Label9"), QString());
    EXPECT_EQ(shownText(t, "Label21"), QString());
}

// Two and a half bricks of one and a half size with facing, 850 × 310 cm.
void brickworkExample(WindowTest& t) {
    t.pick("ComboBox1", 4);
    t.pick("ComboBox2", 1);
    t.pick("ComboBox3", 1);
    retypeInto(t, "Edit5", "850");
    retypeInto(t, "Edit6", "310");
}

// The results are shown: every input field is locked.
void brickworkLocked(WindowTest& t, QLineEdit*) {
    for (const char* name : {"Edit5", "Edit6", "Edit7", "Edit8"}) {
        EXPECT_TRUE(t.find<QLineEdit>(name)->isReadOnly()) << name;
    }
}

// "Расчет" stays disabled however the field is changed: Enter does not even
// report the garbage typed into it.
void foundationGarbageWhileDisabled(WindowTest& t, QLineEdit* field) {
    t.click("Edit13");
    t.retype(field, "x");
    t.pressEnter(field);
    EXPECT_EQ(shownText(t, "Label35"), QString());
}

// 25 × 150 mm boards, 6 m long, 10 pieces.
void lumberExample(WindowTest& t) {
    retypeInto(t, "Edit14", "25");
    retypeInto(t, "Edit15", "150");
    retypeInto(t, "Edit16", "6");
    retypeInto(t, "Edit18", "10");
}

// A wall of 1000 × 300 cm with a 150 × 140 cm opening, 600×250×300 on glue.
void blocksExample(WindowTest& t) {
    retypeInto(t, "blocksOpeningWidth", "150");
    retypeInto(t, "blocksOpeningHeight", "140");
    t.click("blocksAddOpening");
    retypeInto(t, "blocksWallLength", "1000");
    retypeInto(t, "blocksWallHeight", "300");
}

// One row for each calculator of the start screen (test::kCalculators).
const EnterRow kRows[] = {
    {.name = "mortar",
     .calculator = test::kMortar,
     .calculate = "BitBtn1",
     .reset = "BitBtn3",
     .message = "Label9",
     .fields = {"Edit1"},
     .enterExample = test::enterMortarConcrete,
     .shown = {{"Edit1", "50"}, {"Edit2", "105"}, {"Edit3", "176"}, {"Edit4", "231"}},
     .before = mortarEnterWhileDisabled,
     .figuresDisableCalculate = false},
    {.name = "brickwork",
     .calculator = test::kBrickwork,
     .calculate = "BitBtn5",
     .reset = "BitBtn7",
     .message = "Label20",
     .fields = {"Edit5", "Edit6"},
     .enterExample = brickworkExample,
     .shown = {{"LabeledEdit1", "3705"},
               {"LabeledEdit3", "1371"},
               {"LabeledEdit2", "3949"},
               {"Label11", "5 клеток 465 шт"},
               {"Label12", "2 клетки 75 шт"}},
     .after = brickworkLocked},
    {.name = "foundation",
     .calculator = test::kFoundation,
     .calculate = "BitBtn10",
     .reset = "BitBtn8",
     .message = "Label35",
     .fields = {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"},
     .enterExample = test::enterFoundationExampleA,
     .shown = {{"LabeledEdit4", "184"}, {"LabeledEdit5", "230"}},
     .after = foundationGarbageWhileDisabled},
    {.name = "lumber",
     .calculator = test::kLumber,
     .calculate = "BitBtn14",
     .reset = "BitBtn15",
     .message = "Label41",
     .fields = {"Edit14", "Edit15", "Edit16", "Edit18", "Edit19"},
     .enterExample = lumberExample,
     .shown = {{"Edit14", "25"},
               {"Edit15", "150"},
               {"Edit16", "6"},
               {"Edit18", "10"},
               {"Edit19", "0.224"},
               {"Edit17", "44.444"}}},
    {.name = "blocks",
     .calculator = test::kBlocks,
     .calculate = "blocksCalculate",
     .reset = "blocksReset",
     .message = "blocksMessage",
     .fields = {"blocksWallLength", "blocksWallHeight"},
     .enterExample = blocksExample,
     .shown = {{"blocksCount", "183"}}},
};

INSTANTIATE_TEST_SUITE_P(Calculators, EnterPressesCalculate, ::testing::ValuesIn(kRows),
                         test::kRowName);

// The table holds every calculator of the start screen, each once.
TEST(EnterPressesCalculateTable, HasARowForEveryCalculator) {
    for (const test::Calculator& calculator : test::kCalculators) {
        int rows = 0;
        for (const EnterRow& row : kRows) {
            if (std::string_view(row.calculator.name) == calculator.name) ++rows;
        }
        EXPECT_EQ(rows, 1) << calculator.name;
    }
    EXPECT_EQ(std::size(kRows), std::size(test::kCalculators));
}

}  // namespace
}  // namespace kladomer
