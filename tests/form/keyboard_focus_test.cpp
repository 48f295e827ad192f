// Where the keyboard lands as the screens change: a calculator opened from the
// keyboard takes it on its first control, the "X" gives it to the first
// choice, and the about panel, the list's screen and the region map give it
// back where it was. F6 takes it into a screen's row of tool buttons and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "tests/support/widget_driver.h"
#include "tests/support/worked_examples.h"

namespace kladomer {
namespace {

using test::Calculator;

// A calculator opened the keyboard's way, and the first value of one of its
// worked examples entered as a keyboard user enters it.
struct KeyboardOpening {
    const char* name;
    Calculator calculator;
    // From the first choice to this calculator's choice.
    std::vector<Qt::Key> arrows;
    const char* firstControl;
    // Tab presses from the first control to the example's first field.
    int tabs;
    const char* field;
    // Typed into the field, or, for a list with nothing typed, Down presses.
    const char* typed;
    int downs;
    const char* shown;
};

void PrintTo(const KeyboardOpening& row, std::ostream* os) { *os << row.name; }

const KeyboardOpening kOpenings[] = {
    // The amounts are locked until both lists are chosen; the mix comes first.
    {"mortar", test::kMortar, {Qt::Key_Right}, "Edit1", 4, "ComboBox4", nullptr, 5, "Бетон М200"},
    {"brickwork", test::kBrickwork, {}, "ComboBox2", 0, "ComboBox2", "одинарный", 0, "одинарный"},
    // "Расчет" is first in this panel's tab order; the soil list comes after
    // the panel's four buttons.
    {"foundation",
     test::kFoundation,
     {Qt::Key_Right, Qt::Key_Down},
     "BitBtn10",
     4,
     "ComboBox6",
     nullptr,
     11,
     "Пески мелкие влажные ср. плотности"},
    {"lumber", test::kLumber, {Qt::Key_Down}, "Edit14", 0, "Edit14", "25", 0, "25"},
    // The fifth choice, centred under the two columns, is below the second row.
    {"blocks",
     test::kBlocks,
     {Qt::Key_Down, Qt::Key_Down},
     "blocksWallLength",
     0,
     "blocksWallLength",
     "1000",
     0,
     "1000"},
};

class KeyboardFocusTest : public test::WindowTest {
public:
    QWidget* focused() { return QApplication::focusWidget(); }
    // The focused control's name, for checks that read as what they mean.
    QString focusedName() {
        return focused() == nullptr ? QStringLiteral("(nothing)") : focused()->objectName();
    }

    void press(Qt::Key key) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), key);
    }

    // Into the introductory text, then Tab to the choices, arrows to the
    // calculator's choice and Space on it.
    void openByKeyboard(const KeyboardOpening& row) {
        click(find("Memo1"), QPoint(20, 20));
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), name("RadioButton1"));
        for (const Qt::Key arrow : row.arrows) press(arrow);
        ASSERT_EQ(focusedName(), name(row.calculator.choice));
        press(Qt::Key_Space);
        ASSERT_TRUE(find(row.calculator.panel)->isVisible());
    }

    static QString name(const char* objectName) { return QString::fromLatin1(objectName); }

    // What the field shows: an edit's text or a list's chosen item.
    QString shownIn(const char* name) {
        QWidget* field = find(name);
        if (auto* list = qobject_cast<QComboBox*>(field)) return list->currentText();
        return find<QLineEdit>(name)->text();
    }

    void enterFirstValue(const KeyboardOpening& row) {
        for (int i = 0; i < row.tabs; ++i) press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), name(row.field));
        if (row.typed != nullptr) {
            type(focused(), row.typed);
        } else {
            for (int i = 0; i < row.downs; ++i) press(Qt::Key_Down);
        }
    }
};

class OpeningByKeyboard : public KeyboardFocusTest,
                          public ::testing::WithParamInterface<KeyboardOpening> {};

TEST_P(OpeningByKeyboard, LandsOnThePanelsFirstControlAndTypesIntoIt) {
    const KeyboardOpening& row = GetParam();
    openByKeyboard(row);
    EXPECT_EQ(focusedName(), name(row.firstControl));
    enterFirstValue(row);
    EXPECT_EQ(shownIn(row.field), QString::fromUtf8(row.shown));
}

