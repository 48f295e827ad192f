// The job the benchmarks measure: items as the calculators make them, the
// largest (the foundation's) among them.
#pragma once

#include "estimate/estimate_job.h"

namespace kladomer::bench {

// `count` items, foundations and brick walls in turn.
Job jobOf(int count);

}  // namespace kladomer::bench
