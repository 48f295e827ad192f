// The print module: Qt's printer and print preview, loaded by the program on
// its first print.
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <type_traits>

#include "print/print_preview_entry.h"

extern "C" Q_DECL_EXPORT void kladomer_print_preview_v2(
    QWidget* parent, const kladomer::PrintableDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(document.title());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Печать: ") + document.title());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* pages) { document.paint(*pages); });
    preview.exec();
}

static_assert(std::is_same_v<decltype(&kladomer_print_preview_v2), kladomer::PrintPreviewEntry>);
