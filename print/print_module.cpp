#include "print/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include "print_module_location.h"

namespace kladomer {

QStringList printModuleDirectories() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QString::fromUtf8(kPrintModuleFromProgram)))};
}

PrintPreviewEntry loadPrintPreview(const QStringList& directories) {
    for (const QString& directory : directories) {
        const QString path = QDir(directory).absoluteFilePath(QString::fromUtf8(kPrintModuleFile));
        if (!QFileInfo(path).isFile()) continue;
        // Never unloaded: the preview's classes must outlive any use of them.
        QLibrary module(path);
        if (auto entry =
                reinterpret_cast<PrintPreviewEntry>(module.resolve(kPrintPreviewEntryName))) {
            return entry;
        }
        qWarning().noquote() << "print module not loaded:" << module.errorString();
    }
    return nullptr;
}

}  // namespace kladomer
