// The estimate's actions. On a calculator panel: copy its estimate as text,
// print it, save it as PDF, add it to the job's list and open that list. On
// the list's screen: the same for the whole list, remove an item, clear it.
// Each action is reachable from a button with its picture, from the screen's
// context menu and from a shortcut that no field uses; it works only while
// its screen is shown.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QToolButton;
class QWidget;

namespace kladomer {

class EstimateList;
class EstimateListScreen;
class CalculatorPanel;

class EstimateActions : public QObject {
    Q_OBJECT
public:
    // What the window does for the actions: name the calculator panel on the
    // screen (or none), and switch to the list's screen and back.
    struct Window {
        QWidget& widget;
        std::function<const CalculatorPanel*()> currentCalculator;
        std::function<void()> openList;
        std::function<void()> closeList;
    };

    explicit EstimateActions(Window window);
    ~EstimateActions() override;

    // Gives a calculator panel its buttons and context menu.
    void attach(QWidget& panel);
    // The start screen is shown while `startScreen` is; the list's button on
    // the window stands just left of `corner` and follows it.
    void addWindowButton(QWidget& startScreen, QWidget& corner);
    // The list's screen, made once when first opened.
    EstimateListScreen* createListScreen(QWidget* parent);

    const EstimateList& list() const { return *list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeAction(const char* name, const QString& text, const QString& toolTip,
                        const QKeySequence& shortcut, void (EstimateActions::*run)());
    void copyEstimate();
    void printEstimate();
    void saveEstimatePdf();
    void addToEstimate();
    void showEstimateList();
    void copyEstimateList();
    void printEstimateList();
    void saveEstimateListPdf();
    void removeEstimateItem();
    void clearEstimateList();
    void updateEnabled();
    void followCorner();

    Window window_;
    EstimateList* list_;
    QList<QAction*> panelActions_;
    QList<QAction*> listActions_;
    QAction* showList_ = nullptr;
    QAction* removeItem_ = nullptr;
    QList<QWidget*> panels_;
    QWidget* startScreen_ = nullptr;
    QWidget* corner_ = nullptr;
    QToolButton* windowButton_ = nullptr;
    EstimateListScreen* listScreen_ = nullptr;
};

}  // namespace kladomer
