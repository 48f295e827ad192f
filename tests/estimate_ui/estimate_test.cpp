// The estimate through the real window: each calculator's worked example
// copied as text, the buttons, context menu and shortcuts that reach it, and
// the panels' own controls left where they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "controls/label.h"
#include "estimate/job_file.h"
#include "estimate/money.h"
#include "form/blocks_panel.h"
#include "form/brickwork_panel.h"
#include "form/calculator_panel.h"
#include "form/foundation_panel.h"
#include "form/lumber_panel.h"
#include "form/mortar_panel.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/small_disk.h"
#include "tests/support/widget_driver.h"
#include "tests/support/worked_examples.h"

namespace kladomer {
namespace {

using test::blocksWall;
using test::brickworkWithOpenings;
using test::Calculator;
using test::foundationExampleA;
using test::kBlocks;
using test::kBrickwork;
using test::kFoundation;
using test::kLumber;
using test::kMortar;
using test::lumber;
using test::mortarConcrete;

QString s(const char* text) { return QString::fromUtf8(text); }

// The list screen's items, as its view shows them.
int rows(const QListView* items) { return items->model()->rowCount(); }
// Reads the model's display text, so a row need not be scrolled into view to be checked. The text
// of an item has several lines, the first being its number and title.
QString itemText(const QListView* items, int row) {
    return items->model()->index(row, 0).data().toString();
}

// The estimate text as expected, with today's date put in for {date}.
QString expected(const char* text) {
    // The program stamps the current day into each estimate, so the tables keep a placeholder and
    // it is filled in at comparison time, in the day.month.year form the estimate uses.
    return s(text).replace(s("{date}"), QDate::currentDate().toString(s("dd.MM.yyyy")));
}

// Adds to the window fixture what the tests of this file share. Both WindowTest's own members and
// these are public, because the table rows hold free functions and lambdas that drive the window
// through an EstimateTest reference.
class EstimateTest : public test::WindowTest {
public:
    QString clipboard() { return QGuiApplication::clipboard()->text(); }
    void typeInto(const char* field, const char* text) { type(find(field), text); }
    // The panel's own button of an action.
    QToolButton* button(const Calculator& calculator, const char* action) {
        // A panel's button is named after its action with "Button" added, so "copyEstimate" leads
        // to "copyEstimateButton". The search starts at the panel, since several panels carry a
        // button of the same name and a search of the whole window could return another panel's.
        return test::find<QToolButton>(*find(calculator.panel),
                                       (std::string(action) + "Button").c_str());
    }
};

// ---- the text of each calculator's estimate ---------------------------------

struct CopyRow {
    // Used as the suffix of the test's name, so it has to be unique in its table and made of
    // letters, digits or underscores.
    const char* name;
    const Calculator* calculator;
    // Fills the panel and calculates. It is a std::function so that both the shared worked
    // examples and lambdas with their own figures fit in a row.
    std::function<void(EstimateTest&)> enter;
    const char* text;
};

void PrintTo(const CopyRow& row, std::ostream* os) { *os << row.name; }

// Two tests run over the same rows, the clipboard text and the PDF, so a row added to the table is
// checked in both forms.
class EstimateCopy : public EstimateTest, public ::testing::WithParamInterface<CopyRow> {};

TEST_P(EstimateCopy, CopyButtonPutsTheWholeEstimateOnTheClipboard) {
    const CopyRow& row = GetParam();
    // Emptied first, so that a text left by an earlier row cannot pass for this one's copy.
    QGuiApplication::clipboard()->clear();
    openCalculator(*row.calculator);
    row.enter(*this);
    click(button(*row.calculator, "copyEstimate"));
    EXPECT_EQ(clipboard(), expected(row.text));
}

// Other tests take rows by position: 0 is the mortar, 1 the brickwork and 3 the lumber from its
// count. A new row belongs at the end, or those indexes have to follow. In the brick figures a lot
// is 1000 bricks, so 1066 reads as one lot and 66.
const CopyRow kCopyRows[] = {CopyRow{"MortarConcreteFromCement", &kMortar, mortarConcrete,
                                     R"(Строительный раствор
Дата: {date}

Исходные данные:
Марка раствора: Бетон М200
Марка цемента: Цемент М400
Цемент: 50 кг
Результаты:
Песок: 105 л
Гравий: 176 л
Раствор: 231 л
Состав в объемных долях (цемент:песок:гравий) - 1 : 2.5 : 4.2

Все расчеты выполнены по упрощенной схеме и носят справочный характер.
)"},
                             CopyRow{"BrickworkWithTwoOpenings", &kBrickwork, brickworkWithOpenings,
                                     R"(Кирпичная кладка
Дата: {date}

Исходные данные:
Толщина стены: 1 кирпич
Длина стены: 1000 см
Высота стены: 300 см
Проемы: 150см X 120см; +90см X 210см
Размер кирпича: одинарный
Облицовка: с облицовкой
Результаты:
Кирпич: 1066 шт
    1 клетка 66 шт
Облицовочный кирпич: 1598 шт
    1 клетка 598 шт
Раствор: 1665 л

Все расчеты выполнены по упрощенной схеме и носят справочный характер.
)"},
                             CopyRow{"FoundationExampleA", &kFoundation, foundationExampleA,
                                     R"(Фундамент
Дата: {date}

Исходные данные:
Тип грунта: Пески мелкие влажные ср. плотности
Кол-во этажей: два
Материал стены: Кирпич силикатный
Толщина стены: 64 см
Высота стены: 600 см
Стена: внутренняя
Высота подвала: 200 см
Район строительства: IV
Перекрытия: Ж/б плиты + цем. стяжка + линолеум; Ж/б плиты + цем. стяжка + линолеум; Ж/б плиты + цем. стяжка + линолеум
Длина пролета I: 600 см
Длина пролета II: 450 см
Тип кровли: Деревянные стропила + обрешетка + керамочерепица
Результаты:
Ширина фундамента: 184 см
Высота фундамента: 230 см

Все расчеты выполнены по упрощенной схеме и носят справочный характер.
)"},
                             CopyRow{"LumberFromCount", &kLumber,
                                     [](EstimateTest& t) {
                                         // The fields are thickness, width, length, count and
                                         // volume; the empty one is left to the calculator. One
                                         // board is 0.04 × 0.2 × 6 = 0.048 m³, so 7.5 of them are
                                         // 0.360 m³ and 1 / 0.048 gives 20.833 to the cubic metre.
                                         lumber(t, {"40", "200", "6", "7.5", ""});
                                     },
                                     R"(Пиломатериал
Дата: {date}

Исходные данные:
Толщина: 40 мм
Ширина: 200 мм
Длина: 6 м
Количество: 7.5 шт
Результаты:
Объем: 0.360 куб. м
Штук в 1 куб. м: 20.833 шт

Все расчеты выполнены по упрощенной схеме и носят справочный характер.
)"},
                             CopyRow{"LumberFromVolume", &kLumber,
                                     [](EstimateTest& t) {
                                         // The other direction, with the volume given: a board is
                                         // 0.016 × 0.075 × 2 = 0.0024 m³, so 0.3 m³ is 125 boards.
                                         // 1 / 0.0024 is 416.6666…, and the expected 416.666 shows
                                         // that the panel cuts the figure down instead of rounding
                                         // it.
                                         lumber(t, {"16", "75", "2", "", "0.3"});
                                     },
                                     R"(Пиломатериал
Дата: {date}

Исходные данные:
Толщина: 16 мм
Ширина: 75 мм
Длина: 2 м
Объем: 0.3 куб. м
Результаты:
Количество: 125.000 шт
Штук в 1 куб. м: 416.666 шт

Все расчеты выполнены по упрощенной схеме и носят справочный характер.
)"},
                             CopyRow{"BlocksWithTheWindow", &kBlocks,
                                     [](EstimateTest& t) {
                                         // The window of 1.5 × 1.4 m leaves 27.9 m² of the 30.
                                         // With its 3 mm joint a block covers 0.603 × 0.253 m, so
                                         // 182.9 blocks become 183, and 183 × 0.045 m³ is 8.235
                                         // m³. Rows of 25.3 cm in 300 cm give 12.
                                         blocksWall(t, {{"150", "140"}});
                                     },
                                     R"(Стена из газобетонных блоков
Дата: {date}

Исходные данные:
Длина стены: 1000 см
Высота стены: 300 см
Проемы: 150см X 140см
Размер блока: 600×250×300
Кладка: на клей (шов 3 мм)
Результаты:
Блоки: 183 шт
Объем блоков: 8.235 куб. м
Клей: 211 кг
Арматура Ø8: 60 м
    Рядов — 12, армируемых — 3

Все расчеты выполнены по упрощенной схеме и носят справочный характер.
)"}};

INSTANTIATE_TEST_SUITE_P(Panels, EstimateCopy, ::testing::ValuesIn(kCopyRows), test::kRowName);

// The text of a PDF as pdftotext reads it, laid out as on the page, every run
// of blanks and line ends made one blank, so that a line the page wrapped
// still reads as one.
QString pdfText(const QString& file, const char* tool = "pdftotext") {
    QProcess process;
    // The other tools, pdffonts and pdfinfo, are given the file alone; the closing "-" makes
    // pdftotext write to standard output, where the text is read from, instead of to a file beside
    // the PDF.
    QStringList arguments;
    // In reading order, a table's row on one line.
    if (std::string(tool) == "pdftotext") arguments << s("-layout") << s("-enc") << s("UTF-8");
    arguments << file;
    if (std::string(tool) == "pdftotext") arguments << s("-");
    process.start(QString::fromLatin1(tool), arguments);
    // A tool that is not installed or hangs fails here under its own name. The function still
    // returns what it has, so the caller's comparisons fail after it as well.
    EXPECT_TRUE(process.waitForFinished(30000)) << tool;
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Answers the save dialog with the file name.
test::DialogHandler saveAs(const QString& file, bool& asked) {
    // The file name is captured by value, but the flag by reference: the caller's variable has to
    // outlive the returned handler. The same helper answers the dialogs that open a file, since
    // they are QFileDialogs with the same name field.
    return test::DialogHandler([&asked, file](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files == nullptr) {
            // The dialog is closed on this path too. Left open, its modal loop would keep the
            // click that opened it from returning, and the test would hang instead of failing.
            ADD_FAILURE() << "not a file dialog: " << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        asked = true;
        // Written into the name field, as a user types it there.
        auto* name = files->findChild<QLineEdit*>(s("fileNameEdit"));
        if (name == nullptr) {
            ADD_FAILURE() << "no file name field";
            dialog->close();
            return;
        }
        name->setText(file);
        // QFileDialog makes accept() protected, so it is called by name through the meta-object.
        // The dialog then does its own checks of the typed name, as it does when its button is
        // pressed.
        QMetaObject::invokeMethod(files, "accept");
    });
}

TEST_P(EstimateCopy, PdfSavedThroughTheFileDialogHoldsEveryLineInTheProgramsFontOnA4) {
    const CopyRow& row = GetParam();
    openCalculator(*row.calculator);
    row.enter(*this);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The extension is added when the user leaves it out.
    const QString file = folder.filePath(s("расчет"));
    bool asked = false;
    {
        // The handler lives in its own block around the click, so that it is gone before anything
        // else opens a dialog. The same pattern is used wherever a file dialog is answered below.
        const test::DialogHandler answer = saveAs(file, asked);
        click(button(*row.calculator, "saveEstimatePdf"));
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QFileInfo::exists(file + s(".pdf")))
        << QDir(folder.path()).entryList().join(s(",")).toStdString();
    const QString text = pdfText(file + s(".pdf"));
    // The page sets each figure in a table row: its name, value and unit in
    // cells side by side, where the text has "name: value unit".
    static const QRegularExpression named(s("^([^:(]+): "));
    // "Толщина: 40 мм" is looked for as "Толщина 40 мм". The pattern stops at a bracket, so the
    // line of proportions, "(цемент:песок:гравий) - 1 : 2.5", keeps its colons. The date keeps its
    // colon too, and a heading such as "Результаты:" loses the one at its end.
    for (QString line : expected(row.text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(s("Дата: "))) line.replace(named, s("\\1 "));
        if (line.endsWith(u':')) line.chop(1);
        // Simplified like the page's text, because the lot line under a brick count is indented by
        // four blanks in the plain text.
        EXPECT_TRUE(text.contains(line.simplified()))
            << line.toStdString() << "\nin: " << text.toStdString();
    }
    // pdffonts lists the fonts the file uses and pdfinfo names the paper size, two things the
    // extracted text cannot show.
    EXPECT_TRUE(pdfText(file + s(".pdf"), "pdffonts").contains(s("LiberationSans")));
    EXPECT_TRUE(pdfText(file + s(".pdf"), "pdfinfo").contains(s("(A4)")));
}

// ---- three ways to each action ----------------------------------------------

TEST_F(EstimateTest, ShortcutCopiesTheEstimateAndCtrlCInAFieldStillCopiesTheField) {
    openCalculator(kLumber);
    lumber(*this, {"25", "150", "6", "10", ""});
    QLineEdit* thickness = find<QLineEdit>("Edit14");
    // The focus decides what Ctrl+C copies: in the field it takes the selected "25". With Shift
    // added, the same focused field must let the key through to the window's action.
    thickness->setFocus();
    QTest::keyClick(thickness, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(thickness, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), s("25"));
    QTest::keyClick(thickness, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(clipboard().startsWith(s("Пиломатериал\n"))) << clipboard().toStdString();
    EXPECT_TRUE(clipboard().contains(s("Толщина: 25 мм\n")));
}

TEST_F(EstimateTest, ContextMenuOnThePanelBackgroundOffersTheActions) {
    for (const Calculator& calculator : test::kCalculators) {
        openCalculator(calculator);
        QWidget* panel = find(calculator.panel);
        // A point near the bottom edge which has to be free of controls in each panel. If a
        // control is ever placed there, the assertion says so, instead of the event being tried on
        // a spot that is not background.
        const QPoint background(300, panel->height() - 8);
        ASSERT_EQ(panel->childAt(background), nullptr) << calculator.panel;
        QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                                panel->mapToGlobal(background));
        // The menu runs its own loop and is gone when it returns: it is read
        // and closed from inside that loop.
        QStringList names;
        bool shown = false;
        // Queued before the event is sent. sendEvent does not return while the menu is open, so
        // the timer's callback runs inside the menu's loop. Without a popup it leaves `shown`
        // false, and the assertion after the event reports it.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            shown = true;
            for (QAction* action : menu->actions()) names << action->objectName();
            menu->close();
        });
        QApplication::sendEvent(panel, &event);
        ASSERT_TRUE(shown) << calculator.panel;
        EXPECT_TRUE(names.contains(s("copyEstimate"))) << calculator.panel;
        leaveCalculator(calculator);
    }
}

// The keys the fields, lists and the window's conventions use; an action may
// take the conventional key of its own meaning (printing, saving as).
bool takenByOthers(const QAction& action) {
    // Walks Qt's whole enumeration of standard keys, from its first real entry to its last,
    // instead of a list kept by hand. The exceptions are tied to an action's name: Ctrl+S is
    // allowed for saving the list, yet would be reported on any other action.
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
        const auto standard = static_cast<QKeySequence::StandardKey>(key);
        if (standard == QKeySequence::Print && action.objectName().startsWith(s("print"))) continue;
        if (standard == QKeySequence::SaveAs && action.objectName() == s("saveEstimateListAs"))
            continue;
        if (standard == QKeySequence::Save && action.objectName() == s("saveEstimateList"))
            continue;
        if (standard == QKeySequence::Open && action.objectName() == s("openEstimateList"))
            continue;
        if (standard == QKeySequence::Undo && action.objectName() == s("undoEstimateList"))
            continue;
        // keyBindings gives each shortcut the platform has for the standard key, so a second
        // binding of the same command is caught as well as the main one.
        if (QKeySequence::keyBindings(standard).contains(action.shortcut())) return true;
    }
    return false;
}

TEST_F(EstimateTest, ShortcutsTakeNoKeyOfAFieldAndNoneTwiceOnOneScreen) {
    for (QAction* action : form.actions()) {
        // An action without a shortcut stops the test. An empty one would also spoil the
        // comparison of keys further down, where two actions without keys would look like a clash.
        ASSERT_FALSE(action->shortcut().isEmpty()) << action->objectName().toStdString();
        EXPECT_FALSE(takenByOthers(*action)) << action->objectName().toStdString() << " "
                                             << action->shortcut().toString().toStdString();
    }
    const auto expectDistinctKeys = [&](const char* screen) {
        QList<QKeySequence> keys;
        for (QAction* action : form.actions()) {
            // A disabled action does not answer its key, so two actions may share one as long as
            // they are not enabled on the same screen. This is why the check is repeated on the
            // start screen, on each panel and on the list.
            if (!action->isEnabled()) continue;
            EXPECT_FALSE(keys.contains(action->shortcut()))
                << screen << " " << action->objectName().toStdString();
            keys << action->shortcut();
        }
        EXPECT_FALSE(keys.isEmpty()) << screen;
    };
    expectDistinctKeys("start screen");
    for (const Calculator& calculator : test::kCalculators) {
        openCalculator(calculator);
        click(button(calculator, "addToEstimate"));
        expectDistinctKeys(calculator.panel);
        leaveCalculator(calculator);
    }
    click("estimateListWindowButton");
    expectDistinctKeys("list");
}

TEST_F(EstimateTest, ActionsWorkOnlyWhileACalculatorIsOnTheScreen) {
    QAction* copy = find<QAction>("copyEstimate");
    EXPECT_FALSE(copy->isEnabled());
    // The start screen's own button of the list, with its picture.
    EXPECT_TRUE(find("estimateListWindowButton")->isVisible());
    EXPECT_FALSE(find<QToolButton>("estimateListWindowButton")->icon().isNull());
    openCalculator(kMortar);
    // The example calculates as well as fills: the copy action needs both a calculator on the
    // screen and a finished calculation. Leaving the panel disables it although the record was
    // made.
    mortarConcrete(*this);
    EXPECT_TRUE(copy->isEnabled());
    leaveCalculator(kMortar);
    EXPECT_FALSE(copy->isEnabled());
}

TEST_F(EstimateTest, LotLinesAndCompositionLineAreSelectableWithTheMouse) {
    openCalculator(kMortar);
    // textInteractionFlags() is a set of flags, so one flag is tested with & and the label may
    // allow other interactions besides.
    EXPECT_TRUE(find<QLabel>("Label21")->textInteractionFlags() & Qt::TextSelectableByMouse);
    leaveCalculator(kMortar);
    openCalculator(kBrickwork);
    for (const char* name : {"Label11", "Label12"}) {
        EXPECT_TRUE(find<QLabel>(name)->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
}

TEST_F(EstimateTest, PrintShowsThePagesInThePrintPreview) {
    openCalculator(kBrickwork);
    brickworkWithOpenings(*this);
    int pages = 0;
    bool previewed = false;
    {
        const test::DialogHandler answer([&](QWidget* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            if (preview == nullptr) {
                ADD_FAILURE() << "not a print preview: " << dialog->metaObject()->className();
            } else {
                previewed = true;
                // The count is read while the preview is open, since the dialog and its widget are
                // gone once the click returns. Both branches then meet at close(), so that an
                // unexpected dialog cannot block the run.
                pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            }
            dialog->close();
        });
        click(button(kBrickwork, "printEstimate"));
    }
    EXPECT_TRUE(previewed);
    EXPECT_EQ(pages, 1);
}

// ---- the list for the whole job -------------------------------------------------

TEST_F(EstimateTest, ListGathersTwoCalculatorsAndLosesTheRemovedOne) {
    openCalculator(kMortar);
    mortarConcrete(*this);
    // The panels are added in the order mortar, lumber, brickwork, and the list numbers its items
    // in that order. The last panel is not left before the list is opened, because the end of the
    // test checks the way back to it.
    click(button(kMortar, "addToEstimate"));
    leaveCalculator(kMortar);
    openCalculator(kLumber);
    lumber(*this, {"40", "200", "6", "7.5", ""});
    click(button(kLumber, "addToEstimate"));
    leaveCalculator(kLumber);
    openCalculator(kBrickwork);
    brickworkWithOpenings(*this);
    click(button(kBrickwork, "addToEstimate"));

    click(button(kBrickwork, "showEstimateList"));
    QWidget* screen = find("estimateListScreen");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(find("Panel3")->isVisible());
    auto* items = find<QListView>("estimateListItems");
    ASSERT_EQ(rows(items), 3);
    EXPECT_TRUE(itemText(items, 0).startsWith(s("1. Строительный раствор\n")));
    // The lumber estimate is chosen with the mouse and removed.
    click(items->viewport(), items->visualRect(items->model()->index(1, 0)).center());
    click(test::find(*screen, "removeEstimateItemButton"));
    ASSERT_EQ(rows(items), 2);
    EXPECT_TRUE(itemText(items, 1).startsWith(s("2. Кирпичная кладка\n")));
    // The choice moves on to the next item, so a second Delete takes that one.
    EXPECT_EQ(items->currentIndex().row(), 1);
    // Ctrl+Z brings the removed one back where it stood, and Delete in the
    // list removes the chosen one.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    // After the undo the restored item is the chosen one again: the Delete that follows removes
    // the lumber, and the copied text below holds the mortar and the brickwork.
    ASSERT_EQ(rows(items), 3);
    EXPECT_TRUE(itemText(items, 1).startsWith(s("2. Пиломатериал\n")));
    // Delete without modifiers belongs to the list view, so the view needs the focus first. Sent
    // to a text field, the same key would edit the text.
    items->setFocus();
    QTest::keyClick(items, Qt::Key_Delete);
    ASSERT_EQ(rows(items), 2);

    click(test::find(*screen, "copyEstimateListButton"));
    // Rows 0 and 1 of the table are the two estimates left, so the expected list text is built
    // from texts that are checked on their own elsewhere.
    const QString mortar = expected(kCopyRows[0].text);
    const QString bricks = expected(kCopyRows[1].text);
    const auto body = [](const QString& text) {
        // The estimate without its name, date and note.
        QStringList lines = text.split(QLatin1Char('\n'));
        // Three lines go at the top: name, date and a blank. Three go at the end: a blank, the
        // note and the empty piece that split() makes after the final line break. Hence a start of
        // 3 and a length of size − 6.
        return lines.mid(3, lines.size() - 6).join(QLatin1Char('\n'));
    };
    // Each item with what it buys, then the job's shopping list.
    EXPECT_EQ(clipboard(),
              s("Смета\nДата: ") + QDate::currentDate().toString(s("dd.MM.yyyy")) +
                  s("\n\n1. Строительный раствор\n") + body(mortar) +
                  s("\nК закупке:\nЦемент М400, мешок 50 кг: 1 мешок\nПесок: 0,11 куб. м\n"
                    "Гравий: 0,18 куб. м") +
                  s("\n\n2. Кирпичная кладка\n") + body(bricks) +
                  s("\nК закупке:\nКирпич одинарный: 1066 шт\n"
                    "Облицовочный кирпич одинарный: 1598 шт\nРаствор кладочный: 1,67 куб. м") +
                  s("\n\nК закупке по смете:\nЦемент М400, мешок 50 кг: 1 мешок\n"
                    "Песок: 0,11 куб. м\nГравий: 0,18 куб. м\n"
                    "Кирпич одинарный: 1066 шт\nОблицовочный кирпич одинарный: 1598 шт\n"
                    "Раствор кладочный: 1,67 куб. м\nИтого: 0,00 руб.") +
                  s("\n\nВсе расчеты выполнены по упрощенной схеме и носят справочный "
                    "характер.\n"));

    // "X" goes back to the panel the list was opened from, as it was.
    click(test::find(*screen, "estimateListClose"));
    // The list hides the panel without closing it. Label11, which shows a result, being visible
    // again proves that the calculation was not reset on the way.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(find("Panel3")->isVisible());
    EXPECT_TRUE(find("Label11")->isVisible());
}

TEST_F(EstimateTest, ListOpensFromTheStartScreenInThePanelsPlaceAndIsCleared) {
    openCalculator(kLumber);
    lumber(*this, {"40", "200", "6", "7.5", ""});
    // Adds by the shortcut this time, where the test before used the button. The panel is then
    // left, so that the list is opened from the start screen and has to return there.
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    leaveCalculator(kLumber);
    click("estimateListWindowButton");
    QWidget* screen = find("estimateListScreen");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(find("Memo1")->isVisible());
    EXPECT_FALSE(find("estimateListWindowButton")->isVisible());
    // The list screen takes the place of a panel, so it is compared with the geometry of Panel4,
    // although that panel is hidden by now.
    EXPECT_EQ(screen->geometry(), find("Panel4")->geometry());
    EXPECT_EQ(rows(find<QListView>("estimateListItems")), 1);
    {
        // Enter in the box keeps the list: the safe answer is the default.
        const test::MessageBoxCatcher confirm;
        // The catcher has to exist before the key is sent, because the box is modal and is
        // answered while keyClick is still running. Given no button, it confirms the clearing: the
        // list is empty afterwards.
        QTest::keyClick(&form, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(confirm.seen().size(), 1);
        EXPECT_EQ(confirm.seen()[0].defaultButton, s("Отмена"));
    }
    EXPECT_EQ(rows(find<QListView>("estimateListItems")), 0);
    ASSERT_TRUE(find<QAction>("undoEstimateList")->isEnabled());
    // The window is active again once the box has gone, as a window manager makes it.
    form.activateWindow();
    // Qt delivers shortcuts to the active window. Without waiting for the activation, the Ctrl+Z
    // below could go nowhere, and the test would fail for a reason unrelated to the undo.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), find("estimateListItems"));
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows(find<QListView>("estimateListItems")), 1);
    {
        // The second clearing shows that an undone clearing can be repeated and is asked about
        // again. This time it is left standing, to check what an empty list looks like and that
        // its copy action is off.
        const test::MessageBoxCatcher confirm;
        QTest::keyClick(&form, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(rows(find<QListView>("estimateListItems")), 0);
    EXPECT_TRUE(find("estimateListEmpty")->isVisible());
    EXPECT_FALSE(find<QAction>("copyEstimateList")->isEnabled());
    click(test::find(*screen, "estimateListClose"));
    EXPECT_TRUE(find("Memo1")->isVisible());
    EXPECT_TRUE(find("estimateListWindowButton")->isVisible());
}

// ---- one truth per calculation ----------------------------------------------------

struct ChangeRow {
    const char* name;
    const Calculator* calculator;
    // Brings the panel to a finished result.
    std::function<void(EstimateTest&)> calculate;
    // Alters one thing of that panel afterwards, without calculating again.
    std::function<void(EstimateTest&)> change;
};

void PrintTo(const ChangeRow& row, std::ostream* os) { *os << row.name; }

class EstimateAfterAChange : public EstimateTest,
                             public ::testing::WithParamInterface<ChangeRow> {};

// The actions that hand a record to the outside or to the list. An action added with that effect
// belongs here too, or nothing checks that it waits for a calculation.
const char* const kRecordActions[] = {"copyEstimate", "printEstimate", "saveEstimatePdf",
                                      "addToEstimate"};

// Before a calculation, and once anything of the panel changes after one,
// there is nothing to copy, print, save or add: no figures the program did not
// work out for these inputs ever leave it.
TEST_P(EstimateAfterAChange, NothingLeavesThePanelUntilTheNextCalculation) {
    const ChangeRow& row = GetParam();
    openCalculator(*row.calculator);
    const auto expectWaiting = [&](const char* when) {
        for (const char* name : kRecordActions) {
            // Looks at the panel's own button, while the check after the calculation looks at the
            // window's action. Between them they show that the two are switched together. The
            // tooltip is part of the check, as it is how a user learns why the button is grey.
            QToolButton* strip = button(*row.calculator, name);
            EXPECT_FALSE(strip->isEnabled()) << when << " " << name;
            EXPECT_EQ(strip->toolTip(), s("Сначала выполните расчет")) << when << " " << name;
        }
    };
    expectWaiting("before");
    row.calculate(*this);
    for (const char* name : kRecordActions) {
        // Without this, a panel whose actions never became enabled would pass the rest of the
        // test.
        EXPECT_TRUE(find<QAction>(name)->isEnabled()) << name;
    }
    row.change(*this);
    expectWaiting("after the change");
    // The shortcuts do nothing either.
    QGuiApplication::clipboard()->setText(s("unchanged"));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard(), s("unchanged"));
    // Looked up with a plain findChild, because the list may not have been built when nothing was
    // added to it. No list counts as an empty one.
    const auto* items = form.findChild<QListView*>(s("estimateListItems"));
    EXPECT_TRUE(items == nullptr || rows(items) == 0);
}

TEST_F(EstimateTest, TheNextCalculationRecordsWhatIsShownThen) {
    openCalculator(kLumber);
    lumber(*this, {"40", "200", "6", "30", ""});
    // Changing the count after a result makes the record stale. The figure copied at the end is
    // therefore 50 × 0.048 = 2.400 m³; the 1.440 m³ of the first 30 boards must not appear.
    retype(find("Edit18"), "50");
    // "Расчет" waits for "Сброс" here; the fields are typed again.
    click("BitBtn15");
    lumber(*this, {"40", "200", "6", "50", ""});
    click(button(kLumber, "copyEstimate"));
    EXPECT_TRUE(clipboard().contains(s("Количество: 50 шт\nРезультаты:\nОбъем: 2.400 куб. м\n")))
        << clipboard().toStdString();
}

// The rows cover different kinds of change: a field retyped, a choice switched and a digit typed
// behind a result. The last matters because the result fields can be edited, and a record must not
// stand beside a figure that the user wrote.
INSTANTIATE_TEST_SUITE_P(
    Panels, EstimateAfterAChange,
    ::testing::Values(
        ChangeRow{"LumberCountRetyped", &kLumber,
                  [](EstimateTest& t) {
                      lumber(t, {"40", "200", "6", "30", ""});
                  },
                  [](EstimateTest& t) { t.retype(t.find("Edit18"), "50"); }},
        ChangeRow{"BrickworkFacingSwitchedOff", &kBrickwork, brickworkWithOpenings,
                  [](EstimateTest& t) { t.pick("ComboBox3", 0); }},
        ChangeRow{"BrickworkResultTypedInto", &kBrickwork, brickworkWithOpenings,
                  [](EstimateTest& t) {
                      t.click("LabeledEdit1");
                      QTest::keyClick(t.find("LabeledEdit1"), Qt::Key_End);
                      t.type(t.find("LabeledEdit1"), "9");
                  }},
        ChangeRow{"MortarQuantityTyped", &kMortar, mortarConcrete,
                  // Every quantity is locked after a result; a list picked anew clears them.
                  [](EstimateTest& t) { t.pick("ComboBox5", 1); }},
        ChangeRow{"FoundationSpanRetyped", &kFoundation, foundationExampleA,
                  [](EstimateTest& t) { t.retype(t.find("Edit12"), "700"); }}),
    test::kRowName);

TEST_F(EstimateTest, TheCopyIsTheRecordOfTheCalculationAndATableBesideTheText) {
    openCalculator(kLumber);
    lumber(*this, {"40", "200", "6", "7.5", ""});
    click(button(kLumber, "copyEstimate"));
    // The clipboard owns this object and replaces it at the next copy, so it is read here without
    // copying anything in between.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasHtml());
    const QString html = data->html();
    EXPECT_TRUE(html.contains(s("<table"))) << html.toStdString();
    // The results in bold, each figure in its own cells.
    EXPECT_TRUE(
        html.contains(s("<td><b>Объем</b></td><td><b>0.360</b></td><td><b>куб. м</b></td>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(s("<td>Толщина</td><td>40</td><td>мм</td>"))) << html.toStdString();
    EXPECT_EQ(data->text(), expected(kCopyRows[3].text));
}

// ---- files: asked before replacing, never faked ----------------------------------------

// Saves the lumber example's PDF through the dialog, the name typed as given.
void saveLumberPdf(EstimateTest& t, const QString& typed) {
    bool asked = false;
    const test::DialogHandler answer = saveAs(typed, asked);
    // The click returns once the file dialog and any box that follows it are done. A caller that
    // expects a box therefore puts up its catcher before calling this.
    t.click(t.button(kLumber, "saveEstimatePdf"));
    EXPECT_TRUE(asked);
}

TEST_F(EstimateTest, ReplacingIsAskedForTheNameWithItsExtension) {
    openCalculator(kLumber);
    lumber(*this, {"40", "200", "6", "7.5", ""});
    QTemporaryDir folder;
    // The old file is named a.pdf while the user types "a". The extension has to be added before
    // the check for an existing file, or the question would not be asked and the old file would be
    // lost.
    QFile old(folder.filePath(s("a.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        const test::MessageBoxCatcher keep(QMessageBox::Cancel);
        // The refused replacement must leave the old bytes alone, which the reading below
        // confirms; the accepted one after it must really write a PDF, recognised by the "%PDF" at
        // its start.
        saveLumberPdf(*this, folder.filePath(s("a")));
        ASSERT_EQ(keep.seen().size(), 1);
        EXPECT_EQ(keep.seen()[0].text, s("Файл ") +
                                           QDir::toNativeSeparators(folder.filePath(s("a.pdf"))) +
                                           s(" уже существует. Заменить его?"));
        EXPECT_EQ(keep.seen()[0].defaultButton, s("Отмена"));
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();
    {
        const test::MessageBoxCatcher replace(QMessageBox::Ok);
        saveLumberPdf(*this, folder.filePath(s("a")));
        ASSERT_EQ(replace.seen().size(), 1);
    }
    // Opened anew by its path, so that the bytes come from the file now under that name, whatever
    // was done to replace the old one.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF"));
}

TEST_F(EstimateTest, AFullDiskIsToldAndTheOldPdfStaysWhole) {
    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed before it; the folder has to exist for as long
    // as the disk does. Where the disk cannot be set up, the test is skipped and not failed.
    const test::SmallDisk disk(folder.path());
    if (!disk.ready()) GTEST_SKIP() << "a small disk needs root";
    QFile old(folder.filePath(s("a.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Filled after the old PDF has been written, so that the old file fits and the new one finds
    // no room.
    disk.fill();
    openCalculator(kLumber);
    lumber(*this, {"40", "200", "6", "7.5", ""});
    {
        const test::MessageBoxCatcher boxes;
        saveLumberPdf(*this, folder.filePath(s("a.pdf")));
        // Two boxes come in order: first the question whether to replace a.pdf, which the catcher
        // accepts, then the warning. The text printed on failure tells which box is missing and
        // how the files stand.
        ASSERT_EQ(boxes.seen().size(), 2)
            << boxes.seen().value(0).text.toStdString() << " "
            << QDir(folder.path()).entryList(QDir::Files).join(u',').toStdString() << " "
            << QFileInfo(old.fileName()).size() << " "
            << QFileInfo(folder.filePath(s("filler"))).size();
        EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.seen()[1].text, s("Не удалось записать файл ") + old.fileName());
        EXPECT_TRUE(boxes.seen()[1].informativeText.startsWith(s("Не хватило места на диске")));
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Saving over the file directly would have emptied it before the lack of space was noticed.
    // The exact list of files shows as well that no half-written temporary file is left behind.
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{s("a.pdf"), s("filler")}));
}

// ---- the job: a name, titles, a file, kept between runs --------------------------------

// Adds the lumber and the brickwork examples and opens the list.
QListView* twoItemJob(EstimateTest& t) {
    // Later tests count on the order: the lumber is item 0 and the brickwork item 1. The list is
    // opened from the brickwork panel, so closing it leads back there.
    t.openCalculator(kLumber);
    lumber(t, {"40", "200", "6", "7.5", ""});
    t.click(t.button(kLumber, "addToEstimate"));
    t.leaveCalculator(kLumber);
    t.openCalculator(kBrickwork);
    brickworkWithOpenings(t);
    t.click(t.button(kBrickwork, "addToEstimate"));
    t.click(t.button(kBrickwork, "showEstimateList"));
    // The view stays the same object while the list is closed and opened again, so callers may
    // keep this pointer through the whole test.
    return t.find<QListView>("estimateListItems");
}

TEST_F(EstimateTest, TheJobIsNamedAndItsItemsRetitledInPlace) {
    QListView* items = twoItemJob(*this);
    retype(find("estimateJobName"), "Дом на Садовой");
    retype(find("estimateJobAddress"), "ул. Садовая, 5");
    // F2 edits the chosen item's title in place.
    click(items->viewport(), items->visualRect(items->model()->index(1, 0)).center());
    items->setFocus();
    QTest::keyClick(items, Qt::Key_F2);
    // The editor exists as a child of the view only while a title is being edited, hence the check
    // for null before it is used. It opens with the title alone, without the "2. " that the list
    // puts in front.
    auto* title = items->findChild<QLineEdit*>(s("estimateItemTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), s("Кирпичная кладка"));
    retype(title, "Стена гаража");
    pressEnter(title);
    // The view takes the new title as its editor closes, which may need a turn of the event loop.
    // The check is therefore repeated for a while instead of made once.
    QTRY_VERIFY(itemText(items, 1).startsWith(s("2. Стена гаража\n")));
    EXPECT_EQ(find<QLabel>("estimateListTitle")->text(), s("Дом на Садовой"));
    click(test::find(*find("estimateListScreen"), "copyEstimateListButton"));
    EXPECT_TRUE(clipboard().startsWith(s("Дом на Садовой\nул. Садовая, 5\nДата: ")));
    EXPECT_TRUE(clipboard().contains(s("\n\n2. Стена гаража\nИсходные данные:\n")));
}

TEST_F(EstimateTest, CsvOpensInASpreadsheetWithTheRightColumns) {
    twoItemJob(*this);
    QTemporaryDir folder;
    bool asked = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("смета")), asked);
        click(test::find(*find("estimateListScreen"), "saveEstimateListCsvButton"));
    }
    EXPECT_TRUE(asked);
    QProcess python;
    // Python's csv module stands in for the spreadsheet. The delimiter is a semicolon, which
    // leaves the comma free for decimals; utf-8-sig drops a byte order mark at the start, and
    // newline='' leaves the line ends to the csv reader. The rows come back as JSON, so that
    // Cyrillic text and empty fields survive the trip.
    python.start(s("python3"), {s("-c"),
                                s("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"),
                                folder.filePath(s("смета.csv"))});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_GT(rows.size(), 1);
    EXPECT_EQ(rows[0].toArray().size(), 7);
    const auto has = [&rows](const QStringList& wanted) {
        for (const QJsonValue row : rows) {
            // A row has to match as a whole, the two empty fields at its end included, so a value
            // that slipped into a neighbouring column is not found.
            if (row.toArray().toVariantList() == QVariant(wanted).toList()) return true;
        }
        return false;
    };
    // The CSV writes decimals with a comma, 0,360, where the panel and the copied text have 0.360.
    EXPECT_TRUE(has({s("1. Пиломатериал"), s("Результаты"), s("Объем"), s("0,360"), s("куб. м"),
                     QString(), QString()}));
    EXPECT_TRUE(has({s("2. Кирпичная кладка"), s("Результаты"), s("Раствор"), s("1665"), s("л"),
                     QString(), QString()}));
    EXPECT_TRUE(has({s("2. Кирпичная кладка"), s("К закупке"), s("Раствор кладочный"), s("1,67"),
                     s("куб. м"), QString(), QString()}));
}

TEST_F(EstimateTest, AJobFileIsSavedAndOpenedAndADamagedOneChangesNothing) {
    QListView* items = twoItemJob(*this);
    QWidget* screen = find("estimateListScreen");
    QTemporaryDir folder;
    bool asked = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("дом")), asked);
        // A job that has no file yet makes Ctrl+S ask for a name. "дом" is typed without an
        // extension, and the file is then expected as дом.kladomer.
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_TRUE(asked);
    const QString saved = folder.filePath(s("дом.kladomer"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    {
        const test::MessageBoxCatcher confirm;
        click(test::find(*screen, "clearEstimateListButton"));
    }
    ASSERT_EQ(rows(items), 0);
    // Used for both files, so the good and the damaged one go through the same button and dialog.
    // On the first call the list is empty and there is no job to ask about replacing; on the
    // second it holds the two items just read.
    const auto open = [&](const QString& file) {
        bool opened = false;
        const test::DialogHandler answer = saveAs(file, opened);
        click(test::find(*screen, "openEstimateListButton"));
        EXPECT_TRUE(opened);
    };
    open(saved);
    ASSERT_EQ(rows(items), 2);
    EXPECT_TRUE(itemText(items, 1).startsWith(s("2. Кирпичная кладка\n")));

    QFile damaged(folder.filePath(s("сломанный.kladomer")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The text starts like a real job and breaks off inside the first item, as after an
    // interrupted write. A check of the format name alone would let it through.
    damaged.write("{\"format\": \"kladomer-job\", \"version\": 1, \"items\": [{");
    damaged.close();
    {
        const test::MessageBoxCatcher boxes;
        open(damaged.fileName());
        // One box, and it is the failure itself. The file is read before the user is asked about
        // replacing the job on the list, so a file that cannot be used does not lead to that
        // question, and both items stay.
        ASSERT_EQ(boxes.seen().size(), 1);
        EXPECT_EQ(boxes.seen()[0].text,
                  s("Не удалось открыть файл ") + QDir::toNativeSeparators(damaged.fileName()));
        EXPECT_EQ(boxes.seen()[0].informativeText,
                  s("Файл поврежден или не является сметой Кладомера."));
    }
    EXPECT_EQ(rows(items), 2);
}

// A foundation's strip length typed on the list adds its concrete to the item
// and to the shopping list; the item grows on the screen to show it whole.
TEST_F(EstimateTest, AStripLengthTypedGrowsItsItem) {
    openCalculator(kFoundation);
    foundationExampleA(*this);
    click(button(kFoundation, "addToEstimate"));
    click(button(kFoundation, "showEstimateList"));
    auto* items = find<QListView>("estimateListItems");
    ASSERT_EQ(rows(items), 1);
    const QModelIndex item = items->model()->index(0, 0);
    EXPECT_FALSE(itemText(items, 0).contains(s("Бетон для фундамента")));
    // Measured before the length is typed, to be compared at the end. An item whose height stayed
    // as it was would hide the purchases added below its text.
    const int before = items->visualRect(item).height();
    retype(find("estimateStripLength"), "36");
    pressEnter(find("estimateStripLength"));
    EXPECT_TRUE(itemText(items, 0).contains(s("Бетон для фундамента")));
    auto* table = find<QTableWidget>("estimatePurchases");
    // The concrete, then the strip's two rebars and its formwork boards.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(0, 0)->text(), s("Бетон для фундамента"));
    // Asks the delegate how much room the item's text needs now, with an option set up from the
    // view itself so that font and style agree. The view lays its items out again later, so the
    // height is awaited.
    QStyleOptionViewItem option;
    option.initFrom(items);
    QTRY_COMPARE(items->visualRect(item).height(),
                 items->itemDelegate()->sizeHint(option, item).height());
    EXPECT_GT(items->visualRect(item).height(), before);
}

TEST_F(EstimateTest, ThePreviewBreaksPagesWhereThePdfDoes) {
    // A job long enough for several pages, opened from its file.
    openCalculator(kFoundation);
    foundationExampleA(*this);
    click(button(kFoundation, "addToEstimate"));
    click(button(kFoundation, "showEstimateList"));
    QTemporaryDir folder;
    bool asked = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("один")), asked);
        click(test::find(*find("estimateListScreen"), "saveEstimateListAsButton"));
    }
    QFile file(folder.filePath(s("один.kladomer")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto one = jobFromJson(file.readAll());
    // jobFromJson returns either a job or a failure, and std::get throws on the wrong one, so the
    // kind is asserted first.
    ASSERT_TRUE(std::holds_alternative<Job>(one));
    Job job = std::get<Job>(one);
    // Nine copies of one real item are quicker to make than nine runs through the panel, and the
    // foundation's long record fills several pages.
    job.items = QList<Estimate>(9, job.items[0]);
    QFile many(folder.filePath(s("девять.kladomer")));
    ASSERT_TRUE(many.open(QIODevice::WriteOnly));
    many.write(jobToJson(job));
    many.close();
    {
        // The list holds the single item, so opening the long job brings up a question about
        // replacing it. The catcher accepts it, or the count of nine below would not be reached.
        const test::MessageBoxCatcher replace;
        bool opened = false;
        const test::DialogHandler answer = saveAs(many.fileName(), opened);
        click(test::find(*find("estimateListScreen"), "openEstimateListButton"));
    }
    ASSERT_EQ(rows(find<QListView>("estimateListItems")), 9);

    int previewPages = 0;
    {
        const test::DialogHandler answer([&](QWidget* dialog) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                previewPages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            }
            dialog->close();
        });
        click(test::find(*find("estimateListScreen"), "printEstimateListButton"));
    }
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("смета.pdf")), asked);
        click(test::find(*find("estimateListScreen"), "saveEstimateListPdfButton"));
    }
    const QString info = pdfText(folder.filePath(s("смета.pdf")), "pdfinfo");
    // pdfinfo pads its columns with blanks. pdfText has reduced each run to one, so the pattern
    // needs a single blank. If it does not match, toInt() gives 0 and the check for at least three
    // pages fails.
    static const QRegularExpression pagesLine(s("Pages: (\\d+)"));
    const int pdfPages = pagesLine.match(info).captured(1).toInt();
    EXPECT_GE(pdfPages, 3);
    // Equal counts would say little for a job of one page, which is why at least three are
    // required first.
    EXPECT_EQ(previewPages, pdfPages);
}

// Mortar, a brick wall and lumber gathered, priced on the list screen.
// The shopping list's row of a material; -1 where it has none.
int purchaseRow(const QTableWidget* table, const char* material) {
    // Searched by name, because the position of a material depends on which items are on the list.
    // The table's columns are material, quantity, unit, price and cost, numbered from 0.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == s(material)) return row;
    }
    return -1;
}

// The price typed into its cell as a user does: a double-click, the keys, Enter.
void typePrice(EstimateTest& t, const char* material, const char* typed) {
    auto* table = t.find<QTableWidget>("estimatePurchases");
    const int row = purchaseRow(table, material);
    // An ASSERT leaves this helper and not the test that called it, so after a failure here the
    // test goes on and its totals fail too.
    ASSERT_GE(row, 0) << material;
    const QPoint at = table->visualItemRect(table->item(row, 3)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    // An editor that has been closed can still be a child of the viewport until it is deleted, so
    // the visible one is taken.
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>()) {
        if (open->isVisible()) editor = open;
    }
    ASSERT_NE(editor, nullptr);
    t.retype(editor, typed);
    t.pressEnter(editor);
    // The table takes the price once the editor has closed.
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

// A batch of concrete, then the lumber and the brick wall of twoItemJob.
QListView* threeItemJob(EstimateTest& t) {
    t.openCalculator(kMortar);
    mortarConcrete(t);
    t.click(t.button(kMortar, "addToEstimate"));
    t.leaveCalculator(kMortar);
    QListView* items = twoItemJob(t);
    EXPECT_EQ(rows(items), 3);
    return items;
}

// The three items priced as the total below is worked out.
void priceThreeItemJob(EstimateTest& t) {
    // The prices are typed in different forms: with a comma, whole, and with a point. Each has to
    // be taken as roubles. Sand, gravel and mortar are left without a price, so the total has to
    // pass over them.
    typePrice(t, "Кирпич одинарный", "15,30");
    typePrice(t, "Облицовочный кирпич одинарный", "32");
    typePrice(t, "Цемент М400, мешок 50 кг", "480.50");
    typePrice(t, "Пиломатериал 40×200 мм, 6 м", "650");
}

TEST_F(EstimateTest, TheListScreenPricesTheJobAndTotalsIt) {
    QListView* items = threeItemJob(*this);
    auto* table = find<QTableWidget>("estimatePurchases");
    const auto rowOf = [table](const char* material) { return purchaseRow(table, material); };
    const auto price = [this](const char* material, const char* typed) {
        typePrice(*this, material, typed);
    };
    priceThreeItemJob(*this);
    // 1066 × 15,30 + 1598 × 32 + 480,50 + 8 × 650.
    EXPECT_EQ(find<QLabel>("estimateTotal")->text(), s("Итого: 73126,30 руб."));
    // 1066 × 15,30 = 16309,80. Column 4 holds the cost of a line.
    EXPECT_EQ(table->item(rowOf("Кирпич одинарный"), 4)->text(), s("16309,80"));

    // A bad price is told in red and not kept.
    price("Песок", "12р");
    EXPECT_EQ(find<QLabel>("estimatePriceMessage")->text(),
              s("Цена введена неверно! Введите цену в рублях, например 480 или 480,50."));
    EXPECT_EQ(table->item(rowOf("Песок"), 3)->text(), QString());
    EXPECT_EQ(find<QLabel>("estimateTotal")->text(), s("Итого: 73126,30 руб."));

    // 10 % more bricks for the wall: ⌈1066 × 1,1⌉ = 1173 and ⌈1598 × 1,1⌉ = 1758.
    click(items->viewport(), items->visualRect(items->model()->index(2, 0)).center());
    // Item 2 is the wall. The waste belongs to one item, so the bricks grow while the cement and
    // the 8 boards in the total below keep their amounts.
    retype(find("estimateItemWaste"), "10");
    pressEnter(find("estimateItemWaste"));
    EXPECT_EQ(table->item(rowOf("Кирпич одинарный"), 1)->text(), s("1173"));
    EXPECT_EQ(find<QLabel>("estimateTotal")->text(),
              s("Итого: ") + moneyText(1173 * 1530 + 1758 * 3200 + 48050 + 8 * 65000) + s(" руб."));
    EXPECT_TRUE(itemText(items, 2).contains(s("К закупке (с запасом 10 %):\n")));

    // The next job offers the prices given here.
    {
        const test::MessageBoxCatcher confirm;
        click(test::find(*find("estimateListScreen"), "clearEstimateListButton"));
    }
    // The list goes back to the brickwork panel from which it was opened. That panel is left and
    // opened anew, so that the second wall is entered into a fresh form.
    click(test::find(*find("estimateListScreen"), "estimateListClose"));
    leaveCalculator(kBrickwork);
    openCalculator(kBrickwork);
    brickworkWithOpenings(*this);
    click(button(kBrickwork, "addToEstimate"));
    click(button(kBrickwork, "showEstimateList"));
    ASSERT_EQ(rows(items), 1);
    // The price was not typed for this job: it was remembered for the material when the first job
    // was priced, and clearing the list did not remove it. The waste of 10 % is not carried over,
    // since the quantity in the total is 1066 again.
    EXPECT_EQ(table->item(rowOf("Кирпич одинарный"), 3)->text(), s("15,30"));
    EXPECT_EQ(find<QLabel>("estimateTotal")->text(),
              s("Итого: ") + moneyText(1066 * 1530 + 1598 * 3200) + s(" руб."));
}

// Ctrl+S writes a job that has a file back to it, without asking; Ctrl+Shift+S
// always asks. A cleared list is a new job, which Ctrl+S asks a name for
// rather than write it over the file of the job cleared.
TEST_F(EstimateTest, CtrlSWritesTheJobBackToItsFileAndSaveAsAsks) {
    twoItemJob(*this);
    QWidget* screen = find("estimateListScreen");
    QTemporaryDir folder;
    const QString house = folder.filePath(s("дом.kladomer"));
    const QString bath = folder.filePath(s("баня.kladomer"));
    const auto nameIn = [](const QString& file) {
        const auto read = readJobFromFile(file);
        // Null when the file could not be read as a job. The text returned then equals none of the
        // names expected below, so a failed reading fails the comparison and shows in its message.
        const Job* job = std::get_if<Job>(&read);
        return job != nullptr ? job->name : s("(не прочитан)");
    };
    // Whether the keys asked for a file name; the dialog is given `answer`.
    const auto asks = [&](QKeyCombination keys, const QString& answer) {
        // The window takes its keys again once a dialog has closed.
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        bool asked = false;
        // The handler is there even when no dialog is expected. If one does come, it is answered
        // instead of blocking the test, and the flag reports it.
        const test::DialogHandler handler = saveAs(answer, asked);
        QTest::keyClick(&form, keys.key(), keys.keyboardModifiers());
        return asked;
    };
    EXPECT_TRUE(asks(Qt::CTRL | Qt::Key_S, folder.filePath(s("дом"))));
    EXPECT_EQ(nameIn(house), s("Смета"));
    retype(find("estimateJobName"), "Дом на Садовой");
    // The name given as an answer must not be used here. At the end of the test a file
    // другой.kladomer is looked for and must not exist.
    EXPECT_FALSE(asks(Qt::CTRL | Qt::Key_S, folder.filePath(s("другой"))));
    EXPECT_EQ(nameIn(house), s("Дом на Садовой"));

    // Saving under a second name makes that file the job's own: the next Ctrl+S changes
    // баня.kladomer, and дом.kladomer keeps the name it was last saved with.
    EXPECT_TRUE(asks(Qt::CTRL | Qt::SHIFT | Qt::Key_S, folder.filePath(s("баня"))));
    retype(find("estimateJobName"), "Баня");
    EXPECT_FALSE(asks(Qt::CTRL | Qt::Key_S, folder.filePath(s("другой"))));
    EXPECT_EQ(nameIn(bath), s("Баня"));
    EXPECT_EQ(nameIn(house), s("Дом на Садовой"));

    {
        const test::MessageBoxCatcher confirm;
        click(test::find(*screen, "clearEstimateListButton"));
    }
    // The undo brings the items back but not the tie to the file. Ctrl+S asks again, and
    // баня.kladomer keeps its contents while the job goes to гараж.kladomer.
    click(test::find(*screen, "undoEstimateListButton"));
    EXPECT_TRUE(asks(Qt::CTRL | Qt::Key_S, folder.filePath(s("гараж"))));
    EXPECT_EQ(nameIn(bath), s("Баня"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(s("гараж.kladomer"))));

    // A job opened from a file goes back to that file.
    {
        bool opened = false;
        const test::DialogHandler answer = saveAs(house, opened);
        // Both helpers are needed at once, the handler for the file dialog and the catcher for the
        // question that follows it.
        const test::MessageBoxCatcher replace;
        click(test::find(*screen, "openEstimateListButton"));
        ASSERT_TRUE(opened);
        // Only the question whether the opened job replaces the one on the list.
        EXPECT_EQ(replace.seen().size(), 1);
    }
    EXPECT_EQ(find<QLineEdit>("estimateJobName")->text(), s("Дом на Садовой"));
    retype(find("estimateJobName"), "Дом на Садовой, 5");
    EXPECT_FALSE(asks(Qt::CTRL | Qt::Key_S, folder.filePath(s("другой"))));
    EXPECT_EQ(nameIn(house), s("Дом на Садовой, 5"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(s("другой.kladomer"))));
}

// The workbook of a priced job, read back by a spreadsheet library in an
// English locale: the quantities, prices, costs and total are the numbers the
// list screen shows, and each is a number with its decimals, not a text.
TEST_F(EstimateTest, TheExcelWorkbookHoldsTheListsNumbersInAnyLocale) {
    QListView* items = threeItemJob(*this);
    ASSERT_NE(items, nullptr);
    retype(find("estimateJobName"), "Дом на Садовой");
    retype(find("estimateJobAddress"), "ул. Садовая, 5");
    priceThreeItemJob(*this);
    QTemporaryDir folder;
    bool asked = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("дом")), asked);
        click(test::find(*find("estimateListScreen"), "saveEstimateListXlsxButton"));
    }
    ASSERT_TRUE(asked);
    QProcess python;
    // Copied from the current environment and then altered, so that the interpreter still finds
    // what it needs there. Only the child process gets the English locale; the program under test
    // keeps its own.
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert(s("LANG"), s("C.UTF-8"));
    english.insert(s("LC_ALL"), s("C.UTF-8"));
    python.setProcessEnvironment(english);
    // Debian's own interpreter, which python3-openpyxl installs into.
    python.start(s("/usr/bin/python3"),
                 {s("-c"),
                  s("import datetime, json, sys, openpyxl\n"
                    "book = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                    "def cells(sheet):\n"
                    "    return [[c.value.isoformat() if isinstance(c.value, datetime.datetime)\n"
                    "             else c.value for c in row] for row in sheet.iter_rows()]\n"
                    "def formats(sheet):\n"
                    "    return [[c.number_format for c in row] for row in sheet.iter_rows()]\n"
                    "print(json.dumps({'names': book.sheetnames,\n"
                    "    'items': cells(book['Расчеты']), 'shopping': cells(book['Закупка']),\n"
                    "    'formats': formats(book['Закупка'])}))\n"),
                  folder.filePath(s("дом.xlsx"))});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book[s("names")].toVariant().toStringList(),
              QStringList({s("Расчеты"), s("Закупка")}));
    const QJsonArray shopping = book[s("shopping")].toArray();
    const QJsonArray formats = book[s("formats")].toArray();
    // Row and column count from 0 here, while a spreadsheet numbers its rows from 1. Rows 0 to 2
    // hold the name, address and date, row 4 the headings, and the materials begin at row 5.
    const auto at = [](const QJsonArray& sheet, int row, int column) -> QJsonValue {
        return sheet[row].toArray().at(column);
    };
    EXPECT_EQ(at(shopping, 0, 0).toString(), s("Дом на Садовой"));
    EXPECT_EQ(at(shopping, 1, 1).toString(), s("ул. Садовая, 5"));
    EXPECT_EQ(at(shopping, 2, 1).toString(),
              QDate::currentDate().toString(Qt::ISODate) + s("T00:00:00"));
    EXPECT_EQ(at(shopping, 4, 0).toString(), s("Материал"));

    // The screen's figures, with a decimal comma, as numbers.
    const auto number = [](const QString& shown) {
        return QString(shown).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    // "0,11" has four characters with the comma at 1, which gives 4 − 1 − 1 = 2 decimals and the
    // format "0.00". A whole number such as 1066 has no comma and is expected with the format "0".
    const auto decimalsOf = [](const QString& shown) {
        const qsizetype comma = shown.indexOf(QLatin1Char(','));
        return comma < 0 ? 0 : static_cast<int>(shown.size() - comma - 1);
    };
    auto* table = find<QTableWidget>("estimatePurchases");
    // Five rows above the materials and the total below them. With the size settled first, the
    // loop cannot run past the end of the sheet.
    ASSERT_EQ(shopping.size(), 5 + table->rowCount() + 1);
    for (int row = 0; row < table->rowCount(); ++row) {
        const int sheetRow = 5 + row;
        const QString material = table->item(row, 0)->text();
        SCOPED_TRACE(material.toStdString());
        EXPECT_EQ(at(shopping, sheetRow, 0).toString(), material);
        const QString quantity = table->item(row, 1)->text();
        ASSERT_TRUE(at(shopping, sheetRow, 1).isDouble());
        EXPECT_EQ(at(shopping, sheetRow, 1).toDouble(), number(quantity));
        const int decimals = decimalsOf(quantity);
        EXPECT_EQ(at(formats, sheetRow, 1).toString(),
                  decimals == 0 ? s("0") : s("0.") + QString(decimals, QLatin1Char('0')));
        EXPECT_EQ(at(shopping, sheetRow, 2).toString(), table->item(row, 2)->text());
        const QString price = table->item(row, 3)->text();
        const QString cost = table->item(row, 4)->text();
        // Material without a price, such as the sand. Its price cell has to be empty and its cost
        // no number, because a 0 in either would read as something that costs nothing.
        if (price.isEmpty()) {
            EXPECT_TRUE(at(shopping, sheetRow, 3).isNull());
            EXPECT_FALSE(at(shopping, sheetRow, 4).isDouble());
            continue;
        }
        EXPECT_EQ(at(shopping, sheetRow, 3).toDouble(), number(price));
        EXPECT_EQ(at(shopping, sheetRow, 4).toDouble(), number(cost));
        EXPECT_EQ(at(formats, sheetRow, 4).toString(), s("#,##0.00"));
    }
    const int totalRow = 5 + table->rowCount();
    EXPECT_EQ(at(shopping, totalRow, 0).toString(), s("Итого"));
    // 1066 × 15,30 + 1598 × 32 + 480,50 + 8 × 650, as the list screen says.
    EXPECT_EQ(find<QLabel>("estimateTotal")->text(), s("Итого: 73126,30 руб."));
    EXPECT_EQ(at(shopping, totalRow, 4).toDouble(), 73126.30);

    // The items' figures are numbers too, under their item.
    bool mortarFound = false;
    for (const QJsonValue row : book[s("items")].toArray()) {
        const QJsonArray cells = row.toArray();
        if (cells[0].toString() == s("3. Кирпичная кладка") &&
            cells[2].toString() == s("Раствор")) {
            mortarFound = true;
            EXPECT_TRUE(cells[3].isDouble());
            EXPECT_EQ(cells[3].toDouble(), 1665);
            EXPECT_EQ(cells[4].toString(), s("л"));
        }
    }
    EXPECT_TRUE(mortarFound);
}

// The materials the job's CSV buys ("К закупке по смете"), read back as a
// spreadsheet reads them.
QStringList csvShopping(EstimateTest& t, bool withQuantities = false) {
    // Each call writes into a new folder, so no older file stands in the way and no question about
    // replacing comes up. The folder goes when the function returns, after the rows have been
    // read.
    QTemporaryDir folder;
    bool asked = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("смета")), asked);
        t.click(test::find(*t.find("estimateListScreen"), "saveEstimateListCsvButton"));
    }
    EXPECT_TRUE(asked);
    QProcess python;
    python.start(s("python3"), {s("-c"),
                                s("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"),
                                folder.filePath(s("смета.csv"))});
    EXPECT_TRUE(python.waitForFinished(30000));
    QStringList bought;
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        const QJsonArray fields = row.toArray();
        // The shopping list of the whole job is told from each item's own purchases by the second
        // column. Fields 2, 3 and 4 are material, quantity and unit; the quantity is left out
        // unless asked for, so that a test can look for a material without knowing its amount.
        if (fields.size() == 7 && fields[1].toString() == s("К закупке по смете")) {
            bought << fields[2].toString() + s(" | ") +
                          (withQuantities ? fields[3].toString() + s(" | ") : QString()) +
                          fields[4].toString();
        }
    }
    return bought;
}

