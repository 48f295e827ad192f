/*
 * Names the socket by 16 hex digits of the cleaned folder path's SHA-256, so "/a/b/" and "/a//b"
 * share one name.
 */
#include <QCryptographicHash>
#include <QDir>

#include "startup/single_instance.h"

namespace kladomer {

QString SingleInstance::nameForFolder(const QString& dataFolder) {
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
    return QStringLiteral("kladomer-") + key;
}

}  // namespace kladomer
