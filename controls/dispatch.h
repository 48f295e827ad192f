// The one entry point from a user event into the program's handlers.
#pragma once

#include <QString>
#include <functional>

#include "numbers/numbers.h"

namespace kladomer {

using Handler = std::function<void()>;

// What a Russian user should check after an arithmetic fault; the fault box
// shows it under the fault's own text.
QString faultHint(FloatFault::Kind kind);

// Runs the handler of a user event. An arithmetic fault ends the handler where
// it happened; what it did before stays, the fault is reported in a message
// box and the window carries on.
void dispatch(const Handler& handler);

}  // namespace kladomer
