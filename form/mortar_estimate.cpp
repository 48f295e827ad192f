// What the mortar and concrete panel shows, as an estimate.
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "form/mortar_panel.h"
#include "form/panel_estimate.h"
#include "ui_mortar_panel.h"

namespace kladomer {

namespace {

// Ties a quantity field to its caption, its unit and the need it is counted under. Plain char
// pointers let the table be constexpr; describe() turns them into QString.
struct Amount {
    MixPart part;
    const char* name;
    const char* unit;
    Need need;
};

// The order of the rows is the order of the entries in the estimate.
constexpr Amount kAmounts[] = {{MixPart::Cement, "Цемент", "кг", Need::Cement},
                               {MixPart::Sand, "Песок", "л", Need::Sand},
                               {MixPart::Gravel, "Гравий", "л", Need::Gravel},
                               {MixPart::Mix, "Раствор", "л", Need::Mix}};

}  // namespace

Estimate MortarPanel::describe() const {
    Estimate estimate = newEstimate(QStringLiteral("Строительный раствор"));
    estimate.inputs << choiceEntry(QStringLiteral("Марка раствора"), *controls_.mix)
                    << choiceEntry(QStringLiteral("Марка цемента"), *controls_.cement);
    for (const Amount& kind : kAmounts) {
        const Edit& quantity = *amountField(kind.part);
        // An empty field gives neither an entry nor a quantity.
        if (quantity.text().isEmpty()) continue;
        const EstimateFigure entry =
            fieldEntry(QString::fromUtf8(kind.name), quantity, QString::fromUtf8(kind.unit));
        // The field typed before the press is the input, the rest results.
        const ComboBox* list = kind.need == Need::Cement ? controls_.cement
                               : kind.need == Need::Mix  ? controls_.mix
                                                         : nullptr;
        // Cement and mix take their grade from the list's chosen item, sand and gravel have none.
        // calculate() records an estimate only with both lists chosen.
        const QString grade = list != nullptr ? list->itemText(list->itemIndex()) : QString();
        addQuantity(estimate, kind.need, quantity, grade);
        // The test uses typedPart_ because writing the results moves state_.source. With sand
        // typed, sand joins the inputs and the other filled fields the results.
        if (kind.part == typedPart_) {
            estimate.inputs << entry;
        } else {
            estimate.results << entry;
        }
    }
    // calculate() writes this line before it records the estimate, so the text belongs to the same
    // press.
    estimate.resultLines << controls_.composition->text();
    return estimate;
}

}  // namespace kladomer
