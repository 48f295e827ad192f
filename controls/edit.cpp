#include "controls/edit.h"

#include "controls/label.h"

namespace kladomer {

Edit::Edit(QWidget* parent) : Clickable<QLineEdit>(parent) {
    // Typing, deleting, pasting, undo: every change not made by the program.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!writing_) dispatch(onChange);
    });
}

void Edit::putText(const QString& text) {
    writing_ = true;
    setText(text);
    writing_ = false;
}

void Edit::assignText(const QString& text) {
    if (this->text() == text) return;
    putText(text);
    if (onChange) onChange();
}

void Edit::clearText() {
    putText(QString());
    if (onChange) onChange();
}

LabeledEdit::LabeledEdit(QWidget* parent) : Edit(parent), label_(new Label(parent)) {
    label_->setBuddy(this);
    // Fitted here, before it is placed by its height.
    label_->setAutoSize(false);
}

QString LabeledEdit::caption() const { return label_->text(); }

// The caption names the field for screen readers too.
void LabeledEdit::setCaption(const QString& caption) {
    label_->setText(caption);
    setAccessibleName(caption);
    if (isVisible()) placeLabel();
}

// Sized and placed when shown, so a caption on a panel that is never opened
// costs no text layout.
void LabeledEdit::placeLabel() {
    if (!label_) return;
    label_->fit();
    label_->move(x(), y() - label_->height() - 3);
}

void LabeledEdit::moveEvent(QMoveEvent* event) {
    Edit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::showEvent(QShowEvent* event) {
    Edit::showEvent(event);
    placeLabel();
    if (label_) label_->show();
}

void LabeledEdit::hideEvent(QHideEvent* event) {
    Edit::hideEvent(event);
    // Hidden with its parent, the label (a sibling) goes too; hidden alone, hide it here.
    if (label_ && isHidden()) label_->hide();
}

}  // namespace kladomer
