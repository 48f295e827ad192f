#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include "startup/single_instance.h"

namespace kladomer {

namespace {

// A path is sent as one line of UTF-8; a peer that sends more than this
// without an end of line is not a start of this program.
constexpr qsizetype kLongestMessage = 64 * 1024;
constexpr int kAnswerWaitMs = 5000;
const QByteArray kTaken = QByteArrayLiteral("taken\n");

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataFolder) {
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
    // The user's runtime folder is private to the user (0700); Qt makes one
    // of its own in the temporary folder where the desktop gives none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("kladomer-") + key;
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

bool SingleInstance::handOverOrListen(const std::optional<QString>& jobFile,
                                      std::function<void(const QString&)> received) {
    const QString name =
        serverName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString absoluteFile = jobFile ? QFileInfo(*jobFile).absoluteFilePath() : QString();
    if (handOver(name, absoluteFile)) return true;
    received_ = std::move(received);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    if (server_->listen(name)) return false;
    // Another start may have begun listening since; otherwise the socket is
    // left from a program that ended without closing it.
    if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        if (handOver(name, absoluteFile)) return true;
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    return false;
}

bool SingleInstance::handOver(const QString& name, const QString& absoluteFile) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerWaitMs)) return false;
    QByteArray message = absoluteFile.toUtf8();
    message.replace('\n', ' ');
    socket.write(message + '\n');
    if (!socket.waitForBytesWritten(kAnswerWaitMs)) return false;
    // Taken only when the window says so: a window that hangs does not swallow
    // the file.
    QByteArray reply;
    while (!reply.endsWith('\n') && socket.waitForReadyRead(kAnswerWaitMs)) {
        reply += socket.readAll();
    }
    return reply == kTaken;
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kLongestMessage) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            const QString file = QString::fromUtf8(socket->readLine()).chopped(1);
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            // After the reply, so that the other start ends while this window
            // asks whether to replace its job.
            QTimer::singleShot(0, this, [this, file] { received_(file); });
        });
    }
}

}  // namespace kladomer
