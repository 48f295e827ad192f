#include <QApplication>
#include <QPointer>

#include "form/unit1.h"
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
    QPointer<kladomer::TForm1> window;
    kladomer::SingleInstance instance;
    if (instance.handOverOrListen(job, [&window](const QString& file) {
            if (window) window->openHandedOverFile(file);
        })) {
        return 0;
    }
    kladomer::TForm1 form;
    window = &form;
    form.show();
    if (job) form.openJobFile(*job);
    return QApplication::exec();
}
