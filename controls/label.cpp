#include "controls/label.h"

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

const QPixmap& Picture::picture() {
    if (picture_.isNull() && !file_.isEmpty()) picture_.load(file_);
    return picture_;
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPixmap& shown = picture();
    if (shown.size() != size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), shown);
}

}  // namespace kladomer
