// The cost of one click's arithmetic: a foundation press, with the software
// extended real and, on x86, with the hardware x87 path it replaced.
#pragma once

namespace kladomer::bench {

// Prints the figures; true when a press stays within the budget.
bool reportPressArithmetic(double budgetMs);

}  // namespace kladomer::bench
