/*
 * Owns the job and the window's actions for a single calculation and for the whole list, and ties
 * them to the screens. Calculators are attached one by one, and the list screen and the window's
 * button are added separately; their show and hide events, like the job's changes, lead to
 * updateEnabled, which alone decides what can be pressed. The kept job is read on first need by
 * restoreJob, which has to run before anything adds to the job or replaces it, or the later
 * restoring could throw that away. After that each reported change goes to the keeper.
 */
#include "estimate_ui/estimate_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

#include "controls/announcement.h"
#include "controls/buttons.h"
#include "controls/dispatch.h"
#include "controls/message_box.h"
#include "estimate/estimate_job.h"
#include "estimate/estimate_pages.h"
#include "estimate/estimate_table.h"
#include "estimate/estimate_text.h"
#include "estimate/job_file.h"
#include "estimate/job_xlsx.h"
#include "estimate/price_memory.h"
#include "estimate/purchase.h"
#include "estimate_ui/estimate_files.h"
#include "estimate_ui/estimate_icons.h"
#include "estimate_ui/estimate_list_screen.h"
#include "estimate_ui/estimate_tool_strip.h"
#include "estimate_ui/estimating_panel.h"
#include "estimate_ui/strip_scheme_dialog.h"
#include "estimate_ui/tool_row.h"
#include "identity.h"
#include "print/print_module.h"
#include "startup/fonts.h"

