// Single-line edit fields. Their change handler runs on every change of the
// text: the user's, synchronously inside assignText when the text really
// changes, and inside every clearText.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "controls/clickable.h"
#include "controls/label.h"

namespace kladomer {

class Edit : public Clickable<QLineEdit> {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    Handler onChange;

    // Puts the text in and runs onChange, unless the field already holds exactly it.
    void assignText(const QString& text);
    // Empties the field and runs onChange, even when it was empty already.
    void clearText();

private:
    void putText(const QString& text);

    bool writing_ = false;
};

// An edit field with a caption standing just above it.
class LabeledEdit : public Edit {
    Q_OBJECT
public:
    explicit LabeledEdit(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    QLabel* editLabel() const { return label_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeLabel();

    QPointer<Label> label_;
};

}  // namespace kladomer
