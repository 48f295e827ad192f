// Whole-number steps of a rule. Each step gives the value the 32-bit rules
// give (sums and products wrap, rounded reals keep their low 32 bits) and
// remembers whether the exact value left the 32-bit range, so that a rule can
// report "too large" instead of showing a wrapped number that looks plausible.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "numbers/numbers.h"

namespace kladomer {

class WholeSteps {
public:
    // A wide whole number stored into a whole-number variable.
    std::int32_t fit(std::int64_t value) {
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            tooLarge_ = true;
        }
        return wrapToWhole(value);
    }
    std::int32_t add(std::int32_t a, std::int32_t b) {
        fit(std::int64_t{a} + b);
        return wrapAdd(a, b);
    }
    std::int32_t sub(std::int32_t a, std::int32_t b) {
        fit(std::int64_t{a} - b);
        return wrapSub(a, b);
    }
    std::int32_t mul(std::int32_t a, std::int32_t b) {
        fit(std::int64_t{a} * b);
        return wrapMul(a, b);
    }
    // roundEven stored into a whole-number variable.
    std::int32_t round(Extended value) { return fit(roundEven(value)); }

    bool tooLarge() const { return tooLarge_; }

    // The rule's result, or empty when any step left the 32-bit range.
    template <typename T>
    std::optional<T> result(T value) const {
        if (tooLarge_) return std::nullopt;
        return std::optional<T>(std::move(value));
    }

private:
    bool tooLarge_ = false;
};

}  // namespace kladomer
