/*
 * Watches the buttons through an event filter and turns keys into moves of the focus, clicks or a
 * way back. enter notes the widget that had the focus, next looks for a button that can be used,
 * and leave returns to the noted widget, which canLeave must have confirmed first.
 */
#include "estimate_ui/tool_row.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace kladomer {

namespace {

bool works(const QToolButton* button) { return button->isVisible() && button->isEnabled(); }

}  // namespace

ToolRow::ToolRow(const QList<QToolButton*>& buttons, QObject* owner)
    : QObject(owner), buttons_(buttons) {
    for (QToolButton* button : buttons_) button->installEventFilter(this);
}

ToolRow* ToolRow::of(const QObject& owner) {
    return owner.findChild<ToolRow*>(QString(), Qt::FindDirectChildrenOnly);
}

void ToolRow::enter() {
    // Starting from the last button, one step forward wraps to the first.
    QToolButton* first = next(buttons_.size() - 1, 1);
    if (first == nullptr) return;
    QWidget* focused = QApplication::focusWidget();
    // When the focus is already in the row, the earlier way back is kept.
    if (!buttons_.contains(qobject_cast<QToolButton*>(focused))) cameFrom_ = focused;
    first->setFocus(Qt::ShortcutFocusReason);
}

QToolButton* ToolRow::next(qsizetype from, int step) const {
    const qsizetype count = buttons_.size();
    for (qsizetype i = 1; i <= count; ++i) {
        // Adding count keeps the index from going negative: with 4 buttons, from 0 by -1 gives -1,
        // then 3. The last round tries `from` itself.
        QToolButton* button = buttons_[((from + step * i) % count + count) % count];
        if (works(button)) return button;
    }
    return nullptr;
}

bool ToolRow::canLeave() const {
    return cameFrom_ != nullptr && cameFrom_->isVisible() && cameFrom_->isEnabled();
}

void ToolRow::leave() { cameFrom_->setFocus(Qt::OtherFocusReason); }

// The keys of the row are the row's own while a button has the focus: they
// neither reach the window's shortcuts (F6, Esc, Enter) nor move the focus
// along the tab order.
bool ToolRow::eventFilter(QObject* watched, QEvent* event) {
    const qsizetype at = buttons_.indexOf(qobject_cast<QToolButton*>(watched));
    if (at < 0 ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift is let through because Backtab comes with it.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    QToolButton* button = buttons_[at];
    QToolButton* goTo = nullptr;
    bool press = false;
    bool back = false;
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            goTo = next(at, -1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            goTo = next(at, 1);
            break;
        case Qt::Key_Home:
            goTo = next(buttons_.size() - 1, 1);
            break;
        case Qt::Key_End:
            goTo = next(0, -1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            press = true;
            break;
        case kToolRowKey:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // With nowhere to return to, the key is left to its usual handling.
            if (!canLeave()) return false;
            back = true;
            break;
        default:
            return false;
    }
    // Accepting the override makes Qt send the key on as a KeyPress, and only that one acts, so
    // nothing happens twice.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (goTo != nullptr) goTo->setFocus(Qt::OtherFocusReason);
    if (press) button->click();
    if (back) leave();
    return true;
}

}  // namespace kladomer
