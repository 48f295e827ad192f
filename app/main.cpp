#include <QApplication>

#include "form/unit1.h"
#include "numbers/numbers.h"

int main(int argc, char* argv[]) {
    kladomer::setExtendedPrecision();
    QApplication app(argc, argv);
    kladomer::TForm1 form;
    form.show();
    return QApplication::exec();
}