namespace kladomer {

namespace {

// A shortcut as the tooltips show it. Qt's Russian catalogue keeps the keys'
// names ("Ctrl", "Shift", "Del"), so the portable form is the text shown on
// Linux and Windows, and building it reads nothing of the catalogue: the
// window's start then leaves the catalogue's pages unread.
QString shortcutText(const QKeySequence& keys) { return keys.toString(QKeySequence::PortableText); }

// The side of the square window button in pixels; followCorner counts its offset from the same
// figure.
constexpr int kCornerButtonSize = 26;

QKeySequence keys(QKeyCombination combination) { return QKeySequence(combination); }

// These three sequences are each given to two actions, one for the calculator and one for the
// list. Qt runs neither of two enabled actions that share a shortcut in one window, so the pairs
// depend on updateEnabled enabling them by the screen that is shown.
const QKeySequence kCopyKeys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kPrintKeys = keys(Qt::CTRL | Qt::Key_P);
const QKeySequence kPdfKeys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
// Stands in for the tooltips of the calculator's actions while its panel has no result.
const QString kCalculateFirst = QStringLiteral("Сначала выполните расчет");

// Text and a table, so that a spreadsheet or a word processor pastes a table.
void putOnClipboard(const QString& text, const QString& html) {
    // The clipboard takes ownership of the data in setMimeData, so it has no parent and is not
    // deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Asks before a step that throws the job away; the safe answer is the default.
bool confirm(QWidget& parent, const QString& question, const QString& yes) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), question,
                    QMessageBox::Ok | QMessageBox::Cancel, &parent);
    box.button(QMessageBox::Ok)->setText(yes);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // Enter falls on Cancel, and Escape or closing the box also returns Cancel, so only a
    // deliberate press of the renamed Ok button gives true.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

// The base class is initialised first, so the widget is taken from the argument before the
// argument is moved into window_. With the window's widget as parent this object goes when the
// window goes, and the job goes with it.
EstimateActions::EstimateActions(Window window)
    : QObject(&window.widget), window_(std::move(window)), job_(new EstimateJob(this)) {
    QAction* copy = makeAction({"copyEstimate", QStringLiteral("Копировать расчет"),
                                QStringLiteral("Копировать расчет в буфер обмена"), kCopyKeys,
                                EstimateIcon::Copy, &EstimateActions::copyEstimate});
    QAction* print = makeAction({"printEstimate", QStringLiteral("Печать расчета…"),
                                 QStringLiteral("Печать расчета, с предварительным просмотром"),
                                 kPrintKeys, EstimateIcon::Print, &EstimateActions::printEstimate});
    QAction* pdf = makeAction({"saveEstimatePdf", QStringLiteral("Сохранить расчет в PDF…"),
                               QStringLiteral("Сохранить расчет в файл PDF"), kPdfKeys,
                               EstimateIcon::Pdf, &EstimateActions::saveEstimatePdf});
    QAction* add = makeAction({"addToEstimate", QStringLiteral("Добавить в смету"),
                               QStringLiteral("Добавить расчет в смету всей работы"),
                               keys(Qt::CTRL | Qt::SHIFT | Qt::Key_D), EstimateIcon::Add,
                               &EstimateActions::addToEstimate});
    // The tooltips are kept as built, shortcut included, because updateEnabled overwrites them
    // while there is nothing to act on and needs the originals to put back. showList_ is made
    // after this and stays out, since it needs no calculation.
    for (QAction* action : {copy, print, pdf, add}) toolTips_.insert(action, action->toolTip());
    showList_ = makeAction({"showEstimateList", QStringLiteral("Открыть смету"),
                            QStringLiteral("Открыть смету: расчеты, собранные для всей работы"),
                            keys(Qt::CTRL | Qt::SHIFT | Qt::Key_L), EstimateIcon::List,
                            &EstimateActions::showEstimateList});
    // One set of actions serves every attached calculator; attach hands this list to each panel's
    // strip.
    panelActions_ = {copy, print, pdf, add, showList_};

    QAction* copyList =
        makeAction({"copyEstimateList", QStringLiteral("Копировать смету"),
                    QStringLiteral("Копировать всю смету в буфер обмена, текстом и таблицей"),
                    kCopyKeys, EstimateIcon::Copy, &EstimateActions::copyEstimateList});
    QAction* printList =
        makeAction({"printEstimateList", QStringLiteral("Печать сметы…"),
                    QStringLiteral("Печать всей сметы, с предварительным просмотром"), kPrintKeys,
                    EstimateIcon::Print, &EstimateActions::printEstimateList});
    QAction* pdfList = makeAction({"saveEstimateListPdf", QStringLiteral("Сохранить смету в PDF…"),
                                   QStringLiteral("Сохранить всю смету в файл PDF"), kPdfKeys,
                                   EstimateIcon::Pdf, &EstimateActions::saveEstimateListPdf});
    QAction* csv =
        makeAction({"saveEstimateListCsv", QStringLiteral("Сохранить смету в CSV…"),
                    QStringLiteral("Сохранить смету таблицей CSV для электронных таблиц"),
                    keys(Qt::CTRL | Qt::SHIFT | Qt::Key_E), EstimateIcon::Csv,
                    &EstimateActions::saveEstimateListCsv});
    QAction* xlsx =
        makeAction({"saveEstimateListXlsx", QStringLiteral("Сохранить смету в Excel…"),
                    QStringLiteral("Сохранить смету книгой Excel (.xlsx) для любых электронных "
                                   "таблиц"),
                    keys(Qt::CTRL | Qt::SHIFT | Qt::Key_X), EstimateIcon::Xlsx,
                    &EstimateActions::saveEstimateListXlsx});
    QAction* save = makeAction(
        {"saveEstimateList", QStringLiteral("Сохранить смету"),
         QStringLiteral("Сохранить смету в ее файл; у новой сметы спросить имя файла"),
         keys(Qt::CTRL | Qt::Key_S), EstimateIcon::Save, &EstimateActions::saveEstimateList});
    QAction* saveAs =
        makeAction({"saveEstimateListAs", QStringLiteral("Сохранить смету как…"),
                    QStringLiteral("Сохранить смету в новый файл, чтобы открыть ее позже"),
                    keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S), EstimateIcon::SaveAs,
                    &EstimateActions::saveEstimateListAs});
    openList_ = makeAction({"openEstimateList", QStringLiteral("Открыть файл сметы…"),
                            QStringLiteral("Открыть сохраненную смету вместо текущей"),
                            QKeySequence(QKeySequence::Open), EstimateIcon::Open,
                            &EstimateActions::openEstimateList});
    mixFor_ = makeAction(
        {"mixForEstimateItem", QStringLiteral("Раствор для расчета…"),
         QStringLiteral("Рассчитать из цемента, песка и гравия раствор или бетон для выбранного "
                        "расчета: кладки или фундамента"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_M), EstimateIcon::Mix,
         &EstimateActions::mixForEstimateItem});
    stripScheme_ =
        makeAction({"estimateStripScheme", QStringLiteral("Армирование и опалубка…"),
                    QStringLiteral("Арматура и доски опалубки выбранного ленточного фундамента"),
                    keys(Qt::CTRL | Qt::SHIFT | Qt::Key_R), EstimateIcon::Rebar,
                    &EstimateActions::setStripScheme});
    undo_ = makeAction({"undoEstimateList", QStringLiteral("Вернуть удаленное"),
                        QStringLiteral("Вернуть последний удаленный расчет или очищенную смету"),
                        QKeySequence(QKeySequence::Undo), EstimateIcon::Undo,
                        &EstimateActions::undoEstimateList});
    QAction* clear = makeAction({"clearEstimateList", QStringLiteral("Очистить смету"),
                                 QStringLiteral("Удалить из сметы все расчеты"),
                                 keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), EstimateIcon::Clear,
                                 &EstimateActions::clearEstimateList});
    // Delete works in the list itself, where no field takes it.
    removeItem_ = new QAction(QStringLiteral("Удалить расчет из сметы"), this);
    // Made by hand and not through makeAction, which would add it to the window's widget: a
    // shortcut acts only through the widgets its action was added to, and Delete over the whole
    // window would compete with the text fields.
    removeItem_->setObjectName(QStringLiteral("removeEstimateItem"));
    removeItem_->setShortcut(QKeySequence(Qt::Key_Delete));
    removeItem_->setToolTip(QStringLiteral("Удалить выбранный расчет из сметы (") +
                            shortcutText(removeItem_->shortcut()) + QLatin1Char(')'));
    removeItem_->setEnabled(false);
    // makeAction records the icon for the others; without this entry drawIcons would find no icon
    // of its own for this action.
    icons_.insert(removeItem_, EstimateIcon::Remove);
    connect(removeItem_, &QAction::triggered, this,
            [this] { dispatch([this] { removeEstimateItem(); }); });
    // The list screen's buttons, in the order they stand.
    listActions_ = {copyList,  printList,   pdfList, csv,   xlsx,    save,        saveAs,
                    openList_, removeItem_, undo_,   clear, mixFor_, stripScheme_};
    // The buttons stand outside the screens' tab orders; one key reaches them.
    auto* toolRowKey = new QShortcut(QKeySequence(kToolRowKey), &window_.widget);
    connect(toolRowKey, &QShortcut::activated, this, &EstimateActions::enterToolRow);
    // The methods below change the job and leave the rest to these signals: buttons are refreshed,
    // prices offered and the job kept without each method having to remember it.
    connect(job_, &EstimateJob::changed, this, &EstimateActions::updateEnabled);
    connect(job_, &EstimateJob::purchasesChanged, this, &EstimateActions::offerRememberedPrices);
    connect(job_, &EstimateJob::changed, this, &EstimateActions::keepJob);
    connect(&keeper_, &JobKeeper::failed, this, &EstimateActions::tellAutosaveFailed);
}

