// The list screen's purchase part: the chosen item's waste allowance and
// strip length, the job's bag size of cement, the shopping list of the whole
// job with a price per unit to type in, and the total. A price, or a length,
// that cannot be read is a red message and is not kept. The message and each
// new total are announced to screen readers.
#pragma once

#include <QObject>

#include "estimate/purchase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace kladomer {

class Announcement;
class EstimateJob;

class EstimatePurchaseView : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QSpinBox* waste;
        // The strip's length for a foundation; in its place, for an item
        // bought one of two ways, the way.
        QLabel* stripLengthLabel;
        QLineEdit* stripLength;
        QLabel* buyAsLabel;
        QComboBox* buyAs;
        QComboBox* bagSize;
        QTableWidget* purchases;
        QLabel* total;
        QLabel* message;
    };

    EstimatePurchaseView(EstimateJob& job, Controls controls, QObject* parent);

    // The item chosen in the list, or -1.
    void setCurrentItem(int index);

private:
    // The materials added up again, and the list shown: what is bought changed.
    void refresh();
    // The prices, costs and total shown again.
    void reprice();
    // The price key of a row of the table, kept in its material's cell.
    QString keyOf(int row) const;
    void priceEdited(QTableWidgetItem* cell);
    void stripLengthEdited(bool finished);
    void showItem();
    void showMessage(const QString& message);

    EstimateJob& job_;
    Controls c_;
    int current_ = -1;
    bool filling_ = false;
    MaterialTotals totals_;
    Announcement* totalTold_;
    Announcement* messageTold_;
};

}  // namespace kladomer