// Saves the job as a file, clears the list and opens the file again, as a
// user does with the list's buttons.
void saveClearAndOpen(EstimateTest& t) {
    QWidget* screen = t.find("estimateListScreen");
    QTemporaryDir folder;
    bool asked = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("дом")), asked);
        // The button for saving under a name is used because it asks in any case, even for a job
        // that already has a file.
        t.click(test::find(*screen, "saveEstimateListAsButton"));
    }
    ASSERT_TRUE(asked);
    {
        const test::MessageBoxCatcher confirm;
        t.click(test::find(*screen, "clearEstimateListButton"));
    }
    // The list has to be empty before the file is opened. Otherwise the items seen afterwards
    // could be the old ones, and a question about replacing would come up with nothing here to
    // answer it.
    ASSERT_EQ(rows(t.find<QListView>("estimateListItems")), 0);
    bool opened = false;
    {
        const test::DialogHandler answer = saveAs(folder.filePath(s("дом.kladomer")), opened);
        t.click(test::find(*screen, "openEstimateListButton"));
    }
    ASSERT_TRUE(opened);
}

// A brick wall's mortar mixed from bags through the list: the mix calculator
// opens for the chosen wall with its litres, the mix added stands under it,
// and the job buys cement and sand instead of ready mortar, also once saved,
// cleared and opened again. Removing the wall takes its mix too, if asked;
// undo brings both back.
TEST_F(EstimateTest, AWallsMortarIsMixedFromBagsThroughTheList) {
    openCalculator(kBrickwork);
    pick("ComboBox1", 1);
    pick("ComboBox2", 0);
    pick("ComboBox3", 1);
    typeInto("Edit5", "1000");
    typeInto("Edit6", "300");
    typeInto("Edit7", "150");
    typeInto("Edit8", "120");
    click("BitBtn4");
    click("BitBtn5");
    click(button(kBrickwork, "addToEstimate"));
    click(button(kBrickwork, "showEstimateList"));
    QWidget* screen = find("estimateListScreen");
    auto* items = find<QListView>("estimateListItems");
    // The starting point: by itself the wall buys ready mortar. The checks further down are about
    // this line being replaced.
    EXPECT_TRUE(csvShopping(*this).contains(s("Раствор кладочный | куб. м")));

    // The wall's mortar as its item shows it, in whole litres.
    const QRegularExpression mortarFigure(s("\nРаствор: ([0-9]+) л\n"));
    // The litres are taken from the item's text instead of being written into the test, so the
    // test follows the brickwork calculation if its figures change.
    const QRegularExpressionMatch shown = mortarFigure.match(itemText(items, 0));
    ASSERT_TRUE(shown.hasMatch()) << itemText(items, 0).toStdString();
    auto* mixFor = form.findChild<QAction*>(s("mixForEstimateItem"));
    ASSERT_NE(mixFor, nullptr);
    ASSERT_TRUE(mixFor->isEnabled());
    click(test::find(*screen, "mixForEstimateItemButton"));
    ASSERT_TRUE(find(kMortar.panel)->isVisible());
    EXPECT_FALSE(screen->isVisible());
    auto* line = find<QLabel>("mortarMixFor");
    EXPECT_TRUE(line->isVisible());
    // Filled once both lists are chosen.
    EXPECT_EQ(find<QLineEdit>("Edit4")->text(), QString());
    pick("ComboBox4", 0);  // Раствор для кладки
    pick("ComboBox5", 0);  // Цемент М400
    const QString litres = find<QLineEdit>("Edit4")->text();
    // The mix must not fall short of the wall. The item shows whole litres cut down and the mix
    // field takes them rounded up, so the field holds either the same number or one more.
    const qint64 wallLitres = shown.captured(1).toLongLong();
    // The exact mortar, rounded up; the item shows it cut down.
    EXPECT_TRUE(litres.toLongLong() == wallLitres || litres.toLongLong() == wallLitres + 1)
        << litres.toStdString();
    // The line names the wall by its number and title on the list and repeats the litres of the
    // field, so the two must agree.
    EXPECT_EQ(line->text(), s("Раствор для: 1. Кирпичная кладка, ") + litres + s(" л"));
    click("BitBtn1");
    click(button(kMortar, "addToEstimate"));
    click(button(kMortar, "showEstimateList"));
    ASSERT_EQ(rows(items), 2);
    EXPECT_TRUE(itemText(items, 1).startsWith(s("2. Раствор для: Кирпичная кладка\n")));
    const QStringList mixed = csvShopping(*this);
    // The word for bags follows the count, so both plural forms are accepted. One bag would read
    // "мешок", which is not expected for a wall of this size.
    EXPECT_TRUE(mixed.contains(s("Цемент М400, мешок 50 кг | мешков")) ||
                mixed.contains(s("Цемент М400, мешок 50 кг | мешка")))
        << mixed.join(u'\n').toStdString();
    EXPECT_TRUE(mixed.contains(s("Песок | куб. м")));
    EXPECT_FALSE(mixed.contains(s("Раствор кладочный | куб. м")));

    // Saved, cleared and opened again: the same purchases.
    saveClearAndOpen(*this);
    ASSERT_EQ(rows(items), 2);
    // Compared with the list taken before saving. If the file lost the tie between the mix and its
    // wall, ready mortar would come back into the purchases.
    EXPECT_EQ(csvShopping(*this), mixed);

    // The wall removed with its mix, then both brought back.
    click(items->viewport(), items->visualRect(items->model()->index(0, 0)).center());
    {
        const test::MessageBoxCatcher both(QMessageBox::Yes);
        // Item 0 is the wall. Answering Yes removes both rows by one command, and one undo has to
        // bring both back, still tied together, as the unchanged shopping list shows.
        click(test::find(*screen, "removeEstimateItemButton"));
        ASSERT_EQ(both.seen().size(), 1);
        EXPECT_EQ(both.seen()[0].text, s("Удалить вместе с расчетом и раствор для него?"));
    }
    EXPECT_EQ(rows(items), 0);
    click(test::find(*screen, "undoEstimateListButton"));
    ASSERT_EQ(rows(items), 2);
    EXPECT_EQ(csvShopping(*this), mixed);
}

