// The mortar and concrete rules on any list choices and any 32-bit amount.
// The rules cannot fault; they give the amounts or report "too large", the
// latter never for amounts up to 15 million. Every step is an odd,
// non-decreasing function of the known amount, so the amounts for -v are
// those for v negated, and a larger known amount never gives a smaller one.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/mortar.h"
#include "fuzz/check.h"
#include "numbers/numbers.h"

namespace {

using kladomer::MixAmount;
using kladomer::MixPart;
using kladomer::fuzz::check;
using Amounts = std::optional<std::vector<MixAmount>>;

constexpr std::int64_t kSurelyFits = 15'000'000;

struct Choice {
    int mix;
    int cement;
    MixPart known;
};

std::string describe(const Choice& c, std::int64_t value) {
    return "mix " + std::to_string(c.mix) + ", cement " + std::to_string(c.cement) + ", known " +
           std::to_string(static_cast<int>(c.known)) + " = " + std::to_string(value);
}

Amounts complete(const Choice& c, std::int32_t value) {
    try {
        return kladomer::completeMix(c.mix, c.cement, c.known, value);
    } catch (const kladomer::FloatFault&) {
        check(false, "the mortar rules fault", describe(c, value));
    }
    return std::nullopt;
}

void checkShape(const Choice& c, std::int32_t value, const std::vector<MixAmount>& amounts) {
    const bool concrete = kladomer::isConcreteMix(c.mix);
    const std::size_t count = concrete ? 3 : c.known == MixPart::Gravel ? 0 : 2;
    check(amounts.size() == count, "wrong number of amounts", describe(c, value));
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        check(amounts[i].part != c.known, "the known amount is produced", describe(c, value));
        check(concrete || amounts[i].part != MixPart::Gravel, "a mortar gets gravel",
              describe(c, value));
        for (std::size_t j = 0; j < i; ++j) {
            check(amounts[i].part != amounts[j].part, "an amount is produced twice",
                  describe(c, value));
        }
        if (value == 0) check(amounts[i].value == 0, "zero gives non-zero", describe(c, value));
    }
}

// The four amounts, known and produced together, against the proportions in
// real numbers: every amount is rounded from the cement litres C (about
// K / 1.2), so each stays within a few litres of its share. A wrapped or
// misordered step lands far away.
void checkProportions(const Choice& c, std::int32_t value, const std::vector<MixAmount>& amounts) {
    if (amounts.empty()) return;
    long double k = 0, sand = 0, gravel = 0, mix = 0;
    for (const MixAmount& a : amounts) {
        (a.part == MixPart::Cement   ? k
         : a.part == MixPart::Sand   ? sand
         : a.part == MixPart::Gravel ? gravel
                                     : mix) = a.value;
    }
    (c.known == MixPart::Cement   ? k
     : c.known == MixPart::Sand   ? sand
     : c.known == MixPart::Gravel ? gravel
                                  : mix) = value;
    const long double cement = k / 1.2L;
    const std::string where = describe(c, value);
    if (kladomer::isConcreteMix(c.mix)) {
        const kladomer::ConcreteShares shares = kladomer::concreteShares(c.mix, c.cement);
        check(std::fabs(sand - shares.sand * cement) <= 6, "sand off its share", where);
        check(std::fabs(gravel - shares.gravel * cement) <= 6, "gravel off its share", where);
        check(std::fabs(1.4L * mix - (cement + sand + gravel)) <= 10, "concrete volume off", where);
    } else {
        const std::int32_t r = kladomer::sandPerCement(c.cement) + c.mix;
        check(std::fabs(sand - r * cement) <= 6, "sand off its share", where);
        check(std::fabs(1.1L * mix - (cement + sand)) <= 6, "mortar volume off", where);
    }
}

std::int32_t anyAmount(FuzzedDataProvider& input) {
    return input.ConsumeBool()
               ? input.ConsumeIntegral<std::int32_t>()
               : input.ConsumeIntegralInRange<std::int32_t>(-kSurelyFits, kSurelyFits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Choice c{input.ConsumeIntegralInRange(0, kladomer::kMixCount - 1),
                   input.ConsumeIntegralInRange(0, 1),
                   kladomer::kMixParts[input.ConsumeIntegralInRange(0, 3)]};
    const std::int32_t value = anyAmount(input);

    const Amounts amounts = complete(c, value);
    if (std::abs(std::int64_t{value}) <= kSurelyFits) {
        check(amounts.has_value(), "too large for a moderate amount", describe(c, value));
    }
    if (amounts) {
        checkShape(c, value, *amounts);
        checkProportions(c, value, *amounts);
    }

    if (value != std::numeric_limits<std::int32_t>::min()) {
        const Amounts opposite = complete(c, -value);
        if (amounts && opposite) {
            for (std::size_t i = 0; i < amounts->size(); ++i) {
                check((*opposite)[i].value == -std::int64_t{(*amounts)[i].value},
                      "-v does not give the amounts of v negated", describe(c, value));
            }
        }
    }

    const std::int64_t larger = std::int64_t{value} + input.ConsumeIntegralInRange(0, 1000);
    if (larger <= std::numeric_limits<std::int32_t>::max()) {
        const Amounts more = complete(c, static_cast<std::int32_t>(larger));
        if (amounts && more) {
            for (std::size_t i = 0; i < amounts->size(); ++i) {
                check((*more)[i].value >= (*amounts)[i].value,
                      "a larger known amount gives a smaller one",
                      describe(c, value) + " against " + std::to_string(larger));
            }
        }
    }

    // The cement conversions on their own: litres always fit, kilograms do up
    // to 2^31 / 120 litres.
    const std::int32_t litres = kladomer::cementLitres(value);
    if (value != std::numeric_limits<std::int32_t>::min()) {
        check(kladomer::cementLitres(-value) == -litres, "cementLitres is not odd",
              std::to_string(value));
    }
    const std::optional<std::int32_t> kilograms = kladomer::cementKilograms(value);
    if (std::abs(std::int64_t{value}) <= std::numeric_limits<std::int32_t>::max() / 120) {
        check(kilograms.has_value(), "cementKilograms too large", std::to_string(value));
    }

    const std::string line = kladomer::compositionLine(c.mix, c.cement);
    check(line.starts_with("Состав в объемных долях"), "composition line", line);
    return 0;
}
