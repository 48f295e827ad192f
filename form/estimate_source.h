// A calculator panel that can say what it currently shows as an estimate.
#pragma once

#include "form/estimate.h"

namespace kladomer {

class EstimateSource {
public:
    // The choices and sizes as the user gave them and, once the panel shows a
    // result, the figures as shown; the date is today's.
    virtual Estimate estimate() const = 0;

protected:
    ~EstimateSource() = default;
};

}  // namespace kladomer
