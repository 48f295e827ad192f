// From an item's quantities to what a shop sells: cement in bags, sand, gravel,
// mortar and concrete in cubic metres to the hundredth, bricks, blocks and
// lumber in pieces, lumber's volume to the thousandth, glue in 25 kg bags,
// rebar in tonnes to the kilogram, and a strip foundation's concrete once its
// length is known. A waste allowance is added before the rounding
// up. Everything is worked out from the record's exact quantities (never from
// a figure as shown), in integers only.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "estimate/estimate_job.h"
#include "estimate/money.h"

namespace kladomer {

inline constexpr int kLargestWaste = 100;

struct PurchaseLine {
    // What is bought, named so that equal materials of two items add up:
    // "Цемент М400, мешок 50 кг", "Песок", "Кирпич одинарный", …
    QString material;
    QString unit;  // "мешок", "куб. м", "шт"
    Decimal quantity;
    // What is bought by its identity in code ("cement-bags/Цемент М400/50",
    // "sand", "lumber-pieces/40×200 мм, 6 м"): the key of its price.
    QString key = {};

    QString priceKey() const { return key; }
    // The unit as it reads after the quantity: a word agrees with its number
    // (1 мешок, 2 мешка, 5 мешков); an abbreviation stays as it is.
    QString countedUnit() const;
    // The key the prices were kept under before they had identities: the
    // material's name and unit. Read only to take old prices over.
    QString legacyPriceKey() const { return material + QLatin1Char('|') + unit; }
};

// The ways the item can be bought, its first way the default: a mix as its
// parts or ready, lumber by the piece or by volume. Empty when the item is
// bought one way only.
QStringList buyingWays(const Estimate& item);

// The lines of one item of the job, bought as the item's way says, with its
// waste allowance; worked out from the item's exact quantities.
QList<PurchaseLine> purchaseLines(const Estimate& item, int bagKg, bool mixedByItsMix = false);
// The lines of the job's item at `index`: its mortar or concrete is left to its
// mix where the job has one for it.
QList<PurchaseLine> purchaseLines(const Job& job, qsizetype index);

// The ids of the job's items whose mortar or concrete a mix of the job makes.
QSet<quint64> mixedItems(const Job& job);
// The finished mortar or concrete the item needs, in whole litres rounded up:
// a brick wall's mortar, a strip foundation's concrete for its typed length.
// None where it needs none.
std::optional<std::int64_t> mixLitresFor(const Estimate& item);

// A strip foundation's rebar, stirrups and formwork for its typed length and
// scheme; none before its length is typed.
std::optional<StripReinforcement> stripFigures(const Estimate& item);
// The formwork board as lumber is named: "25×150 мм, 6 м".
QString boardGrade(const StripScheme& scheme);

// The strip's length as typed on the list screen, in metres ("12", "12,5"):
// positive, at most three decimals. Nothing when it is not such a number.
std::optional<Decimal> readStripLength(const QString& text);

// Whether the item's purchase needs the strip's length typed on the list (a
// foundation's: its concrete is width × height × length).
bool needsStripLength(const Estimate& item);

// One material of the whole job: the quantities of every item added up.
struct ShoppingLine {
    PurchaseLine line;
    std::optional<std::int64_t> priceKopecks;
    // Nothing without a price, or when the cost leaves 64 bits.
    std::optional<std::int64_t> costKopecks;
};

struct ShoppingList {
    QList<ShoppingLine> lines;
    std::int64_t totalKopecks = 0;
    // A cost left out because it was too large to add.
    bool overflow = false;
};

// The job's materials, each item's quantities added up, in the order they
// first appear, without prices: what a price typed leaves as it is.
struct MaterialTotals {
    QList<PurchaseLine> lines;
    // A quantity left out because it was too large to add.
    bool overflow = false;
};
MaterialTotals materialTotals(const Job& job);

// The materials at the prices given.
ShoppingList pricedList(const MaterialTotals& totals,
                        const QMap<QString, std::int64_t>& pricesByKey);

// The job's shopping list, in the order materials first appear, with the
// job's prices.
ShoppingList shoppingList(const Job& job);

// The cost of one item's lines at the job's prices; nothing when none is priced.
std::optional<std::int64_t> itemSubtotal(const Job& job, const Estimate& item);

}  // namespace kladomer
