// One program, one job: a second start (a job file double-clicked while the
// window is open, or the menu entry again) hands its file to the running
// window and exits. The window listens on a local socket (a named pipe on
// Windows) that only its own user can reach, named after the user's data
// folder, where the kept job is.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace kladomer {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when a running window took the file (none: it was asked to come
    // forward), and this start should end. Otherwise this process answers the
    // later starts from now on, by `received`; a running window that does not
    // answer leaves this start a window of its own.
    bool handOverOrListen(const std::optional<QString>& jobFile,
                          std::function<void(const QString& jobFile)> received);

    // The socket's name for the data folder.
    static QString serverName(const QString& dataFolder);

private:
    // What the name says on every system: the program, and a key made from
    // the data folder, so that each user's (and each test's) programs meet.
    static QString nameForFolder(const QString& dataFolder);
    bool handOver(const QString& name, const QString& absoluteFile);
    // Listens at the socket named `name`; false when something is there
    // already, or the socket cannot be made.
    bool listenAt(const QString& name);

    std::function<void(const QString&)> received_;
#ifndef Q_OS_WIN
    void answer();
    void stopListening();

    int listener_ = -1;
    QSocketNotifier* listening_ = nullptr;
    // The socket's file, and which file it is (device and inode).
    QByteArray listenPath_;
    quint64 listenDevice_ = 0;
    quint64 listenInode_ = 0;
#endif
};

}  // namespace kladomer
