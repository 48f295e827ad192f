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

namespace {

// The function `name` of the module `file` in the first of `directories` that
// holds a loadable one. Never unloaded: what it made must outlive any use.
QFunctionPointer loadEntry(const QStringList& directories, const char* file, const char* name) {
    for (const QString& directory : directories) {
        const QString path = QDir(directory).absoluteFilePath(QString::fromUtf8(file));
        if (!QFileInfo(path).isFile()) continue;
        QLibrary module(path);
        if (QFunctionPointer entry = module.resolve(name)) return entry;
        qWarning().noquote() << "module not loaded:" << module.errorString();
    }
    return nullptr;
}

}  // namespace

PrintPreviewEntry loadPrintPreview(const QStringList& directories) {
    return reinterpret_cast<PrintPreviewEntry>(
        loadEntry(directories, kPrintModuleFile, kPrintPreviewEntryName));
}

QFunctionPointer loadXlsxEntry(const QStringList& directories, const char* name) {
    return loadEntry(directories, kXlsxModuleFile, name);
}

}  // namespace kladomer
