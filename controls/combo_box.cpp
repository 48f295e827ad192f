#include "controls/combo_box.h"

#include <QAbstractProxyModel>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kladomer {

namespace {

// The focus, or text by a key or an input method.
bool bringsTyping(const QEvent& event) {
    return event.type() == QEvent::FocusIn || event.type() == QEvent::KeyPress ||
           event.type() == QEvent::InputMethod;
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int item) {
        if (completing_) typedItem_ = item;
        dispatch(onClick);
    });
}

ComboBox::~ComboBox() { delete nameLabel_; }

void ComboBox::addTextField() {
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    // With a completer of its own the field gets none over the items from
    // QComboBox: the items are given to it when text may first be typed.
    auto* completer = new QCompleter(field);
    field->setCompleter(completer);
    setLineEdit(field);
    setCompleter(completer);
}

// Tying a completer to the items costs as much as the rest of the list, so it
// is done when the list first takes the focus or a key.
void ComboBox::giveCompleterItems() {
    QCompleter* completer = this->completer();
    if (completer != nullptr && completer->model() == nullptr) completer->setModel(model());
}

bool ComboBox::event(QEvent* event) {
    if (completing_ && bringsTyping(*event)) giveCompleterItems();
    return QComboBox::event(event);
}

void ComboBox::completeInline() {
    if (completing_) return;
    if (!isEditable()) addTextField();
    completing_ = true;
    typedItem_ = currentIndex();

    QCompleter* completer = this->completer();
    if (completer == nullptr) {
        completer = new QCompleter(this);
        setCompleter(completer);
    }
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);

    // Every edit of the text drops the choice; a completion that follows the
    // edit (typing at the end of a beginning of an item) chooses its item.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typedItem_ = -1; });
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::highlighted), this,
            [this, completer](const QModelIndex& completion) {
                const auto* matches =
                    qobject_cast<const QAbstractProxyModel*>(completer->completionModel());
                typedItem_ = matches ? matches->mapToSource(completion).row() : -1;
            });
    // Picks from the drop-down (also taken on activation, where the item was
    // current already), and the list taking a typed text that is a whole
    // item's text when editing ends.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int item) { typedItem_ = item; });
    lineEdit()->installEventFilter(this);
}

// A Backspace drops the choice even where it deletes nothing.
bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (completing_ && watched == lineEdit() && bringsTyping(*event)) giveCompleterItems();
    if (completing_ && watched == lineEdit() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace && !lineEdit()->isReadOnly()) {
        typedItem_ = -1;
    }
    return QComboBox::eventFilter(watched, event);
}

// The accessible name is set after construction (by the form's description),
// so it is passed on whenever the list is shown.
void ComboBox::showEvent(QShowEvent* event) {
    QComboBox::showEvent(event);
    const QString name = accessibleName();
    if (!nameLabel_ && !name.isEmpty() && parentWidget() != nullptr) {
        nameLabel_ = new QLabel(parentWidget());
        nameLabel_->hide();
        nameLabel_->setBuddy(this);
    }
    if (nameLabel_) nameLabel_->setText(name);
    // An editable list's text field is named as the list.
    if (lineEdit() != nullptr) lineEdit()->setAccessibleName(name);
}

}  // namespace kladomer
