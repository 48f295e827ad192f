/*
 * Rebuilds an item's quantities by looking up its calculator and figure names in a table; lumber
 * instead passes its inputs to lumberQuantities. In the table's way, a figure that is absent, in
 * another unit or not a positive decimal is skipped, so the list may come back short or empty
 * without an error.
 */
#include "estimate/legacy_quantities.h"

namespace kladomer {

namespace {

// Which figure of which calculator was which need, and the input its grade
// was named by.
struct LegacyFigure {
    const char* calculator;
    const char* figure;
    const char* unit;
    Need need;
    const char* gradeInput;
};

// The calculator is part of the key because a figure's name can be ambiguous: "Раствор" is Mix in
// one and MasonryMortar in another. Quantities come back in the order of these rows.
constexpr LegacyFigure kLegacyFigures[] = {
    {"Строительный раствор", "Цемент", "кг", Need::Cement, "Марка цемента"},
    {"Строительный раствор", "Песок", "л", Need::Sand, ""},
    {"Строительный раствор", "Гравий", "л", Need::Gravel, ""},
    {"Строительный раствор", "Раствор", "л", Need::Mix, "Марка раствора"},
    {"Кирпичная кладка", "Кирпич", "шт", Need::Brick, "Размер кирпича"},
    {"Кирпичная кладка", "Облицовочный кирпич", "шт", Need::FacingBrick, "Размер кирпича"},
    {"Кирпичная кладка", "Раствор", "л", Need::MasonryMortar, ""},
    {"Фундамент", "Ширина фундамента", "см", Need::StripWidth, ""},
    {"Фундамент", "Высота фундамента", "см", Need::StripHeight, ""},
};

const EstimateFigure* figureNamed(const QList<EstimateFigure>& figures, const QString& name) {
    for (const EstimateFigure& figure : figures) {
        if (figure.name == name) return &figure;
    }
    return nullptr;
}

// An input the record lacks reads as an empty string, the same as one left empty.
QString inputValue(const Estimate& item, const char* name) {
    const EstimateFigure* figure = figureNamed(item.inputs, QString::fromUtf8(name));
    return figure != nullptr ? figure->value : QString();
}

}  // namespace

QList<Quantity> quantitiesFromFigures(const Estimate& item) {
    if (item.calculator == QStringLiteral("Пиломатериал")) {
        // The typed amount is the input: the count, or without one the volume.
        return lumberQuantities(inputValue(item, "Толщина"), inputValue(item, "Ширина"),
                                inputValue(item, "Длина"), inputValue(item, "Количество"),
                                inputValue(item, "Объем"));
    }
    QList<Quantity> quantities;
    for (const LegacyFigure& legacy : kLegacyFigures) {
        if (item.calculator != QString::fromUtf8(legacy.calculator)) continue;
        const QString name = QString::fromUtf8(legacy.figure);
        const EstimateFigure* figure = figureNamed(item.inputs, name);
        // Results are searched only when no input has the name; an input that then fails the unit
        // or number check is not replaced by a result.
        if (figure == nullptr) figure = figureNamed(item.results, name);
        if (figure == nullptr || figure->unit != QString::fromUtf8(legacy.unit)) continue;
        const std::optional<Decimal> amount = readPositiveDecimal(figure->value);
        if (!amount) continue;
        quantities.append({legacy.need, *amount, inputValue(item, legacy.gradeInput)});
    }
    return quantities;
}

}  // namespace kladomer
