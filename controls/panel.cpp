#include "controls/panel.h"

#include <QPainter>
#include <QRegion>

#include "controls/accessible_roles.h"

namespace kladomer {

Panel::Panel(QWidget* parent) : Clickable<QFrame>(parent) {
    useOwnAccessibleRoles();
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
}

namespace {

// The rings of a bevel of the given width, added to the regions drawn light
// and dark: light on top and left, dark on bottom and right for a raised
// bevel, the other way round for a lowered one. Each ring is a rectangle's
// outline a pixel in from the last, its bottom and right edges taking the
// corners they share with the top and left ones. The regions are filled
// rectangle by rectangle, each a run of whole pixels, so that at a fractional
// screen scale every line covers the device pixels it covered as a strip of
// its own, and none is lost between its neighbours; a side's rings of one
// colour make one tall rectangle, filled at once.
void addBevel(QRegion& light, QRegion& dark, QRect rect, int width, bool raised) {
    QRegion& topLeft = raised ? light : dark;
    QRegion& bottomRight = raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i - 1, -i - 1);
        topLeft += QRect(r.left(), r.top(), r.width() - 1, 1);
        topLeft += QRect(r.left(), r.top(), 1, r.height() - 1);
        bottomRight += QRect(r.left(), r.bottom(), r.width(), 1);
        bottomRight += QRect(r.right(), r.top(), 1, r.height());
    }
}

void fillRegion(QPainter& painter, const QRegion& region, const QColor& colour) {
    for (const QRect& part : region) painter.fillRect(part, colour);
}

}  // namespace

void Panel::paintEvent(QPaintEvent* event) {
    Clickable<QFrame>::paintEvent(event);
    QRegion light;
    QRegion dark;
    addBevel(light, dark, rect(), kBevelWidth, false);
    addBevel(light, dark, rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth),
             kBevelWidth, true);
    QPainter painter(this);
    fillRegion(painter, light, palette().color(QPalette::Light));
    fillRegion(painter, dark, palette().color(QPalette::Dark));
}

}  // namespace kladomer
