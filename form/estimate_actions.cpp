/*
 * Builds the commands that copy, print, save and collect estimates, and keeps them enabled to
 * match the screen on show. The constructor makes them disabled; attach(), addWindowButton() and
 * createListScreen() then register the screens and put this object on them as an event filter. A
 * show or hide of those widgets, or a change of the list, leads to updateEnabled(), which decides
 * what can be used. Commands on one calculation ask the window for the current calculator, while
 * those on the whole estimate read list_.
 */
#include "form/estimate_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

#include "controls/buttons.h"
#include "controls/dispatch.h"
#include "form/calculator_panel.h"
#include "form/estimate.h"
#include "form/estimate_document.h"
#include "form/estimate_icons.h"
#include "form/estimate_list.h"
#include "form/estimate_list_screen.h"
#include "form/estimate_tool_strip.h"
#include "identity.h"

namespace kladomer {

namespace {

constexpr int kCornerButtonSize = 26;

QKeySequence keys(QKeyCombination combination) { return QKeySequence(combination); }

// These three shortcuts serve both a panel's actions and the list's. Qt triggers neither of two
// enabled actions that share a key in one window, so they work only while a panel and the list are
// not shown together.
const QKeySequence kCopyKeys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kPrintKeys = keys(Qt::CTRL | Qt::Key_P);
const QKeySequence kPdfKeys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// Pairs actions with icons by position, so there must be at least as many icons as actions. The
// iterator moves on even past an action that already has its picture, which keeps the rest in step
// when attach() runs for another panel.
void setIcons(const QList<QAction*>& actions, std::initializer_list<EstimateIcon> icons) {
    auto icon = icons.begin();
    for (QAction* action : actions) {
        if (action->icon().isNull()) action->setIcon(estimateIcon(*icon));
        ++icon;
    }
}

}  // namespace

// The window's widget becomes the parent and deletes this object with itself. The parameter is
// moved into window_, so the body must use window_.
EstimateActions::EstimateActions(Window window)
    : QObject(&window.widget), window_(std::move(window)), list_(new EstimateList(this)) {
    panelActions_ = {
        makeAction("copyEstimate", QStringLiteral("Копировать расчет"),
                   QStringLiteral("Копировать расчет в буфер обмена"), kCopyKeys,
                   &EstimateActions::copyEstimate),
        makeAction("printEstimate", QStringLiteral("Печать расчета…"),
                   QStringLiteral("Печать расчета, с предварительным просмотром"), kPrintKeys,
                   &EstimateActions::printEstimate),
        makeAction("saveEstimatePdf", QStringLiteral("Сохранить расчет в PDF…"),
                   QStringLiteral("Сохранить расчет в файл PDF"), kPdfKeys,
                   &EstimateActions::saveEstimatePdf),
        makeAction("addToEstimate", QStringLiteral("Добавить в смету"),
                   QStringLiteral("Добавить расчет в смету всей работы"),
                   keys(Qt::CTRL | Qt::SHIFT | Qt::Key_D), &EstimateActions::addToEstimate),
    };
    showList_ =
        makeAction("showEstimateList", QStringLiteral("Открыть смету"),
                   QStringLiteral("Открыть смету: расчеты, собранные для всей работы"),
                   keys(Qt::CTRL | Qt::SHIFT | Qt::Key_L), &EstimateActions::showEstimateList);
    // It sits in the panels' strip with the rest, but keeps its own pointer because the start
    // screen offers it too.
    panelActions_ << showList_;
    listActions_ = {
        makeAction("copyEstimateList", QStringLiteral("Копировать смету"),
                   QStringLiteral("Копировать всю смету в буфер обмена"), kCopyKeys,
                   &EstimateActions::copyEstimateList),
        makeAction("printEstimateList", QStringLiteral("Печать сметы…"),
                   QStringLiteral("Печать всей сметы, с предварительным просмотром"), kPrintKeys,
                   &EstimateActions::printEstimateList),
        makeAction("saveEstimateListPdf", QStringLiteral("Сохранить смету в PDF…"),
                   QStringLiteral("Сохранить всю смету в файл PDF"), kPdfKeys,
                   &EstimateActions::saveEstimateListPdf),
        makeAction("clearEstimateList", QStringLiteral("Очистить смету"),
                   QStringLiteral("Удалить из сметы все расчеты"),
                   keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete),
                   &EstimateActions::clearEstimateList),
    };
    // Delete works in the list itself, where no field takes it.
    removeItem_ = new QAction(QStringLiteral("Удалить расчет из сметы"), this);
    // Unlike the actions from makeAction(), this one is not added to the window here;
    // createListScreen() hands it to the list screen.
    removeItem_->setObjectName(QStringLiteral("removeEstimateItem"));
    removeItem_->setShortcut(QKeySequence(Qt::Key_Delete));
    removeItem_->setToolTip(QStringLiteral("Удалить выбранный расчет из сметы (") +
                            removeItem_->shortcut().toString(QKeySequence::NativeText) +
                            QLatin1Char(')'));
    removeItem_->setEnabled(false);
    connect(removeItem_, &QAction::triggered, this,
            [this] { dispatch([this] { removeEstimateItem(); }); });
    // Removing the last estimate must turn the list's commands off while its screen stays open,
    // when no show or hide event would do it.
    connect(list_, &EstimateList::changed, this, &EstimateActions::updateEnabled);
}

