// The mortar and concrete panel: two lists, four quantity fields that steer
// one another through their change handlers, and the calculate and reset
// buttons.
#include "calc/mortar.h"

#include "controls/edit.h"
#include "form/unit1.h"
#include "numbers/numbers.h"
#include "ui_unit1.h"

namespace kladomer {

namespace {

const QString kNoCement = QStringLiteral("Введите марку цемента!!!");
const QString kNoMix = QStringLiteral("Введите марку раствора!!!");
const QString kBadEntry = QStringLiteral("Данные введены неверно!!! Повторите ввод!");
const QString kTooLarge = QStringLiteral("Слишком большое значение! Повторите ввод!");

}  // namespace

// The clears and the written results count on these change handlers, which move the source and set
// the read-only locks, so they have to be in place before the first RadioButton4Click().
void TForm1::wireMortarPanel() {
    ui->RadioButton4->onClick = [this] { RadioButton4Click(); };
    ui->ComboBox4->onClick = [this] { ComboBox4Click(); };
    ui->ComboBox5->onClick = [this] { ComboBox5Click(); };
    ui->Edit1->onChange = [this] { Edit1Change(); };
    ui->Edit2->onChange = [this] { Edit2Change(); };
    ui->Edit3->onChange = [this] { Edit3Change(); };
    ui->Edit4->onChange = [this] { Edit4Change(); };
    ui->Edit3->onClick = [this] { Edit3Click(); };
    ui->BitBtn1->onClick = [this] { BitBtn1Click(); };
    ui->BitBtn3->onClick = [this] { BitBtn3Click(); };
    // Enter in a quantity field presses "Расчет"; a disabled button ignores it.
    for (int number = 1; number <= 4; ++number) {
        connect(mortarField(number), &QLineEdit::returnPressed, ui->BitBtn1,
                &QAbstractButton::click);
    }
}

// Any number other than 1 to 3, 0 included, gives Edit4, so a caller holding sourceField has to
// rule out 0 (no source yet) first, as BitBtn1Click() does.
Edit* TForm1::mortarField(int number) const {
    switch (number) {
        case 1:
            return ui->Edit1;
        case 2:
            return ui->Edit2;
        case 3:
            return ui->Edit3;
        default:
            return ui->Edit4;
    }
}

void TForm1::RadioButton4Click() {
    Vybor();
    clearMortarFields();
    // The clears above have locked all four fields through their change handlers, so the fields
    // can be opened only now.
    for (int number = 1; number <= 4; ++number) mortarField(number)->setReadOnly(false);
    const bool listsChosen = ui->ComboBox5->itemIndex() >= 0 && ui->ComboBox4->itemIndex() >= 0;
    if (!listsChosen) {
        for (int number = 1; number <= 4; ++number) mortarField(number)->setReadOnly(true);
    }
    ui->Panel1->show();
    // The button and the source are reset after the clears, which enable the one and leave the
    // other at 4.
    ui->BitBtn1->setEnabled(false);
    mortar_.sourceField = 0;
}

// The field that changed becomes the source; the other three are locked.
void TForm1::mortarFieldChanged(int number) {
    mortar_.sourceField = number;
    for (int other = 1; other <= 4; ++other) {
        // The changed field's own lock is left as it is. In a run of clears, clearing field 1
        // locks 2, 3 and 4, clearing field 2 locks 1, and so all four end up read-only.
        if (other != number) mortarField(other)->setReadOnly(true);
    }
    ui->BitBtn1->setEnabled(true);
}

void TForm1::Edit1Change() { mortarFieldChanged(1); }
void TForm1::Edit2Change() { mortarFieldChanged(2); }
void TForm1::Edit3Change() { mortarFieldChanged(3); }
void TForm1::Edit4Change() { mortarFieldChanged(4); }

// Each clear is a change, so the mix field ends up as the source.
void TForm1::clearMortarFields() {
    for (int number = 1; number <= 4; ++number) mortarField(number)->clearText();
}

void TForm1::mortarListPicked(bool otherListChosen) {
    ui->Label9->assignText(QString());
    clearMortarFields();
    // Without the other list the fields stay as the clears left them, all read-only.
    if (!otherListChosen) return;
    ui->Edit1->setReadOnly(false);
    ui->Edit2->setReadOnly(false);
    ui->Edit4->setReadOnly(false);
    if (isConcreteMix(ui->ComboBox4->itemIndex())) ui->Edit3->setReadOnly(false);
}

void TForm1::ComboBox4Click() { mortarListPicked(ui->ComboBox5->itemIndex() >= 0); }
void TForm1::ComboBox5Click() { mortarListPicked(ui->ComboBox4->itemIndex() >= 0); }

// Gravel belongs to concrete only: a click locks it for a mortar or no mix.
void TForm1::Edit3Click() { ui->Edit3->setReadOnly(!isConcreteMix(ui->ComboBox4->itemIndex())); }

// Only a concrete replaces the stored shares; with another mix they keep their earlier values.
void TForm1::Beton() {
    const int mix = ui->ComboBox4->itemIndex();
    if (isConcreteMix(mix)) mortar_.shares = concreteShares(mix, ui->ComboBox5->itemIndex());
}

// Starts the entry over after a number that cannot be read. Unlocking the fields and disabling the
// button must follow the clears, whose change handlers do the opposite.
void TForm1::Vvod() {
    clearMortarFields();
    for (int number = 1; number <= 4; ++number) mortarField(number)->setReadOnly(false);
    ui->BitBtn1->setEnabled(false);
}

// Cement is checked before the mix, so with neither chosen the cement message appears. A missing
// choice returns before the composition line is written; a bad or too large number still reaches
// it.
void TForm1::BitBtn1Click() {
    ui->Label9->assignText(QString());
    const int cement = ui->ComboBox5->itemIndex();
    if (cement < 0) {
        ui->Label9->assignText(kNoCement);
        return;
    }
    const int mix = ui->ComboBox4->itemIndex();
    if (mix < 0) {
        ui->Label9->assignText(kNoMix);
        return;
    }
    mortar_.sandPerCement = sandPerCement(cement);
    if (mortar_.sourceField != 0) {
        // A copy, because writing the amounts below runs the change handlers, which move
        // sourceField.
        const int source = mortar_.sourceField;
        const auto value = readWhole(mortarField(source)->text().toStdString());
        if (!value) {
            ui->Label9->assignText(kBadEntry);
            Vvod();
        } else {
            if (isConcreteMix(mix)) Beton();
            // The casts here and in the loop below treat field numbers and MixPart values as one
            // numbering: 1 to 4 must mean the same quantity in both.
            const auto amounts = completeMix(mix, cement, static_cast<MixPart>(source), *value);
            if (!amounts) {
                ui->Label9->assignText(kTooLarge);
            } else {
                for (const MixAmount& amount : *amounts) {
                    mortarField(static_cast<int>(amount.part))
                        ->assignText(QString::fromStdString(wholeToText(amount.value)));
                }
            }
        }
    }
    ui->Label21->assignText(QString::fromStdString(compositionLine(mix, cement)));
}

// The lists keep their choice. Gravel stays locked by the clears until Edit3Click() opens it for a
// concrete.
void TForm1::BitBtn3Click() {
    ui->Label9->assignText(QString());
    ui->Label21->assignText(QString());
    clearMortarFields();
    ui->Edit1->setReadOnly(false);
    ui->Edit2->setReadOnly(false);
    ui->Edit4->setReadOnly(false);
}

}  // namespace kladomer
