// Windows: the window's text is drawn by Qt's FreeType engine, as on Linux,
// not by the system's font engine, which hints glyphs horizontally (widening
// them) and does not embolden a face asked for bold that has none. The bundled
// faces are registered with Qt's font database like everywhere else; the
// system's fonts are always there for the characters they lack, so there is
// nothing to add later.
#include <QByteArray>
#include <QtGlobal>

#include "startup/fonts.h"
#include "startup/system_fonts.h"

namespace kladomer {

void useOwnFontConfiguration() {
    // A platform the user names (QT_QPA_PLATFORM or -platform) is left alone.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    }
}

void addSystemFonts() {}

}  // namespace kladomer
