// An estimate's text laid out on A4 pages in the program's font: printed,
// shown in a print preview, or written as a PDF whose text can be searched.
#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;

namespace kladomer {

// Lays the text out for the device's pages and paints them; the first line
// is the heading.
void paintEstimatePages(const QString& text, QPagedPaintDevice& device);

// Writes the text as a PDF; false when the file cannot be written.
bool writeEstimatePdf(const QString& text, const QString& title, const QString& fileName);

// Asks for a file name in a file dialog and writes the PDF there, telling the
// user in a message box when that fails. The suggested name is `title`.pdf.
void saveEstimatePdf(QWidget& parent, const QString& text, const QString& title);

// Shows the pages in Qt's print preview, from which Qt's print dialog prints them.
// The preview lives in the print module, loaded from `moduleDirectories` (by
// default where the program installs it); when it cannot be loaded, a warning
// box says that printing is not available.
void printEstimate(QWidget& parent, const QString& text, const QString& title);
void printEstimate(QWidget& parent, const QString& text, const QString& title,
                   const QStringList& moduleDirectories);

}  // namespace kladomer