EstimateActions::~EstimateActions() = default;

// An action of the window; the tooltip tells its shortcut too.
QAction* EstimateActions::makeAction(const char* name, const QString& text, const QString& toolTip,
                                     const QKeySequence& shortcut, void (EstimateActions::*run)()) {
    auto* action = new QAction(text, &window_.widget);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(toolTip + QStringLiteral(" (") +
                       shortcut.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    // Stays off until updateEnabled() finds a screen that it serves.
    action->setEnabled(false);
    window_.widget.addAction(action);
    // run is a pointer to a member function, so this one connection serves whichever method the
    // caller named.
    connect(action, &QAction::triggered, this,
            [this, run] { dispatch([this, run] { (this->*run)(); }); });
    return action;
}

void EstimateActions::attach(QWidget& panel) {
    // The pictures are drawn when the first panel needs them.
    setIcons(panelActions_, {EstimateIcon::Copy, EstimateIcon::Print, EstimateIcon::Pdf,
                             EstimateIcon::Add, EstimateIcon::List});
    addToolStrip(panel, panelActions_);
    panels_.append(&panel);
    panel.installEventFilter(this);
    // Covers a panel that is already shown when it is attached, whose show event has passed.
    updateEnabled();
}

void EstimateActions::addWindowButton(QWidget& startScreen, QWidget& corner) {
    startScreen_ = &startScreen;
    corner_ = &corner;
    startScreen.installEventFilter(this);
    corner.installEventFilter(this);
    // The start screen shows this one at once.
    showList_->setIcon(estimateIcon(EstimateIcon::List));
    // The button shares the corner control's parent, so followCorner() can use the corner's
    // coordinates unchanged.
    windowButton_ = new QToolButton(corner.parentWidget());
    windowButton_->setObjectName(QStringLiteral("estimateListWindowButton"));
    // The default action supplies the icon, tooltip, enabled state and click; visibility is not
    // among them and is set in updateEnabled().
    windowButton_->setDefaultAction(showList_);
    windowButton_->setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    windowButton_->setFocusPolicy(Qt::NoFocus);
    windowButton_->setIconSize(QSize(20, 20));
    windowButton_->resize(kCornerButtonSize, kCornerButtonSize);
    windowButton_->setAccessibleName(showList_->text());
    followCorner();
    updateEnabled();
}

EstimateListScreen* EstimateActions::createListScreen(QWidget* parent) {
    setIcons(listActions_,
             {EstimateIcon::Copy, EstimateIcon::Print, EstimateIcon::Pdf, EstimateIcon::Clear});
    removeItem_->setIcon(estimateIcon(EstimateIcon::Remove));
    QList<QAction*> strip = listActions_;
    // strip is a copy: the insertion puts removal just before clearing on the screen, while
    // listActions_ keeps its four actions in step with the four icons above.
    strip.insert(3, removeItem_);
    listScreen_ = new EstimateListScreen(*list_, strip, *removeItem_, parent);
    // Without an explicit hide, Qt would show this child together with its parent.
    listScreen_->hide();
    listScreen_->closeButton().onClick = [this] { window_.closeList(); };
    listScreen_->installEventFilter(this);
    return listScreen_;
}

// Only observes: the base class returns false, so the watched widget still gets its event.
bool EstimateActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) updateEnabled();
    if (watched == corner_ && event->type() == QEvent::Move) followCorner();
    return QObject::eventFilter(watched, event);
}

