// The keyboard's way to a screen's row of tool buttons. The buttons stand
// outside the tab order, so that each screen's own order stays as it is; one
// key, F6, moves the focus to the row's first button that works. There Left
// and Right (Home, End) go from button to button, Space or Enter presses one,
// and Esc, F6 or Tab go back to the control the focus came from.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QToolButton;
class QWidget;

namespace kladomer {

inline constexpr Qt::Key kToolRowKey = Qt::Key_F6;

class ToolRow : public QObject {
    Q_OBJECT
public:
    // The row of `buttons`, in the order they stand; a child of `owner`.
    ToolRow(const QList<QToolButton*>& buttons, QObject* owner);

    // The row that is a direct child of `owner`, or none.
    static ToolRow* of(const QObject& owner);

    // Moves the focus to the first button that works, remembering where it
    // was; does nothing when none works.
    void enter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next button that works from `from`, `step` at a time, round the row.
    QToolButton* next(qsizetype from, int step) const;
    bool canLeave() const;
    void leave();

    QList<QToolButton*> buttons_;
    QPointer<QWidget> cameFrom_;
};

}  // namespace kladomer
