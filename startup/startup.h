// How the program starts: what it sets up before its application object
// exists, what it sets up before the window opens, and what waits until the
// window's first frame is on the screen.
#pragma once

namespace kladomer {

// Before the application object: the program's own font configuration
// (fonts.h).
void prepareProcess();

// Names the application ("kladomer", shown as "Кладомер", version from the
// build), ties it to its menu entry and loads Qt's Russian translations
// whatever the user's locale: the interface is Russian throughout (without
// them installed Qt keeps its own texts). Nothing that the first frame does
// not show is decoded here.
void prepareApplication();

// Once the first frame is on the screen: the program's icon on every window,
// the system's fonts for characters the bundled faces lack, and the panels'
// faces made ready so that a first opening does not wait for them. Once per
// process.
void finishStartup();

}  // namespace kladomer
