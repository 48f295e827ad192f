// The program's message boxes: its title, a Russian button, a hint under the text.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kladomer {

// Shows a modal box titled with the program's name, with `text`, `hint` under
// it and one "ОК" button (Qt's Russian translation leaves it in Latin letters).
void showMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& text,
                    const QString& hint);

}  // namespace kladomer
