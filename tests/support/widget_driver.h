// Drives the window's widgets the way a user does: finds them by object name,
// clicks, picks list items through the pop-up, types key by key, presses Enter,
// opens a calculator from the start screen and leaves it by its "X".
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <ostream>
#include <string>

#include "form/main_window.h"

namespace kladomer::test {

// Ends the running test with an exception naming the widget, which the test
// framework reports as the test's failure: no test goes on with a null widget.
[[noreturn]] void failMissingWidget(const char* name, const char* className);

// The widget below root with this object name; a missing one fails the test.
template <class T = QWidget>
T* find(const QObject& root, const char* name) {
    T* widget = root.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) failMissingWidget(name, T::staticMetaObject.className());
    return widget;
}

// A left click, at the centre unless a point is given.
void click(QWidget* widget);
void click(QWidget* widget, QPoint at);

// Drops the list down, scrolls to the item and clicks it; a list that does
// not end up on that item fails the test.
void pick(QComboBox* list, int index);

// Key by key into the widget, without clicking it first. An ASCII character
// comes as its own key; any other (Cyrillic, Arabic digits, …) as a national
// layout or an input method delivers it: its upper-case code as the key and
// the character as the text.
void type(QWidget* target, const QString& text);
void type(QWidget* target, const char* utf8);
// Ctrl+A, then the keys: the new text replaces the old one.
void retype(QWidget* target, const QString& text);
void retype(QWidget* target, const char* utf8);
void pressEnter(QWidget* target, Qt::Key key = Qt::Key_Return);

// A calculator as the start screen offers it; kCalculators has one row for each.
struct Calculator {
    const char* name;
    const char* choice;  // its choice on the start screen
    const char* panel;
    const char* close;  // its "X"
};

inline constexpr Calculator kMortar{"mortar", "RadioButton4", "Panel1", "BitBtn2"};
inline constexpr Calculator kBrickwork{"brickwork", "RadioButton1", "Panel3", "BitBtn6"};
inline constexpr Calculator kFoundation{"foundation", "RadioButton3", "Panel2", "BitBtn11"};
inline constexpr Calculator kLumber{"lumber", "RadioButton2", "Panel4", "BitBtn13"};
inline constexpr Calculator kBlocks{"blocks", "blocksChoice", "blocksPanel", "blocksClose"};
inline constexpr Calculator kCalculators[] = {kMortar, kBrickwork, kFoundation, kLumber, kBlocks};

void PrintTo(const Calculator& calculator, std::ostream* os);

// Names each case of a parameterised test after its row's `name`.
inline constexpr auto kRowName = [](const auto& info) { return std::string(info.param.name); };

// Clicks the calculator's choice on its round mark, where a click always takes.
void openCalculator(const QWidget& window, const Calculator& calculator);
void leaveCalculator(const QWidget& window, const Calculator& calculator);

// A fixture holding the real window, shown, exposed and active (so that the
// keyboard focus can be checked), with the driver bound to it. Public, so
// that table rows can drive it too.
class WindowTest : public ::testing::Test {
public:
    void SetUp() override;

    template <class T = QWidget>
    T* find(const char* name) {
        return test::find<T>(form, name);
    }

    void click(QWidget* widget) { test::click(widget); }
    void click(QWidget* widget, QPoint at) { test::click(widget, at); }
    void click(const char* name) { test::click(find(name)); }
    void click(const char* name, QPoint at) { test::click(find(name), at); }
    void pick(QComboBox* list, int index) { test::pick(list, index); }
    void pick(const char* listName, int index) { test::pick(find<QComboBox>(listName), index); }
    void type(QWidget* target, const QString& text) { test::type(target, text); }
    void type(QWidget* target, const char* utf8) { test::type(target, utf8); }
    void retype(QWidget* target, const QString& text) { test::retype(target, text); }
    void retype(QWidget* target, const char* utf8) { test::retype(target, utf8); }
    void pressEnter(QWidget* target, Qt::Key key = Qt::Key_Return) {
        test::pressEnter(target, key);
    }
    void openCalculator(const Calculator& calculator) { test::openCalculator(form, calculator); }
    void leaveCalculator(const Calculator& calculator) { test::leaveCalculator(form, calculator); }

private:
    // Each test's window starts with no job kept from another test of the run.
    struct NoKeptJob {
        NoKeptJob();
    } noKeptJob_;

public:
    MainWindow form;
};

}  // namespace kladomer::test

// Failure messages show a text as what it reads, not as its bytes. QString lives
// in the global namespace, where the test framework's printer looks for this.
void PrintTo(const QString& text, std::ostream* os);