// A strip foundation brings its rebar and formwork boards to the list; its
// scheme is changed there, and kept in the job file.
TEST_F(EstimateTest, AFoundationsRebarAndFormworkFollowItsSchemeOnTheList) {
    openCalculator(kFoundation);
    foundationExampleA(*this);
    click(button(kFoundation, "addToEstimate"));
    click(button(kFoundation, "showEstimateList"));
    QWidget* screen = find("estimateListScreen");
    auto* scheme = form.findChild<QAction*>(s("estimateStripScheme"));
    ASSERT_NE(scheme, nullptr);
    EXPECT_TRUE(scheme->isEnabled());
    retype(find("estimateStripLength"), "36");
    pressEnter(find("estimateStripLength"));
    // Taken with the quantities, since the length and the scheme change how much is bought. For 36
    // m these are the tonnes of 151,2 m of Ø12 and 717,08 m of Ø8, each rounded up to the
    // kilogram.
    const QStringList usual = csvShopping(*this, true);
    for (const char* line : {"Арматура Ø12 | 0,135 | т", "Арматура Ø8 | 0,284 | т",
                             "Пиломатериал 25×150 мм, 6 м | 184 | шт"}) {
        EXPECT_TRUE(usual.contains(s(line))) << line << "\n" << usual.join(u'\n').toStdString();
    }
    auto* items = find<QListView>("estimateListItems");
    EXPECT_TRUE(
        itemText(items, 0).contains(s("Продольная арматура Ø12: 151,2 м, прутков по 11,7 м: 13")))
        << itemText(items, 0).toStdString();

    // Six bars of Ø14 instead of four of Ø12, as a user sets them in the dialog.
    bool shown = false;
    {
        const test::DialogHandler answer([&](QWidget* dialog) {
            // The flag tells that this dialog came, by its object name. The handler's checks run
            // inside the dialog's loop, so each early return has to close it first, or the click
            // outside would not come back.
            shown = dialog->objectName() == s("stripSchemeDialog");
            auto* bars = dialog->findChild<QSpinBox*>(s("schemeBars"));
            auto* diameter = dialog->findChild<QComboBox*>(s("schemeBarDiameter"));
            if (bars == nullptr || diameter == nullptr) {
                ADD_FAILURE() << "no scheme fields";
                dialog->close();
                return;
            }
            // The dialog opens with the scheme in use, four bars of Ø12, before anything is
            // changed.
            EXPECT_EQ(bars->value(), 4);
            EXPECT_EQ(diameter->currentText(), s("Ø12"));
            test::retype(bars, "6");
            // Chosen by its text, so the test does not depend on where Ø14 stands in the list.
            // findText() gives −1 for a missing entry, which would leave the box without a choice.
            diameter->setCurrentIndex(diameter->findText(s("Ø14")));
            // Its buttons read "ОК" and "Отмена", in Russian as the window's do.
            QPushButton* ok = nullptr;
            QStringList captions;
            for (auto* button : dialog->findChildren<QPushButton*>()) {
                captions << button->text();
                if (button->text() == s("ОК")) ok = button;
            }
            EXPECT_EQ(captions, (QStringList{s("ОК"), s("Отмена")}));
            if (ok == nullptr) {
                dialog->close();
                return;
            }
            test::click(ok);
        });
        click(test::find(*screen, "estimateStripSchemeButton"));
    }
    ASSERT_TRUE(shown);
    // 6 × (36 + 3 × 0.7) = 228.6 m of Ø14, 1.21 kg/m: 276.61 kg.
    const QStringList changed = csvShopping(*this, true);
    EXPECT_TRUE(changed.contains(s("Арматура Ø14 | 0,277 | т")))
        << changed.join(u'\n').toStdString();
    // The old line has to go and not stand beside the new one, which would buy the long bars
    // twice.
    EXPECT_FALSE(changed.contains(s("Арматура Ø12 | 0,135 | т")));

    // Saved, cleared and opened again, with its scheme.
    saveClearAndOpen(*this);
    EXPECT_EQ(csvShopping(*this, true), changed);
}

