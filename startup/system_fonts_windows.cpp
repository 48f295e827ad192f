// Windows draws text through its own font system: the bundled faces are
// registered with Qt's font database like everywhere else, and the system's
// fonts are always there for the characters they lack, so there is nothing to
// set up before the application exists, nor to add later.
#include "startup/fonts.h"
#include "startup/system_fonts.h"

namespace kladomer {

void useOwnFontConfiguration() {}

void addSystemFonts() {}

}  // namespace kladomer
