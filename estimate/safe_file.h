// The one place where the program writes a file. Everything goes through
// QSaveFile: the bytes go to a temporary file beside the target, and only a
// write that succeeded whole replaces the old file, so a full or read-only
// disk, or a kill in the middle, leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kladomer {

// Nothing when the file was written whole; otherwise why not, in words for
// the user.
std::optional<QString> writeWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace kladomer
