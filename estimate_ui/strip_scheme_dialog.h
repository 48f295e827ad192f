// The dialog in which a strip foundation's rebar and formwork are set: the
// longitudinal bars and their diameter, the stirrups' diameter and step, the
// concrete cover, the laps and the stock bar's length, and the formwork
// board's size. Every figure is held to its range by its own spin box.
#pragma once

#include <QString>
#include <optional>

#include "estimate/strip_reinforcement.h"

class QWidget;

namespace kladomer {

// Shows the scheme and returns the one the user accepted; none when cancelled.
std::optional<StripScheme> askStripScheme(QWidget& parent, const QString& itemTitle,
                                          const StripScheme& scheme);

}  // namespace kladomer
