// The mortar and concrete panel: two lists, four quantity fields that steer
// one another through their change handlers, and the calculate and reset
// buttons.
#include "form/mortar_panel.h"

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/look.h"
#include "form/panel_conventions.h"
#include "ui_mortar_panel.h"

namespace kladomer {

namespace {

const QString kNoCement = QStringLiteral("Введите марку цемента!!!");
const QString kNoMix = QStringLiteral("Введите марку раствора!!!");
const QString kBadEntry = QStringLiteral("Данные введены неверно!!! Повторите ввод!");

}  // namespace

MortarPanel::MortarPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::MortarPanel>(this)),
      controls_{.mix = ui->ComboBox4,
                .cement = ui->ComboBox5,
                .cementKg = ui->Edit1,
                .sand = ui->Edit2,
                .gravel = ui->Edit3,
                .mixLitres = ui->Edit4,
                .composition = ui->Label21,
                .calculate = ui->BitBtn1},
      messageLine_(ui->Label9, MessageLine::WhenSilent::Empty) {
    // Beside the lists, where the panel has room: for which item the mix is.
    orderLine_ = new Label(this);
    orderLine_->setObjectName(QStringLiteral("mortarMixFor"));
    orderLine_->setProperty("role", QStringLiteral("result caption"));
    orderLine_->setAutoSize(false);
    orderLine_->setWordWrap(true);
    orderLine_->setGeometry(300, 112, 270, 90);
    orderLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    orderLine_->hide();
    applyLook(this);
    ui->BitBtn2->onClick = [this] { host_.returnToStartScreen(); };
    ui->ComboBox4->onClick = [this] { mixPicked(); };
    ui->ComboBox5->onClick = [this] { cementPicked(); };
    for (const MixPart part : kMixParts) {
        amountField(part)->onChange = [this, part] { amountTyped(part); };
    }
    ui->Edit3->onClick = [this] { gravelClicked(); };
    ui->BitBtn1->onClick = [this] { calculate(); };
    ui->BitBtn3->onClick = [this] { reset(); };
    const Controls& c = controls_;
    // Enter in a quantity field presses "Расчет"; a disabled button ignores it.
    pressOnEnter({c.cementKg, c.sand, c.gravel, c.mixLitres}, c.calculate);
    dropEstimateOnChange();
}

MortarPanel::~MortarPanel() = default;

Edit* MortarPanel::amountField(MixPart part) const {
    switch (part) {
        case MixPart::Cement:
            return controls_.cementKg;
        case MixPart::Sand:
            return controls_.sand;
        case MixPart::Gravel:
            return controls_.gravel;
        case MixPart::Mix:
            break;
    }
    return controls_.mixLitres;
}

void MortarPanel::open() {
    order_.reset();
    recordAsMixFor(0);
    orderLine_->hide();
    host_.hideStartScreen();
    clearAmounts();
    for (const MixPart part : kMixParts) amountField(part)->setReadOnly(false);
    const bool listsChosen = controls_.cement->itemIndex() >= 0 && controls_.mix->itemIndex() >= 0;
    if (!listsChosen) {
        for (const MixPart part : kMixParts) amountField(part)->setReadOnly(true);
    }
    show();
    controls_.calculate->setEnabled(false);
    state_.source.reset();
}

// The field that changed becomes the source; the other three are locked.
void MortarPanel::amountTyped(MixPart part) {
    state_.source = part;
    for (const MixPart other : kMixParts) {
        if (other != part) amountField(other)->setReadOnly(true);
    }
    controls_.calculate->setEnabled(true);
}

// Each clear is a change, so the mix field ends up as the source.
void MortarPanel::clearAmounts() {
    for (const MixPart part : kMixParts) amountField(part)->clearText();
}

// Cement, sand and the mix open; gravel only when asked, for a concrete.
void MortarPanel::unlockAmounts(bool gravelToo) {
    controls_.cementKg->setReadOnly(false);
    controls_.sand->setReadOnly(false);
    controls_.mixLitres->setReadOnly(false);
    if (gravelToo) controls_.gravel->setReadOnly(false);
}

void MortarPanel::listPicked(bool otherListChosen) {
    messageLine_.clear();
    clearAmounts();
    if (!otherListChosen) return;
    unlockAmounts(isConcreteMix(controls_.mix->itemIndex()));
}

void MortarPanel::mixPicked() {
    listPicked(controls_.cement->itemIndex() >= 0);
    fillOrderedMix();
}
void MortarPanel::cementPicked() {
    listPicked(controls_.mix->itemIndex() >= 0);
    fillOrderedMix();
}

void MortarPanel::mixFor(const MixOrder& order) {
    open();
    order_ = order;
    recordAsMixFor(order.itemId);
    orderLine_->assignText(QStringLiteral("Раствор для: ") + order.itemTitle +
                           QStringLiteral(", ") + wholeText(order.litres) + QStringLiteral(" л"));
    orderLine_->show();
    fillOrderedMix();
}

// The item's litres go into the mix field once both lists are chosen.
void MortarPanel::fillOrderedMix() {
    if (!order_ || controls_.cement->itemIndex() < 0 || controls_.mix->itemIndex() < 0) return;
    controls_.mixLitres->assignText(wholeText(order_->litres));
}

// Gravel belongs to concrete only: a click locks it for a mortar or no mix.
void MortarPanel::gravelClicked() {
    controls_.gravel->setReadOnly(!isConcreteMix(controls_.mix->itemIndex()));
}

void MortarPanel::startOver() {
    clearAmounts();
    for (const MixPart part : kMixParts) amountField(part)->setReadOnly(false);
    controls_.calculate->setEnabled(false);
}

void MortarPanel::calculate() {
    messageLine_.clear();
    const int cement = controls_.cement->itemIndex();
    if (cement < 0) return messageLine_.show(kNoCement);
    const int mix = controls_.mix->itemIndex();
    if (mix < 0) return messageLine_.show(kNoMix);
    bool calculated = false;
    if (state_.source) {
        // Writing the results changes the source; the one read stays the one used.
        const MixPart source = *state_.source;
        const auto value = readWholeField(amountField(source));
        if (!value) {
            messageLine_.show(kBadEntry);
            startOver();
        } else {
            const auto amounts = completeMix(mix, cement, source, *value);
            if (!amounts) {
                messageLine_.showTooLarge();
            } else {
                for (const MixAmount& amount : *amounts) {
                    amountField(amount.part)->assignText(wholeText(amount.value));
                }
                typedPart_ = source;
                calculated = !amounts->empty();
            }
        }
    }
    controls_.composition->assignText(QString::fromStdString(compositionLine(mix, cement)));
    if (calculated) recordEstimate();
}

void MortarPanel::reset() {
    messageLine_.clear();
    controls_.composition->assignText(QString());
    clearAmounts();
    unlockAmounts(false);
}

}  // namespace kladomer
