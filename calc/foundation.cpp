#include "calc/foundation.h"

#include <array>
#include <cstddef>

#include "calc/whole_steps.h"
#include "numbers/numbers.h"

namespace kladomer {

namespace {

template <typename T, std::size_t N>
T lookup(const std::array<T, N>& table, int item) {
    return table.at(static_cast<std::size_t>(item));
}

}  // namespace

// Design resistance, t/m², by the soil list.
constexpr std::array<std::optional<std::int32_t>, 23> kSoilResistance{
    60,  // Щебенистые с песчанным заполнением
    50,  // Гравийный из обломков кристаллических пород
    30,  // Гравийный из обломков осадочных пород
    45,  // Пески крупные плотные
    35,  // Пески крупные ср. плотности
    35,  // Пески средней крупности плотные
    25,  // Пески средней крупности ср. плотности
    30,  // Пески мелкие маловлажные плотные
    20,  // Пески мелкие маловлажные ср. плотности
    25,  // Пески мелкие влажные плотные
    15,  // Пески мелкие влажные ср. плотности
    30,  // Супеси плотные
    20,  // Супеси ср.плотности
    29,  // Суглинки плотные полутвердые
    28,  // Суглинки плотные тугопластичные
    24,  // Суглинки ср. плотности полутвердые
    22,  // Суглинки ср. плотности тугопластичные
    57,  // Глины плотные полутвердые
    52,  // Глины плотные тугопластичные
    30,  // Глины ср. плотности полутвердые
    25,  // Глины ср. плотности тугопластичные
    std::nullopt,  // Пылеватые и рыхлые пески всех типов
    std::nullopt,  // Суглинки и глины мягкопластичные и текучие
};

std::optional<std::int32_t> soilResistanceFor(int item) { return lookup(kSoilResistance, item); }

// By the storeys list: один, два, три.
constexpr std::array<std::int32_t, 3> kSlabLevels{2, 3, 4};

std::int32_t slabLevelsFor(int item) { return lookup(kSlabLevels, item); }

// kg/m³ by the wall material list.
constexpr std::array<std::int32_t, 8> kWallDensity{
    1350,  // Кирпич пустотелый
    1800,  // Кирпич глиняный
    1900,  // Кирпич силикатный
    600,   // Пенобетон
    1200,  // Керамзитобетон
    2200,  // Бетон
    2500,  // Железобетон
    556,   // Дерево
};

std::int32_t wallDensityFor(int item) { return lookup(kWallDensity, item); }

// kg/m² of one level by the slab type list.
constexpr std::array<std::int32_t, 13> kSlabLoad{
    400,  // Ж/б плиты + цементная стяжка
    405,  // Ж/б плиты + цем. стяжка + утеплитель
    407,  // Ж/б плиты + цем. стяжка + линолеум
    418,  // Ж/б плиты + цем. стяжка + кер. плитка
    410,  // Ж/б плиты + цем. стяжка + паркет
    334,  // Ж/б плиты + доски по брусу
    341,  // Ж/б плиты + доски по брусу + линолеум
    347,  // Ж/б плиты + доски по брусу + ГВЛ + линолеум
    344,  // Ж/б плиты + доски по брусу+ паркет
    77,   // Доски по брусу + ГВЛ
    84,   // Доски по брусу + ГВЛ + линолеум
    87,   // Доски по брусу + ГВЛ + паркет
    79,   // Доски по брусу + ГВЛ + утеплитель
};

std::int32_t slabLoadFor(int item) { return lookup(kSlabLoad, item); }

std::int32_t slabLoadSum(std::span<const int> slabItems) {
    std::int32_t sum = 0;
    for (int item : slabItems) sum = wrapAdd(sum, slabLoadFor(item));
    return sum;
}

std::optional<WallPosition> wallPositionFor(int item) {
    if (item < 0) return std::nullopt;
    return item == 0 ? WallPosition::Inner : WallPosition::Outer;
}

// kg/m² by the roof type list.
constexpr std::array<std::int32_t, 7> kRoofLoad{
    405,  // Ж/б плиты + цементная стяжка + рубероид/гидроизол
    32,  // Деревянные стропила + обрешетка + листовая сталь
    65,  // ... + керамочерепица
    30,  // ... + металлочерепица
    32,  // ... + битумная черепица
    28,  // ... + "Ондулин"
    40,  // ... + рубероид/гидроизол
};

std::int32_t roofLoadFor(int item) { return lookup(kRoofLoad, item); }

// kg/m² by the region list, I to VI.
constexpr std::array<std::int32_t, 6> kSnowLoad{80, 120, 180, 240, 320, 400};

std::int32_t snowLoadFor(int item) { return lookup(kSnowLoad, item); }

WholeFigure foundationHeightFor(std::int32_t basementHeight) {
    // Two steps, the second always taken after the first: a basement below
    // 120 cm gives 180, not 150.
    std::int32_t h = basementHeight;
    if (h < 120) h = 150;
    WholeSteps w;
    if (h >= 120) h = w.add(h, 30);
    return w.result(h);
}

WholeFigure wallWeightFor(std::int32_t wallDensity, std::int32_t wallHeight,
                          std::int32_t wallThickness) {
    const Extended heightMetres = Extended(wallHeight) / 100;
    const Extended perSquareMetre = Extended(wallDensity) * heightMetres;
    const Extended thicknessMetres = Extended(wallThickness) / 100;
    const Extended weight = perSquareMetre * thicknessMetres;
    WholeSteps w;
    const std::int32_t rounded = w.round(weight);
    return w.result(rounded);
}

namespace {

std::int32_t slabAllowance(WholeSteps& w, std::int32_t levels) {
    const std::int32_t slabs = w.mul(levels, 200);
    return w.add(slabs, w.mul(w.sub(levels, 1), 65));
}

}  // namespace

WholeFigure slabAllowanceFor(std::int32_t levels) {
    WholeSteps w;
    const std::int32_t allowance = slabAllowance(w, levels);
    return w.result(allowance);
}

WholeFigure areaLoadFor(std::int32_t snowLoad, std::int32_t slabLoadSum,
                        std::int32_t slabLevelsNeeded, std::int32_t roofLoad) {
    WholeSteps w;
    const std::int32_t slabs = w.add(slabLoadSum, slabAllowance(w, slabLevelsNeeded));
    const std::int32_t areaLoad = w.add(w.add(snowLoad, slabs), roofLoad);
    return w.result(areaLoad);
}

WholeFigure lineLoadFor(WallPosition position, std::int32_t spanOne, std::int32_t spanTwo,
                        std::int32_t areaLoad) {
    if (position == WallPosition::Inner) {
        // Half of each span in metres. Their sum can land a hair off the exact
        // value (1.6 + 2.1 falls just below 3.7), which decides some ties.
        const Extended halfOne = Extended(spanOne) / 200;
        const Extended halfTwo = Extended(spanTwo) / 200;
        const Extended carried = halfOne + halfTwo;
        WholeSteps w;
        const std::int32_t lineLoad = w.round(carried * areaLoad);
        return w.result(lineLoad);
    }
    WholeSteps w;
    const std::int32_t perCentimetre = w.mul(areaLoad, spanOne);
    const std::int32_t lineLoad = w.round(Extended(perCentimetre) / 200);
    return w.result(lineLoad);
}

WholeFigure foundationWidthFor(std::int32_t wallWeight, std::int32_t lineLoad,
                               std::int32_t soilResistance, std::int32_t foundationHeight,
                               std::int32_t wallThickness) {
    const Extended wallTonnes = Extended(wallWeight) / 1000;
    const Extended lineTonnes = Extended(lineLoad) / 1000;
    const Extended load = wallTonnes + lineTonnes;

    // The foundation's own depth takes from what the soil bears.
    WholeSteps w;
    const std::int32_t twiceHeight = w.mul(2, foundationHeight);
    // Stop here rather than divide by a bearing made of a wrapped depth.
    if (w.tooLarge()) return std::nullopt;
    const Extended depthShare = Extended(twiceHeight) / 100;
    const Extended bearing = Extended(soilResistance) - depthShare;

    Extended width = load / bearing;
    width = width * 100;
    const std::int32_t rounded = w.round(width);
    // A negative bearing gives a negative width; the wall itself is the floor.
    return w.result(rounded < wallThickness ? wallThickness : rounded);
}

std::variant<FoundationSize, FoundationProblem> foundationSize(const FoundationInputs& in) {
    using Kind = FoundationProblem::Kind;
    const auto stop = [](Kind kind) { return FoundationProblem{kind}; };

    if (in.soil < 0) return stop(Kind::NoSoil);
    const std::optional<std::int32_t> soilResistance = soilResistanceFor(in.soil);
    if (!soilResistance) return stop(Kind::ComplexSoil);

    if (in.storeys < 0) return stop(Kind::NoStoreys);
    const std::int32_t slabLevelsNeeded = slabLevelsFor(in.storeys);

    if (in.wallMaterial < 0) return stop(Kind::NoWallMaterial);
    const std::int32_t wallDensity = wallDensityFor(in.wallMaterial);

    if (!in.wallThickness) return stop(Kind::NoWallThickness);
    if (!in.wallHeight) return stop(Kind::NoWallHeight);
    // A figure beyond the 32-bit range is reported only once every check has
    // passed, so the checks report exactly as they would without it.
    const WholeFigure wallWeight = wallWeightFor(wallDensity, *in.wallHeight, *in.wallThickness);

    if (!in.wallPosition) return stop(Kind::NoWallPosition);
    const WallPosition wall = *in.wallPosition;

    if (!in.basementHeight) return stop(Kind::NoBasementHeight);
    const WholeFigure foundationHeight = foundationHeightFor(*in.basementHeight);

    if (in.region < 0) return stop(Kind::NoRegion);
    const std::int32_t snowLoad = snowLoadFor(in.region);

    if (in.slabLoadSum == 0) return stop(Kind::NoSlabLevels);
    if (in.slabLevelCount != slabLevelsNeeded) {
        return FoundationProblem{Kind::WrongSlabLevelCount, slabLevelsNeeded};
    }

    if (!in.spanOne) return stop(Kind::NoSpanOne);
    // An outer wall carries span I only: span II is not even looked at.
    std::int32_t spanTwo = 0;
    if (wall == WallPosition::Inner) {
        if (!in.spanTwo) return stop(Kind::NoSpanTwo);
        spanTwo = *in.spanTwo;
    }

    if (in.roof < 0) return stop(Kind::NoRoof);
    const std::int32_t roofLoad = roofLoadFor(in.roof);

    if (!wallWeight || !foundationHeight) return stop(Kind::TooLarge);
    const WholeFigure areaLoad = areaLoadFor(snowLoad, in.slabLoadSum, slabLevelsNeeded, roofLoad);
    if (!areaLoad) return stop(Kind::TooLarge);
    const WholeFigure lineLoad = lineLoadFor(wall, *in.spanOne, spanTwo, *areaLoad);
    if (!lineLoad) return stop(Kind::TooLarge);
    const WholeFigure width = foundationWidthFor(*wallWeight, *lineLoad, *soilResistance,
                                                 *foundationHeight, *in.wallThickness);
    if (!width) return stop(Kind::TooLarge);
    return FoundationSize{*width, *foundationHeight};
}

}  // namespace kladomer
