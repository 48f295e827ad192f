// Foundation calculator rules: what each list choice of the foundation panel
// stands for, and the steps from those figures and the typed dimensions to the
// width and height of a strip foundation under one wall. No Qt here.
//
// Lengths are whole centimetres, densities kg/m³, area loads kg/m², line loads
// and wall weight kg per metre, soil resistance t/m². Real steps run at
// extended precision in a fixed order, since another order or double precision
// moves some results by one; they raise FloatFault where the arithmetic faults.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace kladomer {

// A whole-number figure, or empty when the figure or one of the 32-bit sums and
// products leading to it would leave the 32-bit range. Only absurd inputs
// (spans or heights of kilometres) get there; their wrapped value would look
// like a plausible number, so the caller reports the outcome instead.
using WholeFigure = std::optional<std::int32_t>;

// Lookups by 0-based list item. An index outside the list is a programming
// error and throws std::out_of_range.

// Design resistance of the soil, t/m²; empty for the two soils (items 21 and
// 22) that need a more complex calculation than this one.
std::optional<std::int32_t> soilResistanceFor(int item);
// Slab levels of a building: one over the basement and one over each storey.
std::int32_t slabLevelsFor(int item);
std::int32_t wallDensityFor(int item);
// Area load of one slab level.
std::int32_t slabLoadFor(int item);
// The area loads of the slab levels added, by their slab-type items, summed as
// the 32-bit sum wraps.
std::int32_t slabLoadSum(std::span<const int> slabItems);
std::int32_t roofLoadFor(int item);
std::int32_t snowLoadFor(int item);

// The wall-position list: item 0 "внутренняя", item 1 "наружная".
enum class WallPosition { Inner = 0, Outer = 1 };
// The list's item as a position; none when nothing is picked.
std::optional<WallPosition> wallPositionFor(int item);

// Foundation height from the basement height.
WholeFigure foundationHeightFor(std::int32_t basementHeight);

// Weight of one metre of wall.
WholeFigure wallWeightFor(std::int32_t wallDensity, std::int32_t wallHeight,
                          std::int32_t wallThickness);

// Allowance added to the slab loads once per calculation.
WholeFigure slabAllowanceFor(std::int32_t levels);

// Everything one square metre of floor plan brings down: snow, the slab levels
// added so far plus the allowance for the levels the building has, and roof.
WholeFigure areaLoadFor(std::int32_t snowLoad, std::int32_t slabLoadSum,
                        std::int32_t slabLevelsNeeded, std::int32_t roofLoad);

// What slabs, roof and snow bring to one metre of wall: half of each span
// resting on it. spanTwo is used only for an inner wall.
WholeFigure lineLoadFor(WallPosition position, std::int32_t spanOne, std::int32_t spanTwo,
                        std::int32_t areaLoad);

// Width of the strip, never less than the wall thickness. Throws FloatFault
// when the soil resistance less twice the foundation height in metres is zero.
WholeFigure foundationWidthFor(std::int32_t wallWeight, std::int32_t lineLoad,
                               std::int32_t soilResistance, std::int32_t foundationHeight,
                               std::int32_t wallThickness);

// Everything "Расчет" takes: the list items (-1 when nothing is picked), the
// typed dimensions (empty when a field holds no whole number) and the slab
// levels added so far.
struct FoundationInputs {
    int soil = -1;
    int storeys = -1;
    int wallMaterial = -1;
    std::optional<std::int32_t> wallThickness;
    std::optional<std::int32_t> wallHeight;
    std::optional<WallPosition> wallPosition;
    std::optional<std::int32_t> basementHeight;
    int region = -1;
    std::int32_t slabLoadSum = 0;  // kg/m², the levels' area loads added up
    std::int32_t slabLevelCount = 0;
    std::optional<std::int32_t> spanOne;
    std::optional<std::int32_t> spanTwo;  // looked at for an inner wall only
    int roof = -1;
};

// Why a calculation gives no size: the first check that fails, in the order
// the checks run, so that the panel names the same field whatever else is
// missing.
struct FoundationProblem {
    enum class Kind {
        NoSoil,
        ComplexSoil,  // a soil that needs a more complex calculation
        NoStoreys,
        NoWallMaterial,
        NoWallThickness,
        NoWallHeight,
        NoWallPosition,
        NoBasementHeight,
        NoRegion,
        NoSlabLevels,
        WrongSlabLevelCount,
        NoSpanOne,
        NoSpanTwo,
        NoRoof,
        // Every check passed, but a figure or a step toward it left the
        // 32-bit range.
        TooLarge,
    };
    Kind kind;
    // With WrongSlabLevelCount, the levels the chosen storeys need.
    std::int32_t slabLevelsNeeded = 0;
    friend bool operator==(const FoundationProblem&, const FoundationProblem&) = default;
};

struct FoundationSize {
    std::int32_t width;   // cm
    std::int32_t height;  // cm
    friend bool operator==(const FoundationSize&, const FoundationSize&) = default;
};

// The whole rule of "Расчет": the checks in their fixed order, then the width
// and height. Throws FloatFault where the width's division faults (a soil
// bearing exactly the foundation's own depth); every check has passed then.
std::variant<FoundationSize, FoundationProblem> foundationSize(const FoundationInputs& inputs);

}  // namespace kladomer