void EstimateActions::followCorner() {
    // The corner may move before addWindowButton() has made the button.
    if (windowButton_ == nullptr) return;
    // Keeps a gap of 2 pixels: with the corner at x = 700 the button starts at 672 and ends at
    // 698.
    windowButton_->move(corner_->x() - kCornerButtonSize - 2, corner_->y());
}

// A screen is shown while it is not hidden; hiding the whole window hides none.
void EstimateActions::updateEnabled() {
    bool panelShown = false;
    for (QWidget* panel : panels_) panelShown = panelShown || !panel->isHidden();
    const bool listShown = listScreen_ != nullptr && !listScreen_->isHidden();
    const bool startShown = startScreen_ != nullptr && !startScreen_->isHidden();
    for (QAction* action : panelActions_) action->setEnabled(panelShown);
    // Must follow the loop, because showList_ is in panelActions_ too: on the start screen the
    // loop has just turned it off, and this turns it on again.
    showList_->setEnabled((panelShown || startShown) && !listShown);
    // The list's button on the window goes with the screens it serves, so it
    // lies over nothing else (the region map).
    if (windowButton_ != nullptr) windowButton_->setVisible(showList_->isEnabled());
    // An empty list leaves nothing to copy, print, save, clear or remove, even with its screen
    // open.
    const bool listHasItems = listShown && !list_->items().isEmpty();
    for (QAction* action : listActions_) action->setEnabled(listHasItems);
    removeItem_->setEnabled(listHasItems);
}

void EstimateActions::copyEstimate() {
    const CalculatorPanel* calculator = window_.currentCalculator();
    if (calculator == nullptr) return;
    QGuiApplication::clipboard()->setText(estimateText(calculator->estimate()));
}

void EstimateActions::printEstimate() {
    const CalculatorPanel* calculator = window_.currentCalculator();
    if (calculator == nullptr) return;
    const Estimate estimate = calculator->estimate();
    // The qualified name is needed: inside the class, plain printEstimate means the member without
    // arguments, which hides the free function.
    kladomer::printEstimate(window_.widget, estimateText(estimate), estimate.calculator);
}

void EstimateActions::saveEstimatePdf() {
    const CalculatorPanel* calculator = window_.currentCalculator();
    if (calculator == nullptr) return;
    const Estimate estimate = calculator->estimate();
    kladomer::saveEstimatePdf(window_.widget, estimateText(estimate), estimate.calculator);
}

void EstimateActions::addToEstimate() {
    const CalculatorPanel* calculator = window_.currentCalculator();
    if (calculator == nullptr) return;
    // Comes before the tooltip so that its count includes this estimate: with two already there it
    // reads 3.
    list_->add(calculator->estimate());
    // Tell where it went, next to the button that was pressed.
    auto* button = calculator->findChild<QToolButton*>(QStringLiteral("addToEstimateButton"));
    // The button serves only to place the tooltip; if it is not found, the estimate has been added
    // all the same.
    if (button != nullptr) {
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())),
                           QStringLiteral("Добавлено в смету. Расчетов в смете: ") +
                               QString::number(list_->items().size()),
                           button);
    }
}

void EstimateActions::showEstimateList() { window_.openList(); }

void EstimateActions::copyEstimateList() {
    // The text carries today's date, not the dates on which the estimates were made.
    QGuiApplication::clipboard()->setText(estimateListText(list_->items(), QDate::currentDate()));
}

void EstimateActions::printEstimateList() {
    kladomer::printEstimate(window_.widget, estimateListText(list_->items(), QDate::currentDate()),
                            kEstimateListTitle);
}

void EstimateActions::saveEstimateListPdf() {
    kladomer::saveEstimatePdf(
        window_.widget, estimateListText(list_->items(), QDate::currentDate()), kEstimateListTitle);
}

void EstimateActions::removeEstimateItem() {
    // The screen is null until createListScreen() has run.
    if (listScreen_ != nullptr) list_->remove(listScreen_->currentItem());
}

void EstimateActions::clearEstimateList() {
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    QStringLiteral("Удалить из сметы все расчеты?"),
                    QMessageBox::Ok | QMessageBox::Cancel, &window_.widget);
    // Only the captions change; the buttons keep their standard codes, so the result can still be
    // compared with Ok.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Очистить"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // Cancel or Escape leaves the list as it was.
    if (box.exec() == QMessageBox::Ok) list_->clear();
}

}  // namespace kladomer
