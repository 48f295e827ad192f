/*
 * Changes the job's estimates and emits changed() after each real change; a bad index or an
 * already empty list emits nothing.
 */
#include "form/estimate_list.h"

namespace kladomer {

void EstimateList::add(const Estimate& estimate) {
    items_.append(estimate);
    emit changed();
}

void EstimateList::remove(qsizetype index) {
    if (index < 0 || index >= items_.size()) return;
    items_.removeAt(index);
    emit changed();
}

void EstimateList::clear() {
    if (items_.isEmpty()) return;
    items_.clear();
    emit changed();
}

}  // namespace kladomer
