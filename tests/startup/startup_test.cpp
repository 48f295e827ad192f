// Start-up: the command line answered without a window, the program's icon,
// Qt's own texts in Russian and the fonts drawn.
#include "startup/startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "form/main_window.h"
#include "startup/command_line.h"
#include "startup/fonts.h"
#include "tests/support/gui_test_main.h"

namespace kladomer {
namespace {

struct CommandLineRow {
    const char* name;
    QStringList arguments;
    std::optional<QString> answer;  // nothing: the window opens
};

void PrintTo(const CommandLineRow& row, std::ostream* out) { *out << row.name; }

const QString kHelpStart = QStringLiteral("Использование: kladomer [параметры] [файл сметы]\n");
const QString kVersion = QStringLiteral("Кладомер 1.01\n");

class CommandLineTest : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTest, AnswersHelpAndVersionAndLeavesEverythingElseToTheWindow) {
    const CommandLineRow& row = GetParam();
    const std::optional<QString> answer = answerCommandLine(row.arguments);
    ASSERT_EQ(answer.has_value(), row.answer.has_value());
    if (!answer) return;
    if (*row.answer == kHelpStart) {
        EXPECT_TRUE(answer->startsWith(kHelpStart)) << answer->toStdString();
        EXPECT_TRUE(answer->contains(QStringLiteral("--version")));
    } else {
        EXPECT_EQ(answer->toStdString(), row.answer->toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTest,
    ::testing::Values(
        CommandLineRow{"NoArguments", {QStringLiteral("kladomer")}, std::nullopt},
        CommandLineRow{"LongVersion",
                       {QStringLiteral("/usr/bin/kladomer"), QStringLiteral("--version")},
                       kVersion},
        CommandLineRow{
            "ShortVersion", {QStringLiteral("kladomer"), QStringLiteral("-v")}, kVersion},
        CommandLineRow{"LongHelpWithTheProgramsFileName",
                       {QStringLiteral("/usr/bin/kladomer"), QStringLiteral("--help")},
                       kHelpStart},
        CommandLineRow{"ShortHelp", {QStringLiteral("kladomer"), QStringLiteral("-h")}, kHelpStart},
        CommandLineRow{
            "FirstRequestWins",
            {QStringLiteral("kladomer"), QStringLiteral("--version"), QStringLiteral("--help")},
            kVersion},
        CommandLineRow{"AfterQtsOwnOptions",
                       {QStringLiteral("kladomer"), QStringLiteral("-platform"),
                        QStringLiteral("offscreen"), QStringLiteral("--version")},
                       kVersion},
        CommandLineRow{
            "QtsOwnOptionsAlone",
            {QStringLiteral("kladomer"), QStringLiteral("-style"), QStringLiteral("fusion")},
            std::nullopt},
        CommandLineRow{
            "AfterDoubleDash",
            {QStringLiteral("kladomer"), QStringLiteral("--"), QStringLiteral("--version")},
            std::nullopt}),
    [](const ::testing::TestParamInfo<CommandLineRow>& info) { return info.param.name; });

TEST(CommandLineTest, NamesTheJobFileGivenAfterQtHasTakenItsOptions) {
    const auto file = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("kladomer"));
        return jobFileArgument(arguments).value_or(QStringLiteral("(none)"));
    };
    EXPECT_EQ(file({}), QStringLiteral("(none)"));
    EXPECT_EQ(file({QStringLiteral("/home/u/дом.kladomer")}),
              QStringLiteral("/home/u/дом.kladomer"));
    EXPECT_EQ(file({QStringLiteral("--unknown"), QStringLiteral("a.kladomer")}),
              QStringLiteral("a.kladomer"));
    // After "--" a name may start with a minus.
    EXPECT_EQ(file({QStringLiteral("--"), QStringLiteral("-a.kladomer")}),
              QStringLiteral("-a.kladomer"));
}

// The icon is not decoded before the first frame: the window carries it from
// the first moment the program is idle after that.
TEST(StartupTest, EveryWindowCarriesTheProgramsIconAtTheSizesWindowsAreDrawnAt) {
    prepareApplication();
    MainWindow form;
    EXPECT_TRUE(form.windowIcon().availableSizes().isEmpty());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.windowIcon().availableSizes().isEmpty(); }));
    const QIcon icon = form.windowIcon();
    EXPECT_EQ(icon.availableSizes().size(), 6);
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Drawn, not blank: the middle of the picture is opaque.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