// What each calculator's record buys, each way it can be bought, taken from
// the real panel: fill it, calculate, add it to the job, choose the way on
// the list screen, and read the shopping list.
struct BuyingRow {
    const char* name;
    const Calculator* calculator;
    std::function<void(EstimateTest&)> fill;
    int way;                         // the entry of estimateBuyAs, or -1 where there is no choice
    std::vector<const char*> lines;  // "material | quantity | unit", in order
};

void PrintTo(const BuyingRow& row, std::ostream* out) { *out << row.name; }

class EstimateBuying : public EstimateTest, public ::testing::WithParamInterface<BuyingRow> {};

TEST_P(EstimateBuying, EachNeedIsBoughtOnceTheWayTheItemSays) {
    const BuyingRow& row = GetParam();
    openCalculator(*row.calculator);
    // The fill function ends with the calculation; without a finished result the add button stays
    // disabled and the list would have no row.
    row.fill(*this);
    click(button(*row.calculator, "addToEstimate"));
    click(button(*row.calculator, "showEstimateList"));
    auto* items = find<QListView>("estimateListItems");
    ASSERT_EQ(rows(items), 1);
    click(items->viewport(), items->visualRect(items->model()->index(0, 0)).center());
    auto* buyAs = find<QComboBox>("estimateBuyAs");
    EXPECT_EQ(buyAs->isVisible(), row.way >= 0);
    // The two controls exclude each other: the strip's length shows where there is no choice of a
    // way to buy. The brick and block walls are such items too, not just the foundation.
    EXPECT_EQ(find("estimateStripLength")->isVisible(), row.way < 0);
    if (row.way >= 0) {
        ASSERT_EQ(buyAs->count(), 2);
        // The first entry is the way used until the user picks another. The rows for way 0 and way
        // 1 of one calculator start from the same state.
        EXPECT_EQ(buyAs->currentIndex(), 0);
        pick(buyAs, row.way);
    }
    if (row.calculator == &kFoundation) {
        retype(find("estimateStripLength"), "12");
        pressEnter(find("estimateStripLength"));
    }
    auto* table = find<QTableWidget>("estimatePurchases");
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r) {
        shown << table->item(r, 0)->text() + s(" | ") + table->item(r, 1)->text() + s(" | ") +
                     table->item(r, 2)->text();
    }
    QStringList wanted;
    for (const char* line : row.lines) wanted << s(line);
    // The whole table is compared in order, so an extra line fails as surely as a missing one. A
    // mixture bought ready must not list its cement and sand as well.
    EXPECT_EQ(shown, wanted);
}

