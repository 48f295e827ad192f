// Mortar and concrete rules: the proportions of the nine mixes for the two
// cement grades, completing a batch from any one known amount, and the
// composition line the panel shows. No Qt here.
//
// Indices are the item indices of the panel's lists: mix 0 masonry mortar,
// 1 plaster mortar, 2..8 concrete М100..М450; cement 0 М400, 1 М500. An index
// outside its list is a programming error and throws std::out_of_range.
// Cement is entered in kilograms and handled in litres (1 l = 1.2 kg); every
// rounding is to the nearest whole number, ties to even, step by step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kladomer {

inline constexpr int kMixCount = 9;
inline constexpr int kFirstConcreteMix = 2;

constexpr bool isConcreteMix(int mixIndex) { return mixIndex >= kFirstConcreteMix; }

// The four amounts of a batch: cement kg, sand l, gravel l, finished mix l.
enum class MixPart { Cement, Sand, Gravel, Mix };
inline constexpr MixPart kMixParts[] = {MixPart::Cement, MixPart::Sand, MixPart::Gravel,
                                        MixPart::Mix};

// Litres of sand per litre of cement in masonry mortar: 4 for М400, 5 for М500.
// Plaster mortar takes one more.
std::int32_t sandPerCement(int cementIndex);

// Litres of sand and gravel per litre of cement, held as the doubles nearest
// to the tabled decimals (4.1 is 4.0999999999999996447...).
struct ConcreteShares {
    double sand;
    double gravel;
    friend bool operator==(const ConcreteShares&, const ConcreteShares&) = default;
};
// mixIndex must be a concrete (2..8).
ConcreteShares concreteShares(int mixIndex, int cementIndex);

struct MixAmount {
    MixPart part;
    std::int32_t value;
    friend bool operator==(const MixAmount&, const MixAmount&) = default;
};

// The amounts worked out from the known one, in the order the panel writes
// them into its fields; the known amount itself is never among them. Empty
// vector: gravel given for a mortar, nothing to work out. No value: an amount
// or a 32-bit sum or product on the way left the 32-bit range (inputs of many
// millions); the panel reports that instead of showing wrapped numbers.
std::optional<std::vector<MixAmount>> completeMix(int mixIndex, int cementIndex, MixPart known,
                                                  std::int32_t value);

// The two cement conversions every case uses: kilograms to litres as
// K / 120 × 100, which is not exactly 5/6 (9 kg give 8 l), and back as
// C × 120 / 100. Litres always fit; kilograms are empty when C × 120 does not.
std::int32_t cementLitres(std::int32_t kilograms);
std::optional<std::int32_t> cementKilograms(std::int32_t litres);

// "Состав в объемных долях (цемент:песок) - 1 : 4" for a mortar,
// "Состав в объемных долях (цемент:песок:гравий) - 1 : 2.5 : 4.2" for a
// concrete, with the shares written as the table states them.
std::string compositionLine(int mixIndex, int cementIndex);

}  // namespace kladomer
