#include "controls/label.h"

namespace kladomer {

Label::Label(QWidget* parent) : Clickable<QLabel>(parent) {}

void Label::assignText(const QString& text) {
    if (this->text() == text) return;
    setText(text);
    if (autoSize_) adjustSize();
}

Picture::Picture(QWidget* parent) : Clickable<QLabel>(parent) { setScaledContents(true); }

}  // namespace kladomer
