/*
 * Finds a bar's weight per metre by its grade and turns a length into tonnes, waste included,
 * rounded up to the kilogram. The lookup rebuilds each row's grade with rebarGrade, so a grade
 * must be spelled exactly as that function writes it.
 */
#include "estimate/rebar.h"

#include <cstdint>

namespace kladomer {

namespace {

constexpr RebarBar kBars[] = {
    {6, {222, 3}}, {8, {395, 3}}, {10, {617, 3}}, {12, {888, 3}}, {14, {1210, 3}}, {16, {1580, 3}},
};

}  // namespace

std::span<const RebarBar> rebarBars() { return kBars; }

QString rebarGrade(int diameterMm) { return QStringLiteral("Ø") + QString::number(diameterMm); }

std::optional<Decimal> rebarKgPerMetre(const QString& grade) {
    for (const RebarBar& bar : kBars) {
        if (grade == rebarGrade(bar.diameterMm)) return bar.kgPerMetre;
    }
    return std::nullopt;
}

std::optional<Decimal> rebarTonnes(Decimal metres, const QString& grade, int waste) {
    const std::optional<Decimal> perMetre = rebarKgPerMetre(grade);
    if (!perMetre || metres.units < 0 || waste < 0 || metres.decimals < 0 ||
        metres.decimals > kMostDecimals) {
        return std::nullopt;
    }
    // kg × (100 + waste) / 100, then whole kilograms are thousandths of a tonne.
    std::int64_t product = 0;
    if (__builtin_mul_overflow(metres.units, perMetre->units, &product) ||
        __builtin_mul_overflow(product, std::int64_t{100} + waste, &product)) {
        return std::nullopt;
    }
    const int decimals = metres.decimals + perMetre->decimals;
    // Two decimals are kept free for the division by 100, so the divisor is at most 10^18 and fits
    // 64 bits.
    if (decimals > kMostDecimals - 2) return std::nullopt;
    const std::int64_t divisor = decimalScale(decimals + 2);
    // 100 m of Ø8 with 10 % waste: 100 × 395 × 110 / 10^5 = 43.45, so 44 kg, returned as {44, 3}.
    const std::int64_t kilograms = product / divisor + (product % divisor != 0 ? 1 : 0);
    return Decimal{kilograms, 3};
}

}  // namespace kladomer