EstimateActions::~EstimateActions() = default;

// An action of the window; the tooltip tells its shortcut too.
QAction* EstimateActions::makeAction(const ActionDescription& described) {
    // The description is usually a temporary of the caller, so whatever is needed after this call
    // is copied out of it, the method pointer included.
    auto* action = new QAction(described.text, &window_.widget);
    action->setObjectName(QString::fromLatin1(described.name));
    action->setShortcut(described.shortcut);
    // With the window context the shortcut works wherever the focus is in the window, but only
    // because the action is also added to the window's widget below.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(described.toolTip + QStringLiteral(" (") + shortcutText(described.shortcut) +
                       QLatin1Char(')'));
    // Starts disabled; updateEnabled turns it on once a screen it serves is shown.
    action->setEnabled(false);
    window_.widget.addAction(action);
    icons_.insert(action, described.icon);
    connect(action, &QAction::triggered, this,
            [this, run = described.run] { dispatch([this, run] { (this->*run)(); }); });
    return action;
}

// The pictures are drawn when a screen first needs them.
void EstimateActions::drawIcons(const QList<QAction*>& actions) const {
    for (QAction* action : actions) {
        // An icon already drawn is kept, so this may be called again for the same actions, as
        // happens with each further calculator that is attached.
        if (action->icon().isNull()) action->setIcon(estimateIcon(icons_.value(action)));
    }
}

