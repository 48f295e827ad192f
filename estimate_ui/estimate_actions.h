// The estimate's actions. On a calculator panel: copy the record of its last
// calculation (text and a table), print it, save it as PDF, add it to the job
// and open the job's list; all but the last wait for a calculation. On the
// list's screen: the same for the whole job, save it as CSV, save and open job
// files, remove an item, clear the list and take either back. Each action is
// reachable from a button with its picture, from the screen's context menu
// and from a shortcut that no field uses; it works only while its screen is
// shown. The job is kept between runs (job_autosave.h).
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>

#include "estimate/job_autosave.h"
#include "estimate/job_keeper.h"
#include "estimate_ui/estimate_icons.h"
#include "estimate_ui/estimating_panel.h"

class QAction;
class QToolButton;
class QWidget;

namespace kladomer {

class EstimateJob;
class EstimateListScreen;

class EstimateActions : public QObject {
    Q_OBJECT
public:
    // What the window does for the actions: switch to the list's screen and
    // back.
    struct Window {
        QWidget& widget;
        std::function<void()> openList;
        std::function<void()> closeList;
        // Leaves the list for the mix calculator, to make an item's mix.
        std::function<void(const EstimatingPanel::MixOrder&)> openMix;
    };

    explicit EstimateActions(Window window);
    ~EstimateActions() override;

    // Gives a calculator panel its buttons and context menu.
    void attach(EstimatingPanel& panel);
    // Draws the icons of the panels' buttons, which attach() otherwise draws
    // for the first panel: called while nothing else is to be done.
    void drawPanelIcons() const;
    // The start screen is shown while `startScreen` is; the list's button on
    // the window stands just left of `corner` and follows it.
    void addWindowButton(QWidget& startScreen, QWidget& corner);
    // The list's screen, made once when first opened.
    EstimateListScreen* createListScreen(QWidget* parent);

    // Reads the job kept from the last run, once; the first use of the job
    // does it too. A damaged file is set aside and the user told.
    void restoreJob();
    // Opens a job file in place of the job, and shows the list.
    void openJobFile(const QString& fileName);

    const EstimateJob& job();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ActionDescription {
        const char* name;  // its objectName
        QString text;
        QString toolTip;
        QKeySequence shortcut;
        EstimateIcon icon;
        void (EstimateActions::*run)();
    };
    QAction* makeAction(const ActionDescription& described);
    void drawIcons(const QList<QAction*>& actions) const;
    void copyEstimate();
    void printEstimate();
    void saveEstimatePdf();
    void addToEstimate();
    void showEstimateList();
    void copyEstimateList();
    void printEstimateList();
    void saveEstimateListPdf();
    void saveEstimateListCsv();
    void saveEstimateListXlsx();
    void saveEstimateList();
    void saveEstimateListAs();
    void openEstimateList();
    void mixForEstimateItem();
    void setStripScheme();
    void removeEstimateItem();
    void clearEstimateList();
    void undoEstimateList();
    // Whether the job on the screen gave way to the one opened.
    bool takeJob(const Job& job);
    void keepJob();
    void tellAutosaveFailed(const QString& reason);
    void offerRememberedPrices();
    void updateEnabled();
    void followCorner();
    void enterToolRow();
    const EstimatingPanel* shownPanel() const;
    const Estimate* shownEstimate() const;

    Window window_;
    EstimateJob* job_;
    JobAutosave autosave_;
    // Writes the kept job off the window's thread; declared after the
    // autosave, so it is gone, and has written, before the autosave is.
    JobKeeper keeper_{autosave_};
    bool restored_ = false;
    // The file the job was opened from or last saved as; Ctrl+S writes it
    // again. None for a new, restored or cleared job.
    QString jobFile_;
    bool autosaveFailureTold_ = false;
    QList<QAction*> panelActions_;
    // What the panel's actions say while a calculation is waited for.
    QHash<QAction*, QString> toolTips_;
    // What was said of the last calculation added to the job.
    QString added_;
    // The calculation added last: its panel, its record's number and the
    // record; a second press adds nothing while the job holds it.
    QPointer<const EstimatingPanel> lastAddedFrom_;
    quint64 lastAddedNumber_ = 0;
    quint64 lastAddedId_ = 0;
    // The list screen's actions, in the order their buttons stand.
    QList<QAction*> listActions_;
    QHash<QAction*, EstimateIcon> icons_;
    QAction* showList_ = nullptr;
    QAction* removeItem_ = nullptr;
    QAction* openList_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* mixFor_ = nullptr;
    QAction* stripScheme_ = nullptr;
    QList<QPointer<EstimatingPanel>> panels_;
    QWidget* startScreen_ = nullptr;
    QWidget* corner_ = nullptr;
    QToolButton* windowButton_ = nullptr;
    EstimateListScreen* listScreen_ = nullptr;
};

}  // namespace kladomer
