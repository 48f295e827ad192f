// The platform's side of the program's fonts: how the font system is set up
// before the application exists, and how the system's own fonts are made
// available for characters the bundled faces lack. One implementation per
// platform (system_fonts_fontconfig.cpp, system_fonts_windows.cpp).
#pragma once

namespace kladomer {

// Adds the system's fonts to those Qt may draw with. Qt sees them at the next
// change of its font database.
void addSystemFonts();

}  // namespace kladomer
