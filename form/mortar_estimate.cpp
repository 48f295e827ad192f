// What the mortar and concrete panel shows, as an estimate.
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "form/mortar_panel.h"
#include "form/panel_estimate.h"
#include "ui_mortar_panel.h"

namespace kladomer {

namespace {

struct Quantity {
    const char* name;
    const char* unit;
};

// The quantity fields in their order: cement, sand, gravel, mix.
constexpr Quantity kQuantities[] = {
    {"Цемент", "кг"}, {"Песок", "л"}, {"Гравий", "л"}, {"Раствор", "л"}};

}  // namespace

Estimate MortarPanel::estimate() const {
    Estimate estimate{QStringLiteral("Строительный раствор"), {}, {}, {}, QDate::currentDate()};
    estimate.inputs << choiceEntry(QStringLiteral("Марка раствора"), *ui->ComboBox4)
                    << choiceEntry(QStringLiteral("Марка цемента"), *ui->ComboBox5);
    for (int number = 1; number <= 4; ++number) {
        const Edit& quantity = *field(number);
        if (quantity.text().isEmpty()) continue;
        const Quantity& kind = kQuantities[number - 1];
        const EstimateEntry entry =
            fieldEntry(QString::fromUtf8(kind.name), quantity, QString::fromUtf8(kind.unit));
        // Before a result every filled field is what the user typed; with one,
        // the field typed before the press is the input and the rest results.
        if (!resultShown_ || number == typedField_) {
            estimate.inputs << entry;
        } else {
            estimate.results << entry;
        }
    }
    if (resultShown_) estimate.resultLines << ui->Label21->text();
    return estimate;
}

}  // namespace kladomer
