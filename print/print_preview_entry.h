// The one entry point of the print module, the library that alone links Qt
// Print Support. The program loads it on its first print (print_module.h) and
// hands it the document, which lays its pages out itself, so the layout stays
// in the program and the module owns only the printer and its preview. A
// changed signature gets a new name.
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace kladomer {

// A document the preview can show and print: its title and its pages.
class PrintableDocument {
public:
    virtual QString title() const = 0;
    // Sets the device's page layout and paints every page on it.
    virtual void paint(QPagedPaintDevice& device) const = 0;

protected:
    ~PrintableDocument() = default;
};

// Shows the document's pages in Qt's print preview over `parent`, from which
// Qt's print dialog prints them; returns when the preview closes.
using PrintPreviewEntry = void (*)(QWidget* parent, const PrintableDocument& document);

// The entry point's exported name.
inline constexpr char kPrintPreviewEntryName[] = "kladomer_print_preview_v2";

}  // namespace kladomer
