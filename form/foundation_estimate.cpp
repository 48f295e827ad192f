// What the foundation panel shows, as an estimate.
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/memo.h"
#include "form/foundation_panel.h"
#include "form/panel_estimate.h"
#include "ui_foundation_panel.h"

namespace kladomer {

Estimate FoundationPanel::describe() const {
    Estimate estimate{QStringLiteral("Фундамент"), QStringLiteral("Фундамент"), {}, {}, {},
                      QDate::currentDate()};
    // "Расчет" is disabled exactly while a result is shown.
    const bool resultShown = !ui->BitBtn10->isEnabled();
    const QString cm = QStringLiteral("см");
    estimate.inputs << choiceEntry(QStringLiteral("Тип грунта"), *ui->ComboBox6)
                    << choiceEntry(QStringLiteral("Кол-во этажей"), *ui->ComboBox11)
                    << choiceEntry(QStringLiteral("Материал стены"), *ui->ComboBox7)
                    << fieldEntry(QStringLiteral("Толщина стены"), *ui->Edit9, cm)
                    << fieldEntry(QStringLiteral("Высота стены"), *ui->Edit10, cm)
                    << choiceEntry(QStringLiteral("Стена"), *ui->ComboBox8)
                    << fieldEntry(QStringLiteral("Высота подвала"), *ui->Edit11, cm)
                    << choiceEntry(QStringLiteral("Район строительства"), *ui->ComboBox10)
                    << memoEntry(QStringLiteral("Перекрытия"), *ui->Memo4,
                                 resultShown ? slabLinesInResult_ : -1)
                    << fieldEntry(QStringLiteral("Длина пролета I"), *ui->Edit12, cm);
    // An outer wall carries span I only.
    if (ui->ComboBox8->itemIndex() != 1) {
        estimate.inputs << fieldEntry(QStringLiteral("Длина пролета II"), *ui->Edit13, cm);
    }
    estimate.inputs << choiceEntry(QStringLiteral("Тип кровли"), *ui->ComboBox12);
    if (!resultShown) return estimate;
    estimate.results << fieldEntry(QStringLiteral("Ширина фундамента"), *ui->LabeledEdit4, cm)
                     << fieldEntry(QStringLiteral("Высота фундамента"), *ui->LabeledEdit5, cm);
    return estimate;
}

}  // namespace kladomer
