#include "controls/label.h"

#include <QPainter>

namespace kladomer {

Label::Label(QWidget* parent) : Clickable<QLabel>(parent) {}

void Label::assignText(const QString& text) {
    if (this->text() == text) return;
    setText(text);
    if (autoSize_ && isVisible()) adjustSize();
}

void Label::showEvent(QShowEvent* event) {
    if (autoSize_) adjustSize();
    Clickable<QLabel>::showEvent(event);
}

Picture::Picture(QWidget* parent) : Clickable<QLabel>(parent) {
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
