#include "form/unit1.h"

namespace kladomer {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Кладомер"));
    setWindowState(Qt::WindowMaximized);
}

}  // namespace kladomer
