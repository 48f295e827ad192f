// The estimate's files and paper, through the user's dialogs: a PDF, a CSV
// table, an Excel workbook or a job file saved where the user says, a job file opened, the pages
// shown in the print preview. Every failure is a message box in Russian; a
// file is never reported as saved unless it was written whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "estimate/estimate_job.h"

class QWidget;

namespace kladomer {

class EstimatePages;

// A kind of file the user saves: the dialog's caption, the filter's name and
// the extension the name gets when the user leaves it out.
struct SavedFileKind {
    QString caption;
    QString filterName;
    QString extension;
};

extern const SavedFileKind kPdfFile;
extern const SavedFileKind kCsvFile;
extern const SavedFileKind kXlsxFile;
extern const SavedFileKind kJobFile;

// Asks for a file name (`suggestedName` in the documents folder), adds the
// kind's extension when it is missing, asks before replacing a file of that
// final name, and writes the bytes `make` gives; when it gives none, the
// user is told the file could not be made. True once the file is written
// whole.
bool saveThroughDialog(QWidget& parent, const SavedFileKind& kind, const QString& suggestedName,
                       const std::function<std::optional<QByteArray>()>& make);

// The path the user chose for the file; none when cancelled.
std::optional<QString> chooseFileToSave(QWidget& parent, const SavedFileKind& kind,
                                        const QString& suggestedName);
// Writes the bytes, or tells the user why they could not be written.
bool writeOrTell(QWidget& parent, const QString& fileName, const QByteArray& bytes);

// Asks for a job file to open; none when cancelled.
std::optional<QString> chooseJobFileToOpen(QWidget& parent);
// Reads a job file; a file that cannot be read is a message box and no job.
std::optional<Job> readJobFile(QWidget& parent, const QString& fileName);

// Shows the pages in Qt's print preview, from which Qt's print dialog prints
// them. The preview lives in the print module, loaded from
// `moduleDirectories` (by default where the program installs it); when it
// cannot be loaded, a warning box says that printing is not available.
void printEstimatePages(QWidget& parent, const EstimatePages& pages);
void printEstimatePages(QWidget& parent, const EstimatePages& pages,
                        const QStringList& moduleDirectories);

}  // namespace kladomer