// The quantities are what is bought and not what the panel shows: 231 l of concrete become 0,24
// m³, 30 boards of 0.0225 m³ are 0,675 m³, and the 60 m of rebar in the block wall weigh 23.7 kg,
// so 0,024 t. The strip's 55.2 m² of formwork take 62 boards of 0.9 m².
const std::vector<BuyingRow> kBuyingRows = {
    {"MixAsItsParts",
     &kMortar,
     mortarConcrete,
     0,
     {"Цемент М400, мешок 50 кг | 1 | мешок", "Песок | 0,11 | куб. м", "Гравий | 0,18 | куб. м"}},
    {"MixReady", &kMortar, mortarConcrete, 1, {"Бетон М200 | 0,24 | куб. м"}},
    {"LumberByThePiece",
     &kLumber,
     [](EstimateTest& t) {
         lumber(t, {"25", "150", "6", "30", ""});
     },
     0,
     {"Пиломатериал 25×150 мм, 6 м | 30 | шт"}},
    {"LumberByVolume",
     &kLumber,
     [](EstimateTest& t) {
         lumber(t, {"25", "150", "6", "30", ""});
     },
     1,
     {"Пиломатериал 25×150 мм, 6 м | 0,675 | куб. м"}},
    // 20 boards of 50 × 200 mm × 6 m are 1.2 m³ exactly, though the panel shows 1.199.
    {"LumberFromItsExactVolume",
     &kLumber,
     [](EstimateTest& t) {
         lumber(t, {"50", "200", "6", "20", ""});
     },
     1,
     {"Пиломатериал 50×200 мм, 6 м | 1,200 | куб. м"}},
    {"BrickWall",
     &kBrickwork,
     brickworkWithOpenings,
     -1,
     {"Кирпич одинарный | 1066 | шт", "Облицовочный кирпич одинарный | 1598 | шт",
      "Раствор кладочный | 1,67 | куб. м"}},
    // 12 m of 184 × 230 cm: 4 × 12.6 m of Ø12 (44.76 kg), 31 stirrups of
    // 7.88 m of Ø8 (96.49 kg), 55.2 m² of formwork.
    {"StripFoundation",
     &kFoundation,
     foundationExampleA,
     -1,
     {"Бетон для фундамента | 50,79 | куб. м", "Арматура Ø12 | 0,045 | т",
      "Арматура Ø8 | 0,097 | т", "Пиломатериал 25×150 мм, 6 м | 62 | шт"}},
    {"BlockWallOnGlue",
     &kBlocks,
     [](EstimateTest& t) { blocksWall(t); },
     -1,
     {"Блок газобетонный 600×250×300 | 197 | шт", "Клей для газобетона, мешок 25 кг | 10 | мешков",
      "Арматура Ø8 | 0,024 | т"}},
    // On mortar the wall's mortar is bought as a brick wall's is.
    {"BlockWallOnMortar",
     &kBlocks,
     [](EstimateTest& t) {
         t.typeInto("blocksWallLength", "1000");
         t.typeInto("blocksWallHeight", "300");
         t.pick("blocksJoint", 1);
         t.click("blocksCalculate");
     },
     -1,
     {"Блок газобетонный 600×250×300 | 190 | шт", "Раствор кладочный | 0,49 | куб. м",
      "Арматура Ø8 | 0,024 | т"}},
};

