// The window's fonts and the looks a Designer file cannot carry.
#pragma once

class QWidget;

namespace kladomer {

// Registers the bundled font faces with the application, once per process.
void registerBundledFonts();

// Gives every widget of the window the character height its "fontPixelSize"
// property asks for, styles the captions of the labelled edit fields and sizes
// the auto-sized labels to their text.
void applyLook(QWidget* window);

}  // namespace kladomer
