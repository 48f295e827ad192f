// The one entry point of the print module, the library that alone links Qt
// Print Support. The program loads it on its first print (print_module.h) and
// hands it a function that lays the pages out, so the layout stays in the
// program and the module owns only the printer and its preview. A changed
// signature gets a new name.
#pragma once

class QPagedPaintDevice;
class QString;
class QWidget;

namespace kladomer {

// Paints the document on the device's pages; `context` is the caller's own.
using PaintPages = void (*)(const void* context, QPagedPaintDevice* device);

// Shows the pages in Qt's print preview over `parent`, from which Qt's print
// dialog prints them; returns when the preview closes.
using PrintPreviewEntry = void (*)(QWidget* parent, const QString* title, PaintPages paint,
                                   const void* context);

// The entry point's exported name.
inline constexpr char kPrintPreviewEntryName[] = "kladomer_print_preview_v1";

}  // namespace kladomer