// Opened again after its "X" (here by Space on it), the panel takes the
// keyboard again on its first control, whatever had it before.
TEST_P(OpeningByKeyboard, TheXGivesTheKeyboardToTheFirstChoiceAndBack) {
    const KeyboardOpening& row = GetParam();
    openByKeyboard(row);
    enterFirstValue(row);
    find(row.calculator.close)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(find("Memo1")->isVisible());
    EXPECT_EQ(focusedName(), name("RadioButton1"));
    for (const Qt::Key arrow : row.arrows) press(arrow);
    press(Qt::Key_Space);
    EXPECT_EQ(focusedName(), name(row.firstControl));
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, OpeningByKeyboard, ::testing::ValuesIn(kOpenings),
                         test::kRowName);

// Each overlay, opened and closed the ways a user has: the keyboard comes back
// to the field it was in.
TEST_F(KeyboardFocusTest, OverlaysGiveTheKeyboardBackWhereItWas) {
    const KeyboardOpening& lumber = kOpenings[3];
    openByKeyboard(lumber);
    QWidget* field = find("Edit15");
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), field->objectName());

    const struct {
        const char* name;
        // The button that opens it: the window's, or the only open panel's own.
        const char* open;
        void (*close)(KeyboardFocusTest&);
    } overlays[] = {
        {"about, closed by Esc", "SpeedButton1",
         [](KeyboardFocusTest& t) { t.press(Qt::Key_Escape); }},
        {"about, closed by a click on it", "SpeedButton1",
         [](KeyboardFocusTest& t) { t.click("Panel5", QPoint(415, 100)); }},
        {"the list's screen", "showEstimateListButton",
         [](KeyboardFocusTest& t) { t.click("estimateListClose"); }},
    };
    for (const auto& overlay : overlays) {
        click(overlay.open);
        overlay.close(*this);
        EXPECT_EQ(focusedName(), field->objectName()) << overlay.name;
        EXPECT_TRUE(find(lumber.calculator.panel)->isVisible()) << overlay.name;
    }
}

TEST_F(KeyboardFocusTest, TheListsScreenOpenedFromTheStartScreenGivesItBackThere) {
    click(find("Memo1"), QPoint(20, 20));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    QWidget* choice = find("RadioButton2");
    ASSERT_EQ(focusedName(), choice->objectName());
    click("estimateListWindowButton");
    ASSERT_TRUE(find("estimateListClose")->isVisible());
    click("estimateListClose");
    EXPECT_EQ(focusedName(), choice->objectName());
}

TEST_F(KeyboardFocusTest, TheRegionMapGivesTheKeyboardBackToItsButton) {
    openByKeyboard(kOpenings[2]);
    QWidget* mapButton = find("BitBtn12");
    mapButton->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(find("Image2")->isVisible());
    press(Qt::Key_Escape);
    EXPECT_EQ(focusedName(), mapButton->objectName());
}

TEST_F(KeyboardFocusTest, TheXOverTheAboutPanelLeavesTheKeyboardOnTheFirstChoice) {
    openByKeyboard(kOpenings[1]);
    click("SpeedButton1");
    click(test::kBrickwork.close);
    EXPECT_FALSE(find("Panel5")->isVisible());
    EXPECT_EQ(focusedName(), name("RadioButton1"));
}

// ---- the tool rows ------------------------------------------------------------

class ToolRowKeys : public KeyboardFocusTest,
                    public ::testing::WithParamInterface<KeyboardOpening> {
public:
    static QWidget* tool(const QWidget& screen, const char* action) {
        return test::find<QToolButton>(screen, (std::string(action) + "Button").c_str());
    }
};

// Before a calculation only the list's button works: F6 lands there, the
// arrows find no other, and Esc gives the keyboard back to the field, with
// the panel still open.
TEST_P(ToolRowKeys, F6ReachesTheOnlyButtonThatWorksAndEscGivesTheKeyboardBack) {
    const KeyboardOpening& row = GetParam();
    openByKeyboard(row);
    QWidget* panel = find(row.calculator.panel);
    QWidget* field = focused();
    ASSERT_EQ(focusedName(), name(row.firstControl));
    press(Qt::Key_F6);
    EXPECT_EQ(focused(), tool(*panel, "showEstimateList"));
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), tool(*panel, "showEstimateList"));
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), tool(*panel, "showEstimateList"));
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), field);
    EXPECT_TRUE(panel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, ToolRowKeys, ::testing::ValuesIn(kOpenings),
                         test::kRowName);

