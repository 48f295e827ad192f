// What the blocks panel shows, as an estimate: the blocks by their size, the
// glue or the mortar (the same need as a brick wall's mortar), and the rebar
// as metres of Ø8, bought as every other calculation's Ø8 is.
#include "calc/blocks.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "estimate/rebar.h"
#include "form/blocks_panel.h"
#include "form/panel_estimate.h"
#include "ui_blocks_panel.h"

namespace kladomer {

Estimate BlocksPanel::describe() const {
    Estimate estimate = newEstimate(QStringLiteral("Стена из газобетонных блоков"));
    const QString cm = QStringLiteral("см");
    estimate.inputs << fieldEntry(QStringLiteral("Длина стены"), *ui->blocksWallLength, cm)
                    << fieldEntry(QStringLiteral("Высота стены"), *ui->blocksWallHeight, cm)
                    << memoEntry(QStringLiteral("Проемы"), *ui->blocksOpenings)
                    << choiceEntry(QStringLiteral("Размер блока"), *ui->blocksSize)
                    << choiceEntry(QStringLiteral("Кладка"), *ui->blocksJoint);
    const bool onGlue = laying(ui->blocksJoint->itemIndex()) == Laying::Glue;
    EstimateFigure rebar =
        fieldEntry(QStringLiteral("Арматура Ø8"), *ui->blocksRebar, QStringLiteral("м"));
    rebar.details = {ui->blocksRows->text()};
    estimate.results
        << fieldEntry(QStringLiteral("Блоки"), *ui->blocksCount, QStringLiteral("шт"))
        << fieldEntry(QStringLiteral("Объем блоков"), *ui->blocksVolume, QStringLiteral("куб. м"))
        << (onGlue ? fieldEntry(QStringLiteral("Клей"), *ui->blocksGlue, QStringLiteral("кг"))
                   : fieldEntry(QStringLiteral("Раствор"), *ui->blocksMortar, QStringLiteral("л")))
        << rebar;
    const QString size = ui->blocksSize->itemText(ui->blocksSize->itemIndex());
    addQuantity(estimate, Need::Block, *ui->blocksCount, size);
    if (onGlue) {
        addQuantity(estimate, Need::BlockGlue, *ui->blocksGlue);
    } else {
        addQuantity(estimate, Need::MasonryMortar, *ui->blocksMortar);
    }
    addQuantity(estimate, Need::Rebar, *ui->blocksRebar, rebarGrade(kBlockRebarDiameterMm));
    return estimate;
}

}  // namespace kladomer
