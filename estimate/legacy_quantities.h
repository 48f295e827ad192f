// Records written before they carried quantities (job files of versions 1
// and 2) hold only the figures as shown. Their quantities are read from those
// figures, by the names the panels gave them then: the one place where a
// figure's Russian name is matched.
#pragma once

#include <QList>

#include "estimate/estimate.h"

namespace kladomer {

QList<Quantity> quantitiesFromFigures(const Estimate& item);

}  // namespace kladomer
