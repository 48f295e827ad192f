#include "estimate/bounded_file.h"

#include <QFile>
#include <QFileInfo>

namespace kladomer {

namespace {

QString megabytes(qint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + QStringLiteral(" МБ");
}

FileRefusal unreadable() { return {QStringLiteral("Файл нельзя прочитать.")}; }

FileRefusal tooLarge(qint64 limit) {
    return {QStringLiteral("Файл больше ") + megabytes(limit) +
            QStringLiteral(": смета такого размера не бывает.")};
}

}  // namespace

std::variant<QByteArray, FileRefusal> readBoundedFile(const QString& fileName, qint64 limit) {
    // Checked before opening: opening a pipe waits for a writer, and a device
    // such as /dev/zero never ends.
    const QFileInfo info(fileName);
    if (!info.exists()) return FileRefusal{QStringLiteral("Файл не найден.")};
    if (!info.isFile()) {
        return FileRefusal{
            QStringLiteral("Это не файл сметы: открыть можно только обычный файл, "
                           "не папку и не устройство.")};
    }
    if (info.size() > limit) return tooLarge(limit);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return unreadable();
    // The file may have grown since it was looked at, or been swapped for
    // another: never more than the limit is taken.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) return tooLarge(limit);
    if (file.error() != QFileDevice::NoError) return unreadable();
    return bytes;
}

}  // namespace kladomer
