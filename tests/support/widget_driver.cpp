/*
 * Turns user actions into QTest mouse and key events sent straight to a widget, so that the
 * window's own handlers do the work. The calculator helpers find their widgets by object name,
 * where a missing one throws, and pass them to the same click functions. For a WindowTest, SetUp
 * shows the window and waits until it is exposed and active before the test body runs.
 */
#include "tests/support/widget_driver.h"

#include <QAbstractItemView>
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <stdexcept>
#include <string>

#include "tests/support/private_folders.h"

namespace kladomer::test {

void failMissingWidget(const char* name, const char* className) {
    throw std::runtime_error(std::string("no ") + className + " named " + name);
}

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

void pick(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex item = view->model()->index(index, 0);
    // The scroll comes first: visualRect is in viewport coordinates, and a row out of sight has
    // its rectangle outside the viewport, where the click would miss.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // A click that missed leaves the pop-up open; close it so the next action reaches the window.
    if (view->isVisible()) list->hidePopup();
    EXPECT_EQ(list->currentIndex(), index) << "pick in " << list->objectName().toStdString();
}

void type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // For б (U+0431) the key is 0x0411, the code of Б, and the text stays б.
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
        }
    }
}

void type(QWidget* target, const char* utf8) { type(target, QString::fromUtf8(utf8)); }

void retype(QWidget* target, const QString& text) {
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    type(target, text);
}

void retype(QWidget* target, const char* utf8) { retype(target, QString::fromUtf8(utf8)); }

void pressEnter(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }

void PrintTo(const Calculator& calculator, std::ostream* os) { *os << calculator.name; }

void openCalculator(const QWidget& window, const Calculator& calculator) {
    auto* choice = find(window, calculator.choice);
    click(choice, QPoint(10, choice->height() / 2));
}

void leaveCalculator(const QWidget& window, const Calculator& calculator) {
    click(find(window, calculator.close));
}

// noKeptJob_ is declared before form, so this runs before the MainWindow constructor; swapping the
// two would empty the folder too late.
WindowTest::NoKeptJob::NoKeptJob() {
    // Only ever the test process's own folder (support/private_folders.h).
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (isPrivateTestFolder(data)) QDir(data).removeRecursively();
}

void WindowTest::SetUp() {
    form.show();
    // A failed ASSERT ends SetUp, and the test body is then skipped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace kladomer::test

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
