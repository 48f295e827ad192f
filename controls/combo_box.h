// A drop-down list. Its click handler runs on every pick the user makes,
// with the mouse or the keyboard; the program never picks an item itself.
#pragma once

#include <QComboBox>

#include "controls/dispatch.h"

namespace kladomer {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    Handler onClick;

    // The chosen item counted from 0, or -1 while none is chosen.
    int itemIndex() const { return currentIndex(); }
};

}  // namespace kladomer
