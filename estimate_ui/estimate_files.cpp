/*
 * Leads the user from a suggested name to a file written on disk, and from a chosen file back to a
 * job. Saving goes in a fixed order: the final path is settled, then the bytes are made, then they
 * are written. A cancelled dialog ends the call quietly with false or no value, while a failure
 * shows a warning box first. Printing hands the pages to a preview loaded at run time. Nothing is
 * remembered from one call to the next.
 */
#include "estimate_ui/estimate_files.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "controls/message_box.h"
#include "estimate/estimate_pages.h"
#include "estimate/job_file.h"
#include "estimate/safe_file.h"
#include "identity.h"
#include "print/print_module.h"

namespace kladomer {

// The extension carries no dot: the filter and the file name add it themselves. The header's
// extern declarations let other sources use these constants, since a namespace-scope const is
// otherwise local to its source file.
const SavedFileKind kPdfFile{QStringLiteral("Сохранить в PDF"), QStringLiteral("Документ PDF"),
                             QStringLiteral("pdf")};
const SavedFileKind kCsvFile{QStringLiteral("Сохранить таблицу CSV"), QStringLiteral("Таблица CSV"),
                             QStringLiteral("csv")};
const SavedFileKind kXlsxFile{QStringLiteral("Сохранить книгу Excel"),
                              QStringLiteral("Книга Excel"), QStringLiteral("xlsx")};
const SavedFileKind kJobFile{QStringLiteral("Сохранить смету"), QStringLiteral("Смета Кладомера"),
                             kJobFileExtension};

namespace {

// Falls back to the home folder when the system names no documents folder or names one that does
// not exist.
QString documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder;
}

// A name the file systems take: no folder separators, no control characters.
QString fileNameFrom(const QString& title) {
    QString name;
    // Replaces before trimming, so "Дом 1/2" becomes "Дом 1_2", and a leading tab turns into "_"
    // and stays, where a leading space is cut.
    for (const QChar c : title) {
        name += (c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                 c.category() == QChar::Other_Control)
                    ? QLatin1Char('_')
                    : c;
    }
    name = name.trimmed();
    // A leading dot would hide the file on Unix-like systems, and "." or ".." would name a folder;
    // such titles, and empty ones, give the default name.
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? kDefaultJobName : name;
}

QString filter(const SavedFileKind& kind) {
    // Builds Qt's filter form, for example "Документ PDF (*.pdf)".
    return kind.filterName + QStringLiteral(" (*.") + kind.extension + QLatin1Char(')');
}

bool confirmReplace(QWidget& parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    QStringLiteral("Файл ") + QDir::toNativeSeparators(fileName) +
                        QStringLiteral(" уже существует. Заменить его?"),
                    QMessageBox::Ok | QMessageBox::Cancel, &parent);
    // Only the captions change; the buttons keep their Ok and Cancel codes, which the result is
    // compared with.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // Enter pressed without reading leaves the existing file alone.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

std::optional<QString> chooseFileToSave(QWidget& parent, const SavedFileKind& kind,
                                        const QString& suggestedName) {
    const QString suggested =
        QDir(documentsFolder())
            .filePath(fileNameFrom(suggestedName) + QLatin1Char('.') + kind.extension);
    // The dialog's own check would look at the name before the extension is
    // added; the final name is checked below instead.
    QString fileName = QFileDialog::getSaveFileName(&parent, kind.caption, suggested, filter(kind),
                                                    nullptr, QFileDialog::DontConfirmOverwrite);
    if (fileName.isEmpty()) return std::nullopt;
    // "дом" becomes "дом.pdf" and "дом.txt" becomes "дом.txt.pdf", while "дом.PDF" stays as typed
    // because case is ignored.
    if (!fileName.endsWith(QLatin1Char('.') + kind.extension, Qt::CaseInsensitive)) {
        fileName += QLatin1Char('.') + kind.extension;
    }
    // Must follow the extension step, so that the question is about the file really written. A
    // refusal counts as cancelling the whole save; the name is not asked for again.
    if (QFileInfo::exists(fileName) && !confirmReplace(parent, fileName)) return std::nullopt;
    return fileName;
}

bool writeOrTell(QWidget& parent, const QString& fileName, const QByteArray& bytes) {
    // The value returned is the reason of a failure, so an empty optional means success.
    const std::optional<QString> failure = writeWholeFile(fileName, bytes);
    if (!failure) return true;
    showMessageBox(QMessageBox::Warning, &parent,
                   QStringLiteral("Не удалось записать файл ") + QDir::toNativeSeparators(fileName),
                   *failure);
    return false;
}

bool saveThroughDialog(QWidget& parent, const SavedFileKind& kind, const QString& suggestedName,
                       const std::function<std::optional<QByteArray>()>& make) {
    const std::optional<QString> fileName = chooseFileToSave(parent, kind, suggestedName);
    if (!fileName) return false;
    // Made only after a name is settled, so a cancelled dialog costs no work, and when no bytes
    // come the chosen file has not been touched.
    const std::optional<QByteArray> bytes = make();
    if (bytes) return writeOrTell(parent, *fileName, *bytes);
    showMessageBox(
        QMessageBox::Warning, &parent,
        QStringLiteral("Не удалось записать файл ") + QDir::toNativeSeparators(*fileName),
        QStringLiteral("Файл не удалось составить. Попробуйте сохранить его еще раз."));
    return false;
}

std::optional<Job> readJobFile(QWidget& parent, const QString& fileName) {
    auto read = readJobFromFile(fileName);
    // The job is moved out of the local result instead of being copied; a result without a job is
    // read below as the error with its reason.
    if (auto* job = std::get_if<Job>(&read)) return std::move(*job);
    showMessageBox(QMessageBox::Warning, &parent,
                   QStringLiteral("Не удалось открыть файл ") + QDir::toNativeSeparators(fileName),
                   std::get<JobReadError>(read).reason);
    return std::nullopt;
}

std::optional<QString> chooseJobFileToOpen(QWidget& parent) {
    const QString fileName = QFileDialog::getOpenFileName(&parent, QStringLiteral("Открыть смету"),
                                                          documentsFolder(), filter(kJobFile));
    if (fileName.isEmpty()) return std::nullopt;
    return fileName;
}

void printEstimatePages(QWidget& parent, const EstimatePages& pages) {
    printEstimatePages(parent, pages, printModuleDirectories());
}

void printEstimatePages(QWidget& parent, const EstimatePages& pages,
                        const QStringList& moduleDirectories) {
    if (const PrintPreviewEntry preview = loadPrintPreview(moduleDirectories)) {
        // Adapts the pages to the interface the preview takes. It keeps only a reference, so the
        // pages must outlive it.
        class Document : public PrintableDocument {
        public:
            explicit Document(const EstimatePages& pages) : pages_(pages) {}
            QString title() const override { return pages_.title(); }
            void paint(QPagedPaintDevice& device) const override { pages_.paint(device); }

        private:
            const EstimatePages& pages_;
        };
        // The document is a temporary, destroyed when this call ends: the preview may use it only
        // until it returns.
        preview(&parent, Document(pages));
        return;
    }
    // Reached only when no preview was loaded; the advice points to the PDF, which does not go
    // through the print module.
    showMessageBox(
        QMessageBox::Warning, &parent,
        QStringLiteral("Печать недоступна: не найден модуль печати."),
        QStringLiteral("Сохраните расчет в PDF и напечатайте файл из другой программы."));
}

}  // namespace kladomer