INSTANTIATE_TEST_SUITE_P(Ways, EstimateBuying, ::testing::ValuesIn(kBuyingRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Typing a waste changes the waste and nothing else: the field keeps the
// keyboard while the list follows each digit.
TEST_F(EstimateTest, TypingTheWasteChangesOnlyTheWaste) {
    openCalculator(kMortar);
    mortarConcrete(*this);
    click(button(kMortar, "addToEstimate"));
    click(button(kMortar, "showEstimateList"));
    auto* items = find<QListView>("estimateListItems");
    click(items->viewport(), items->visualRect(items->model()->index(0, 0)).center());
    auto* waste = find<QSpinBox>("estimateItemWaste");
    auto* bag = find<QComboBox>("estimateBagSize");
    // The size of the bag is a neighbouring control of the same item. It is compared with its own
    // earlier value, so the test does not depend on which size is usual.
    const QString bagBefore = bag->currentText();
    click(waste);
    QTest::keyClick(waste, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(waste, QStringLiteral("12"));
    QWidget* focus = QApplication::focusWidget();
    // A spin box edits through a line edit inside it, so the keyboard focus may be on either of
    // the two.
    EXPECT_TRUE(focus == waste || waste->isAncestorOf(focus));
    EXPECT_EQ(waste->value(), 12);
    EXPECT_EQ(bag->currentText(), bagBefore);
    // The list has followed without Enter and without the field being left. Rebuilding the
    // controls after the first digit would have thrown the focus out and lost the "2".
    EXPECT_TRUE(itemText(items, 0).contains(s("К закупке (с запасом 12 %):\n")));
}

// A length counts as soon as it is typed, without Enter; a waste out of range
// is told in red and changes nothing.
TEST_F(EstimateTest, WhatIsTypedOnTheListCountsAtOnceAndAWasteOutOfRangeIsTold) {
    openCalculator(kFoundation);
    foundationExampleA(*this);
    click(button(kFoundation, "addToEstimate"));
    click(button(kFoundation, "showEstimateList"));
    auto* items = find<QListView>("estimateListItems");
    click(items->viewport(), items->visualRect(items->model()->index(0, 0)).center());
    auto* length = find<QLineEdit>("estimateStripLength");
    click(length);
    QTest::keyClicks(length, QStringLiteral("12"));
    auto* table = find<QTableWidget>("estimatePurchases");
    // The concrete, then the strip's two rebars and its formwork boards.
    ASSERT_EQ(table->rowCount(), 4);
    // 1.84 × 2.3 × 12 = 50.784 m³ of concrete, rounded up to the hundredth.
    EXPECT_EQ(table->item(0, 1)->text(), s("50,79"));
    // Half a number is not told while it is being typed, only once left.
    QTest::keyClicks(length, QStringLiteral(","));
    auto* message = find<QLabel>("estimatePriceMessage");
    EXPECT_EQ(message->text(), QString());
    // While "12," stands in the field, the last complete length stays in force, so the concrete
    // does not vanish between two keys.
    EXPECT_EQ(table->item(0, 1)->text(), s("50,79"));

    auto* waste = find<QSpinBox>("estimateItemWaste");
    // The click moves the focus out of the length field, and it is then that the unfinished number
    // is reported.
    click(waste);
    EXPECT_EQ(message->text(),
              s("Длина ленты введена неверно! Введите длину в метрах, например 12,5."));
    QTest::keyClick(waste, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(waste, QStringLiteral("5"));
    EXPECT_EQ(message->text(), QString());
    // 50.784 × 1.05 = 53.3232 m³, so 53,33. The strip still counts as 12 m, although its field
    // holds "12,".
    EXPECT_EQ(table->item(0, 1)->text(), s("53,33"));
    QTest::keyClick(waste, Qt::Key_A, Qt::ControlModifier);
    // The digits arrive one at a time: 1 and 15 are valid and take effect, and 150 is refused. The
    // list therefore keeps the result for 15.
    QTest::keyClicks(waste, QStringLiteral("150"));
    EXPECT_EQ(message->text(), s("Запас введен неверно! Введите запас от 0 до 100 %."));
    // 15 % was the last waste in range: ⌈50,7840 × 1,15⌉ to 0,01.
    EXPECT_EQ(table->item(0, 1)->text(), s("58,41"));
}

TEST_F(EstimateTest, TheJobSurvivesClosingAndReopeningTheProgram) {
    twoItemJob(*this);
    retype(find("estimateJobName"), "Дача");
    // The job is kept off the window's thread, at once.
    const auto kept = [] {
        // Opened anew at each try, because the file is written by another thread and may be
        // missing or old at first. A missing file reads as an empty text, and the wait goes on.
        QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                       .filePath(s("job.kladomer")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QTRY_VERIFY(kept().contains(s("Дача")));
    // The next run: a new window restores the job once its first frame is up.
    MainWindow next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    // The action belongs to what the window builds after its first frame, so it is awaited before
    // it is triggered. The list view is looked up after that, since the trigger brings up its
    // screen.
    QTRY_VERIFY(next.findChild<QAction*>(s("showEstimateList")) != nullptr);
    next.findChild<QAction*>(s("showEstimateList"))->trigger();
    auto* items = test::find<QListView>(next, "estimateListItems");
    QTRY_COMPARE(rows(items), 2);
    EXPECT_EQ(test::find<QLineEdit>(next, "estimateJobName")->text(), s("Дача"));
}

TEST_F(EstimateTest, ADamagedKeptJobIsSetAsideAndTheUserToldOnce) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder may not exist yet when no job has been kept, and QFile does not create folders.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile kept(QDir(folder).filePath(s("job.kladomer")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("not a job");
    kept.close();
    // Stands before the new window, because the box comes by itself while the window starts, with
    // no click to wait for.
    const test::MessageBoxCatcher boxes;
    MainWindow next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    QTRY_COMPARE(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].text,
              s("Сохраненную смету не удалось прочитать. Начата новая смета."));
    const QStringList aside = QDir(folder).entryList({s("job.kladomer.damaged-*")}, QDir::Files);
    // The unreadable file is renamed and not deleted. Its bytes have to be unchanged, and the
    // message has to give its new name, so that the user can find it or pass it on.
    ASSERT_EQ(aside.size(), 1);
    QFile moved(QDir(folder).filePath(aside[0]));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("not a job"));
    EXPECT_TRUE(boxes.seen()[0].informativeText.contains(aside[0]));
}

// ---- the fault boxes tell what to check -------------------------------------------

struct FaultRow {
    const char* name;
    // The five lumber fields in their order: thickness, width, length, count and volume.
    std::vector<const char*> lumber;
    const char* text;
    const char* hint;
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

class FaultHints : public EstimateTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(FaultHints, FaultBoxKeepsItsTextAndAddsWhatToCheck) {
    const FaultRow& row = GetParam();
    openCalculator(kLumber);
    // Put up after the panel has opened and before the example runs, so the one box it sees is
    // that of the calculation.
    const test::MessageBoxCatcher faults;
    lumber(*this, row.lumber);
    ASSERT_EQ(faults.seen().size(), 1);
    EXPECT_EQ(faults.seen()[0].text, s(row.text));
    EXPECT_EQ(faults.seen()[0].informativeText, s(row.hint));
}

// With no thickness a board has no volume, so boards to the cubic metre means 1 / 0. With the
// volume zero as well, the count is 0 / 0, which has no value and a message of its own. The long
// number is four adjacent literals that the language joins into one field's text.
INSTANTIATE_TEST_SUITE_P(
    Lumber, FaultHints,
    ::testing::Values(
        FaultRow{"ZeroThickness",
                 {"0", "100", "6", "10", ""},
                 "Floating point division by zero.",
                 "Расчет дошел до деления на ноль. Проверьте, не равен ли нулю какой-либо "
                 "размер, а для фундамента — сочетание грунта и высоты подвала."},
        FaultRow{"ZeroSizeAndZeroVolume",
                 {"0", "100", "6", "", "0"},
                 "Invalid floating point operation.",
                 "Результат не определен. Проверьте, не равны ли нулю одновременно размеры и "
                 "количество."},
        FaultRow{"HugeThickness",
                 {"1000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000000",
                  "100", "6", "10", ""},
                 "Floating point overflow.",
                 "Число вышло за пределы расчета. Проверьте, не введено ли слишком большое "
                 "значение."}),
    test::kRowName);

// ---- tooltips say each field's unit and what "клетка" is --------------------------

struct FieldUnit {
    const Calculator* calculator;
    const char* field;
    const char* unit;
};

// One row for each input and result field of a panel. A field added to a panel needs a row here,
// or the comparison of the two sets below fails for that panel.
constexpr FieldUnit kFieldUnits[] = {
    {&kMortar, "Edit1", "кг"},
    {&kMortar, "Edit2", "л"},
    {&kMortar, "Edit3", "л"},
    {&kMortar, "Edit4", "л"},
    {&kBrickwork, "Edit5", "см"},
    {&kBrickwork, "Edit6", "см"},
    {&kBrickwork, "Edit7", "см"},
    {&kBrickwork, "Edit8", "см"},
    {&kBrickwork, "LabeledEdit1", "шт"},
    {&kBrickwork, "LabeledEdit2", "л"},
    {&kBrickwork, "LabeledEdit3", "шт"},
    {&kFoundation, "Edit9", "см"},
    {&kFoundation, "Edit10", "см"},
    {&kFoundation, "Edit11", "см"},
    {&kFoundation, "Edit12", "см"},
    {&kFoundation, "Edit13", "см"},
    {&kFoundation, "LabeledEdit4", "см"},
    {&kFoundation, "LabeledEdit5", "см"},
    {&kLumber, "Edit14", "мм"},
    {&kLumber, "Edit15", "мм"},
    {&kLumber, "Edit16", "м"},
    {&kLumber, "Edit17", "шт"},
    {&kLumber, "Edit18", "шт"},
    {&kLumber, "Edit19", "куб. м"},
    {&kBlocks, "blocksWallLength", "см"},
    {&kBlocks, "blocksWallHeight", "см"},
    {&kBlocks, "blocksOpeningWidth", "см"},
    {&kBlocks, "blocksOpeningHeight", "см"},
    {&kBlocks, "blocksCount", "шт"},
    {&kBlocks, "blocksVolume", "м³"},
    {&kBlocks, "blocksGlue", "кг"},
    {&kBlocks, "blocksMortar", "л"},
    {&kBlocks, "blocksRebar", "м"},
};

TEST_F(EstimateTest, EveryFieldsTooltipGivesItsUnit) {
    for (const Calculator& calculator : test::kCalculators) {
        openCalculator(calculator);
        QSet<QString> inTable;
        for (const FieldUnit& row : kFieldUnits) {
            if (row.calculator->panel != calculator.panel) continue;
            inTable << QString::fromLatin1(row.field);
            const QString tip = find(row.field)->toolTip();
            // The unit is looked for with the comma or colon behind it. A single letter such as
            // "л" would otherwise be found inside a word like "длина" and prove nothing.
            EXPECT_TRUE(tip.contains(s(row.unit) + u',') || tip.contains(s(row.unit) + u':'))
                << row.field << " " << tip.toStdString();
        }
        // No field of the panel is left without its row.
        QSet<QString> fields;
        // Direct children only, since spin boxes and editable lists have a line edit of their own
        // inside, which is not a field of the panel.
        for (QLineEdit* field :
             find(calculator.panel)->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            fields << field->objectName();
        }
        // Equality works both ways: it finds a field without a row and a row that belongs to no
        // field.
        EXPECT_EQ(fields, inTable) << calculator.panel;
        leaveCalculator(calculator);
    }
}

TEST_F(EstimateTest, LotLinesAndBrickSizeTooltipsExplainKletka) {
    openCalculator(kBrickwork);
    for (const char* name : {"Label11", "Label12", "ComboBox2"}) {
        // The lot's size depends on the brick, so each tooltip has to give both numbers, 1000 and
        // 648, and not just the one for the size chosen now.
        const QString tip = find(name)->toolTip();
        EXPECT_TRUE(tip.contains(s("клетк"), Qt::CaseInsensitive)) << name;
        EXPECT_TRUE(tip.contains(s("1000 шт"))) << name;
        EXPECT_TRUE(tip.contains(s("648 шт"))) << name;
    }
}

// ---- the panels' own controls stay where they were ----------------------------

class NoHost : public PanelHost {
public:
    void hideStartScreen() override {}
    void returnToStartScreen() override {}
    void showRegionMap(CalculatorPanel&) override {}
};

// A panel as it is built on its own, without anything the window adds.
std::unique_ptr<QWidget> barePanel(const Calculator& calculator, PanelHost& host) {
    // Made a std::string so that the comparisons below are of text and not of pointers. A name
    // that matches none of the four gives the lumber panel, so a new calculator needs a branch of
    // its own.
    const std::string name = calculator.name;
    if (name == "mortar") return std::unique_ptr<QWidget>(createPanel<MortarPanel>(host, nullptr));
    if (name == "brickwork") {
        return std::unique_ptr<QWidget>(createPanel<BrickworkPanel>(host, nullptr));
    }
    if (name == "foundation") {
        return std::unique_ptr<QWidget>(createPanel<FoundationPanel>(host, nullptr));
    }
    if (name == "blocks") return std::unique_ptr<QWidget>(createPanel<BlocksPanel>(host, nullptr));
    return std::unique_ptr<QWidget>(createPanel<LumberPanel>(host, nullptr));
}

TEST_F(EstimateTest, NoControlOfAPanelMovedAndTheNewButtonsCoverNothing) {
    // Declared outside the loop, so that it outlives each bare panel that was given a reference to
    // it.
    NoHost host;
    for (const Calculator& calculator : test::kCalculators) {
        openCalculator(calculator);
        QWidget* panel = find(calculator.panel);
        const std::unique_ptr<QWidget> bare = barePanel(calculator, host);
        // The bare panel gets the same size and is shown before measuring, because a layout
        // settles when a widget is shown. Otherwise the two could differ for reasons that have
        // nothing to do with the added buttons.
        bare->resize(panel->size());
        bare->show();
        QList<QWidget*> own;
        for (QWidget* control : bare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Controls are paired by object name, so one without a name has no counterpart to be
            // compared with.
            if (control->objectName().isEmpty()) continue;
            auto* shown =
                panel->findChild<QWidget*>(control->objectName(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(shown, nullptr) << control->objectName().toStdString();
            const std::string what =
                calculator.panel + std::string(" ") + control->objectName().toStdString();
            // A label that sizes itself to its text is sized when shown: its place is what stays.
            auto* label = qobject_cast<Label*>(control);
            if (label != nullptr && label->autoSize()) {
                EXPECT_EQ(shown->pos(), control->pos()) << what;
            } else {
                EXPECT_EQ(shown->geometry(), control->geometry()) << what;
            }
            own << shown;
        }
        // Guards the comparison above, which would pass on a panel that has no named controls.
        ASSERT_FALSE(own.isEmpty());
        // The added buttons are known by a name that ends in "Button", the ending also used by the
        // fixture's button(). A button named otherwise would escape the checks below.
        const QList<QToolButton*> added = panel->findChildren<QToolButton*>(
            QRegularExpression(s("Button$")), Qt::FindDirectChildrenOnly);
        EXPECT_FALSE(added.isEmpty()) << calculator.panel;
        for (QToolButton* button : added) {
            const std::string what =
                calculator.panel + std::string(" ") + button->objectName().toStdString();
            EXPECT_TRUE(panel->rect().contains(button->geometry())) << what;
            // A button that took the focus would pull the keyboard out of the field being filled
            // and add stops to the Tab order of the panel.
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << what;
            EXPECT_FALSE(button->toolTip().isEmpty()) << what;
            EXPECT_FALSE(button->icon().isNull()) << what;
            for (QWidget* control : panel->findChildren<QWidget*>()) {
                // Just the panel's direct children are compared, because geometry() is relative to
                // the parent and a nested widget's rectangle would be in other coordinates.
                if (control == button || control->parentWidget() != panel) continue;
                // Helpers that are never shown (the lists' hidden name labels) cover nothing.
                if (control->isHidden() && control->objectName().isEmpty()) continue;
                // For a widget that is no tool button the cast gives null, which the list does not
                // contain. Two added buttons are held to the same rule as a button and a control;
                // they differ in the message.
                if (added.contains(qobject_cast<QToolButton*>(control))) {
                    EXPECT_FALSE(control->geometry().intersects(button->geometry())) << what;
                    continue;
                }
                EXPECT_FALSE(control->geometry().intersects(button->geometry()))
                    << what << " covers " << control->objectName().toStdString();
            }
        }
        leaveCalculator(calculator);
    }
}

}  // namespace
}  // namespace kladomer
