/*
 * Turns typed decimals into exact integer amounts, multiplies them and works out lumber volumes,
 * with no binary floating point on the way. The ids and units of needs come from one table,
 * searched row by row in either direction. Lumber sizes go through readPositiveDecimal and then
 * multiplied, and a failure at either step leaves the caller an empty optional or list instead of
 * a partial result.
 */
#include "estimate/quantity.h"

#include <QRegularExpression>
#include <cstdint>

namespace kladomer {

namespace {

struct NeedName {
    Need need;
    const char* id;
    const char* unit;
};

constexpr NeedName kNeeds[] = {
    {Need::Cement, "cement", "кг"},
    {Need::Sand, "sand", "л"},
    {Need::Gravel, "gravel", "л"},
    {Need::Mix, "mix", "л"},
    {Need::Brick, "brick", "шт"},
    {Need::FacingBrick, "facing-brick", "шт"},
    {Need::MasonryMortar, "masonry-mortar", "л"},
    {Need::StripWidth, "strip-width", "см"},
    {Need::StripHeight, "strip-height", "см"},
    {Need::LumberVolume, "lumber-volume", "куб. м"},
    {Need::LumberPiece, "lumber-piece", "куб. м"},
    {Need::Block, "block", "шт"},
    {Need::BlockGlue, "block-glue", "кг"},
    {Need::Rebar, "rebar", "м"},
};

// A need without a row would get the first row's id and unit, so a new Need must have its row in
// kNeeds.
const NeedName& nameOf(Need need) {
    for (const NeedName& name : kNeeds) {
        if (name.need == need) return name;
    }
    return kNeeds[0];
}

// Trailing zeros of the fraction dropped: {3600, 4} is {36, 2}.
Decimal normalised(Decimal value) {
    // Stops at the decimal point, so zeros of the whole part stay: {1200, 1} becomes {120, 0}.
    // Zero itself ends as {0, 0}.
    while (value.decimals > 0 && value.units % 10 == 0) {
        value.units /= 10;
        --value.decimals;
    }
    return value;
}

}  // namespace

QString needId(Need need) { return QString::fromLatin1(nameOf(need).id); }

std::optional<Need> needNamed(QStringView id) {
    for (const NeedName& name : kNeeds) {
        if (id == QLatin1String(name.id)) return name.need;
    }
    return std::nullopt;
}

QString needUnit(Need need) { return QString::fromUtf8(nameOf(need).unit); }

const Quantity* findNeed(const QList<Quantity>& quantities, Need need) {
    for (const Quantity& quantity : quantities) {
        if (quantity.need == need) return &quantity;
    }
    return nullptr;
}

std::optional<Decimal> readPositiveDecimal(const QString& text) {
    // At most 12 + 6 digits are taken, so the joined number always fits 64 bits. "7,5" gives {75,
    // 1}; "7," and blanks between digits are refused.
    static const QRegularExpression number(QStringLiteral("^([0-9]{1,12})(?:[.,]([0-9]{1,6}))?$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QString fraction = match.captured(2);
    const Decimal value{(match.captured(1) + fraction).toLongLong(),
                        static_cast<int>(fraction.size())};
    if (value.units <= 0) return std::nullopt;
    return value;
}

QString plainDecimalText(Decimal value) {
    value = normalised(value);
    QString digits = QString::number(value.units);
    if (value.decimals == 0) return digits;
    // Padding leaves a digit before the point: {5, 3} becomes "0005", then "0.005".
    digits = digits.rightJustified(value.decimals + 1, QLatin1Char('0'));
    digits.insert(digits.size() - value.decimals, QLatin1Char('.'));
    return digits;
}

std::optional<Decimal> multiplied(Decimal a, Decimal b) {
    Decimal product{0, a.decimals + b.decimals};
    if (__builtin_mul_overflow(a.units, b.units, &product.units)) return std::nullopt;
    // Zeros go before the decimals are checked, so only significant ones count against the limit;
    // the overflow check above sees the raw product.
    product = normalised(product);
    if (product.decimals > kMostDecimals) return std::nullopt;
    return product;
}

QList<Quantity> lumberQuantities(const QString& thickness, const QString& width,
                                 const QString& length, const QString& count,
                                 const QString& volume) {
    const std::optional<Decimal> t = readPositiveDecimal(thickness);
    const std::optional<Decimal> w = readPositiveDecimal(width);
    const std::optional<Decimal> l = readPositiveDecimal(length);
    if (!t || !w || !l) return {};
    // mm × mm × m = 10⁻⁶ m³.
    std::optional<Decimal> piece = multiplied(*t, *w);
    if (piece) piece = multiplied(*piece, *l);
    if (!piece || piece->decimals + 6 > kMostDecimals) return {};
    // A 40 × 200 mm board of 6 m gives 48000 units, {48000, 6}, kept as {48, 3}: 0.048 m³.
    piece = normalised({piece->units, piece->decimals + 6});
    std::optional<Decimal> total;
    // A typed count wins over the volume. One that is not a positive number yields nothing; only a
    // blank count lets the volume be read.
    if (const std::optional<Decimal> pieces = readPositiveDecimal(count)) {
        total = multiplied(*pieces, *piece);
    } else if (count.trimmed().isEmpty()) {
        total = readPositiveDecimal(volume);
    }
    if (!total) return {};
    const QString grade = thickness.trimmed() + QStringLiteral("×") + width.trimmed() +
                          QStringLiteral(" мм, ") + length.trimmed() + QStringLiteral(" м");
    return {{Need::LumberVolume, *total, grade}, {Need::LumberPiece, *piece, grade}};
}

}  // namespace kladomer
