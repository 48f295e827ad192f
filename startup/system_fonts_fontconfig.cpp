// Fontconfig, which Qt draws text through on Linux, set up by the program
// itself: a configuration made in memory, with the rendering rules the window's
// look needs and, until text may first come in, no font folders at all.
#include <fontconfig/fontconfig.h>

#include <string>

#include "startup/fonts.h"
#include "startup/system_fonts.h"

namespace kladomer {

namespace {

// The rules of a stock desktop set-up that the window's look depends on.
constexpr const char* kRenderingRules = R"(
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
)";

// Where fonts are installed for everyone and for the user, and the caches
// fc-cache keeps of them; the families the program brings itself are skipped.
constexpr const char* kSystemFonts = R"(
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>Old Standard TT</string></patelt></pattern>
    </rejectfont>
  </selectfont>
)";

void makeCurrent(const std::string& body) {
    FcConfig* config = FcConfigCreate();
    const std::string text = "<?xml version=\"1.0\"?>\n<fontconfig>" + body + "</fontconfig>\n";
    if (config == nullptr ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                        FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        // Fontconfig falls back on the system's own configuration.
        if (config != nullptr) FcConfigDestroy(config);
        return;
    }
    FcConfigDestroy(config);  // The current configuration holds its own reference.
}

}  // namespace

void useOwnFontConfiguration() { makeCurrent(kRenderingRules); }

// The system's font folders, read through fontconfig's caches, under the
// same rules, so that characters outside the bundled faces (€, →, ґ, α …) are
// drawn from the system's fonts instead of as boxes. The system's copies of the
// bundled families are left out, so the bundled faces stay the ones drawn.
void addSystemFonts() { makeCurrent(std::string(kRenderingRules) + kSystemFonts); }

}  // namespace kladomer
