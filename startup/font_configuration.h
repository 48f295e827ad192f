// The program's own fontconfig set-up: the faces it draws with are its own, and
// nothing the first frame does not need is read before it.
#pragma once

namespace kladomer {

// Gives fontconfig a configuration made here, in memory: the rendering rules the
// window's look needs (anti-aliasing, slight hinting, the default LCD filter,
// synthetic bold) and no font folders. The window's faces are the bundled ones,
// registered from the program's resources; the system's configuration files are
// not parsed and its fonts not listed. Call before the application object exists.
void useOwnFontConfiguration();

// Adds the system's font folders, read through fontconfig's caches, under the
// same rules, so that characters outside the bundled faces (€, →, ґ, α …) are
// drawn from the system's fonts instead of as boxes. The system's copies of the
// bundled families are left out, so the bundled faces stay the ones drawn. Qt
// sees the new fonts at the next change of its font database. Once per process.
void addSystemFonts();

}  // namespace kladomer
