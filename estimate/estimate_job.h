// A job ("Смета"): the estimates gathered for one piece of work, under a name
// and an optional line for the address or the customer. EstimateJob holds the
// job the program works on, tells every change, and can take back the last
// removals and clearings.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "estimate/estimate.h"

namespace kladomer {

inline const QString kDefaultJobName = QStringLiteral("Смета");

// The bag sizes of cement a job may be bought in, and the default one.
inline constexpr int kBagSizes[] = {25, 40, 50};
inline constexpr int kDefaultBagKg = 50;
constexpr bool isBagSize(int kilograms) {
    return std::ranges::find(kBagSizes, kilograms) != std::ranges::end(kBagSizes);
}

struct Job {
    QString name = kDefaultJobName;
    QString address;
    QList<Estimate> items;
    // Cement is bought in bags of this many kilograms, one of kBagSizes.
    int bagKg = kDefaultBagKg;
    // The job's prices in kopecks, by material and unit (PurchaseLine::priceKey).
    QMap<QString, std::int64_t> prices = {};

    bool operator==(const Job&) const = default;
};

class EstimateJob : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const Job& job() const { return job_; }
    const QList<Estimate>& items() const { return job_.items; }
    // The index of the item with the id; -1 when the job has none.
    qsizetype indexOf(quint64 id) const;
    // The index of the mix the job has for the item at `index`; -1 for none.
    qsizetype mixOf(qsizetype index) const;

    // Adds the record under a new id, which it returns. A mix for an item of
    // the job (Estimate::mixFor) stands right under that item, named after it
    // ("Раствор для: …") and with its waste allowance, in place of the item's
    // earlier mix; for an item no longer in the job it is a mix of its own.
    quint64 add(const Estimate& estimate);
    // Removing and clearing can be taken back with undo(). With `withItsMix`,
    // the item's mix goes too, and comes back with it.
    void remove(qsizetype index, bool withItsMix = false);
    void clear();
    void setName(const QString& name);
    void setAddress(const QString& address);
    void setTitle(qsizetype index, const QString& title);
    // What is bought: an item's waste allowance (0 to 100 %) and strip
    // length, the bag size of cement, and a price (none: forget it).
    void setWaste(qsizetype index, int percent);
    void setStripLength(qsizetype index, const QString& metres);
    // The way the item is bought, one of its buyingWays (purchase.h).
    void setBuyAs(qsizetype index, int way);
    // A strip foundation's rebar and formwork.
    void setScheme(qsizetype index, const StripScheme& scheme);
    void setBagKg(int kilograms);
    void setPrice(const QString& key, std::optional<std::int64_t> kopecks);
    // A job opened from a file or restored; nothing to take back before it.
    void replace(const Job& job);

    bool canUndo() const { return !undo_.isEmpty(); }
    // Puts back what the last removal or clearing took, where it stood; the
    // index of the (first) item that came back, or -1 when there is none.
    qsizetype undo();

signals:
    // Any change at all; the signals below say which part changed first.
    void changed();
    // The items: one added at the end, one removed, some changed in place
    // (a title, a waste allowance, a strip length), or all of them anew.
    void itemAdded(qsizetype index);
    void itemRemoved(qsizetype index);
    void itemsChanged(qsizetype first, qsizetype last);
    void itemsReset();
    // What is bought changed: items, waste, strip length or the bag size.
    void purchasesChanged();
    void pricesChanged();
    // The job's name or address line.
    void detailsChanged();

private:
    // What a removal or a clearing took, and where each item stood, in the
    // order of the list.
    struct Taken {
        QList<Estimate> items;
        QList<qsizetype> at;
    };
    void remember(Taken taken);
    // Gives every item without an id one no item has had.
    void numberItems();

    Job job_;
    // The largest id given in this job, so that none is given twice.
    quint64 lastId_ = 0;
    QList<Taken> undo_;
};

}  // namespace kladomer
