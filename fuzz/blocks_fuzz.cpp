// The block wall's rule on any lengths, heights and openings (missing ones
// too), any size and either laying, against its steps worked here again in
// 128-bit integers: the first problem in the order of the checks, or every
// figure as the least whole number not below its exact value, each within
// the 32-bit range. The texts of a volume and of metres read back to their
// numbers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/blocks.h"
#include "fuzz/check.h"

namespace {

using kladomer::BlockWall;
using kladomer::BlockWallFault;
using kladomer::BlockWallProblem;
using kladomer::fuzz::check;

// __extension__ keeps pedantic builds from complaining about the non-standard 128-bit type.
__extension__ typedef __int128 Big;

constexpr Big kLargest = std::numeric_limits<std::int32_t>::max();

// Needs a numerator of zero or more and a positive divisor, since division truncates toward zero:
// 9 by 4 gives 12 / 4 = 3, and 8 by 4 gives 11 / 4 = 2.
Big ceilingOf(Big numerator, Big divisor) { return (numerator + divisor - 1) / divisor; }

std::optional<std::int32_t> maybeWhole(FuzzedDataProvider& input) {
    // One draw in eight stands for a field without a number.
    if (input.ConsumeIntegralInRange<int>(0, 7) == 0) return std::nullopt;
    // Mostly walls of a plausible size, sometimes anything at all.
    if (input.ConsumeBool()) return input.ConsumeIntegralInRange<std::int32_t>(-10, 5000);
    return input.ConsumeIntegral<std::int32_t>();
}

// What the rule must give, from the same steps in wider integers.
std::variant<BlockWall, BlockWallFault> expected(const kladomer::BlockWallInput& in) {
    // The order of these checks matters: an input with several problems must report the same first
    // one as the rule.
    if (!in.length || *in.length <= 0) return BlockWallFault{BlockWallProblem::Length};
    if (!in.height || *in.height <= 0) return BlockWallFault{BlockWallProblem::Height};
    Big openings = 0;
    for (std::size_t i = 0; i < in.openings.size(); ++i) {
        const kladomer::WallOpening& o = in.openings[i];
        // The fault carries the index of the first bad opening, so the index is compared too.
        if (o.width <= 0 || o.height <= 0) return BlockWallFault{BlockWallProblem::Opening, i};
        openings += Big{o.width} * o.height;
    }
    // Lengths are in cm and 1 cm² is 100 mm²: 300 x 250 less an opening of 100 x 200 leaves 55,000
    // cm², or 5,500,000 mm².
    const Big netMm2 = (Big{*in.length} * *in.height - openings) * 100;
    if (netMm2 <= 0) return BlockWallFault{BlockWallProblem::NoNetArea};
    const Big l = in.size.length;
    const Big h = in.size.height;
    const Big t = in.size.thickness;
    const Big j = kladomer::jointMm(in.laying);
    // The face one block takes up with one joint along its length and one along its height. For a
    // 600 x 200 face and a joint of 10 it is 610 x 210 = 128,100 mm², so 5,500,000 mm² needs 42.9,
    // rounded up to 43 blocks.
    const Big cell = (l + j) * (h + j);
    const bool glue = in.laying == kladomer::Laying::Glue;
    const Big blocks = ceilingOf(netMm2, cell);
    // The joints' share of the wall is (cell - l * h) / cell. The division by cell is put off to
    // the divisors below, so each figure is rounded just once.
    const Big jointMm3TimesCell = netMm2 * t * (cell - l * h);
    // 1.5 kg of glue, 1 l of mortar in 10⁶ mm³ of joint.
    const Big glueKg = glue ? ceilingOf(jointMm3TimesCell * 3, cell * 2'000'000) : 0;
    const Big mortar = glue ? 0 : ceilingOf(jointMm3TimesCell, cell * 1'000'000);
    // Taken from the rounded block count, not from the net area: 43 blocks of 600 x 200 x 300 mm
    // make 1548 litres.
    const Big litres = ceilingOf(blocks * l * h * t, 1'000'000);
    const Big rows = ceilingOf(Big{*in.height} * 10, h + j);
    // One row in four, a started group counting as full: 9 rows give 3. At 300 cm of wall the
    // rebar is then 2 * 300 * 3 = 1800 cm.
    const Big reinforced = ceilingOf(rows, 4);
    const Big rebar = 2 * Big{*in.length} * reinforced;
    // The reinforced rows need no test of their own, as they never outnumber the rows.
    for (const Big figure : {blocks, glueKg, mortar, litres, rows, rebar}) {
        if (figure > kLargest) return BlockWallFault{BlockWallProblem::TooLarge};
    }
    const auto whole = [](Big v) { return static_cast<std::int32_t>(v); };
    return BlockWall{whole(blocks), whole(litres),     whole(glueKg), whole(mortar),
                     whole(rows),   whole(reinforced), whole(rebar)};
}

std::string describe(const kladomer::BlockWallInput& in) {
    const auto text = [](const std::optional<std::int32_t>& v) {
        return v ? std::to_string(*v) : std::string("none");
    };
    std::string out =
        text(in.length) + " x " + text(in.height) + " cm, " + kladomer::blockSizeText(in.size) +
        (in.laying == kladomer::Laying::Glue ? " on glue" : " on mortar") + ", openings";
    for (const kladomer::WallOpening& o : in.openings) {
        out += " " + std::to_string(o.width) + "x" + std::to_string(o.height);
    }
    return out;
}

// "8.865" for 8865 thousandths; "60.3" for 6030 hundredths.
std::int64_t readBack(const std::string& text, int decimals) {
    // Without a point, find gives npos and substr takes the whole text as digits. With two
    // decimals "60.3" becomes 6030 and "60" becomes 6000.
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    while (static_cast<int>(fraction.size()) < decimals) fraction += '0';
    return std::stoll(digits + fraction);
}

}  // namespace

