// The program's fonts, all in one place: the platform's font system set up
// (on Linux, fontconfig's configuration made in memory), the bundled faces
// registered from the program's resources, the system's fonts added for
// characters the bundled faces lack, and the faces loaded ahead of a panel's
// first opening. Nothing the first frame does not need is read before it. The
// platform's side lives in system_fonts_*.cpp.
#pragma once

#include <span>
#include <string_view>

namespace kladomer {

// On Linux, gives fontconfig a configuration made here, in memory: the
// rendering rules the window's look needs (anti-aliasing, slight hinting, the
// default LCD filter, synthetic bold) and no font folders. The window's faces
// are the bundled ones, registered from the program's resources; the system's
// configuration files are not parsed and its fonts not listed. On Windows, Qt's
// own FreeType engine draws the text instead of the system's, with the same
// rendering as on Linux. Call before the application object exists.
void useOwnFontConfiguration();

// Register the bundled font faces with the application, once per process: the
// faces of the start screen, and the rest (the calculator and about panels) with
// them. Registering a face makes Qt drop every face it has loaded, so the window
// registers them all before it draws anything.
void registerStartScreenFonts();
void registerPanelFonts();

// The system's fonts, for characters the bundled faces lack, are added the
// first time text may come in anywhere (a key, an input method, a paste, a
// drop): the program's own texts need none of them. Call once the application
// object exists.
void addFallbackFontsOnFirstInput();

// Makes the window's design font the application's default, so that nothing
// is laid out with the system's font before the window's own is set.
void useDesignFontByDefault();

// A face the panels draw in, and every character their captions, headings,
// lists and buttons show in it when a panel opens.
struct PanelFace {
    const char* family;
    int pixels;
    bool bold;
    std::u16string_view characters;
};
std::span<const PanelFace> panelFaces();

// Registers the panels' faces and draws their characters in them once, at the
// sizes the panels use, so that opening a panel for the first time finds the
// faces loaded and the glyphs rasterised.
void preparePanelFonts();

}  // namespace kladomer
