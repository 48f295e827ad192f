// The mortar and concrete panel: two lists, four quantity fields that steer
// one another through their change handlers, and the calculate and reset
// buttons.
#include "form/mortar_panel.h"

#include "controls/edit.h"
#include "form/look.h"
#include "form/panel_conventions.h"
#include "form/panel_host.h"
#include "ui_mortar_panel.h"

namespace kladomer {

namespace {

const QString kNoCement = QStringLiteral("Введите марку цемента!!!");
const QString kNoMix = QStringLiteral("Введите марку раствора!!!");
const QString kBadEntry = QStringLiteral("Данные введены неверно!!! Повторите ввод!");

}  // namespace

MortarPanel::MortarPanel(PanelHost& host, QWidget* parent)
    : Panel(parent), host_(host), ui(std::make_unique<Ui::MortarPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn2->onClick = [this] { host_.BitBtn2Click(); };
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
    pressOnEnter({ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}, ui->BitBtn1);
}

MortarPanel::~MortarPanel() = default;

Edit* MortarPanel::field(int number) const {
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

void MortarPanel::RadioButton4Click() {
    host_.Vybor();
    clearFields();
    for (int number = 1; number <= 4; ++number) field(number)->setReadOnly(false);
    const bool listsChosen = ui->ComboBox5->itemIndex() >= 0 && ui->ComboBox4->itemIndex() >= 0;
    if (!listsChosen) {
        for (int number = 1; number <= 4; ++number) field(number)->setReadOnly(true);
    }
    show();
    ui->BitBtn1->setEnabled(false);
    state_.sourceField = 0;
}

// The field that changed becomes the source; the other three are locked.
void MortarPanel::fieldChanged(int number) {
    resultShown_ = false;
    state_.sourceField = number;
    for (int other = 1; other <= 4; ++other) {
        if (other != number) field(other)->setReadOnly(true);
    }
    ui->BitBtn1->setEnabled(true);
}

void MortarPanel::Edit1Change() { fieldChanged(1); }
void MortarPanel::Edit2Change() { fieldChanged(2); }
void MortarPanel::Edit3Change() { fieldChanged(3); }
void MortarPanel::Edit4Change() { fieldChanged(4); }

// Each clear is a change, so the mix field ends up as the source.
void MortarPanel::clearFields() {
    for (int number = 1; number <= 4; ++number) field(number)->clearText();
}

void MortarPanel::listPicked(bool otherListChosen) {
    ui->Label9->assignText(QString());
    clearFields();
    if (!otherListChosen) return;
    ui->Edit1->setReadOnly(false);
    ui->Edit2->setReadOnly(false);
    ui->Edit4->setReadOnly(false);
    if (isConcreteMix(ui->ComboBox4->itemIndex())) ui->Edit3->setReadOnly(false);
}

void MortarPanel::ComboBox4Click() { listPicked(ui->ComboBox5->itemIndex() >= 0); }
void MortarPanel::ComboBox5Click() { listPicked(ui->ComboBox4->itemIndex() >= 0); }

// Gravel belongs to concrete only: a click locks it for a mortar or no mix.
void MortarPanel::Edit3Click() {
    ui->Edit3->setReadOnly(!isConcreteMix(ui->ComboBox4->itemIndex()));
}

void MortarPanel::Beton() {
    const int mix = ui->ComboBox4->itemIndex();
    if (isConcreteMix(mix)) state_.shares = concreteShares(mix, ui->ComboBox5->itemIndex());
}

void MortarPanel::Vvod() {
    clearFields();
    for (int number = 1; number <= 4; ++number) field(number)->setReadOnly(false);
    ui->BitBtn1->setEnabled(false);
}

void MortarPanel::BitBtn1Click() {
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
    state_.sandPerCement = sandPerCement(cement);
    if (state_.sourceField != 0) {
        const int source = state_.sourceField;
        const auto value = readWholeField(field(source));
        if (!value) {
            ui->Label9->assignText(kBadEntry);
            Vvod();
        } else {
            if (isConcreteMix(mix)) Beton();
            const auto amounts = completeMix(mix, cement, static_cast<MixPart>(source), *value);
            if (!amounts) {
                ui->Label9->assignText(kTooLargeMessage);
            } else {
                for (const MixAmount& amount : *amounts) {
                    field(static_cast<int>(amount.part))->assignText(wholeText(amount.value));
                }
                typedField_ = source;
                resultShown_ = !amounts->empty();
            }
        }
    }
    ui->Label21->assignText(QString::fromStdString(compositionLine(mix, cement)));
}

void MortarPanel::BitBtn3Click() {
    ui->Label9->assignText(QString());
    ui->Label21->assignText(QString());
    clearFields();
    ui->Edit1->setReadOnly(false);
    ui->Edit2->setReadOnly(false);
    ui->Edit4->setReadOnly(false);
}

}  // namespace kladomer
