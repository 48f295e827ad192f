// On Windows the window listens on a named pipe, handled with the system's own
// calls and an event notifier: the Windows libraries are built without Qt
// Network (scripts/windows-toolchain.sh). The pipe takes local clients only and
// only its own user may open it; a start hands its file over only to a pipe
// whose server runs as the same user, and lets that server identify it but not
// act as it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QWinEventNotifier>
#include <memory>
#include <string>
#include <type_traits>

#include "startup/single_instance.h"

namespace kladomer {

namespace {

// A path is sent as one line of UTF-8; a peer that sends more than this
// without an end of line is not a start of this program.
constexpr qsizetype kLongestMessage = 64 * 1024;
constexpr int kAnswerWaitMs = 5000;
const QByteArray kTaken = QByteArrayLiteral("taken\n");

struct HandleCloser {
    void operator()(HANDLE handle) const {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

std::wstring pipePath(const QString& name) {
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

// The user a process runs as, as a string ("S-1-5-21-…"); empty when unknown.
QString userOf(HANDLE process) {
    HANDLE rawToken = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &rawToken)) return {};
    const Handle token(rawToken);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size == 0) return {};
    std::unique_ptr<char[]> buffer(new char[size]);
    if (!GetTokenInformation(token.get(), TokenUser, buffer.get(), size, &size)) return {};
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &text)) {
        return {};
    }
    const QString user = QString::fromWCharArray(text);
    LocalFree(text);
    return user;
}

DWORD remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<DWORD>(qMax<qint64>(0, deadline.remainingTime()));
}

// One read or write on an overlapped handle, ended within the deadline;
// cancelled when it is not.
bool transfer(bool write, HANDLE handle, char* data, DWORD size, DWORD& done,
              const QDeadlineTimer& deadline) {
    const Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) return false;
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    const BOOL started = write ? WriteFile(handle, data, size, nullptr, &overlapped)
                               : ReadFile(handle, data, size, nullptr, &overlapped);
    if (!started && GetLastError() != ERROR_IO_PENDING) return false;
    if (WaitForSingleObject(event.get(), remainingMs(deadline)) != WAIT_OBJECT_0) {
        CancelIo(handle);
        GetOverlappedResult(handle, &overlapped, &done, TRUE);
        return false;
    }
    return GetOverlappedResult(handle, &overlapped, &done, FALSE) != 0;
}

// The listening end: one pipe instance serves one later start at a time, and
// a start that finds it busy waits its turn (WaitNamedPipe).
class PipeServer : public QObject {
public:
    PipeServer(Handle pipe, Handle event, std::function<void(const QString&)> received,
               QObject* parent)
        : QObject(parent),
          pipe_(std::move(pipe)),
          event_(std::move(event)),
          notifier_(event_.get(), this),
          received_(std::move(received)) {
        connect(&notifier_, &QWinEventNotifier::activated, this, &PipeServer::stepDone);
        waitForClient();
    }
    ~PipeServer() override {
        notifier_.setEnabled(false);
        CancelIo(pipe_.get());
        DWORD ignored = 0;
        GetOverlappedResult(pipe_.get(), &overlapped_, &ignored, TRUE);
    }

private:
    void begin() {
        overlapped_ = {};
        overlapped_.hEvent = event_.get();
    }

    void waitForClient() {
        connected_ = false;
        answered_ = false;
        line_.clear();
        begin();
        if (ConnectNamedPipe(pipe_.get(), &overlapped_)) return;  // The event is set.
        switch (GetLastError()) {
            case ERROR_IO_PENDING:
                return;
            case ERROR_PIPE_CONNECTED:  // A client came in between; the event is not set.
                connected_ = true;
                read();
                return;
            default:
                // The pipe is unusable: later starts open windows of their own,
                // and the kept job's lock keeps them from writing it.
                notifier_.setEnabled(false);
        }
    }

    void read() {
        begin();
        if (!ReadFile(pipe_.get(), buffer_, sizeof buffer_, nullptr, &overlapped_) &&
            GetLastError() != ERROR_IO_PENDING) {
            restart();
        }
    }

    void restart() {
        DisconnectNamedPipe(pipe_.get());
        waitForClient();
    }

