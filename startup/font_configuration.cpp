#include "startup/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <string>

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

void addSystemFonts() {
    static const bool added = [] {
        makeCurrent(std::string(kRenderingRules) + kSystemFonts);
        return true;
    }();
    (void)added;
}

}  // namespace kladomer
