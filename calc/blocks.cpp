#include "calc/blocks.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>

#include "numbers/wide.h"

namespace kladomer {

namespace {

constexpr std::array<std::int32_t, 2> kLengths{600, 625};
constexpr std::array<std::int32_t, 3> kHeights{200, 250, 300};
constexpr std::array<std::int32_t, 8> kThicknesses{100, 150, 200, 250, 300, 375, 400, 500};

constexpr std::size_t kSizeCount = kLengths.size() * kHeights.size() * kThicknesses.size();

constexpr std::array<BlockSize, kSizeCount> sizesTable() {
    std::array<BlockSize, kSizeCount> sizes{};
    std::size_t item = 0;
    for (const std::int32_t length : kLengths) {
        for (const std::int32_t height : kHeights) {
            for (const std::int32_t thickness : kThicknesses) {
                sizes[item++] = {length, height, thickness};
            }
        }
    }
    return sizes;
}

constexpr std::array<BlockSize, kSizeCount> kSizes = sizesTable();

constexpr std::array<std::int32_t, 2> kJointsMm{3, 10};  // на клей, на раствор

constexpr std::int64_t kLargestFigure = std::numeric_limits<std::int32_t>::max();

// ⌈numerator / divisor⌉ for a wide numerator whose high half lies below the
// divisor, so that the quotient fits 64 bits.
std::uint64_t ceilingOf(Wide numerator, std::uint64_t divisor) {
    const Wide::Division division = Wide::divide(numerator, divisor);
    return division.quotient + (division.remainder != 0 ? 1 : 0);
}

std::uint64_t ceilingOf(std::uint64_t numerator, std::uint64_t divisor) {
    return numerator / divisor + (numerator % divisor != 0 ? 1 : 0);
}

bool positive(const std::optional<std::int32_t>& value) { return value && *value > 0; }

// Σ width × height of the openings, cm², or nothing when it leaves 64 bits
// (it then exceeds every wall).
std::optional<std::int64_t> openingsArea(std::span<const WallOpening> openings) {
    std::int64_t sum = 0;
    for (const WallOpening& opening : openings) {
        const std::int64_t area = std::int64_t{opening.width} * opening.height;
        if (__builtin_add_overflow(sum, area, &sum)) return std::nullopt;
    }
    return sum;
}

std::string fixedText(std::int64_t units, int decimals, bool trimZeros) {
    std::string digits = std::to_string(units);
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
    // Split and joined rather than inserted into: GCC 12's optimiser warns of
    // an overlap that std::string::insert cannot have.
    const std::size_t point = digits.size() - places;
    digits = digits.substr(0, point) + '.' + digits.substr(point);
    if (trimZeros) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return digits;
}

}  // namespace

int blockSizeCount() { return static_cast<int>(kSizes.size()); }

BlockSize blockSize(int index) {
    if (index < 0 || index >= blockSizeCount()) throw std::out_of_range("block size index");
    return kSizes[static_cast<std::size_t>(index)];
}

std::string blockSizeText(const BlockSize& size) {
    const std::string times = "×";
    return std::to_string(size.length) + times + std::to_string(size.height) + times +
           std::to_string(size.thickness);
}

Laying laying(int index) {
    if (index < 0 || index >= static_cast<int>(kJointsMm.size())) {
        throw std::out_of_range("laying index");
    }
    return index == 0 ? Laying::Glue : Laying::Mortar;
}

std::int32_t jointMm(Laying laying) { return kJointsMm[laying == Laying::Glue ? 0 : 1]; }

bool isOpening(const WallOpening& opening) { return opening.width > 0 && opening.height > 0; }

std::variant<BlockWall, BlockWallFault> blockWall(const BlockWallInput& input) {
    if (!positive(input.length)) return BlockWallFault{BlockWallProblem::Length};
    if (!positive(input.height)) return BlockWallFault{BlockWallProblem::Height};
    for (std::size_t index = 0; index < input.openings.size(); ++index) {
        if (!isOpening(input.openings[index])) {
            return BlockWallFault{BlockWallProblem::Opening, index};
        }
    }
    const std::int64_t lengthCm = *input.length;
    const std::int64_t heightCm = *input.height;
    // Below 2^62: both sizes are 32-bit.
    const std::int64_t grossCm2 = lengthCm * heightCm;
    const std::optional<std::int64_t> openingsCm2 = openingsArea(input.openings);
    if (!openingsCm2 || *openingsCm2 >= grossCm2)
        return BlockWallFault{BlockWallProblem::NoNetArea};
    const std::int64_t netCm2 = grossCm2 - *openingsCm2;

    const BlockSize& size = input.size;
    const std::int64_t joint = jointMm(input.laying);
    // One block with its share of the joints on the wall's face, mm².
    const std::uint64_t cell =
        static_cast<std::uint64_t>((size.length + joint) * (size.height + joint));
    const std::uint64_t face = static_cast<std::uint64_t>(size.length) * size.height;
    const std::uint64_t jointFace = cell - face;
    const BlockWallFault tooLarge{BlockWallProblem::TooLarge};

    // The net area in mm² is below 2^69: its high half is far below a cell.
    const Wide netMm2 = Wide::product(static_cast<std::uint64_t>(netCm2), 100);
    const std::uint64_t blocks = ceilingOf(netMm2, cell);
    if (blocks > kLargestFigure) return tooLarge;
    // From here the net area is below blocks × cell < 2^49 mm², and the
    // masonry's volume A × t below 2^58 mm³.
    const std::uint64_t masonryMm3 = netMm2.low() * static_cast<std::uint64_t>(size.thickness);
    // The joints' volume is masonry × jointFace / cell mm³; 1 m³ = 10^9 mm³.
    // Glue: 1500 kg per m³ of joint, so × 3 / (cell × 2·10^6).
    // Mortar: 1000 l per m³ of joint, so / (cell × 10^6).
    const std::uint64_t glueKg =
        input.laying == Laying::Glue
            ? ceilingOf(Wide::product(masonryMm3, jointFace * 3), cell * 2'000'000)
            : 0;
    const std::uint64_t mortarLitres =
        input.laying == Laying::Mortar
            ? ceilingOf(Wide::product(masonryMm3, jointFace), cell * 1'000'000)
            : 0;
    const std::uint64_t blockMm3 = static_cast<std::uint64_t>(size.length) * size.height *
                                   static_cast<std::uint64_t>(size.thickness);
    // Below 2^31 × 2^27: fits.
    const std::uint64_t blockLitres = ceilingOf(blocks * blockMm3, 1'000'000);

    const std::uint64_t rows = ceilingOf(static_cast<std::uint64_t>(heightCm) * 10,
                                         static_cast<std::uint64_t>(size.height + joint));
    const std::uint64_t reinforcedRows = ceilingOf(rows, 4);
    // Below 2 × 2^31 × 2^28.
    const std::uint64_t rebarCm = static_cast<std::uint64_t>(kBlockRebarBars) *
                                  static_cast<std::uint64_t>(lengthCm) * reinforcedRows;

    for (const std::uint64_t figure : {glueKg, mortarLitres, blockLitres, rows, rebarCm}) {
        if (figure > kLargestFigure) return tooLarge;
    }
    const auto whole = [](std::uint64_t figure) { return static_cast<std::int32_t>(figure); };
    return BlockWall{.blocks = whole(blocks),
                     .blockLitres = whole(blockLitres),
                     .glueKg = whole(glueKg),
                     .mortarLitres = whole(mortarLitres),
                     .rows = whole(rows),
                     .reinforcedRows = whole(reinforcedRows),
                     .rebarCm = whole(rebarCm)};
}

std::string blockVolumeText(std::int32_t litres) { return fixedText(litres, 3, false); }

std::string metresText(std::int32_t cm) { return fixedText(cm, 2, true); }

}  // namespace kladomer