void EstimateActions::drawPanelIcons() const { drawIcons(panelActions_); }

void EstimateActions::attach(EstimatingPanel& panel) {
    drawPanelIcons();
    addToolStrip(panel, panelActions_);
    // The panels are held through guarded pointers, not owned; one that is destroyed turns null
    // and shownPanel passes over it.
    panels_.append(&panel);
    // The filter brings the panel's show and hide events to updateEnabled, while the signal below
    // covers a new or lost result in a panel that stays shown.
    panel.installEventFilter(this);
    connect(&panel, &EstimatingPanel::currentEstimateChanged, this,
            &EstimateActions::updateEnabled);
    updateEnabled();
}

void EstimateActions::addWindowButton(QWidget& startScreen, QWidget& corner) {
    startScreen_ = &startScreen;
    corner_ = &corner;
    startScreen.installEventFilter(this);
    corner.installEventFilter(this);
    // The start screen shows this one at once.
    drawIcons({showList_});
    // The button is a sibling of the corner widget, so both are placed in the same coordinates and
    // followCorner can use the corner's position as it is.
    windowButton_ = new QToolButton(corner.parentWidget());
    windowButton_->setObjectName(QStringLiteral("estimateListWindowButton"));
    // The default action gives the button its icon, tooltip and enabled state, and a click
    // triggers the action; only visibility has to be set apart, in updateEnabled.
    windowButton_->setDefaultAction(showList_);
    windowButton_->setAutoRaise(true);
    windowButton_->setFocusPolicy(Qt::NoFocus);
    windowButton_->setIconSize(QSize(20, 20));
    windowButton_->resize(kCornerButtonSize, kCornerButtonSize);
    windowButton_->setAccessibleName(showList_->text());
    new ToolRow({windowButton_}, windowButton_);
    // Places the button once now; later moves of the corner arrive through the event filter.
    followCorner();
    updateEnabled();
}

EstimateListScreen* EstimateActions::createListScreen(QWidget* parent) {
    // Restored before the screen is built, so that the screen is made on the kept job: the
    // restoring blocks the job's signals, and a screen already there would not hear of it.
    restoreJob();
    drawIcons(listActions_);
    listScreen_ = new EstimateListScreen(*job_, listActions_, *removeItem_, parent);
    // An explicit hide keeps the new child from appearing together with its parent.
    listScreen_->hide();
    listScreen_->closeButton().onClick = [this] { window_.closeList(); };
    listScreen_->installEventFilter(this);
    connect(listScreen_, &EstimateListScreen::currentItemChanged, this,
            &EstimateActions::updateEnabled);
    return listScreen_;
}

// Restores first, so a caller that asks before the list was ever opened still gets the kept job
// and not an empty one.
const EstimateJob& EstimateActions::job() {
    restoreJob();
    return *job_;
}

void EstimateActions::restoreJob() {
    if (restored_) return;
    // Set before the work and not after it: the message box below runs an event loop, and a call
    // coming in from there must find the restoring already done.
    restored_ = true;
    const JobAutosave::Restored restored = autosave_.restore();
    // A restored job with no items, the default name and no address is the same as a fresh one, so
    // there is nothing to replace.
    if (!restored.job.items.isEmpty() || restored.job.name != kDefaultJobName ||
        !restored.job.address.isEmpty()) {
        // The flag is already set, so with signals on a change reported by the replacement would
        // make keepJob write back the job that was only just read. The block also silences
        // updateEnabled, which is why it is called by hand below.
        const QSignalBlocker quiet(job_);
        job_->replace(restored.job);
    }
    updateEnabled();
    // A name here means the kept file could not be read and was put aside; the user is told where
    // it lies.
    if (restored.setAside.isEmpty()) return;
    showMessageBox(QMessageBox::Warning, &window_.widget,
                   QStringLiteral("Сохраненную смету не удалось прочитать. Начата новая смета."),
                   restored.reason + QStringLiteral(" Прежний файл сохранен как ") +
                       QDir::toNativeSeparators(restored.setAside) + QLatin1Char('.'));
}