// The texts of the menu a right click opens in a field, without their shortcuts.
QStringList contextMenuTexts(QLineEdit& field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, field.rect().center(),
                            field.mapToGlobal(field.rect().center()));
    QApplication::sendEvent(&field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return {};
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts.append(action->text().section(u'\t', 0, 0));
    }
    menu->close();
    return texts;
}

TEST(StartupTest, QtsOwnTextsAreRussianWhateverTheLocale) {
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + QStringLiteral("/qtbase_ru.qm"))) {
        GTEST_SKIP() << "Qt's Russian translations are not installed (qt6-translations-l10n)";
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prepareApplication();

    QWidget window;
    QLineEdit field(&window);
    field.setText(QStringLiteral("12"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field.setFocus();
    EXPECT_EQ(contextMenuTexts(field).join(u'|').toStdString(),
              "&Отменить действие|&Повторить действие|&Вырезать|&Копировать|В&ставить|"
              "Удалить|Выделить всё");
}

// The glyphs a text is drawn with, as (font family, glyph index) pairs.
QList<std::pair<QString, quint32>> glyphsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<QString, quint32>> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 index : run.glyphIndexes()) {
            glyphs.append({run.rawFont().familyName(), index});
        }
    }
    return glyphs;
}

QFont fieldFont(const char* family) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(16);
    return font;
}

// The bundled faces carry Latin and Cyrillic only; anything else typed comes
// from the system's fonts. They are added when text may first come in: here
// the first key typed into the start screen's memo, after the program has
// been idle (which no longer adds them), and before that key's text is drawn.
TEST(StartupTest, CharactersOutsideTheBundledFacesAreDrawnFromTheSystemsFonts) {
    const QFont font = fieldFont("Liberation Sans");
    const QString others = QStringLiteral("€→ґα");
    QFile data(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QRawFont bundled(data.readAll(), 16);
    for (const QChar character : others) {
        EXPECT_FALSE(bundled.supportsCharacter(character)) << "the bundled face has it";
    }
    prepareApplication();
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    finishStartup();
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"));
    QApplication::sendEvent(memo, &euro);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("€")));
    for (const QChar character : others) {
        const auto glyphs = glyphsOf(QString(character), font);
        ASSERT_EQ(glyphs.size(), 1);
        EXPECT_NE(glyphs.front().second, 0u)
            << "drawn as a box: " << QString(character).toStdString();
        EXPECT_NE(glyphs.front().first, QStringLiteral("Liberation Sans"));
    }
}

// With the system's fonts added, the window's texts still come from the
// bundled faces, whatever copies of the same families the system has.
TEST(StartupTest, TheBundledFacesStayTheOnesDrawn) {
    prepareApplication();
    registerPanelFonts();
    QLineEdit field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QTest::keyClick(&field, Qt::Key_A);  // the system's fonts join here
    const QString text = QStringLiteral("Независимо от того, строите Вы сами");
    for (const char* file : {":/fonts/DejaVuSans.ttf", ":/fonts/LiberationSans-Regular.ttf"}) {
        QFile data(QString::fromLatin1(file));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QRawFont bundled(data.readAll(), 16);
        const QList<quint32> wanted = bundled.glyphIndexesForString(text);
        QList<quint32> seen;
        for (const auto& glyph : glyphsOf(text, fieldFont(bundled.familyName().toLatin1()))) {
            seen.append(glyph.second);
        }
        EXPECT_EQ(seen, wanted) << file;
    }
}

}  // namespace
}  // namespace kladomer
