// Preloaded (LD_PRELOAD) into a benchmarked program by kladomer_bench; inert otherwise.
//
// When the program constructs its QApplication, an application-wide event filter is installed.
// The first QEvent::Paint delivered after the first QEvent::Expose means a window is being drawn
// onto the screen; the backing store is flushed in the same pass, before control returns to the
// event loop, so a queued call made at that paint runs once the first frame has been handed to the
// display. That call writes the monotonic clock to the driver's pipe. After a settling pause
// (KLADOMER_BENCH_SETTLE_MS) the peak resident set (VmHWM) is written too and the process ends.
//
// The same probe goes into the product and the reference alike, so its own small cost cancels.
//
// With KLADOMER_BENCH_CLICK and KLADOMER_BENCH_SHOWS set, the probe also measures an opening: after
// the settling pause it clicks the widget named by the first (a mouse press and release at its
// centre, as a user's click arrives) and writes the time from just before the press until the
// first frame with a paint of the widget named by the second has been handed to the display.
// Under callgrind started with --collect-atstart=no, the probe collects exactly that stretch, so
// callgrind's count is the opening's instructions (outside valgrind the requests do nothing).
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KLADOMER_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define KLADOMER_TOGGLE_COLLECT() ((void)0)
#endif

namespace {

int reportFd = -1;
int settleMs = 0;
bool trace = false;
QString clickName;  // The widget the opening run clicks; empty for a start-up run.
QString showsName;  // The widget whose first frame ends the opening run.
long long clickNs = 0;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(reportFd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;  // The driver is gone; nobody is left to tell.
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void report(const char* key, long long value) {
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", key, value);
    if (length > 0) {
        writeAll(line, static_cast<std::size_t>(length));
    }
}

// Peak resident set of this process image, in KiB, from /proc/self/status. Unlike the
// rusage of the child, it does not include the driver's own pages from before exec.
long long peakResidentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    long long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtoll(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

void finish() {
    report("peak_kb", peakResidentKb());
    // Leave at once: the figures are taken, and a program's own shutdown (or a question on
    // closing) is not part of what is measured.
    ::_exit(0);
}

QWidget* widgetNamed(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name) return widget;
    }
    return nullptr;
}

void clickToOpen() {
    QWidget* target = widgetNamed(clickName);
    if (target == nullptr) {
        std::fprintf(stderr, "frame_probe: no widget named %s\n", qPrintable(clickName));
        ::_exit(3);
    }
    const QPointF local = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(local);
    clickNs = monotonicNs();
    KLADOMER_TOGGLE_COLLECT();
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void openedShown() {
    KLADOMER_TOGGLE_COLLECT();
    report("open_ns", monotonicNs() - clickNs);
    finish();
}

void firstFrameShown() {
    report("frame_ns", monotonicNs());
    if (!clickName.isEmpty()) {
        // Clicked once start-up has settled, so only the opening itself is timed.
        QTimer::singleShot(settleMs, QCoreApplication::instance(), &clickToOpen);
    } else if (settleMs > 0) {
        QTimer::singleShot(settleMs, QCoreApplication::instance(), &finish);
    } else {
        finish();
    }
}

class FrameWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (trace) {
            std::fprintf(stderr, "frame_probe %lld ns: event %d to %s\n", monotonicNs(),
                         static_cast<int>(event->type()), watched->metaObject()->className());
        }
        if (!painted_) {
            if (event->type() == QEvent::Expose) {
                exposed_ = true;
            } else if (event->type() == QEvent::Paint && exposed_) {
                painted_ = true;
                QMetaObject::invokeMethod(this, &firstFrameShown, Qt::QueuedConnection);
            }
        } else if (clickNs != 0 && !opened_ && event->type() == QEvent::Paint &&
                   watched->objectName() == showsName) {
            opened_ = true;
            QMetaObject::invokeMethod(this, &openedShown, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool exposed_ = false;
    bool painted_ = false;
    bool opened_ = false;
};

bool readNumber(const char* name, int* value) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return false;
    }
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (*end != '\0' || number < 0 || number > 1000000) {
        return false;
    }
    *value = static_cast<int>(number);
    return true;
}

void installFrameWatch() {
    if (!readNumber("KLADOMER_BENCH_REPORT_FD", &reportFd)) {
        return;
    }
    if (::fcntl(reportFd, F_GETFD) == -1) {
        reportFd = -1;
        return;
    }
    readNumber("KLADOMER_BENCH_SETTLE_MS", &settleMs);
    trace = std::getenv("KLADOMER_BENCH_TRACE") != nullptr;
    clickName = QString::fromLocal8Bit(std::getenv("KLADOMER_BENCH_CLICK"));
    showsName = QString::fromLocal8Bit(std::getenv("KLADOMER_BENCH_SHOWS"));
    // Children the program may start should not carry the probe.
    ::unsetenv("LD_PRELOAD");
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FrameWatch(app));
}

}  // namespace

// Runs from inside the QCoreApplication constructor, whichever program this is loaded into.
Q_COREAPP_STARTUP_FUNCTION(installFrameWatch)
