/*
 * Lays out one button per action and hands the buttons to a ToolRow for the keyboard. Buttons, row
 * and context menu share the same actions, so an action disabled once is disabled in each.
 */
#include "estimate_ui/estimate_tool_strip.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include "estimate_ui/tool_row.h"

namespace kladomer {

namespace {

constexpr int kLeft = 8;
constexpr int kTop = 6;
constexpr int kSize = 22;
constexpr int kGap = 2;

}  // namespace

void addToolStrip(QWidget& panel, const QList<QAction*>& actions) {
    int left = kLeft;
    QList<QToolButton*> buttons;
    for (QAction* action : actions) {
        auto* button = new QToolButton(&panel);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        // Keeps Tab and clicks from focusing the button; ToolRow can still call setFocus.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(16, 16));
        button->setGeometry(left, kTop, kSize, kSize);
        button->setAccessibleName(action->text());
        // The left edges run 8, 32, 56.
        left += kSize + kGap;
        buttons << button;
    }
    new ToolRow(buttons, &panel);
    panel.setContextMenuPolicy(Qt::ActionsContextMenu);
    panel.addActions(actions);
}

}  // namespace kladomer
