// Windows: its native style draws lists and buttons in the system's colours,
// whatever the look's palette says (the fields' cyan would be lost), so the
// window is drawn with Fusion, as on Linux.
#include <QApplication>

#include "startup/platform_style.h"

namespace kladomer {

void choosePlatformStyle() { QApplication::setStyle(QStringLiteral("Fusion")); }

}  // namespace kladomer