// The order of the draws decides how a saved input is decoded, so moving one changes what the kept
// inputs test. Exhausted data still yields values, the lowest of a range, so short inputs run too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    kladomer::BlockWallInput in{};
    in.length = maybeWhole(input);
    in.height = maybeWhole(input);
    in.size =
        kladomer::blockSize(input.ConsumeIntegralInRange<int>(0, kladomer::blockSizeCount() - 1));
    in.laying = kladomer::laying(input.ConsumeIntegralInRange<int>(0, 1));
    std::vector<kladomer::WallOpening> openings(input.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (kladomer::WallOpening& o : openings) {
        const auto size = maybeWhole(input);
        // A missing width becomes 0 and a missing height -1, both of which must be refused as an
        // opening.
        o.width = size.value_or(0);
        o.height = maybeWhole(input).value_or(-1);
        check(kladomer::isOpening(o) == (o.width > 0 && o.height > 0), "isOpening");
    }
    in.openings = openings;
    const std::string where = describe(in);
    const auto got = kladomer::blockWall(in);
    const auto want = expected(in);
    // Equal only when both hold a wall with the same figures or both hold the same fault.
    check(got == want, "the rule and its steps disagree", where);

    const auto litres = input.ConsumeIntegralInRange<std::int32_t>(0, 2147483647);
    const std::string volume = kladomer::blockVolumeText(litres);
    // The shortest valid text is "0.000": five characters, with the point fourth from the end.
    check(volume.size() >= 5 && volume[volume.size() - 4] == '.', "volume has three decimals",
          volume);
    check(readBack(volume, 3) == litres, "volume text reads back", volume);
    const auto cm = input.ConsumeIntegralInRange<std::int32_t>(0, 2147483647);
    const std::string metres = kladomer::metresText(cm);
    // A final zero is wrong only after a point: "60" is valid, "60.30" is not.
    check(metres.back() != '.' && (metres.find('.') == std::string::npos || metres.back() != '0'),
          "metres without trailing zeros", metres);
    check(readBack(metres, 2) == cm, "metres text reads back", metres);
    return 0;
}
