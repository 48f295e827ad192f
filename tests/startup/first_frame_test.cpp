// The first frame the window puts on the screen, pixel for pixel, against the
// pictures committed in first_frame/, on a laptop's and a desktop's screen.
//
// Each frame is taken in a process of its own, started from this executable,
// on an offscreen screen of that size alone: the program's own start-up runs
// there as in main(), and the frame is read from the window's backing store
// at the moment it is first handed to the display, together with the image
// plugins loaded by then (none: the pictures are decoded without them).
//
// KLADOMER_FIRST_FRAME_WRITE=<folder> writes the frames there instead of
// comparing, to make new references after a deliberate change of the look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>
#include <cstring>

#include "form/main_window.h"
#include "startup/startup.h"
#include "tests/support/pixel_compare.h"
#include "tests/support/private_folders.h"

namespace kladomer {
namespace {

constexpr char kChildOption[] = "--first-frame-to=";

// Saves the window's pixels when its first painted frame is flushed (the first
// paint after the window is exposed, read back once control returns to the
// event loop) and ends the program.
class FirstFrameCatcher : public QObject {
public:
    FirstFrameCatcher(QWidget& window, QString file) : window_(window), file_(std::move(file)) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && watched == window_.windowHandle() && event->type() == QEvent::Expose) {
            exposed_ = true;
        } else if (!painted_ && exposed_ && event->type() == QEvent::Paint) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this, [this] { save(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void save() {
        // The image plugins loaded so far, one a line, beside the frame:
        // saving the frame may load some itself.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QFile plugins(file_ + QStringLiteral(".plugins"));
        if (!maps.open(QIODevice::ReadOnly) || !plugins.open(QIODevice::WriteOnly)) {
            QCoreApplication::exit(1);
            return;
        }
        QSet<QByteArray> seen;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype at = line.indexOf("/imageformats/");
            if (at >= 0 && !seen.contains(line.mid(at))) {
                seen.insert(line.mid(at));
                plugins.write(line.mid(at) + '\n');
            }
        }
        plugins.close();
        const QImage frame = window_.screen()->grabWindow(window_.winId()).toImage();
        QCoreApplication::exit(frame.save(file_) ? 0 : 1);
    }

    QWidget& window_;
    QString file_;
    bool exposed_ = false;
    bool painted_ = false;
};

// The program's start-up as main() does it, with the first frame saved to `file`.
int startAndSaveFirstFrame(int argc, char** argv, const QString& file) {
    prepareProcess();
    QApplication app(argc, argv);
    prepareApplication();
    MainWindow form;
    FirstFrameCatcher catcher(form, file);
    form.show();
    return QApplication::exec();
}

struct Screen {
    const char* name;
    QSize size;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

struct FirstFrame {
    QImage pixels;
    // The image plugins the program had loaded by then.
    QByteArray imagePlugins;
};

FirstFrame firstFrameOn(QSize screen, const QString& folder) {
    const QString config = QDir(folder).filePath(QStringLiteral("screen.json"));
    QFile json(config);
    if (!json.open(QIODevice::WriteOnly)) return {};
    json.write(QStringLiteral("{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, \"dpr\": 1 } ] }")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    json.close();
    const QString frame = QDir(folder).filePath(QStringLiteral("frame.png"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildOption) + frame});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return {};
    QFile plugins(frame + QStringLiteral(".plugins"));
    if (!plugins.open(QIODevice::ReadOnly)) return {};
    return {QImage(frame).convertToFormat(QImage::Format_RGB32), plugins.readAll()};
}

class FirstFrameTest : public ::testing::TestWithParam<Screen> {};

TEST_P(FirstFrameTest, IsPixelForPixelTheReference) {
    const Screen& screen = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const FirstFrame first = firstFrameOn(screen.size, folder.path());
    const QImage& frame = first.pixels;
    ASSERT_FALSE(frame.isNull()) << "the program showed no frame";
    // The pictures of the first frame are decoded without Qt's image plugins.
    EXPECT_EQ(first.imagePlugins, QByteArray()) << first.imagePlugins.toStdString();

    const QString name =
        QStringLiteral("start_%1x%2.png").arg(screen.size.width()).arg(screen.size.height());
    const QString writeTo = qEnvironmentVariable("KLADOMER_FIRST_FRAME_WRITE");
    if (!writeTo.isEmpty()) {
        ASSERT_TRUE(frame.save(QDir(writeTo).filePath(name)));
        GTEST_SKIP() << "written to " << writeTo.toStdString();
    }
    const QImage reference = QImage(QStringLiteral(KLADOMER_FIRST_FRAME_DIR "/") + name)
                                 .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << name.toStdString();
    ASSERT_EQ(frame.size(), reference.size());

    const test::PixelDifference difference = test::comparePixels(frame, reference);
    if (difference.changed > 0) {
        ADD_FAILURE() << difference.changed << " pixels changed within (" << difference.where.x()
                      << ", " << difference.where.y() << ") " << difference.where.width() << " x "
                      << difference.where.height() << "; the frame is in "
                      << test::keepForInspection(frame, name).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstFrameTest,
                         ::testing::Values(Screen{"Laptop1366x768", {1366, 768}},
                                           Screen{"Desktop1920x1080", {1920, 1080}}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kladomer

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strncmp(argument, kladomer::kChildOption, std::strlen(kladomer::kChildOption)) ==
            0) {
            return kladomer::startAndSaveFirstFrame(
                argc, argv, QString::fromLocal8Bit(argument + std::strlen(kladomer::kChildOption)));
        }
    }
    // The children take the parent's folders.
    const kladomer::test::PrivateFolders folders;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
