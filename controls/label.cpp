#include "controls/label.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <optional>
#include <utility>

#include "controls/accessible_roles.h"
#include "controls/announcement.h"
#include "controls/caption_line.h"
#include "controls/picture_painting.h"

namespace kladomer {

namespace {

// Whether QLabel lays its text out as a caption of plain text on one line,
// not empty, with no picture, margin, indent, frame or minimum size, and not
// selectable (a selectable text is laid out as a document).
bool isOneLineCaption(const QLabel& label) {
    const QString text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    return !text.isEmpty() && plain && !label.wordWrap() && !label.hasScaledContents() &&
           label.pixmap().isNull() && label.margin() == 0 && label.indent() <= 0 &&
           label.frameWidth() == 0 && label.minimumSize() == QSize(0, 0) &&
           !text.contains(QLatin1Char('&')) &&
           !(label.textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

QSize withMargins(const QLabel& label, QSize size) {
    const QMargins margins = label.contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// QLabel's preferred size for a one-line caption: the bounding rectangle of
// the text laid out in 2000 px, the width QLabel lays such a caption out in.
// None for any other label.
std::optional<QSize> oneLineCaptionSize(const QLabel& label) {
    if (!isOneLineCaption(label)) return std::nullopt;
    const QString text = label.text();
    const QMargins margins = label.contentsMargins();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Centring is left out, as QLabel leaves it out: it changes no size.
    const int flags = (QStyle::visualAlignment(direction, label.alignment()) | Qt::TextExpandTabs) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect bounds = label.fontMetrics().boundingRect(
        0, 0, 2000 - (margins.left() + margins.right()), 2000, flags, text);
    return withMargins(label, bounds.size());
}

}  // namespace

void fitToText(QLabel& label) {
    label.ensurePolished();
    if (const std::optional<QSize> size = oneLineCaptionSize(label)) {
        label.resize(*size);
    } else {
        label.adjustSize();
    }
}

Label::Label(QWidget* parent) : Clickable<QLabel>(parent) {}

Label::~Label() = default;

void Label::assignText(const QString& text) {
    if (this->text() == text) return;
    setText(text);
    if (autoSize_ && isVisible()) fit();
    if (announcement_ == nullptr) return;
    if (text.isEmpty()) {
        announcement_->withdraw();
    } else if (isVisible()) {
        announcement_->announceLater();
    }
}

void Label::setAnnounced(bool announced) {
    if (announced == this->announced()) return;
    if (announced) {
        announcement_ = new Announcement(this);
    } else {
        delete announcement_;
        announcement_ = nullptr;
    }
}

void Label::showEvent(QShowEvent* event) {
    if (autoSize_) fit();
    Clickable<QLabel>::showEvent(event);
    if (announcement_ != nullptr && !text().isEmpty()) announcement_->announceLater();
}

void Label::fit() {
    ensurePolished();
    if (!plainCaption() || !CaptionLine::suits(text(), font())) {
        caption_.reset();
        fitToText(*this);
        return;
    }
    if (!caption_ || !caption_->isFor(text(), font())) {
        caption_ = std::make_unique<CaptionLine>(text(), font());
    }
    resize(withMargins(*this, caption_->size()));
}

bool Label::plainCaption() const {
    return isOneLineCaption(*this) && !(alignment() & Qt::AlignJustify) &&
           style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           !testAttribute(Qt::WA_StyleSheet);
}

// What QLabel and QFusionStyle do for a caption, with the text's layout kept.
void Label::paintEvent(QPaintEvent* event) {
    if (!caption_ || !caption_->isFor(text(), font()) || !plainCaption()) {
        Clickable<QLabel>::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    caption_->draw(painter, contentsRect(), QStyle::visualAlignment(Qt::LeftToRight, alignment()));
}

void Label::hideEvent(QHideEvent* event) {
    Clickable<QLabel>::hideEvent(event);
    if (announcement_ != nullptr) announcement_->withdraw();
}

Picture::Picture(QWidget* parent) : Clickable<QLabel>(parent) {
    useOwnAccessibleRoles();
    // Every pixel is painted from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::setPictureFile(const QString& file) {
    file_ = file;
    keptParts_.clear();
    kept_ = QRegion();
    update();
}

void Picture::keepPartsUnderControls(const QRegion& coveredAgain) {
    keepsParts_ = true;
    coveredAgain_ = coveredAgain;
}

// The controls stacked above the picture (its later siblings) that cover part
// of it now; the pixels painted there are copied before those controls paint.
void Picture::keepPartsUnder(QPainter& painter) {
    const QObjectList& siblings = parentWidget()->children();
    qsizetype index = siblings.indexOf(this);
    QString file = fileShown();
    for (++index; index < siblings.size(); ++index) {
        const auto* above = qobject_cast<const QWidget*>(siblings[index]);
        if (above == nullptr || above->isHidden()) continue;
        const QRegion parts =
            QRegion(above->geometry().translated(-pos()) & rect()) - coveredAgain_ - kept_;
        for (const QRect& place : parts) {
            QImage pixels = copyPainted(painter, place);
            if (pixels.isNull()) {
                keptParts_.clear();
                kept_ = QRegion();
                return;
            }
            keptParts_.push_back({place, std::move(pixels)});
            kept_ += place;
        }
    }
    keptFile_ = std::move(file);
}

// Where all of the region lies in kept parts, it is painted from them.
bool Picture::paintFromKeptParts(QPainter& painter, const QRegion& region) {
    if (keptParts_.empty() || !(region - kept_).isEmpty() || keptFile_ != fileShown()) return false;
    for (const KeptPart& part : keptParts_) {
        if (region.intersects(part.place)) painter.drawImage(part.place.topLeft(), part.pixels);
    }
    return true;
}

// On a screen of device pixel ratio above 1 the double-size drawing beside the
// file (NAME@2x.EXT) is painted instead, where there is one.
QString Picture::fileShown() const {
    if (file_.isEmpty() || devicePixelRatioF() <= 1.0) return file_;
    const QString doubleSize = doubleSizeDrawing(file_);
    return doubleSize.isEmpty() ? file_ : doubleSize;
}

// Showing, moving or resizing a widget marks all of it for repainting, so the
// next paint redraws everything there, also what lies over the picture.
void Picture::showEvent(QShowEvent* event) {
    repaintedWhole_ = true;
    Clickable<QLabel>::showEvent(event);
}

void Picture::moveEvent(QMoveEvent* event) {
    repaintedWhole_ = true;
    Clickable<QLabel>::moveEvent(event);
}

void Picture::resizeEvent(QResizeEvent* event) {
    repaintedWhole_ = true;
    keptParts_.clear();
    kept_ = QRegion();
    Clickable<QLabel>::resizeEvent(event);
}

void Picture::paintEvent(QPaintEvent* event) {
    const bool whole = std::exchange(repaintedWhole_, false);
    if (file_.isEmpty()) return;
    QPainter painter(this);
    if (!whole && paintFromKeptParts(painter, event->region())) return;
    rowsDecoded_ += paintPictureFile(painter, fileShown(), rect(), event->region(), whole);
    if (whole && keepsParts_ && keptParts_.empty()) keepPartsUnder(painter);
}

}  // namespace kladomer