    void stepDone() {
        ResetEvent(event_.get());
        DWORD got = 0;
        const bool ok = GetOverlappedResult(pipe_.get(), &overlapped_, &got, FALSE) != 0;
        if (!ok) return restart();  // Failed, or the client has gone.
        if (!connected_) {
            connected_ = true;
            return read();
        }
        if (!answered_) line_.append(buffer_, static_cast<qsizetype>(got));
        const qsizetype end = line_.indexOf('\n');
        if (!answered_ && end >= 0 && end <= kLongestMessage) {
            answered_ = true;
            const QString file = QString::fromUtf8(line_.left(end));
            QByteArray reply = kTaken;
            DWORD written = 0;
            (void)transfer(true, pipe_.get(), reply.data(), static_cast<DWORD>(reply.size()),
                           written, QDeadlineTimer(kAnswerWaitMs));
            // After the reply, so that the other start ends while this window
            // asks whether to replace its job.
            QTimer::singleShot(0, this, [this, file] { received_(file); });
        } else if (!answered_ && line_.size() > kLongestMessage) {
            return restart();
        }
        // Read on until the client closes its end; then the next may come.
        read();
    }

    Handle pipe_;
    Handle event_;
    QWinEventNotifier notifier_;
    std::function<void(const QString&)> received_;
    OVERLAPPED overlapped_{};
    bool connected_ = false;
    bool answered_ = false;
    QByteArray line_;
    char buffer_[4096];
};

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataFolder) { return nameForFolder(dataFolder); }

bool SingleInstance::handOverOrListen(const std::optional<QString>& jobFile,
                                      std::function<void(const QString&)> received) {
    const QString name =
        serverName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString absoluteFile = jobFile ? QFileInfo(*jobFile).absoluteFilePath() : QString();
    if (handOver(name, absoluteFile)) return true;
    received_ = std::move(received);
    if (listenAt(name)) return false;
    // Another start has begun listening since.
    return handOver(name, absoluteFile);
}

bool SingleInstance::handOver(const QString& name, const QString& absoluteFile) {
    const std::wstring path = pipePath(name);
    const QDeadlineTimer deadline(kAnswerWaitMs);
    Handle pipe;
    while (!pipe) {
        const HANDLE opened = CreateFileW(
            path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (opened != INVALID_HANDLE_VALUE) {
            pipe.reset(opened);
        } else if (GetLastError() != ERROR_PIPE_BUSY || deadline.hasExpired() ||
                   !WaitNamedPipeW(path.c_str(), qMax<DWORD>(1, remainingMs(deadline)))) {
            return false;
        }
    }
    // Only a window of this user's may have the file.
    ULONG serverId = 0;
    if (!GetNamedPipeServerProcessId(pipe.get(), &serverId)) return false;
    const Handle server(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId));
    const QString user = userOf(GetCurrentProcess());
    if (!server || user.isEmpty() || userOf(server.get()) != user) return false;

    QByteArray message = absoluteFile.toUtf8();
    message.replace('\n', ' ');
    message += '\n';
    DWORD written = 0;
    if (!transfer(true, pipe.get(), message.data(), static_cast<DWORD>(message.size()), written,
                  deadline) ||
        written != static_cast<DWORD>(message.size())) {
        return false;
    }
    // Taken only when the window says so: a window that hangs does not swallow
    // the file.
    QByteArray reply;
    char buffer[64];
    while (!reply.endsWith('\n') && reply.size() < 64) {
        DWORD got = 0;
        if (!transfer(false, pipe.get(), buffer, sizeof buffer, got, deadline) || got == 0) break;
        reply.append(buffer, static_cast<qsizetype>(got));
    }
    return reply == kTaken;
}

// The first instance of the pipe's name only: a name already taken makes the
// pipe fail, so two starts never both listen. Its access list lets in this
// user alone.
bool SingleInstance::listenAt(const QString& name) {
    const QString user = userOf(GetCurrentProcess());
    if (user.isEmpty()) return false;
    const std::wstring rules =
        (QStringLiteral("D:P(A;;GA;;;") + user + QStringLiteral(")")).toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rules.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
        return false;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    Handle pipe(CreateNamedPipeW(
        pipePath(name).c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096, 4096,
        0, &attributes));
    LocalFree(descriptor);
    if (!pipe || pipe.get() == INVALID_HANDLE_VALUE) return false;
    Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) return false;
    new PipeServer(std::move(pipe), std::move(event), received_, this);
    return true;
}

}  // namespace kladomer
