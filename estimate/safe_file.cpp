#include "estimate/safe_file.h"

#include <QSaveFile>

namespace kladomer {

std::optional<QString> writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Папка не существует или в нее запрещена запись.");
    }
    // The buffer is flushed and checked here: QSaveFile's commit does not
    // report a failed flush of its last bytes (a full disk), and would put an
    // empty file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        file.cancelWriting();
        return QStringLiteral(
            "Не хватило места на диске или запись была прервана. Прежний "
            "файл, если он был, остался без изменений.");
    }
    return std::nullopt;
}

}  // namespace kladomer
