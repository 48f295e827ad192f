// What a calculation produces, for buying: each need by its identity in code,
// with its exact amount and its unit. A calculator's record carries these
// beside the figures it shows, so that nothing bought is read back from a
// display text; the names of what is bought come from one table
// (purchase.cpp).
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "estimate/money.h"

namespace kladomer {

enum class Need {
    Cement,         // kg; grade: the cement's choice
    Sand,           // l
    Gravel,         // l
    Mix,            // l of finished mortar or concrete; grade: the mix's choice
    Brick,          // pieces; grade: the brick's size
    FacingBrick,    // pieces; grade: the brick's size
    MasonryMortar,  // l
    StripWidth,     // cm
    StripHeight,    // cm
    LumberVolume,   // m³; grade: the piece's size
    LumberPiece,    // m³ of one piece; grade: the piece's size
    Block,          // pieces; grade: the block's size ("600×250×300")
    BlockGlue,      // kg of dry glue for thin joints
    Rebar,          // m; grade: the bar's diameter ("Ø8", estimate/rebar.h)
};

struct Quantity {
    Need need;
    Decimal amount;
    // What tells two amounts of the same need apart ("Цемент М400",
    // "одинарный", "40×200 мм, 6 м"); empty where nothing does.
    QString grade = {};

    bool operator==(const Quantity&) const = default;
};

// The need's name in a job file ("cement", "sand", …), and back.
QString needId(Need need);
std::optional<Need> needNamed(QStringView id);
// The unit its amount is in: "кг", "л", "шт", "см", "м", "куб. м".
QString needUnit(Need need);

// The amount of the need in the quantities; nothing when there is none.
const Quantity* findNeed(const QList<Quantity>& quantities, Need need);

// A positive decimal as typed or shown ("1066", "0.360", "7,5"), at most six
// decimals; nothing otherwise (a minus, an exponent, letters, zero).
std::optional<Decimal> readPositiveDecimal(const QString& text);

// The decimal written with a point and no trailing zeros: "0.36", "1066".
QString plainDecimalText(Decimal value);

// a × b, exactly; nothing when it leaves 64 bits or kMostDecimals.
std::optional<Decimal> multiplied(Decimal a, Decimal b);

// The lumber of the panel's typed sizes (thickness and width in mm, length in
// m) and its typed count or, without one, its typed volume: the exact volume
// and the volume of one piece, never the truncated figures the panel shows.
// Nothing when a size or the amount is not a plain positive number.
QList<Quantity> lumberQuantities(const QString& thickness, const QString& width,
                                 const QString& length, const QString& count,
                                 const QString& volume);

}  // namespace kladomer
