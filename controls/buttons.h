// Push buttons. A disabled button ignores clicks.
#pragma once

#include <QPushButton>
#include <QToolButton>

#include "controls/dispatch.h"

namespace kladomer {

class BitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit BitBtn(QWidget* parent = nullptr);

    Handler onClick;
};

// A flat button with a glyph.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    Handler onClick;
};

}  // namespace kladomer
