// What the brickwork panel shows, as an estimate.
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "form/brickwork_panel.h"
#include "form/panel_estimate.h"
#include "ui_brickwork_panel.h"

namespace kladomer {

// Reads the controls, not the calculated quantities, so calculate() has to fill the result fields,
// the lot lines and openingLinesInResult_ before recordEstimate() calls this.
Estimate BrickworkPanel::describe() const {
    Estimate estimate = newEstimate(QStringLiteral("Кирпичная кладка"));
    const QString cm = QStringLiteral("см");
    // The openings entry is given the line count taken at the calculation, because "+" still works
    // afterwards and can add lines that the shown result did not take off the wall.
    estimate.inputs << choiceEntry(QStringLiteral("Толщина стены"), *ui->ComboBox1)
                    << fieldEntry(QStringLiteral("Длина стены"), *ui->Edit5, cm)
                    << fieldEntry(QStringLiteral("Высота стены"), *ui->Edit6, cm)
                    << memoEntry(QStringLiteral("Проемы"), *ui->Memo2, openingLinesInResult_)
                    << choiceEntry(QStringLiteral("Размер кирпича"), *ui->ComboBox2)
                    << choiceEntry(QStringLiteral("Облицовка"), *ui->ComboBox3);
    const QString pieces = QStringLiteral("шт");
    EstimateFigure bricks = fieldEntry(QStringLiteral("Кирпич"), *ui->LabeledEdit1, pieces);
    bricks.details = {ui->Label11->text()};
    EstimateFigure facing =
        fieldEntry(QStringLiteral("Облицовочный кирпич"), *ui->LabeledEdit3, pieces);
    facing.details = {ui->Label12->text()};
    estimate.results << bricks << facing
                     << fieldEntry(QStringLiteral("Раствор"), *ui->LabeledEdit2,
                                   QStringLiteral("л"));
    // Ordinary and facing bricks carry the same size text. calculate() stops when no size is
    // chosen, so an index of -1 does not reach this line from there.
    const QString size = ui->ComboBox2->itemText(ui->ComboBox2->itemIndex());
    addQuantity(estimate, Need::Brick, *ui->LabeledEdit1, size);
    addQuantity(estimate, Need::FacingBrick, *ui->LabeledEdit3, size);
    addQuantity(estimate, Need::MasonryMortar, *ui->LabeledEdit2);
    return estimate;
}

}  // namespace kladomer
