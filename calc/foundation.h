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
std::int32_t roofLoadFor(int item);
std::int32_t snowLoadFor(int item);

// The wall-position list: item 0 "внутренняя", item 1 "наружная".
enum class WallPosition { Inner = 0, Outer = 1 };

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

}  // namespace kladomer
