#include "controls/panel.h"

#include <QPainter>

#include "controls/accessible_roles.h"

namespace kladomer {

Panel::Panel(QWidget* parent) : Clickable<QFrame>(parent) {
    useOwnAccessibleRoles();
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
}

namespace {

// One bevel ring of the given width: light on top and left, dark on bottom and
// right for a raised bevel, the other way round for a lowered one. Each line is
// a filled pixel-wide strip, so that at a fractional screen scale every line
// covers whole device pixels of its own and none is lost between its neighbours.
void drawBevel(QPainter& painter, QRect rect, int width, bool raised, const QPalette& palette) {
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = raised ? light : dark;
    const QColor bottomRight = raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i - 1, -i - 1);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    }
}

}  // namespace

void Panel::paintEvent(QPaintEvent* event) {
    Clickable<QFrame>::paintEvent(event);
    QPainter painter(this);
    drawBevel(painter, rect(), kBevelWidth, false, palette());
    drawBevel(painter, rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth),
              kBevelWidth, true, palette());
}

}  // namespace kladomer
