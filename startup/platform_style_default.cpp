// Linux: the style Qt chooses draws the look's colours (Fusion, or the
// desktop's own), so it is left to Qt.
#include "startup/platform_style.h"

namespace kladomer {

void choosePlatformStyle() {}

}  // namespace kladomer