// A material the job has no price for takes the one the user gave last time.
void EstimateActions::offerRememberedPrices() {
    for (const PurchaseLine& line : materialTotals(job_->job()).lines) {
        const QString key = line.priceKey();
        // A price the job already has is left alone, even when another is remembered for the same
        // material. It also makes a repeated run harmless.
        if (job_->job().prices.contains(key)) continue;
        // A price remembered before prices had identities is under the name.
        std::optional<std::int64_t> price = rememberedPrice(key);
        if (!price) price = rememberedPrice(line.legacyPriceKey());
        if (price) job_->setPrice(key, *price);
    }
}

// Every change is written whole, off the window's thread.
void EstimateActions::keepJob() {
    // Until the kept job has been read, the one in memory is only an empty start, and writing it
    // would replace the kept one.
    if (restored_) keeper_.keep(job_->job());
}

// A failure is told once a run.
void EstimateActions::tellAutosaveFailed(const QString& reason) {
    if (autosaveFailureTold_) return;
    // Set before the box opens, because a second failure may arrive while the box waits for its
    // answer.
    autosaveFailureTold_ = true;
    showMessageBox(
        QMessageBox::Warning, &window_.widget,
        QStringLiteral("Смету не удалось сохранить для следующего запуска."),
        reason + QStringLiteral(" Сохраните ее в файл командой «Сохранить смету как…»."));
}

bool EstimateActions::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to any watched widget, since the state is worked out anew from all the screens and
    // not from the one that sent the event.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) updateEnabled();
    if (watched == corner_ && event->type() == QEvent::Move) followCorner();
    // The events are only observed; the base class lets them go on to their widget.
    return QObject::eventFilter(watched, event);
}

// The row of the screen shown: the list's, a calculator's, or the start
// screen's one button.
void EstimateActions::enterToolRow() {
    // The order matters: the list wins over a calculator, and the window's button is tried last.
    // With no screen shown, or an owner without a row, the key does nothing.
    const QObject* owner = nullptr;
    if (listScreen_ != nullptr && !listScreen_->isHidden()) {
        owner = listScreen_;
    } else if (const EstimatingPanel* panel = shownPanel()) {
        owner = panel;
    } else if (windowButton_ != nullptr && !windowButton_->isHidden()) {
        owner = windowButton_;
    }
    if (owner == nullptr) return;
    if (ToolRow* row = ToolRow::of(*owner)) row->enter();
}

void EstimateActions::followCorner() {
    if (windowButton_ == nullptr) return;
    // Leaves a gap of 2 pixels to the left of the corner: a corner at x = 500 puts the button at
    // 500 - 26 - 2 = 472, level with the corner's top.
    windowButton_->move(corner_->x() - kCornerButtonSize - 2, corner_->y());
}

// The panels are the actions' own to know: the window may be going away.
const EstimatingPanel* EstimateActions::shownPanel() const {
    for (const QPointer<EstimatingPanel>& panel : panels_) {
        // The null test comes first because a panel may have been destroyed since it was attached.
        // The first panel not hidden is taken, in the order of attaching.
        if (panel != nullptr && !panel->isHidden()) return panel;
    }
    return nullptr;
}

// Null both when no calculator is shown and when the shown one has no result. The pointer is
// borrowed from the panel, so it is asked for anew at each action and not stored.
const Estimate* EstimateActions::shownEstimate() const {
    const EstimatingPanel* calculator = shownPanel();
    if (calculator == nullptr || !calculator->currentEstimate()) return nullptr;
    return &*calculator->currentEstimate();
}

