/*
 * Works out the remaining amounts of a mortar or concrete batch from one known amount, and words
 * its proportions. The two indices are checked and turned into a sand ratio or a pair of shares,
 * and each calculation then goes through whole litres of cement, from which the other amounts
 * follow. Later steps use the already rounded values. One WholeSteps object runs through a whole
 * calculation and remembers a step that left the 32-bit range, so a completed batch is handed out
 * through its result().
 */
#include "calc/mortar.h"

#include <array>
#include <stdexcept>

#include "calc/whole_steps.h"
#include "numbers/numbers.h"

namespace kladomer {

namespace {

void checkCementIndex(int cementIndex) {
    if (cementIndex < 0 || cementIndex > 1) throw std::out_of_range("cement index");
}

void checkMixIndex(int mixIndex) {
    if (mixIndex < 0 || mixIndex >= kMixCount) throw std::out_of_range("mix index");
}

// Sand and gravel per litre of cement, by concrete mix (index 2..8) and
// cement grade. The tenths are what the composition line shows; the shares
// used in arithmetic are the doubles nearest to them.
struct SharesInTenths {
    int sand;
    int gravel;
};
// Rows start at the first concrete, so the row is the mix index less 2 and the column is the
// cement index: mix 4 with cement 0 is row 2, column 0, {25, 42}, or 2.5 of sand and 4.2 of
// gravel.
constexpr std::array<std::array<SharesInTenths, 2>, kMixCount - kFirstConcreteMix>
    kConcreteShareTenths{{
        {{{41, 61}, {53, 71}}},  // Бетон М100
        {{{32, 50}, {40, 58}}},  // Бетон М150
        {{{25, 42}, {32, 49}}},  // Бетон М200
        {{{19, 34}, {24, 39}}},  // Бетон М250
        {{{17, 32}, {22, 37}}},  // Бетон М300
        {{{11, 24}, {14, 28}}},  // Бетон М400
        {{{10, 22}, {12, 25}}},  // Бетон М450
    }};

// Both indices are checked before the subtraction and the lookup, since std::array's operator[]
// checks no bounds. The reference points into the constant table and stays valid.
const SharesInTenths& shareTenths(int mixIndex, int cementIndex) {
    checkMixIndex(mixIndex);
    checkCementIndex(cementIndex);
    if (!isConcreteMix(mixIndex)) throw std::out_of_range("mortar has no concrete shares");
    return kConcreteShareTenths[static_cast<std::size_t>(mixIndex - kFirstConcreteMix)]
                               [static_cast<std::size_t>(cementIndex)];
}

// A division of two exact doubles is correctly rounded, so this is the double
// nearest to the tabled decimal, the same as the literal 4.1.
constexpr double heldShare(int tenths) { return tenths / 10.0; }
static_assert(heldShare(41) == 4.1 && heldShare(32) == 3.2 && heldShare(71) == 7.1);

// 50 kg give 41.67, rounded to 42 l. The result is smaller in size than the input, so this step
// cannot leave the 32-bit range.
std::int32_t litresFromKilograms(WholeSteps& w, std::int32_t k) {
    return w.round((Extended(k) / 120) * 100);
}

// The product is taken in 32 bits before the division, so the limit is 17895697 l although the
// kilograms themselves would still fit beyond it.
std::int32_t kilogramsFromLitres(WholeSteps& w, std::int32_t c) {
    return w.round(Extended(w.mul(c, 120)) / 100);
}

// Mixed mortar shrinks by 1.1, concrete by 1.4, applied as / 110 × 100 and
// undone as × 110 / 100 (× 140 / 100).
std::int32_t mortarVolume(WholeSteps& w, std::int32_t s, std::int32_t c) {
    return w.round((Extended(w.add(s, c)) / 110) * 100);
}

std::int32_t concreteVolume(WholeSteps& w, std::int32_t g, std::int32_t c, std::int32_t s) {
    return w.round((Extended(w.add(w.add(g, c), s)) / 140) * 100);
}

// Undoes the shrinkage: 191 l of mortar at 110 give 210.1, so 210 l of dry parts.
std::int32_t dryVolume(WholeSteps& w, std::int32_t v, std::int32_t shrinkPercent) {
    return w.round(Extended(w.mul(v, shrinkPercent)) / 100);
}

// `r` is litres of sand per litre of cement, 4 to 6 here, so dividing by it is never a division by
// zero. With r = 4, 50 kg of cement become 42 l, the sand 168 l and the mix 210 / 110 × 100,
// rounded to 191 l.
std::optional<std::vector<MixAmount>> completeMortar(std::int32_t r, MixPart known,
                                                     std::int32_t value) {
    WholeSteps w;
    switch (known) {
        case MixPart::Cement: {
            const std::int32_t c = litresFromKilograms(w, value);
            const std::int32_t s = w.mul(r, c);
            const std::int32_t v = mortarVolume(w, s, c);
            return w.result(std::vector<MixAmount>{{MixPart::Sand, s}, {MixPart::Mix, v}});
        }
        case MixPart::Sand: {
            const std::int32_t s = value;
            const std::int32_t c = w.round(Extended(s) / r);
            const std::int32_t v = mortarVolume(w, s, c);
            const std::int32_t k = kilogramsFromLitres(w, c);
            return w.result(std::vector<MixAmount>{{MixPart::Cement, k}, {MixPart::Mix, v}});
        }
        case MixPart::Gravel:
            return std::vector<MixAmount>{};
        case MixPart::Mix: {
            const std::int32_t d = dryVolume(w, value, 110);
            // The dry volume holds r + 1 equal parts, one of them cement: 210 / 5 = 42 l.
            const std::int32_t c = w.round(Extended(d) / w.add(r, 1));
            const std::int32_t s = w.mul(r, c);
            const std::int32_t k = kilogramsFromLitres(w, c);
            return w.result(std::vector<MixAmount>{{MixPart::Sand, s}, {MixPart::Cement, k}});
        }
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    throw std::out_of_range("known amount");
}

std::optional<std::vector<MixAmount>> completeConcrete(ConcreteShares shares, MixPart known,
                                                       std::int32_t value) {
    // Widening keeps the double's own binary value, and that decides ties: 15 l of cement at 4.1
    // fall just below 61.5 and give 61 l of sand, where an exact 61.5 would go to 62.
    const Extended sShare = shares.sand;
    const Extended gShare = shares.gravel;
    WholeSteps w;
    switch (known) {
        case MixPart::Cement: {
            const std::int32_t c = litresFromKilograms(w, value);
            const std::int32_t g = w.round(Extended(c) * gShare);
            const std::int32_t s = w.round(Extended(c) * sShare);
            const std::int32_t v = concreteVolume(w, g, c, s);
            return w.result(std::vector<MixAmount>{
                {MixPart::Gravel, g}, {MixPart::Mix, v}, {MixPart::Sand, s}});
        }
        case MixPart::Sand: {
            const std::int32_t s = value;
            // Cement comes from the sand, and gravel from the rounded cement rather than from the
            // sand directly, so one rounding carries into the next.
            const std::int32_t c = w.round(Extended(s) / sShare);
            const std::int32_t g = w.round(Extended(c) * gShare);
            const std::int32_t v = concreteVolume(w, g, c, s);
            const std::int32_t k = kilogramsFromLitres(w, c);
            return w.result(std::vector<MixAmount>{
                {MixPart::Gravel, g}, {MixPart::Mix, v}, {MixPart::Cement, k}});
        }
        case MixPart::Gravel: {
            const std::int32_t g = value;
            const std::int32_t c = w.round(Extended(g) / gShare);
            const std::int32_t s = w.round(Extended(c) * sShare);
            const std::int32_t v = concreteVolume(w, g, c, s);
            const std::int32_t k = kilogramsFromLitres(w, c);
            return w.result(std::vector<MixAmount>{
                {MixPart::Cement, k}, {MixPart::Mix, v}, {MixPart::Sand, s}});
        }
        case MixPart::Mix: {
            // With shares 2.5 and 4.2, 231 l of mix are 323 l dry; 323 / 7.7 rounds to 42 l of
            // cement, hence 176 l of gravel, 105 l of sand and 50 kg.
            const std::int32_t d = dryVolume(w, value, 140);
            // 1 + s + g is exact in extended precision for every row.
            const std::int32_t c = w.round(Extended(d) / ((Extended(1) + sShare) + gShare));
            const std::int32_t g = w.round(Extended(c) * gShare);
            const std::int32_t s = w.round(Extended(c) * sShare);
            const std::int32_t k = kilogramsFromLitres(w, c);
            return w.result(std::vector<MixAmount>{
                {MixPart::Gravel, g}, {MixPart::Cement, k}, {MixPart::Sand, s}});
        }
    }
    throw std::out_of_range("known amount");
}

// A share as the table writes it: whole part, ".", tenths digit.
std::string shareText(int tenths) {
    // Tenths are always written, so 50 gives "5.0".
    return wholeToText(tenths / 10) + "." + wholeToText(tenths % 10);
}

}  // namespace

std::int32_t sandPerCement(int cementIndex) {
    checkCementIndex(cementIndex);
    return cementIndex == 0 ? 4 : 5;
}

ConcreteShares concreteShares(int mixIndex, int cementIndex) {
    const SharesInTenths& tenths = shareTenths(mixIndex, cementIndex);
    return {heldShare(tenths.sand), heldShare(tenths.gravel)};
}

std::optional<std::vector<MixAmount>> completeMix(int mixIndex, int cementIndex, MixPart known,
                                                  std::int32_t value) {
    // isConcreteMix tests only the lower bound, so an index past the list must be stopped here
    // first.
    checkMixIndex(mixIndex);
    if (isConcreteMix(mixIndex)) {
        return completeConcrete(concreteShares(mixIndex, cementIndex), known, value);
    }
    const std::int32_t masonry = sandPerCement(cementIndex);
    return completeMortar(mixIndex == 0 ? masonry : masonry + 1, known, value);
}

// No range check on the way out, because the litres cannot exceed the kilograms in size.
std::int32_t cementLitres(std::int32_t kilograms) {
    WholeSteps w;
    return litresFromKilograms(w, kilograms);
}

std::optional<std::int32_t> cementKilograms(std::int32_t litres) {
    WholeSteps w;
    const std::int32_t k = kilogramsFromLitres(w, litres);
    return w.result(k);
}

std::string compositionLine(int mixIndex, int cementIndex) {
    checkMixIndex(mixIndex);
    if (!isConcreteMix(mixIndex)) {
        const std::int32_t masonry = sandPerCement(cementIndex);
        return "Состав в объемных долях (цемент:песок) - 1 : " +
               wholeToText(mixIndex == 0 ? masonry : masonry + 1);
    }
    const SharesInTenths& tenths = shareTenths(mixIndex, cementIndex);
    return "Состав в объемных долях (цемент:песок:гравий) - 1 : " + shareText(tenths.sand) + " : " +
           shareText(tenths.gravel);
}

}  // namespace kladomer
