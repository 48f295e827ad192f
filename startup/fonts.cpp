#include "startup/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <initializer_list>
#include <string>

#include "startup/system_fonts.h"

// Resources of a static library must be registered by hand, from outside any
// namespace. The fonts are the first resources read, before any picture.
static void initAssetResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(start);
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)registered;
}

namespace kladomer {

namespace {

QByteArray fontData(const char* file) {
    initAssetResources();
    const QResource font(QString::fromLatin1(file));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                   static_cast<qsizetype>(font.size()));
}

// Registers font files straight from the program's own data, uncopied.
void registerFonts(std::initializer_list<const char*> files) {
    for (const char* file : files) QFontDatabase::addApplicationFontFromData(fontData(file));
}

// Qt reads fontconfig's font list again only when an application font is
// removed, so one is added and removed again.
void rereadFontList() {
    QFontDatabase::removeApplicationFont(
        QFontDatabase::addApplicationFontFromData(fontData(":/fonts/DejaVuSans-Bold.ttf")));
}

// From here on characters the bundled faces lack come from the system's fonts.
void addFallbackFonts() {
    static const bool added = [] {
        addSystemFonts();
        rereadFontList();
        return true;
    }();
    (void)added;
}

// Text can come in by a key, an input method, a context menu's Paste, the
// middle button's paste of the selection, or a drop.
bool bringsText(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        case QEvent::MouseButtonPress:
            return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
        default:
            return false;
    }
}

// Watches the application's events until text may first come in, adds the
// fallback fonts before that event is handled, and goes. Qt reads its font
// list again then, which drops the faces it has loaded: done when the first
// panel opens, that would cost the opening the faces loaded for it beforehand.
class FallbackFontsOnFirstInput : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (bringsText(*event)) {
            addFallbackFonts();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Liberation Sans stands for the MS Sans Serif and Arial of the design, DejaVu Sans
// for Verdana and for the numbered headings, Old Standard Italic for the script
// face of the about title. Each face is parsed by the font database when
// registered; the start screen's three are registered first.
void registerStartScreenFonts() {
    static const bool registered = [] {
        registerFonts({":/fonts/LiberationSans-Regular.ttf",
                       ":/fonts/LiberationSans-BoldItalic.ttf", ":/fonts/DejaVuSans.ttf"});
        return true;
    }();
    (void)registered;
}

void registerPanelFonts() {
    static const bool registered = [] {
        registerStartScreenFonts();
        registerFonts({":/fonts/LiberationSans-Bold.ttf", ":/fonts/DejaVuSans-Bold.ttf",
                       ":/fonts/DejaVuSans-BoldOblique.ttf", ":/fonts/OldStandard-Italic.ttf"});
        return true;
    }();
    (void)registered;
}

void addFallbackFontsOnFirstInput() {
    auto* watcher = new FallbackFontsOnFirstInput;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void useDesignFontByDefault() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    // Vertical hinting only, so that advances stay the faces' own: what
    // fontconfig's slight hinting gives on Linux, asked for by name where
    // FreeType draws without fontconfig (Windows). Every widget's font and
    // every painter's inherits it.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

namespace {

constexpr PanelFace kPanelFaces[] = {
    {"Liberation Sans", 11, false, u" :Раемвопрызо"},
    {"Liberation Sans", 11, true, u" %()*+,-.015<=>IВГДПабвгдежзиклмнопрстуфхчшщыьэюя"},
    {"Liberation Sans", 13, true,
     u" \"()+,./012345678DFIPV³×ØАБВГДЖКЛМОПРСЦШЩабвгдежзийклмнопрстуфхцчшъыья…"},
    {"Liberation Sans", 16, true, u" (),.012=ГПРЦабвгдезийклмнопрстуфхцчыья"},
    {"Liberation Sans", 19, true, u"+X"},
    {"DejaVu Sans", 13, true, u" (),-./0123456789IВДКМОРСТШабвгдежзийклмнопрстуфхцчшщыьэ"},
};

// Drawn in runs short enough for the strip, so that no glyph falls outside it.
constexpr qsizetype kCharactersPerRun = 12;
constexpr int kStripWidth = 256;
constexpr int kStripHeight = 24;

}  // namespace

std::span<const PanelFace> panelFaces() { return kPanelFaces; }

void preparePanelFonts() {
    registerPanelFonts();
    // Most of a panel's first frame is rasterising its text's glyphs, once for
    // each face, size and quarter of a pixel a glyph starts at. Each face's
    // characters are drawn here at the four quarters (in the screen's pixels),
    // into a small strip that is then dropped: the glyphs stay in the faces'
    // caches, where the panels' painting finds them.
    const qreal ratio = QGuiApplication::primaryScreen() != nullptr
                            ? QGuiApplication::primaryScreen()->devicePixelRatio()
                            : 1.0;
    QImage strip(QSize(kStripWidth, kStripHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    QPainter painter(&strip);
    for (const PanelFace& face : kPanelFaces) {
        // The window's font with another face and size, as the panels' are.
        QFont font = QApplication::font();
        font.setFamily(QString::fromLatin1(face.family));
        font.setBold(face.bold);
        font.setPixelSize(face.pixels);
        painter.setFont(font);
        const QString characters = QString::fromUtf16(
            face.characters.data(), static_cast<qsizetype>(face.characters.size()));
        for (qsizetype from = 0; from < characters.size(); from += kCharactersPerRun) {
            const QString run = characters.mid(from, kCharactersPerRun);
            for (int quarter = 0; quarter < 4; ++quarter) {
                painter.drawText(QPointF(quarter / (4 * ratio), face.pixels), run);
            }
        }
    }
}

}  // namespace kladomer
