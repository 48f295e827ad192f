// Finds and loads the print module on the program's first print. A loaded
// module stays loaded for the program's life.
#pragma once

#include <QStringList>

#include "print/print_preview_entry.h"

namespace kladomer {

// Where the module is looked for, in order: the executable's folder (the build
// tree puts it there), then the folder it is installed in, found relative to
// the executable's so that a moved installation still finds it.
QStringList printModuleDirectories();

// The print preview of the module in the first of `directories` that holds a
// loadable one; null when none does.
PrintPreviewEntry loadPrintPreview(const QStringList& directories);
// The Excel module's exported function `name`, loaded as the print module is;
// null when no folder holds a loadable one.
QFunctionPointer loadXlsxEntry(const QStringList& directories, const char* name);

}  // namespace kladomer
