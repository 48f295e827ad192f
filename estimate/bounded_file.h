// Reading a file that may come from anyone (e-mail, a file manager): only a
// regular file, and only up to a size limit, is read at all. A device, a pipe
// or a folder is refused before it is opened, and a file over the limit before
// its bytes are taken, so that no file can make the program wait or fill the
// memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace kladomer {

// Why a file was not read, in words for the user.
struct FileRefusal {
    QString reason;
};

// The whole file when it is a regular file of at most `limit` bytes.
std::variant<QByteArray, FileRefusal> readBoundedFile(const QString& fileName, qint64 limit);

}  // namespace kladomer
