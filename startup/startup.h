// What the program sets up once its application object exists and before the
// window opens: its names and version, its icon, and Qt's own texts in Russian.
#pragma once

namespace kladomer {

// Names the application ("kladomer", shown as "Кладомер", version from the
// build), ties it to its menu entry, gives every window the program's icon and
// loads Qt's Russian translations whatever the user's locale: the interface is
// Russian throughout. Without the translations installed Qt keeps its own texts.
void prepareApplication();

}  // namespace kladomer