// A screen is shown while it is not hidden; hiding the whole window hides none.
void EstimateActions::updateEnabled() {
    const bool panelShown = shownPanel() != nullptr;
    const bool listShown = listScreen_ != nullptr && !listScreen_->isHidden();
    const bool startShown = startScreen_ != nullptr && !startScreen_->isHidden();
    const bool calculated = panelShown && shownEstimate() != nullptr;
    // The reason replaces the tooltip only when a calculator is shown without a result; with no
    // calculator on screen the usual text comes back, though the actions stay disabled.
    for (auto it = toolTips_.cbegin(); it != toolTips_.cend(); ++it) {
        it.key()->setEnabled(calculated);
        const QString tip = panelShown && !calculated ? kCalculateFirst : it.value();
        it.key()->setToolTip(tip);
        it.key()->setStatusTip(panelShown && !calculated ? kCalculateFirst : QString());
    }
    // Available from a calculator or the start screen, but not from the list itself, which it
    // would open again.
    showList_->setEnabled((panelShown || startShown) && !listShown);
    // The list's button on the window goes with the screens it serves, so it
    // lies over nothing else (the region map).
    if (windowButton_ != nullptr) windowButton_->setVisible(showList_->isEnabled());
    const bool listHasItems = listShown && !job_->items().isEmpty();
    // Sets the common rule for the whole row first. The lines after it change single actions of
    // the same row, so they have to stay below this loop.
    for (QAction* action : listActions_) action->setEnabled(listHasItems);
    // Opening a file makes sense on an empty list too, so it needs only the screen.
    openList_->setEnabled(listShown);
    // Undo must not depend on there being items, or a list just cleared could not be brought back.
    undo_->setEnabled(listShown && job_->canUndo());
    removeItem_->setEnabled(listHasItems);
    // The list screen is asked only when listHasItems holds, which already proves that it exists;
    // otherwise -1 stands for no choice.
    const int chosen = listHasItems ? listScreen_->currentItem() : -1;
    // The index is checked against the job as well, because the selection and the items belong to
    // different objects and may differ for a moment during a change.
    const Estimate* chosenItem =
        chosen >= 0 && chosen < job_->items().size() ? &job_->items()[chosen] : nullptr;
    // Only an item that mixLitresFor gives a volume for can have a mix calculated; the method
    // behind the action asks the same question again.
    mixFor_->setEnabled(chosenItem != nullptr && mixLitresFor(*chosenItem).has_value());
    stripScheme_->setEnabled(chosenItem != nullptr && needsStripLength(*chosenItem));
}

void EstimateActions::copyEstimate() {
    if (const Estimate* estimate = shownEstimate()) {
        putOnClipboard(estimateText(*estimate), estimateHtml(*estimate));
    }
}

void EstimateActions::printEstimate() {
    if (const Estimate* estimate = shownEstimate()) {
        // Called before the pages are made, here and in the other methods that print or save a
        // PDF.
        registerPanelFonts();
        printEstimatePages(window_.widget, EstimatePages::forEstimate(*estimate));
    }
}

void EstimateActions::saveEstimatePdf() {
    const Estimate* estimate = shownEstimate();
    if (estimate == nullptr) return;
    registerPanelFonts();
    saveThroughDialog(window_.widget, kPdfFile, estimate->title,
                      [estimate] { return estimatePdf(EstimatePages::forEstimate(*estimate)); });
}

