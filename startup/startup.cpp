#include "startup/startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "controls/png_decoding.h"
#include "identity.h"
#include "startup/fonts.h"
#include "startup/platform_style.h"

namespace kladomer {

namespace {

// The sizes a window's own icon is drawn at (title bar, task bar, switcher).
// Launchers take the large ones from the icon theme; every size here is
// decoded when it is set, after the first frame.
QIcon programIcon() {
    QStringList files;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        files.append(QStringLiteral(":/icons/kladomer_%1.png").arg(size));
    }
    return pngIcon(files);
}

// Qt's texts: the standard buttons ("OK"), the fields' context menus ("Copy"
// …), the file and colour dialogs. Debian ships them in qt6-translations-l10n.
void loadQtTranslations() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(QCoreApplication::instance());
}

}  // namespace

void prepareProcess() { useOwnFontConfiguration(); }

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("kladomer"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setApplicationVersion(applicationVersion());
    QGuiApplication::setDesktopFileName(applicationId());
    choosePlatformStyle();
    // Installed before any window exists: the catalogue is only mapped into
    // memory, while a translator installed later makes every widget take the
    // language change and the whole window repaint.
    loadQtTranslations();
    addFallbackFontsOnFirstInput();
}

void finishStartup() {
    static const bool finished = [] {
        QApplication::setWindowIcon(programIcon());
        preparePanelFonts();
        return true;
    }();
    (void)finished;
}

}  // namespace kladomer
