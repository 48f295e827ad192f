/*
 * Supplies the main() that GUI tests run under: it prepares an offscreen screen before
 * QApplication starts, then runs the tests with a timer ticking every 20 ms. A modal dialog's
 * exec() blocks the test that opened it, but its nested event loop still delivers the ticks, and
 * closeModalDialogs() answers from there. The MessageBoxCatcher and DialogHandler objects do no
 * answering themselves: they only set the file-level variables that the tick reads.
 */
#include "tests/support/gui_test_main.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSize>
#include <QTemporaryFile>
#include <QTimer>

#include "startup/startup.h"
#include "tests/support/private_folders.h"

namespace kladomer::test {
namespace {

// Shared by all catchers and refilled by the ticks, so the reference from seen() shows later boxes
// too.
QList<SeenMessageBox> seenBoxes;
int catchers = 0;
QMessageBox::StandardButton catcherAnswer = QMessageBox::Ok;
std::function<void(QWidget*)> dialogHandler;

// Runs inside every modal dialog's event loop, so a dialog never hangs a test.
void closeModalDialogs() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Message boxes never reach the handler. It gets any other modal dialog, and gets it again on
    // later ticks while that stays open.
    if (box == nullptr && dialogHandler) {
        dialogHandler(modal);
        return;
    }
    if (catchers > 0 && box) {
        QStringList buttons;
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        const QPushButton* preferred = box->defaultButton();
        // Recorded before the answer, since answering closes the box and its owner may then
        // destroy it.
        seenBoxes.append({box->windowTitle(), box->text(), box->icon(), buttons,
                          box->informativeText(), preferred ? preferred->text() : QString()});
        // A box without the wanted button is still ended, with the answer's value as its result,
        // so exec() returns.
        if (QAbstractButton* answer = box->button(catcherAnswer)) {
            answer->click();
        } else {
            box->done(catcherAnswer);
        }
        return;
    }
    // The failure is not fatal: closing the dialog lets the test run on to its end.
    ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString() << " "
                  << (box ? box->text().toStdString() + " " + box->informativeText().toStdString()
                          : std::string());
    modal->close();
}

}  // namespace

MessageBoxCatcher::MessageBoxCatcher(QMessageBox::StandardButton answer) {
    catcherAnswer = answer;
    ++catchers;
    // Boxes seen by an earlier catcher are dropped here, not in the destructor.
    seenBoxes.clear();
}

MessageBoxCatcher::~MessageBoxCatcher() {
    --catchers;
    catcherAnswer = QMessageBox::Ok;
}

DialogHandler::DialogHandler(std::function<void(QWidget*)> handler) {
    dialogHandler = std::move(handler);
}

// Clearing the handler keeps later ticks from calling a lambda whose captured locals are gone.
DialogHandler::~DialogHandler() { dialogHandler = nullptr; }

const QList<SeenMessageBox>& MessageBoxCatcher::seen() const { return seenBoxes; }

}  // namespace kladomer::test

namespace {

// The offscreen platform's screen: a common desktop's 1920 x 1080, larger than
// the window's design size as its layout rules assume, unless a test names
// another as KLADOMER_TEST_SCREEN=WIDTHxHEIGHT (a small laptop's, say).
void useTestScreen(QTemporaryFile& config) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A platform chosen outside, even offscreen with its own options, is left as it is.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    QSize size(1920, 1080);
    const QStringList named = qEnvironmentVariable("KLADOMER_TEST_SCREEN").split(QLatin1Char('x'));
    // "1366x768" splits into two parts; an unset variable gives one empty part, which keeps the
    // default.
    if (named.size() == 2) size = QSize(named[0].toInt(), named[1].toInt());
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("OffscreenScreen")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    const QJsonObject settings{{QStringLiteral("synchronousWindowSystemEvents"), false},
                               {QStringLiteral("windowFrameMargins"), true},
                               {QStringLiteral("screens"), QJsonArray{screen}}};
    if (!config.open()) return;
    config.write(QJsonDocument(settings).toJson());
    config.close();
    // Named relative to the current folder: the platform's options are
    // separated by colons, which a Windows path holds after its drive letter.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFile::encodeName(QFileInfo(config.fileName()).fileName()));
}

}  // namespace

int main(int argc, char** argv) {
    const kladomer::test::PrivateFolders folders;
    // The relative template puts the file in the current folder, where its bare name resolves.
    // Declared before app, it is deleted only after app is gone.
    QTemporaryFile screenConfig(QStringLiteral("kladomer-screen-XXXXXX.json"));
    useTestScreen(screenConfig);
    kladomer::prepareProcess();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &kladomer::test::closeModalDialogs);
    watchdog.start(20);
    return RUN_ALL_TESTS();
}