// After a calculation the row goes copy, print, PDF, add, list, round its
// ends; Tab and F6 leave it for the field it was entered from, Enter and
// Space press a button, and Enter on the list's opens the list.
TEST_F(KeyboardFocusTest, TheCalculatorsRowIsWalkedAndPressedFromTheKeyboard) {
    openByKeyboard(kOpenings[3]);
    test::lumber(*this, {"25", "150", "6", "10", ""});
    QWidget* panel = find(test::kLumber.panel);
    const auto tool = [panel](const char* action) { return ToolRowKeys::tool(*panel, action); };
    QWidget* field = find("Edit16");
    field->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_F6);
    EXPECT_EQ(focused(), tool("copyEstimate"));
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Right, "printEstimate"},   {Qt::Key_Right, "saveEstimatePdf"},
        {Qt::Key_End, "showEstimateList"},  {Qt::Key_Right, "copyEstimate"},
        {Qt::Key_Left, "showEstimateList"}, {Qt::Key_Home, "copyEstimate"},
        {Qt::Key_Down, "printEstimate"},    {Qt::Key_Up, "copyEstimate"},
    };
    for (const auto& [key, action] : steps) {
        press(key);
        EXPECT_EQ(focused(), tool(action)) << action;
    }
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_F6}) {
        press(leave);
        EXPECT_EQ(focused(), field);
        press(Qt::Key_F6);
        EXPECT_EQ(focused(), tool("copyEstimate"));
    }
    press(Qt::Key_End);
    press(Qt::Key_Left);
    ASSERT_EQ(focused(), tool("addToEstimate"));
    press(Qt::Key_Return);
    // A second press of the same calculation adds nothing more.
    press(Qt::Key_Space);
    EXPECT_EQ(focused(), tool("addToEstimate"));
    press(Qt::Key_Right);
    press(Qt::Key_Enter);
    ASSERT_TRUE(find("estimateListScreen")->isVisible());
    auto* items = find<QListView>("estimateListItems");
    EXPECT_EQ(items->model()->rowCount(), 1);
    EXPECT_EQ(focused(), items);
}

// The list's screen has its own row; a button that waits for items is passed by.
TEST_F(KeyboardFocusTest, TheListsRowIsReachedWithF6) {
    openByKeyboard(kOpenings[3]);
    test::lumber(*this, {"25", "150", "6", "10", ""});
    QWidget* panel = find(test::kLumber.panel);
    click(ToolRowKeys::tool(*panel, "addToEstimate"));
    click(ToolRowKeys::tool(*panel, "showEstimateList"));
    QWidget* screen = find("estimateListScreen");
    QWidget* items = find("estimateListItems");
    ASSERT_EQ(focused(), items);
    press(Qt::Key_F6);
    EXPECT_EQ(focused(), ToolRowKeys::tool(*screen, "copyEstimateList"));
    press(Qt::Key_End);
    EXPECT_EQ(focused(), ToolRowKeys::tool(*screen, "clearEstimateList"));
    // Nothing was removed yet: there is nothing to take back.
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), ToolRowKeys::tool(*screen, "removeEstimateItem"));
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), items);
    EXPECT_TRUE(screen->isVisible());
}

// On the start screen F6 reaches the window's one button, the list's.
TEST_F(KeyboardFocusTest, TheStartScreensButtonIsReachedWithF6) {
    click(find("Memo1"), QPoint(20, 20));
    press(Qt::Key_Tab);
    QWidget* choice = find("RadioButton1");
    ASSERT_EQ(focused(), choice);
    press(Qt::Key_F6);
    EXPECT_EQ(focusedName(), name("estimateListWindowButton"));
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), choice);
    press(Qt::Key_F6);
    press(Qt::Key_Space);
    EXPECT_TRUE(find("estimateListScreen")->isVisible());
}

}  // namespace
}  // namespace kladomer
