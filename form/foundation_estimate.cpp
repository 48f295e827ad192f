// What the foundation panel shows, as an estimate.
#include "calc/foundation.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/memo.h"
#include "form/foundation_panel.h"
#include "form/panel_estimate.h"
#include "ui_foundation_panel.h"

namespace kladomer {

// Reads the controls as they stand at the time of the call; the entries keep the order in which
// they are added here.
Estimate FoundationPanel::describe() const {
    Estimate estimate = newEstimate(QStringLiteral("Фундамент"));
    const QString cm = QStringLiteral("см");
    // The slab memo goes in together with slabLinesInResult_, the line count that calculate()
    // stored with its last result.
    estimate.inputs << choiceEntry(QStringLiteral("Тип грунта"), *ui->ComboBox6)
                    << choiceEntry(QStringLiteral("Кол-во этажей"), *ui->ComboBox11)
                    << choiceEntry(QStringLiteral("Материал стены"), *ui->ComboBox7)
                    << fieldEntry(QStringLiteral("Толщина стены"), *ui->Edit9, cm)
                    << fieldEntry(QStringLiteral("Высота стены"), *ui->Edit10, cm)
                    << choiceEntry(QStringLiteral("Стена"), *ui->ComboBox8)
                    << fieldEntry(QStringLiteral("Высота подвала"), *ui->Edit11, cm)
                    << choiceEntry(QStringLiteral("Район строительства"), *ui->ComboBox10)
                    << memoEntry(QStringLiteral("Перекрытия"), *ui->Memo4, slabLinesInResult_)
                    << fieldEntry(QStringLiteral("Длина пролета I"), *ui->Edit12, cm);
    // An outer wall carries span I only.
    if (wallPositionFor(ui->ComboBox8->itemIndex()) != WallPosition::Outer) {
        // Only Outer leaves this entry out, so a position that is neither Outer nor Inner would
        // still list the span.
        estimate.inputs << fieldEntry(QStringLiteral("Длина пролета II"), *ui->Edit13, cm);
    }
    // Added separately so that the roof follows span II when that entry is present.
    estimate.inputs << choiceEntry(QStringLiteral("Тип кровли"), *ui->ComboBox12);
    estimate.results << fieldEntry(QStringLiteral("Ширина фундамента"), *ui->LabeledEdit4, cm)
                     << fieldEntry(QStringLiteral("Высота фундамента"), *ui->LabeledEdit5, cm);
    // The two result fields are given a second time, now tied to a Need, so each field must stay
    // paired with its own Need.
    addQuantity(estimate, Need::StripWidth, *ui->LabeledEdit4);
    addQuantity(estimate, Need::StripHeight, *ui->LabeledEdit5);
    return estimate;
}

}  // namespace kladomer
