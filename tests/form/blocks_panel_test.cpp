// The blocks panel driven as a user drives it: type, pick, click, Enter; and
// what its record buys, read back from the job's CSV.
#include "form/blocks_panel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <utility>
#include <vector>

#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"
#include "tests/support/worked_examples.h"

namespace kladomer {
namespace {

using Openings = std::vector<std::pair<const char*, const char*>>;

// The message constants are compared with the whole text of the message label, so any change of
// wording, even in punctuation, has to be made here too.
const QString kNoLength = QStringLiteral("Введите длину стены!");
const QString kNoHeight = QStringLiteral("Введите высоту стены!");
const QString kNoOpeningWidth = QStringLiteral("Введите ширину проема!");
const QString kNoOpeningHeight = QStringLiteral("Введите высоту проема!");
const QString kNoNetArea = QStringLiteral("Проемы занимают всю стену!");
const QString kTooLarge = QStringLiteral("Слишком большое значение! Повторите ввод!");
const QString kHeading = QStringLiteral("Размеры проемов:");

// Decodes a literal as UTF-8, because the expected texts hold Cyrillic letters and signs such as ×
// and Ø that Latin-1 decoding would garble.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// The result fields, in the order they are read here.
const char* const kResults[] = {"blocksCount", "blocksVolume", "blocksGlue", "blocksMortar",
                                "blocksRebar"};

// Drives the panel through its widgets' object names, so renaming a widget breaks these helpers at
// run time and not at compile time. Each test starts with the blocks calculator already open.
class BlocksPanelTest : public test::WindowTest {
protected:
    // The base SetUp has to come first: openCalculator works on the window that it prepares.
    void SetUp() override {
        WindowTest::SetUp();
        openCalculator(test::kBlocks);
    }

    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    // Clicks and then types without clearing, so the field should be empty beforehand; replaceText
    // is for one that may still hold text.
    void typeInto(const char* name, const char* text) {
        click(field(name));
        type(field(name), text);
    }
    // Whatever the field holds is selected and deleted, then the keys.
    void replaceText(const char* name, const char* text) {
        QTest::keyClick(field(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field(name), Qt::Key_Delete);
        type(field(name), text);
    }
    void typeWall(const char* length, const char* height) {
        typeInto("blocksWallLength", length);
        typeInto("blocksWallHeight", height);
    }
    // Can be called several times in a row because the panel empties both opening fields after a
    // successful add. After a refused one the remaining text would mix with the next size typed.
    void addOpening(const char* width, const char* height) {
        typeInto("blocksOpeningWidth", width);
        typeInto("blocksOpeningHeight", height);
        click("blocksAddOpening");
    }
    // findText matches the whole item, so the text needs the × sign exactly as the list shows it.
    // A failed ASSERT leaves only this helper: the calling test runs on with the size chosen
    // before.
    void pickSize(const char* text) {
        auto* sizes = find<QComboBox>("blocksSize");
        const int index = sizes->findText(s(text));
        ASSERT_GE(index, 0) << text;
        pick(sizes, index);
    }
    void calculate() { click("blocksCalculate"); }

    // Returns the five figures in kResults order, which the expected lists in the tables must
    // follow. A figure that does not apply reads as an empty string, and QString() compares equal
    // to it.
    QStringList results() {
        QStringList shown;
        for (const char* name : kResults) shown << field(name)->text();
        return shown;
    }
    QString message() { return find<QLabel>("blocksMessage")->text(); }
    // Splits the read-only summary into lines. With no openings the heading is the single element,
    // so comparing with a list of just kHeading also rules out a stray trailing line break.
    QStringList openings() {
        return find<QPlainTextEdit>("blocksOpenings")->toPlainText().split(QLatin1Char('\n'));
    }
    // Asks the window which of its children holds the focus, which Qt answers even when the window
    // is not the active one on the desktop.
    QWidget* focused() { return form.focusWidget(); }
    // Appends "Button" to the action's name and searches inside the blocks panel alone, so a
    // button of the same name elsewhere in the window cannot be picked by mistake. The temporary
    // string lives until the search returns.
    QToolButton* tool(const char* action) {
        return test::find<QToolButton>(*find("blocksPanel"),
                                       (std::string(action) + "Button").c_str());
    }
};

// One wall as typed, in centimetres, with the figures expected for it. The block size is in
// millimetres, as the list shows it.
struct Example {
    const char* name;
    const char* length;
    const char* height;
    Openings openings;
    const char* size;
    int joint;  // 0 на клей, 1 на раствор
    // Blocks, m³ of blocks, glue kg, mortar l, rebar m; the rows line.
    std::vector<const char*> results;
    const char* rows;
};

// Without this, GoogleTest would print a failing parameter as raw bytes. It has to stay in the
// namespace of Example to be found by argument-dependent lookup.
void PrintTo(const Example& row, std::ostream* os) { *os << row.name; }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added.
class BlocksExamples : public BlocksPanelTest, public ::testing::WithParamInterface<Example> {};

TEST_P(BlocksExamples, ShowEveryFigureOfTheWall) {
    const Example& row = GetParam();
    typeWall(row.length, row.height);
    for (const auto& [width, height] : row.openings) addOpening(width, height);
    pickSize(row.size);
    pick("blocksJoint", row.joint);
    calculate();
    QStringList wanted;
    for (const char* figure : row.results) wanted << s(figure);
    EXPECT_EQ(results(), wanted);
    EXPECT_EQ(find<QLabel>("blocksRows")->text(), s(row.rows));
    EXPECT_EQ(message(), QString());
    for (const char* name : kResults) EXPECT_TRUE(field(name)->isReadOnly()) << name;
}

// The 1000×300 cm wall is 30 m² and a 600×250 mm block face 0.15 m², which makes 200 blocks with
// no joints; the joints bring that down to 197 on glue and 190 on mortar. Volume is count times
// block volume: 197 × 0.045 = 8.865 m³. The 150×140 opening takes off 2.1 m² and leaves 183
// blocks. Rebar fits two bars along each reinforced row: 3 × 10 m × 2 = 60 m, and with a length of
// 1005 cm, 3 × 10.05 × 2 = 60.3 m. Glue and mortar exclude each other, so one of the two is empty.
INSTANTIATE_TEST_SUITE_P(Walls, BlocksExamples,
                         ::testing::Values(Example{"WorkedExampleOnGlue",
                                                   "1000",
                                                   "300",
                                                   {},
                                                   "600×250×300",
                                                   0,
                                                   {"197", "8.865", "227", "", "60"},
                                                   "Рядов — 12, армируемых — 3"},
                                           Example{"WithTheWindow",
                                                   "1000",
                                                   "300",
                                                   {{"150", "140"}},
                                                   "600×250×300",
                                                   0,
                                                   {"183", "8.235", "211", "", "60"},
                                                   "Рядов — 12, армируемых — 3"},
                                           Example{"OnMortar",
                                                   "1000",
                                                   "300",
                                                   {},
                                                   "600×250×300",
                                                   1,
                                                   {"190", "8.550", "", "489", "60"},
                                                   "Рядов — 12, армируемых — 3"},
                                           Example{"TwoOpeningsOtherSize",
                                                   "1000",
                                                   "300",
                                                   {{"150", "140"}, {"90", "210"}},
                                                   "625×200×375",
                                                   1,
                                                   {"196", "9.188", "", "611", "80"},
                                                   "Рядов — 15, армируемых — 4"},
                                           Example{"RebarInCentimetres",
                                                   "1005",
                                                   "253",
                                                   {},
                                                   "600×250×300",
                                                   0,
                                                   {"167", "7.515", "192", "", "60.3"},
                                                   "Рядов — 10, армируемых — 3"}),
                         test::kRowName);

// The size chosen at the start is not the first in the list, so the current text and item 0 are
// checked separately.
TEST_F(BlocksPanelTest, OpensReadyToTypeWithTheCommonBlockOnGlue) {
    EXPECT_EQ(focused(), find("blocksWallLength"));
    EXPECT_EQ(find<QComboBox>("blocksSize")->currentText(), s("600×250×300"));
    EXPECT_EQ(find<QComboBox>("blocksSize")->count(), 48);
    EXPECT_EQ(find<QComboBox>("blocksSize")->itemText(0), s("600×200×100"));
    auto* joint = find<QComboBox>("blocksJoint");
    ASSERT_EQ(joint->count(), 2);
    EXPECT_TRUE(joint->itemText(0).contains(s("клей")));
    EXPECT_TRUE(joint->itemText(1).contains(s("раствор")));
    EXPECT_EQ(joint->currentIndex(), 0);
    EXPECT_EQ(openings(), QStringList{kHeading});
    EXPECT_EQ(results(), QStringList(5, QString()));
}

// Each check in its order: the first problem is told, its field emptied and
// focused, and nothing is shown.
struct Problem {
    const char* name;
    const char* length;
    const char* height;
    Openings openings;
    // Held as a QString so that the rows can use the message constants directly.
    QString message;
    const char* focus;    // where the keyboard is left: the field at fault, if any
    const char* emptied;  // nullptr: no field is emptied
};

void PrintTo(const Problem& row, std::ostream* os) { *os << row.name; }

class BlocksProblems : public BlocksPanelTest, public ::testing::WithParamInterface<Problem> {};

TEST_P(BlocksProblems, TheFirstIsToldAndNoFigureShown) {
    const Problem& row = GetParam();
    typeWall(row.length, row.height);
    for (const auto& [width, height] : row.openings) addOpening(width, height);
    // Read back after typing, not taken from the row, so the comparison below holds whatever the
    // field made of the keys.
    const QString lengthBefore = field("blocksWallLength")->text();
    const QString heightBefore = field("blocksWallHeight")->text();
    // The click puts the focus on the button, so finding it on a field afterwards shows that the
    // panel moved it there.
    calculate();
    EXPECT_EQ(message(), row.message);
    EXPECT_EQ(results(), QStringList(5, QString()));
    EXPECT_EQ(find<QLabel>("blocksRows")->text(), QString());
    EXPECT_EQ(focused(), find(row.focus));
    // Gives the text a wall field should hold now: nothing if it is the field at fault, otherwise
    // what it held before. With EmptyHeight, the length must still read 1000 while the height is
    // empty.
    const auto kept = [&](const char* name, const QString& before) {
        return row.emptied != nullptr && qstrcmp(row.emptied, name) == 0 ? QString() : before;
    };
    EXPECT_EQ(field("blocksWallLength")->text(), kept("blocksWallLength", lengthBefore));
    EXPECT_EQ(field("blocksWallHeight")->text(), kept("blocksWallHeight", heightBefore));
    // Still entering: the fields take a correction and "Расчет" another press.
    EXPECT_TRUE(find<QPushButton>("blocksCalculate")->isEnabled());
    EXPECT_FALSE(field("blocksWallLength")->isReadOnly());
}

// Some rows break two rules at once to pin the order. LengthBeforeHeight has both sizes bad and
// expects the length message; HeightBeforeTheOpenings has a bad height and a 1000×300 opening, and
// expects the height message. In OpeningsAsLargeAsTheWall two openings of 1000×150 add up to
// exactly 1000×300, so a net area of zero is already refused. In TooLarge each side fits a 32-bit
// integer, but their product, 4·10¹⁸ cm², does not.
INSTANTIATE_TEST_SUITE_P(
    Checks, BlocksProblems,
    ::testing::Values(
        Problem{"EmptyLength", "", "300", {}, kNoLength, "blocksWallLength", "blocksWallLength"},
        Problem{
            "LengthBeforeHeight", "abc", "", {}, kNoLength, "blocksWallLength", "blocksWallLength"},
        Problem{"ZeroLength", "0", "300", {}, kNoLength, "blocksWallLength", "blocksWallLength"},
        Problem{"NegativeLength",
                "-1000",
                "300",
                {},
                kNoLength,
                "blocksWallLength",
                "blocksWallLength"},
        Problem{"EmptyHeight", "1000", "", {}, kNoHeight, "blocksWallHeight", "blocksWallHeight"},
        Problem{"ZeroHeight", "1000", "0", {}, kNoHeight, "blocksWallHeight", "blocksWallHeight"},
        Problem{"OpeningsAsLargeAsTheWall",
                "1000",
                "300",
                {{"1000", "150"}, {"1000", "150"}},
                kNoNetArea,
                "blocksOpenings",
                nullptr},
        Problem{"HeightBeforeTheOpenings",
                "1000",
                "x",
                {{"1000", "300"}},
                kNoHeight,
                "blocksWallHeight",
                "blocksWallHeight"},
        // No field is at fault: the keyboard stays on "Расчет".
        Problem{"TooLarge", "2000000000", "2000000000", {}, kTooLarge, "blocksCalculate", nullptr}),
    test::kRowName);

// All four refusals run on one open panel, so each row also shows that the one before added
// nothing to the list.
TEST_F(BlocksPanelTest, AnOpeningIsAddedOnlyWhenBothSizesArePositive) {
    const struct {
        const char* width;
        const char* height;
        QString message;
        const char* emptied;
    } rows[] = {{"", "140", kNoOpeningWidth, "blocksOpeningWidth"},
                {"0", "140", kNoOpeningWidth, "blocksOpeningWidth"},
                {"150", "", kNoOpeningHeight, "blocksOpeningHeight"},
                {"150", "-140", kNoOpeningHeight, "blocksOpeningHeight"}};
    for (const auto& row : rows) {
        // Both fields are cleared first, since only the one at fault is known to be empty after a
        // refusal; the other may still hold the last row's text.
        replaceText("blocksOpeningWidth", row.width);
        replaceText("blocksOpeningHeight", row.height);
        click("blocksAddOpening");
        EXPECT_EQ(message(), row.message) << row.width << " " << row.height;
        EXPECT_EQ(focused(), find(row.emptied));
        EXPECT_EQ(field(row.emptied)->text(), QString());
        EXPECT_EQ(openings(), QStringList{kHeading});
    }
    // Enter in an opening field adds it, and the width takes the next one.
    retype(field("blocksOpeningWidth"), "150");
    // Left in the field, not submitted by button, so that Enter alone has to do the adding.
    retype(field("blocksOpeningHeight"), "140");
    pressEnter(field("blocksOpeningHeight"));
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(openings(), (QStringList{kHeading, s("150см X 140см")}));
    EXPECT_EQ(field("blocksOpeningWidth")->text(), QString());
    EXPECT_EQ(field("blocksOpeningHeight")->text(), QString());
    EXPECT_EQ(focused(), find("blocksOpeningWidth"));
}

// The opening is entered before the wall here, the reverse of the table tests: the result must not
// depend on that order. 183 is the count with the opening taken off.
TEST_F(BlocksPanelTest, EnterCalculatesAndTheResultStaysUntilReset) {
    addOpening("150", "140");
    typeWall("1000", "300");
    pressEnter(field("blocksWallHeight"));
    EXPECT_EQ(field("blocksCount")->text(), s("183"));
    // Showing the result: nothing typed or added changes it.
    EXPECT_FALSE(find<QPushButton>("blocksCalculate")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("blocksAddOpening")->isEnabled());
    for (const char* name :
         {"blocksWallLength", "blocksWallHeight", "blocksOpeningWidth", "blocksOpeningHeight"}) {
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    }
    // Keys go straight to the read-only field, and Enter follows to show that it does not start
    // another calculation or clear the figures.
    type(field("blocksWallLength"), "5");
    pressEnter(field("blocksWallLength"));
    EXPECT_EQ(field("blocksWallLength")->text(), s("1000"));
    EXPECT_EQ(field("blocksCount")->text(), s("183"));
    // "Сброс" empties what was typed, the openings and the figures, and keeps the lists.
    pickSize("625×300×500");
    pick("blocksJoint", 1);
    click("blocksReset");
    EXPECT_EQ(results(), QStringList(5, QString()));
    EXPECT_EQ(openings(), QStringList{kHeading});
    EXPECT_EQ(field("blocksWallLength")->text(), QString());
    EXPECT_EQ(find<QComboBox>("blocksSize")->currentText(), s("625×300×500"));
    EXPECT_EQ(find<QComboBox>("blocksJoint")->currentIndex(), 1);
    // The openings added before the reset are gone from the next result too.
    typeWall("1000", "300");
    // Goes back to the size and joint of the first calculation, so the openings are the one
    // difference left: 197 means none was counted, 183 would mean the old one survived.
    pickSize("600×250×300");
    pick("blocksJoint", 0);
    calculate();
    EXPECT_EQ(field("blocksCount")->text(), s("197"));
}

TEST_F(BlocksPanelTest, TheXGoesBackAndTheChoiceOpensTheEmptiedPanel) {
    test::blocksWall(*this);
    // Makes sure there is a result on show; otherwise the checks for an emptied panel would pass
    // without proving anything.
    ASSERT_EQ(field("blocksCount")->text(), s("197"));
    click("blocksClose");
    EXPECT_FALSE(find("blocksPanel")->isVisible());
    EXPECT_TRUE(find("blocksChoice")->isVisible());
    openCalculator(test::kBlocks);
    EXPECT_EQ(results(), QStringList(5, QString()));
    EXPECT_EQ(field("blocksWallLength")->text(), QString());
    EXPECT_TRUE(find<QPushButton>("blocksCalculate")->isEnabled());
}

// The worked example added to the job: its CSV buys the blocks by their size,
// the glue in 25 kg bags and the rebar as tonnes of Ø8.
TEST_F(BlocksPanelTest, TheJobsCsvBuysTheBlocksTheGlueAndTheRebar) {
    test::blocksWall(*this);
    // The list screen exports what the job holds, so the wall has to be added before the list is
    // opened.
    click(tool("addToEstimate"));
    click(tool("showEstimateList"));
    QTemporaryDir folder;
    // Given without an extension, while the file is opened below with ".csv": the export has to
    // append it. The folder is deleted with its contents when the test ends.
    const QString file = folder.filePath(s("стена"));
    {
        // The handler must exist before the click that brings up the file dialog, and the block
        // ends its life before the file is read.
        const test::DialogHandler answer([file](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            // fileNameEdit is the object name inside Qt's own file dialog; a native system dialog
            // has no such child.
            auto* name = files->findChild<QLineEdit*>(s("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(file);
            // accept is protected in QFileDialog, so it is called by name through the meta-object
            // system.
            QMetaObject::invokeMethod(files, "accept");
        });
        click(test::find(*find("estimateListScreen"), "saveEstimateListCsvButton"));
    }
    QFile csv(file + s(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QList<QStringList> bought;
    for (const QString& line : QString::fromUtf8(csv.readAll()).split(s("\r\n"))) {
        const QStringList cells = line.split(QLatin1Char(';'));
        // Keeps the purchase rows and takes their name, quantity and unit. The size check protects
        // the cell access on shorter lines, including the empty string that split yields after a
        // final line break.
        if (cells.size() > 4 && cells[1] == s("К закупке")) bought << cells.mid(2, 3);
    }
    // Row order counts in this comparison. 227 kg of glue is 9.08 bags of 25 kg, so 10 are bought.
    // 60 m of Ø8 bar at about 0.395 kg/m is 23.7 kg, or 0.024 t. The CSV writes a decimal comma
    // where the panel shows a point.
    EXPECT_EQ(bought,
              (QList<QStringList>{{s("Блок газобетонный 600×250×300"), s("197"), s("шт")},
                                  {s("Клей для газобетона, мешок 25 кг"), s("10"), s("мешков")},
                                  {s("Арматура Ø8"), s("0,024"), s("т")}}));
}

}  // namespace
}  // namespace kladomer
