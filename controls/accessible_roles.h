// What screen readers are told our own controls are, where Qt would tell them
// something else: a panel is a group of controls (Qt calls every frame a window
// frame), a picture is a graphic (Qt calls a label without text a label). A
// message line's announcement tells its own role (announcement.cpp).
#pragma once

namespace kladomer {

// Installs these roles for the whole application; calling it again does nothing.
void useOwnAccessibleRoles();

}  // namespace kladomer
