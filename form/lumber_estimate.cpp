// What the lumber panel shows, as an estimate.
#include "controls/edit.h"
#include "form/lumber_panel.h"
#include "form/panel_estimate.h"
#include "ui_lumber_panel.h"

namespace kladomer {

// Works from the fields as they stand and from countGiven_, all of which calculate() has set by
// the time it calls recordEstimate().
Estimate LumberPanel::describe() const {
    Estimate estimate = newEstimate(QStringLiteral("Пиломатериал"));
    const QString mm = QStringLiteral("мм");
    estimate.inputs << fieldEntry(QStringLiteral("Толщина"), *ui->Edit14, mm)
                    << fieldEntry(QStringLiteral("Ширина"), *ui->Edit15, mm)
                    << fieldEntry(QStringLiteral("Длина"), *ui->Edit16, QStringLiteral("м"));
    // Either amount can be the input, so both entries are built before countGiven_ sorts them.
    const EstimateFigure count =
        fieldEntry(QStringLiteral("Количество"), *ui->Edit18, QStringLiteral("шт"));
    const EstimateFigure volume =
        fieldEntry(QStringLiteral("Объем"), *ui->Edit19, QStringLiteral("куб. м"));
    // After a calculation both amount fields hold text; only the one worked from is passed on, the
    // derived one going in as an empty string.
    estimate.quantities = lumberQuantities(
        ui->Edit14->text(), ui->Edit15->text(), ui->Edit16->text(),
        countGiven_ ? ui->Edit18->text() : QString(), countGiven_ ? QString() : ui->Edit19->text());
    // With a count given, the count closes the inputs and the volume leads the results; otherwise
    // they swap.
    estimate.inputs << (countGiven_ ? count : volume);
    estimate.results << (countGiven_ ? volume : count)
                     << fieldEntry(QStringLiteral("Штук в 1 куб. м"), *ui->Edit17,
                                   QStringLiteral("шт"));
    return estimate;
}

}  // namespace kladomer
