#include "form/look.h"

#include <QFontDatabase>
#include <QResource>
#include <QWidget>

#include "controls/edit.h"
#include "controls/label.h"

// Resources of a static library must be registered by hand, from outside any namespace.
static void initAssetResources() { Q_INIT_RESOURCE(assets); }

namespace kladomer {

void registerBundledFonts() {
    static const bool registered = [] {
        initAssetResources();
        // Only the faces the window uses: Liberation Sans for the MS Sans Serif
        // and Arial of the design, DejaVu Sans for Verdana and for the numbered
        // headings, Old Standard Italic for the script face of the about title.
        // They are registered straight from the program's own data, uncopied.
        for (const char* file :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
              ":/fonts/LiberationSans-BoldItalic.ttf", ":/fonts/DejaVuSans.ttf",
              ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSans-BoldOblique.ttf",
              ":/fonts/OldStandard-Italic.ttf"}) {
            const QResource font(QString::fromLatin1(file));
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(font.data()), static_cast<qsizetype>(font.size())));
        }
        return true;
    }();
    (void)registered;
}

namespace {

// Designer files know point sizes only; the window's sizes are character
// heights in pixels, so they travel as a dynamic property, and so do the
// spacings that set the numbered headings over their controls.
void applyPixelSize(QWidget* widget) {
    const QVariant size = widget->property("fontPixelSize");
    if (!size.isValid()) return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    const QVariant wordSpacing = widget->property("fontWordSpacing");
    if (wordSpacing.isValid()) font.setWordSpacing(wordSpacing.toReal());
    const QVariant letterSpacing = widget->property("fontLetterSpacing");
    if (letterSpacing.isValid())
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing.toReal());
    widget->setFont(font);
}

const QColor kNavy(0, 0, 128);

}  // namespace

void applyLook(QWidget* window) {
    applyPixelSize(window);
    // Parents come before their children here, so inherited sizes are settled first.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) applyPixelSize(widget);

    for (LabeledEdit* edit : window->findChildren<LabeledEdit*>()) {
        QLabel* caption = edit->editLabel();
        QFont font = window->font();
        font.setBold(true);
        font.setPixelSize(13);
        caption->setFont(font);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, kNavy);
        caption->setPalette(palette);
    }
}

}  // namespace kladomer
