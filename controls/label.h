// Labels and pictures: drawn on their parent's surface, clickable.
#pragma once

#include <QLabel>

#include "controls/clickable.h"

namespace kladomer {

class Label : public Clickable<QLabel> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // Sets the caption unless it is already that; an auto-sized label then fits its text.
    void assignText(const QString& text);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }

private:
    bool autoSize_ = true;
};

// A picture stretched to the control's size.
class Picture : public Clickable<QLabel> {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
};

}  // namespace kladomer
