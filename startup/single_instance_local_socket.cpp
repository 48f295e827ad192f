// The local socket is a Unix domain socket handled here with the system's own
// calls and a socket notifier: Qt Network, its libraries and the Kerberos and
// proxy libraries it brings would cost every start more memory than the rest
// of the window's own code.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "startup/single_instance.h"

namespace kladomer {

namespace {

// A path is sent as one line of UTF-8; a peer that sends more than this
// without an end of line is not a start of this program.
constexpr qsizetype kLongestMessage = 64 * 1024;
constexpr int kAnswerWaitMs = 5000;
const QByteArray kTaken = QByteArrayLiteral("taken\n");

// The socket's file: a name without a folder lies in the temporary folder.
QByteArray socketPath(const QString& name) {
    const QString path = QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
    return QFile::encodeName(path);
}

// The address of a socket file; none where the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Waits until the descriptor is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Writes all of `data` to a non-blocking socket before the deadline.
bool writeAll(int fd, QByteArrayView data, const QDeadlineTimer& deadline) {
    while (!data.isEmpty()) {
        const ssize_t written =
            ::send(fd, data.data(), static_cast<std::size_t>(data.size()), MSG_NOSIGNAL);
        if (written > 0) {
            data = data.sliced(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// One later start's connection: what it sent so far, until its line is in.
class Connection : public QObject {
public:
    Connection(int fd, QObject* parent)
        : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {}
    ~Connection() override { ::close(fd_); }

    int fd() const { return fd_; }
    QSocketNotifier& notifier() { return notifier_; }
    QByteArray& received() { return received_; }

private:
    int fd_;
    QSocketNotifier notifier_;
    QByteArray received_;
};

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() { stopListening(); }

QString SingleInstance::serverName(const QString& dataFolder) {
    // The user's runtime folder is private to the user (0700); Qt makes one
    // of its own in the temporary folder where the desktop gives none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = nameForFolder(dataFolder);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

bool SingleInstance::handOverOrListen(const std::optional<QString>& jobFile,
                                      std::function<void(const QString&)> received) {
    const QString name =
        serverName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString absoluteFile = jobFile ? QFileInfo(*jobFile).absoluteFilePath() : QString();
    if (handOver(name, absoluteFile)) return true;
    received_ = std::move(received);
    const QByteArray path = socketPath(name);
    if (listenAt(name)) return false;
    // Another start may have begun listening since; otherwise the socket is
    // left from a program that ended without closing it.
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        if (handOver(name, absoluteFile)) return true;
        ::unlink(path.constData());
        listenAt(name);
    }
    return false;
}

bool SingleInstance::handOver(const QString& name, const QString& absoluteFile) {
    sockaddr_un address{};
    if (!addressOf(socketPath(name), address)) return false;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) return false;
    const QDeadlineTimer deadline(kAnswerWaitMs);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) return false;
        if (!waitFor(socket.get(), POLLOUT, deadline)) return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            return false;
        }
    }
    QByteArray message = absoluteFile.toUtf8();
    message.replace('\n', ' ');
    if (!writeAll(socket.get(), message + '\n', deadline)) return false;
    // Taken only when the window says so: a window that hangs does not swallow
    // the file.
    QByteArray reply;
    char buffer[64];
    while (!reply.endsWith('\n')) {
        const ssize_t got = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (got > 0) {
            reply.append(buffer, got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLIN, deadline)) break;
        } else {
            break;
        }
    }
    return reply == kTaken;
}

// The socket is made in a private folder of its own, readable and writable by
// its user only, and then linked in at its name: a name already taken makes
// the link fail, so two starts never both listen.
bool SingleInstance::listenAt(const QString& name) {
    const QByteArray path = socketPath(name);
    sockaddr_un address{};
    if (!addressOf(path, address)) return false;
    QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()) + "/.kladomer-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) return false;
    const QByteArray made = folder + "/s";
    bool listening = false;
    sockaddr_un madeAddress{};
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() >= 0 && addressOf(made, madeAddress) &&
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&madeAddress), sizeof madeAddress) ==
            0) {
        listening = ::chmod(made.constData(), S_IRUSR | S_IWUSR) == 0 &&
                    ::listen(socket.get(), SOMAXCONN) == 0 &&
                    ::link(made.constData(), path.constData()) == 0;
        ::unlink(made.constData());
    }
    ::rmdir(folder.constData());
    struct stat linked {};
    if (!listening || ::lstat(path.constData(), &linked) != 0) return false;
    listenDevice_ = static_cast<quint64>(linked.st_dev);
    listenInode_ = static_cast<quint64>(linked.st_ino);
    listener_ = socket.release();
    listenPath_ = path;
    listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::answer);
    return true;
}

void SingleInstance::answer() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        auto* connection = new Connection(fd, this);
        connect(&connection->notifier(), &QSocketNotifier::activated, this, [this, connection] {
            QByteArray& received = connection->received();
            bool open = true;
            char buffer[4096];
            while (received.size() <= kLongestMessage) {
                const ssize_t got = ::recv(connection->fd(), buffer, sizeof buffer, 0);
                if (got > 0) {
                    received.append(buffer, got);
                } else if (got < 0 && errno == EINTR) {
                    continue;
                } else {
                    open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
                    break;
                }
            }
            const qsizetype end = received.indexOf('\n');
            if (received.size() <= kLongestMessage && end >= 0) {
                const QString file = QString::fromUtf8(received.left(end));
                (void)writeAll(connection->fd(), kTaken, QDeadlineTimer(kAnswerWaitMs));
                // After the reply, so that the other start ends while this
                // window asks whether to replace its job.
                QTimer::singleShot(0, this, [this, file] { received_(file); });
            } else if (open && received.size() <= kLongestMessage) {
                return;  // The rest of the line is still to come.
            }
            // Answered, too long, or gone: the connection ends.
            connection->notifier().setEnabled(false);
            connection->deleteLater();
        });
    }
}

// The socket's file goes with the socket, unless another start has put its
// own in its place since.
void SingleInstance::stopListening() {
    if (listener_ < 0) return;
    struct stat atPath {};
    if (::lstat(listenPath_.constData(), &atPath) == 0 &&
        static_cast<quint64>(atPath.st_dev) == listenDevice_ &&
        static_cast<quint64>(atPath.st_ino) == listenInode_) {
        ::unlink(listenPath_.constData());
    }
    ::close(listener_);
    listener_ = -1;
}

}  // namespace kladomer
