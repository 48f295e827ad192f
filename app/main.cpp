/*
 * Runs the program in stages, leaving early with an exit code when the command line is already
 * answered or handOverOrListen returns true, so neither case builds a window.
 */
#include <QApplication>
#include <QPointer>

#include "form/main_window.h"
#include "startup/command_line.h"
#include "startup/single_instance.h"
#include "startup/startup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = kladomer::answerCommandLine(argc, argv)) {
        return *answered;
    }
    kladomer::prepareProcess();
    QApplication app(argc, argv);
    kladomer::prepareApplication();
    const auto job = kladomer::jobFileArgument(QApplication::arguments());
    // Outlives the callback that captures it by reference; null before form exists and after it is
    // destroyed, so a file arriving then is dropped.
    QPointer<kladomer::MainWindow> window;
    kladomer::SingleInstance instance;
    if (instance.handOverOrListen(job, [&window](const QString& file) {
            if (window) window->openHandedOverFile(file);
        })) {
        return 0;
    }
    kladomer::MainWindow form;
    window = &form;
    form.show();
    if (job) form.openJobFile(*job);
    return QApplication::exec();
}
