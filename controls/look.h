// The look applied to the window's widgets: each widget's role (colours and
// font, controls/look_roles.h), the labelled edits' captions, the same colours in
// an inactive window. The fonts themselves are set up in startup/fonts.h.
#pragma once

class QWidget;

namespace kladomer {

// Gives every widget of the window the colours and font of the role its
// "role" property names (controls/look_roles.h), and the captions of the labelled
// edit fields theirs; a window keeps its colours when inactive.
void applyLook(QWidget* window);

}  // namespace kladomer