void EstimateActions::addToEstimate() {
    const Estimate* estimate = shownEstimate();
    if (estimate == nullptr) return;
    // Without this an item could go into a job not yet restored, and the later restoring would
    // replace that job, item and all.
    restoreJob();
    const EstimatingPanel* panel = shownPanel();
    // Pressing twice on one result adds it once: the panel, its record number and the id of the
    // item last added must all still match. If that item has been deleted from the list, indexOf
    // no longer finds it and the same result can be added again.
    const bool again = lastAddedFrom_ == panel && lastAddedNumber_ == panel->recordNumber() &&
                       job_->indexOf(lastAddedId_) >= 0;
    if (!again) {
        lastAddedId_ = job_->add(*estimate);
        lastAddedFrom_ = panel;
        lastAddedNumber_ = panel->recordNumber();
    }
    // Tell where it went, next to the button that was pressed, and to a
    // screen reader.
    auto* button = panel->findChild<QToolButton*>(QStringLiteral("addToEstimateButton"));
    // The item is already in the job by now; without the button only the notice is left out.
    if (button == nullptr) return;
    added_ = (again ? QStringLiteral("Этот расчет уже есть в смете. Расчетов в смете: ")
                    : QStringLiteral("Добавлено в смету. Расчетов в смете: ")) +
             QString::number(job_->items().size());
    // The tip opens at the button's lower left corner, so it does not cover what was pressed.
    QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), added_, button);
    auto* told = button->findChild<Announcement*>();
    // One announcement is made per button and used again. It reads added_ when it is asked, not
    // when it is made, so it gives the latest text; the guarded pointer yields an empty string if
    // this object is gone by then.
    if (told == nullptr) {
        told = new Announcement(button, [self = QPointer<EstimateActions>(this)] {
            return self != nullptr ? self->added_ : QString();
        });
    }
    told->announceLater();
}

void EstimateActions::showEstimateList() { window_.openList(); }

void EstimateActions::copyEstimateList() {
    // Taken once for both forms, so that the text and the table carry the same date even around
    // midnight.
    const QDate today = QDate::currentDate();
    putOnClipboard(jobText(job_->job(), today), jobHtml(job_->job(), today));
}

void EstimateActions::printEstimateList() {
    registerPanelFonts();
    printEstimatePages(window_.widget, EstimatePages::forJob(job_->job(), QDate::currentDate()));
}

void EstimateActions::saveEstimateListPdf() {
    registerPanelFonts();
    // The job's name is only the suggestion for the file name; the bytes come from the function
    // passed along, which takes the date when it runs.
    saveThroughDialog(window_.widget, kPdfFile, job_->job().name, [this] {
        return estimatePdf(EstimatePages::forJob(job_->job(), QDate::currentDate()));
    });
}

void EstimateActions::saveEstimateListCsv() {
    saveThroughDialog(window_.widget, kCsvFile, job_->job().name,
                      [this] { return jobCsv(job_->job(), QDate::currentDate()); });
}

void EstimateActions::saveEstimateListXlsx() {
    // libxlsxwriter lives in a module of its own, loaded on the first export.
    const auto write =
        reinterpret_cast<JobXlsxEntry>(loadXlsxEntry(printModuleDirectories(), kJobXlsxEntryName));
    saveThroughDialog(window_.widget, kXlsxFile, job_->job().name,
                      [this, write]() -> std::optional<QByteArray> {
                          QByteArray bytes;
                          // A module that could not be loaded gives a null pointer, and that is
                          // tested before the call. Both this and a false from the module become
                          // an empty optional, so no partial workbook is handed on.
                          if (write == nullptr || !write(job_->job(), QDate::currentDate(), bytes))
                              return std::nullopt;
                          return bytes;
                      });
}

void EstimateActions::saveEstimateList() {
    // An empty jobFile_ means the job has no file yet, so the first save asks for a name and later
    // ones write straight to it.
    if (jobFile_.isEmpty()) {
        saveEstimateListAs();
        return;
    }
    writeOrTell(window_.widget, jobFile_, jobToJson(job_->job()));
}

void EstimateActions::saveEstimateListAs() {
    const std::optional<QString> fileName =
        chooseFileToSave(window_.widget, kJobFile, job_->job().name);
    // The name is remembered only after a successful write; a cancelled choice or a failed write
    // leaves the earlier file as the target of the next plain save.
    if (fileName && writeOrTell(window_.widget, *fileName, jobToJson(job_->job()))) {
        jobFile_ = *fileName;
    }
}

void EstimateActions::openEstimateList() {
    if (const std::optional<QString> fileName = chooseJobFileToOpen(window_.widget)) {
        openJobFile(*fileName);
    }
}

