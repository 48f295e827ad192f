// A panel: a raised field with a lowered outer and a raised inner bevel.
#pragma once

#include <QFrame>

#include "controls/clickable.h"

namespace kladomer {

class Panel : public Clickable<QFrame> {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    static constexpr int kBevelWidth = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kladomer
