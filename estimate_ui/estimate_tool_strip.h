// A row of small icon buttons, one per action, in a panel's free top-left
// corner; the same actions make up the panel's context menu.
#pragma once

#include <QList>

class QAction;
class QWidget;

namespace kladomer {

// Each button is 22 × 22, 2 apart, from (8, 6): the corner above every
// panel's title and left of its "X". The buttons are not in the tab order, so
// the panel's tab order stays as it was; they are the panel's tool row, which
// F6 reaches (tool_row.h).
void addToolStrip(QWidget& panel, const QList<QAction*>& actions);

}  // namespace kladomer
