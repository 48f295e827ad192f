// The lumber panel: three sizes, a count or a volume, and the calculate and
// reset buttons. A success disables "Расчет" until "Сброс", whatever happens
// in between, so a result cannot be recalculated from itself by accident.
#include "form/lumber_panel.h"

#include <string>
#include <variant>

#include "calc/lumber.h"
#include "controls/buttons.h"
#include "controls/edit.h"
#include "controls/look.h"
#include "form/panel_conventions.h"
#include "ui_lumber_panel.h"

namespace kladomer {

namespace {

const QString kNoThickness = QStringLiteral("Введите толщину");
const QString kNoWidth = QStringLiteral("Введите ширину");
const QString kNoLength = QStringLiteral("Введите длину");
const QString kNoAmount = QStringLiteral("Введите количество шт или куб.м");

}  // namespace

LumberPanel::LumberPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::LumberPanel>(this)),
      controls_{.thickness = ui->Edit14,
                .width = ui->Edit15,
                .length = ui->Edit16,
                .perCubicMetre = ui->Edit17,
                .count = ui->Edit18,
                .volume = ui->Edit19,
                .calculate = ui->BitBtn14},
      messageLine_(ui->Label41, MessageLine::WhenSilent::Empty) {
    applyLook(this);
    ui->BitBtn13->onClick = [this] { host_.returnToStartScreen(); };
    ui->BitBtn14->onClick = [this] { calculate(); };
    ui->BitBtn15->onClick = [this] { reset(); };
    const Controls& c = controls_;
    // Enter in an input field presses "Расчет"; a disabled button ignores it.
    pressOnEnter({c.thickness, c.width, c.length, c.count, c.volume}, c.calculate);
    dropEstimateOnChange();
}

LumberPanel::~LumberPanel() = default;

void LumberPanel::clearFields() {
    const Controls& c = controls_;
    for (Edit* field : {c.thickness, c.width, c.length, c.perCubicMetre, c.count, c.volume}) {
        field->clearText();
    }
}

// The message line and the state of "Расчет" stay as they were.
void LumberPanel::open() {
    host_.hideStartScreen();
    clearFields();
    show();
}

// The message line stays as it was.
void LumberPanel::reset() {
    clearFields();
    controls_.calculate->setEnabled(true);
}

void LumberPanel::calculate() {
    const Controls& c = controls_;
    messageLine_.clear();
    const std::string thickness = c.thickness->text().toStdString();
    const std::string width = c.width->text().toStdString();
    const std::string length = c.length->text().toStdString();
    const std::string count = c.count->text().toStdString();
    const std::string volume = c.volume->text().toStdString();
    // Both texts are worked out before either is written, so a fault leaves
    // every field as it was.
    const auto outcome = lumberAmounts({.thickness = thickness,
                                        .width = width,
                                        .length = length,
                                        .count = count,
                                        .volume = volume});
    if (const auto* problem = std::get_if<LumberProblem>(&outcome)) {
        switch (*problem) {
            case LumberProblem::NoThickness:
                return messageLine_.badField(kNoThickness, c.thickness);
            case LumberProblem::NoWidth:
                return messageLine_.badField(kNoWidth, c.width);
            case LumberProblem::NoLength:
                return messageLine_.badField(kNoLength, c.length);
            case LumberProblem::NoAmount:
                return messageLine_.badField(kNoAmount, c.count);
        }
    }
    const LumberResult& result = std::get<LumberResult>(outcome);
    c.perCubicMetre->assignText(QString::fromStdString(result.texts.perCubicMetre));
    Edit* amountField = result.countGiven ? c.volume : c.count;
    amountField->assignText(QString::fromStdString(result.texts.amount));
    countGiven_ = result.countGiven;
    c.calculate->setEnabled(false);
    recordEstimate();
}

}  // namespace kladomer