void EstimateActions::openJobFile(const QString& fileName) {
    // Restored before the file is read, so that takeJob sees the kept items and asks about them,
    // and so that a later restoring cannot replace the job just opened.
    restoreJob();
    if (const std::optional<Job> opened = readJobFile(window_.widget, fileName)) {
        // The file name follows the job: if the user keeps the current one, it also keeps its own
        // file, and saving does not write it over the file that was refused.
        if (takeJob(*opened)) jobFile_ = fileName;
        // The list is shown after a refusal too, with the current job still on it.
        if (listScreen_ == nullptr || listScreen_->isHidden()) window_.openList();
    }
}

// The job on the screen gives way to an opened one only when the user agrees.
bool EstimateActions::takeJob(const Job& job) {
    // An empty list is replaced without a question, even if it has a name or an address.
    if (!job_->items().isEmpty() &&
        !confirm(window_.widget,
                 QStringLiteral("Открытая смета заменит текущую (расчетов в ней: ") +
                     QString::number(job_->items().size()) +
                     QStringLiteral("). Сохраните текущую, если она еще нужна. Открыть?"),
                 QStringLiteral("Открыть"))) {
        return false;
    }
    job_->replace(job);
    return true;
}

void EstimateActions::mixForEstimateItem() {
    if (listScreen_ == nullptr) return;
    const int chosen = listScreen_->currentItem();
    // Checked again here, and not left to the enabled state alone, because the index goes straight
    // into the items.
    if (chosen < 0 || chosen >= job_->items().size()) return;
    const Estimate& item = job_->items()[chosen];
    const std::optional<std::int64_t> litres = mixLitresFor(item);
    if (!litres) return;
    // The id ties the mix to its item, while the number is only for the reader and counts from
    // one: index 0 is shown as "1. " and the title.
    window_.openMix(
        {item.id, QString::number(chosen + 1) + QStringLiteral(". ") + item.title, *litres});
}

void EstimateActions::setStripScheme() {
    if (listScreen_ == nullptr) return;
    const int chosen = listScreen_->currentItem();
    if (chosen < 0 || chosen >= job_->items().size()) return;
    const Estimate& item = job_->items()[chosen];
    // The dialog starts from the item's present scheme; an empty answer leaves the job untouched,
    // so nothing is reported as changed.
    if (const std::optional<StripScheme> scheme = askStripScheme(
            window_.widget, QString::number(chosen + 1) + QStringLiteral(". ") + item.title,
            item.scheme)) {
        job_->setScheme(chosen, *scheme);
    }
}

// An item with a mix asks whether its mix goes too; both come back with undo.
void EstimateActions::removeEstimateItem() {
    if (listScreen_ == nullptr) return;
    const int removed = listScreen_->currentItem();
    bool withItsMix = false;
    // A negative index means the item has no mix, and then it is removed without a question, since
    // undo can bring it back.
    if (job_->mixOf(removed) >= 0) {
        QMessageBox box(QMessageBox::Question, applicationTitle(),
                        QStringLiteral("Удалить вместе с расчетом и раствор для него?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &window_.widget);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Удалить оба"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Только расчет"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        box.setDefaultButton(QMessageBox::Cancel);
        const int answer = box.exec();
        // Cancel leaves before anything is removed; No goes on and removes the item alone.
        if (answer == QMessageBox::Cancel) return;
        withItsMix = answer == QMessageBox::Yes;
    }
    job_->remove(removed, withItsMix);
    // The rows below move up, so the same index now holds the next item: when only index 2 of five
    // goes, the former index 3 is selected and Delete can be pressed again.
    listScreen_->selectItem(removed);
}

void EstimateActions::clearEstimateList() {
    if (confirm(window_.widget, QStringLiteral("Удалить из сметы все расчеты?"),
                QStringLiteral("Очистить"))) {
        job_->clear();
        // What is put on the list next is a new job: Ctrl+S must not write it
        // over the file of the one cleared.
        jobFile_.clear();
    }
}

void EstimateActions::undoEstimateList() {
    // The job returns the index to select, or a negative one when there is none. After an undone
    // clearing jobFile_ stays empty, so the next save asks for a name again.
    const qsizetype restored = job_->undo();
    if (listScreen_ != nullptr && restored >= 0)
        listScreen_->selectItem(static_cast<int>(restored));
}

}  // namespace kladomer
