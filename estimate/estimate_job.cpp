#include "estimate/estimate_job.h"

#include <algorithm>

namespace kladomer {

namespace {

// Enough to take back a run of deletions; older steps go.
constexpr qsizetype kUndoSteps = 100;

}  // namespace

void EstimateJob::add(const Estimate& estimate) {
    job_.items.append(estimate);
    emit itemAdded(job_.items.size() - 1);
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::remember(Taken taken) {
    if (undo_.size() == kUndoSteps) undo_.removeFirst();
    undo_.append(std::move(taken));
}

void EstimateJob::remove(qsizetype index) {
    if (index < 0 || index >= job_.items.size()) return;
    remember({{job_.items[index]}, index});
    job_.items.removeAt(index);
    emit itemRemoved(index);
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::clear() {
    if (job_.items.isEmpty()) return;
    remember({job_.items, 0});
    job_.items.clear();
    emit itemsReset();
    emit purchasesChanged();
    emit changed();
}

void EstimateJob::setName(const QString& name) {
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

void EstimateJob::setBagKg(int kilograms) {
    if (kilograms == job_.bagKg || !isBagSize(kilograms)) return;
    job_.bagKg = kilograms;
    // Every item's bags are counted anew.
    if (!job_.items.isEmpty()) emit itemsChanged(0, job_.items.size() - 1);
    emit purchasesChanged();
    emit changed();
}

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
    const qsizetype at = std::min(taken.at, job_.items.size());
    for (qsizetype i = 0; i < taken.items.size(); ++i) job_.items.insert(at + i, taken.items[i]);
    emit itemsReset();
    emit purchasesChanged();
    emit changed();
    return at;
}

}  // namespace kladomer
