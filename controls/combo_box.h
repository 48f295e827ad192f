// A drop-down list. Its click handler runs on every pick the user makes,
// with the mouse or the keyboard; the program never picks an item itself.
#pragma once

#include <QComboBox>
#include <QPointer>

#include "controls/dispatch.h"

class QLabel;

namespace kladomer {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    Handler onClick;

    // The chosen item counted from 0, or -1 while none is chosen.
    int itemIndex() const { return completing_ ? typedItem_ : currentIndex(); }

    // Makes the list one the user can type into: typing the beginning of an
    // item's text, in any letter case, chooses the first item that begins so
    // and fills in the rest of its text; any other edit, and any Backspace,
    // leaves no item chosen. A pick from the drop-down chooses as before.
    void completeInline();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gives the list its text field. QComboBox::setEditable would also build
    // the drop-down at once, a third of a list's cost, which an editable list
    // otherwise builds when first dropped down, as any other list does.
    void addTextField();
    void giveCompleterItems();

    bool completing_ = false;
    int typedItem_ = -1;
    // Screen readers on Linux name a list by its label (Qt gives the list the
    // chosen item's text for a name), but a heading over several lists labels
    // none of them. This hidden label, the list's buddy, names it by its
    // accessible name.
    QPointer<QLabel> nameLabel_;
};

}  // namespace kladomer
