// A radio button. A user's click on an unchecked button checks it, unchecks
// its siblings and runs onClick; a click on a checked one does nothing.
#pragma once

#include <QRadioButton>

#include "controls/dispatch.h"

namespace kladomer {

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);

    Handler onClick;

    // Unchecks the button without running any handler.
    void uncheck();

protected:
    // The whole control takes the click, not only the circle and the caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool unchecking_ = false;
};

}  // namespace kladomer
