// The estimates gathered for one job ("Смета"). It lives for the run only:
// nothing is written anywhere, and the calculators keep nothing of it.
#pragma once

#include <QList>
#include <QObject>

#include "form/estimate.h"

namespace kladomer {

class EstimateList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<Estimate>& items() const { return items_; }
    void add(const Estimate& estimate);
    void remove(qsizetype index);
    void clear();

signals:
    void changed();

private:
    QList<Estimate> items_;
};

}  // namespace kladomer
