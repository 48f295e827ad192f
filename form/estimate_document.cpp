/*
 * Lays an estimate's plain text out as pages and sends them to a PDF file or a print preview. Both
 * ways end in paintEstimatePages(), which builds a new document for each call, so file and preview
 * share one layout. For a PDF, saveEstimatePdf() gets the name from the user, writeEstimatePdf()
 * does the writing, and its false becomes a warning box. For printing, a preview function is
 * loaded from a module and is handed a callback that paints the pages on the device it supplies.
 */
#include "form/estimate_document.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "controls/message_box.h"
#include "form/look.h"
#include "identity.h"
#include "print/print_module.h"

namespace kladomer {

namespace {

constexpr int kPointSize = 11;
constexpr int kHeadingPointSize = 16;
constexpr qreal kMarginMillimetres = 20;

// The program's bundled face, so that the pages look the same on every machine.
QFont documentFont(int pointSize) {
    // The bundled face has to be registered before Qt resolves the family name, or another family
    // would be substituted.
    registerPanelFonts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(pointSize);
    return font;
}

// Sets the heading's format after the text, because setPlainText() replaces the whole content and
// its formatting. Lines after the first keep the default font.
void layOut(QTextDocument& document, const QString& text) {
    document.setDefaultFont(documentFont(kPointSize));
    document.setPlainText(text);
    QTextCursor heading(document.firstBlock());
    heading.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat format;
    format.setFont(documentFont(kHeadingPointSize));
    // setFont() brings the font's own weight into the format, so bold has to come after it.
    format.setFontWeight(QFont::Bold);
    heading.mergeCharFormat(format);
}

// Builds the path the dialog starts with: a title "Смета" gives "Смета.pdf" in the documents
// folder, or in the home folder when there is no documents folder on disk.
QString suggestedPath(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(title + QStringLiteral(".pdf"));
}

}  // namespace

void paintEstimatePages(const QString& text, QPagedPaintDevice& device) {
    QTextDocument document;
    layOut(document, text);
    document.print(&device);
}

bool writeEstimatePdf(const QString& text, const QString& title, const QString& fileName) {
    {
        // QPdfWriter says nothing when it cannot open its file.
        QFile probe(fileName);
        // The probe closes at the end of this block, before the writer opens the same name.
        if (!probe.open(QIODevice::WriteOnly)) return false;
    }
    QPdfWriter writer(fileName);
    // Page size and margins are set before painting starts, since the text is broken into pages to
    // fit the device.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(applicationTitle());
    paintEstimatePages(text, writer);
    return true;
}

void saveEstimatePdf(QWidget& parent, const QString& text, const QString& title) {
    QString fileName =
        QFileDialog::getSaveFileName(&parent, QStringLiteral("Сохранить в PDF"),
                                     suggestedPath(title), QStringLiteral("Документ PDF (*.pdf)"));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty()) return;
    // "plan" becomes "plan.pdf" and "plan.txt" becomes "plan.txt.pdf", while "plan.PDF" stays as
    // typed.
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        fileName += QStringLiteral(".pdf");
    }
    if (writeEstimatePdf(text, title, fileName)) return;
    showMessageBox(QMessageBox::Warning, &parent,
                   QStringLiteral("Не удалось записать файл ") + QDir::toNativeSeparators(fileName),
                   QStringLiteral("Проверьте, что папка существует и в нее разрешена запись."));
}

void printEstimate(QWidget& parent, const QString& text, const QString& title) {
    printEstimate(parent, text, title, printModuleDirectories());
}

void printEstimate(QWidget& parent, const QString& text, const QString& title,
                   const QStringList& moduleDirectories) {
    if (const PrintPreviewEntry preview = loadPrintPreview(moduleDirectories)) {
        // The lambda captures nothing; the text travels through the untyped context pointer, so
        // the cast here must match the type of the &text passed below.
        const PaintPages paint = [](const void* context, QPagedPaintDevice* device) {
            paintEstimatePages(*static_cast<const QString*>(context), *device);
        };
        preview(&parent, &title, paint, &text);
        return;
    }
    showMessageBox(
        QMessageBox::Warning, &parent,
        QStringLiteral("Печать недоступна: не найден модуль печати."),
        QStringLiteral("Сохраните расчет в PDF и напечатайте файл из другой программы."));
}

}  // namespace kladomer
