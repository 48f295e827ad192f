/*
 * Keeps a job's items and tells listeners about each edit. The setters share one pattern: check
 * the index or value, return silently when nothing would change, store it, then emit the narrow
 * signals and changed() last. Callers address items by index, which shifts as items come and go,
 * while a mix is tied to its host by id. remove() and clear() hand what they take to remember(),
 * and undo() puts the newest step back.
 */
#include "estimate/estimate_job.h"

#include <algorithm>

namespace kladomer {

namespace {

// Enough to take back a run of deletions; older steps go.
constexpr qsizetype kUndoSteps = 100;

const QString kMixTitle = QStringLiteral("Раствор для: ");

}  // namespace

qsizetype EstimateJob::indexOf(quint64 id) const {
    // Zero means "no item", so add() gets -1 for a record that is not a mix.
    if (id == 0) return -1;
    for (qsizetype i = 0; i < job_.items.size(); ++i) {
        if (job_.items[i].id == id) return i;
    }
    return -1;
}

// Relies on items having nonzero ids: an id of 0 would match any item whose mixFor is 0, which is
// no mix at all.
qsizetype EstimateJob::mixOf(qsizetype index) const {
    if (index < 0 || index >= job_.items.size()) return -1;
    const quint64 id = job_.items[index].id;
    for (qsizetype i = 0; i < job_.items.size(); ++i) {
        if (job_.items[i].mixFor == id) return i;
    }
    return -1;
}

// The largest id is found first, so that new ids lie above all present ones: ids 3, 0, 7, 0 become
// 3, 8, 7, 9.
void EstimateJob::numberItems() {
    for (const Estimate& item : job_.items) lastId_ = std::max(lastId_, item.id);
    for (Estimate& item : job_.items) {
        if (item.id == 0) item.id = ++lastId_;
    }
}

quint64 EstimateJob::add(const Estimate& estimate) {
    Estimate item = estimate;
    item.id = ++lastId_;
    const qsizetype host = indexOf(item.mixFor);
    // Covers both a plain record and a mix whose host is gone; clearing mixFor drops the dead
    // link.
    if (host < 0) {
        item.mixFor = 0;
        job_.items.append(item);
        emit itemAdded(job_.items.size() - 1);
    } else {
        item.title = kMixTitle + job_.items[host].title;
        item.waste = job_.items[host].waste;
        const qsizetype earlier = mixOf(host);
        if (earlier >= 0) {
            // The new mix takes the old one's row, under its own new id, so no index shifts.
            job_.items[earlier] = item;
        } else {
            job_.items.insert(host + 1, item);
        }
        // The item buys its mortar or concrete no more: two rows change.
        emit itemsReset();
    }
    emit purchasesChanged();
    emit changed();
    return item.id;
}

// One step is one Taken, whether it holds a single item, an item with its mix, or the whole list.
void EstimateJob::remember(Taken taken) {
    if (undo_.size() == kUndoSteps) undo_.removeFirst();
    undo_.append(std::move(taken));
}

void EstimateJob::remove(qsizetype index, bool withItsMix) {
    if (index < 0 || index >= job_.items.size()) return;
    const qsizetype mix = withItsMix ? mixOf(index) : -1;
    if (mix < 0) {
        // The record keeps its id, so a mix left in the list is linked to this item again after
        // undo().
        remember({{job_.items[index]}, {index}});
        job_.items.removeAt(index);
        emit itemRemoved(index);
    } else {
        const qsizetype first = std::min(index, mix);
        const qsizetype second = std::max(index, mix);
        remember({{job_.items[first], job_.items[second]}, {first, second}});
        // The higher index goes first; removing the lower one would shift the other item up by
        // one.
        job_.items.removeAt(second);
        job_.items.removeAt(first);
        emit itemsReset();
    }
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::clear() {
    if (job_.items.isEmpty()) return;
    QList<qsizetype> at(job_.items.size());
    for (qsizetype i = 0; i < at.size(); ++i) at[i] = i;
    remember({job_.items, at});
    job_.items.clear();
    emit itemsReset();
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::setName(const QString& name) {
    // A blank name falls back to the default, but any other is kept as typed, outer spaces
    // included.
    const QString kept = name.trimmed().isEmpty() ? kDefaultJobName : name;
    if (kept == job_.name) return;
    job_.name = kept;
    emit detailsChanged();
    emit changed();
}

void EstimateJob::setAddress(const QString& address) {
    if (address == job_.address) return;
    job_.address = address;
    emit detailsChanged();
    emit changed();
}

void EstimateJob::setTitle(qsizetype index, const QString& title) {
    if (index < 0 || index >= job_.items.size()) return;
    Estimate& item = job_.items[index];
    const QString kept = title.trimmed().isEmpty() ? item.calculator : title;
    if (kept == item.title) return;
    item.title = kept;
    emit itemsChanged(index, index);
    emit changed();
}

void EstimateJob::setWaste(qsizetype index, int percent) {
    if (index < 0 || index >= job_.items.size() || percent < 0 || percent > 100) return;
    if (job_.items[index].waste == percent) return;
    job_.items[index].waste = percent;
    emit itemsChanged(index, index);
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::setStripLength(qsizetype index, const QString& metres) {
    if (index < 0 || index >= job_.items.size() || job_.items[index].stripLength == metres) return;
    job_.items[index].stripLength = metres;
    emit itemsChanged(index, index);
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::setBuyAs(qsizetype index, int way) {
    if (index < 0 || index >= job_.items.size() || way < 0 || way > 1) return;
    if (job_.items[index].buyAs == way) return;
    job_.items[index].buyAs = way;
    emit itemsChanged(index, index);
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::setScheme(qsizetype index, const StripScheme& scheme) {
    if (index < 0 || index >= job_.items.size() || job_.items[index].scheme == scheme) return;
    job_.items[index].scheme = scheme;
    emit itemsChanged(index, index);
    emit purchasesChanged();
    emit changed();
}

// With no items there is no row range to report, as the last index would be -1, yet the purchases
// signal still goes out.
void EstimateJob::setBagKg(int kilograms) {
    if (kilograms == job_.bagKg || !isBagSize(kilograms)) return;
    job_.bagKg = kilograms;
    // Every item's bags are counted anew.
    if (!job_.items.isEmpty()) emit itemsChanged(0, job_.items.size() - 1);
    emit purchasesChanged();
    emit changed();
}

// An empty optional removes the entry, whereas 0 is stored as a price. Removing a price that was
// not there counts as no change.
void EstimateJob::setPrice(const QString& key, std::optional<std::int64_t> kopecks) {
    const auto known = job_.prices.constFind(key);
    const bool same = kopecks ? known != job_.prices.constEnd() && *known == *kopecks
                              : known == job_.prices.constEnd();
    if (same) return;
    if (kopecks) {
        job_.prices.insert(key, *kopecks);
    } else {
        job_.prices.remove(key);
    }
    emit pricesChanged();
    emit changed();
}

void EstimateJob::replace(const Job& job) {
    job_ = job;
    undo_.clear();
    // The new job counts ids from its own items, not from those of the job it replaces.
    lastId_ = 0;
    numberItems();
    emit itemsReset();
    emit detailsChanged();
    emit purchasesChanged();
    emit pricesChanged();
    emit changed();
}

qsizetype EstimateJob::undo() {
    if (undo_.isEmpty()) return -1;
    const Taken taken = undo_.takeLast();
    // Items added since stay; what comes back goes where it stood.
    qsizetype first = -1;
    for (qsizetype i = 0; i < taken.items.size(); ++i) {
        // Positions are stored in ascending order, so each insertion already counts the ones
        // before it: items taken from 1 and 2 go back to 1, then 2. The list may have become
        // shorter since, and then the item goes to the end.
        const qsizetype at = std::min(taken.at[i], job_.items.size());
        job_.items.insert(at, taken.items[i]);
        if (first < 0) first = at;
    }
    emit itemsReset();
    emit purchasesChanged();
    emit changed();
    return first;
}

}  // namespace kladomer
