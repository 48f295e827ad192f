#include <QApplication>

#include "form/unit1.h"
#include "startup/command_line.h"
#include "startup/startup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = kladomer::answerCommandLine(argc, argv)) {
        return *answered;
    }
    kladomer::prepareProcess();
    QApplication app(argc, argv);
    kladomer::prepareApplication();
    kladomer::TForm1 form;
    form.show();
    if (const auto job = kladomer::jobFileArgument(QApplication::arguments()))
        form.openJobFile(*job);
    return QApplication::exec();
}
