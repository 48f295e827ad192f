/*
 * Runs the widget tests under one QApplication while a timer looks every 20 ms for an active modal
 * dialog. The timer also fires inside a dialog's own event loop, so a test waiting there gets
 * control back. The catcher and handler objects steer what happens through shared state for as
 * long as they live; a dialog that neither accounts for fails the test and is closed.
 */
#include "tests/gui_test_main.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include "startup/startup.h"

namespace kladomer::test {
namespace {

QList<SeenMessageBox> seenBoxes;
int catchers = 0;
std::function<void(QWidget*)> dialogHandler;

// Runs inside every modal dialog's event loop, so a dialog never hangs a test.
void closeModalDialogs() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Message boxes never go to the handler, even when one is set. The handler has to end the
    // dialog itself, as nothing here closes it afterwards.
    if (box == nullptr && dialogHandler) {
        dialogHandler(modal);
        return;
    }
    if (catchers > 0 && box) {
        QStringList buttons;
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        seenBoxes.append(
            {box->windowTitle(), box->text(), box->icon(), buttons, box->informativeText()});
        box->done(QMessageBox::Ok);
        return;
    }
    ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString() << " "
                  << (box ? box->text().toStdString() : std::string());
    modal->close();
}

}  // namespace

MessageBoxCatcher::MessageBoxCatcher() {
    ++catchers;
    // The record is shared, so a new catcher empties it for one still alive too.
    seenBoxes.clear();
}

MessageBoxCatcher::~MessageBoxCatcher() { --catchers; }

DialogHandler::DialogHandler(std::function<void(QWidget*)> handler) {
    dialogHandler = std::move(handler);
}

DialogHandler::~DialogHandler() { dialogHandler = nullptr; }

const QList<SeenMessageBox>& MessageBoxCatcher::seen() const { return seenBoxes; }

}  // namespace kladomer::test

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform when built; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kladomer::prepareProcess();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &kladomer::test::closeModalDialogs);
    watchdog.start(20);
    return RUN_ALL_TESTS();
}
