// Windows: its native style draws lists and buttons in the system's colours,
// whatever the look's palette says (the fields' cyan would be lost), so the
// window is drawn with Fusion, as on Linux, and in Fusion's own colours, which
// Linux's window has too: the system's would tint the scroll bars and the
// choices' circles.
#include <QApplication>
#include <QStyle>

#include "startup/platform_style.h"

namespace kladomer {

void choosePlatformStyle() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace kladomer
