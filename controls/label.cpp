#include "controls/label.h"

#include <QFile>
#include <QPainter>

#include "controls/accessible_roles.h"
#include "controls/announcement.h"

namespace kladomer {

Label::Label(QWidget* parent) : Clickable<QLabel>(parent) {}

void Label::assignText(const QString& text) {
    if (this->text() == text) return;
    setText(text);
    if (autoSize_ && isVisible()) adjustSize();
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
    if (autoSize_) adjustSize();
    Clickable<QLabel>::showEvent(event);
    if (announcement_ != nullptr && !text().isEmpty()) announcement_->announceLater();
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
    picture_ = QPixmap();
    update();
}

// On a screen of device pixel ratio above 1 the double-size drawing beside the
// file (NAME@2x.EXT) is decoded instead, where there is one; a 1x screen never
// looks for it. Moving to a screen of the other kind decodes the other one.
const QPixmap& Picture::picture() {
    const bool sharp = devicePixelRatioF() > 1.0;
    if (file_.isEmpty() || (!picture_.isNull() && sharp == decodedSharp_)) return picture_;
    picture_ = QPixmap();
    const qsizetype dot = file_.lastIndexOf(QLatin1Char('.'));
    const QString doubleSize = file_.left(dot) + QStringLiteral("@2x") + file_.mid(dot);
    if (sharp && QFile::exists(doubleSize) && picture_.load(doubleSize)) {
        picture_.setDevicePixelRatio(2.0);
    } else {
        picture_.load(file_);
    }
    decodedSharp_ = sharp;
    return picture_;
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPixmap& shown = picture();
    if (shown.deviceIndependentSize() != QSizeF(size())) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawPixmap(rect(), shown);
}

}  // namespace kladomer
