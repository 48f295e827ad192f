// Click detection for controls that Qt gives no click of their own: a press
// and a release of the left button inside the control, as a click on a button.
#pragma once

#include <QMouseEvent>

#include "controls/dispatch.h"

namespace kladomer {

template <class Base>
class Clickable : public Base {
public:
    using Base::Base;

    Handler onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        Base::mousePressEvent(event);
        pressed_ = event->button() == Qt::LeftButton;
        // Taken here, so a click on a control never reaches the panel beneath it.
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::mouseReleaseEvent(event);
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           this->rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click) dispatch(onClick);
    }

private:
    bool pressed_ = false;
};

}  // namespace kladomer
