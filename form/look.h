// The window's fonts and the looks a Designer file cannot carry.
#pragma once

class QWidget;

namespace kladomer {

// Register the bundled font faces with the application, once per process: the
// faces of the start screen, and the rest (the calculator and about panels),
// which may wait until the first frame is on the screen.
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

// Registers the panels' faces and loads them at the sizes the panels use, so
// that opening a panel for the first time finds them ready.
void preparePanelFonts();

// Gives every widget of the window the character height its "fontPixelSize"
// property asks for, styles the captions of the labelled edit fields and sizes
// the auto-sized labels to their text; a window keeps its colours when inactive.
void applyLook(QWidget* window);

}  // namespace kladomer
