#include "estimate/safe_file.h"

#include <QSaveFile>
#include <QThread>

namespace kladomer {

namespace {

enum class Attempt { Written, CannotOpen, NotWritten, NotPutInPlace };

Attempt writeOnce(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return Attempt::CannotOpen;
    // The buffer is flushed and checked here: QSaveFile's commit does not
    // report a failed flush of its last bytes (a full disk), and would put an
    // empty file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return Attempt::NotWritten;
    }
    return file.commit() ? Attempt::Written : Attempt::NotPutInPlace;
}

}  // namespace

std::optional<QString> writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    // On Windows a file cannot be replaced while another program (a virus
    // scanner, the indexer, a reader of the kept job) has it open for a
    // moment: putting the new file in place is tried again, a few times.
    constexpr int kTries = 5;
    Attempt attempt = Attempt::NotPutInPlace;
    for (int tried = 1; tried <= kTries; ++tried) {
        attempt = writeOnce(fileName, bytes);
        if (attempt != Attempt::NotPutInPlace) break;
        if (tried < kTries) QThread::msleep(static_cast<unsigned long>(20 * tried));
    }
    switch (attempt) {
        case Attempt::Written:
            return std::nullopt;
        case Attempt::CannotOpen:
            return QStringLiteral("Папка не существует или в нее запрещена запись.");
        case Attempt::NotWritten:
        case Attempt::NotPutInPlace:
            break;
    }
    return QStringLiteral(
        "Не хватило места на диске или запись была прервана. Прежний "
        "файл, если он был, остался без изменений.");
}

}  // namespace kladomer
