// The lumber panel: three sizes, a count or a volume, and the calculate and
// reset buttons. A success disables "Расчет" until "Сброс", whatever happens
// in between, so a result cannot be recalculated from itself by accident.
#include "form/lumber_panel.h"

#include <optional>

#include "calc/lumber.h"
#include "controls/buttons.h"
#include "controls/edit.h"
#include "form/look.h"
#include "form/panel_conventions.h"
#include "numbers/numbers.h"
#include "ui_lumber_panel.h"

namespace kladomer {

namespace {

const QString kNoThickness = QStringLiteral("Введите толщину");
const QString kNoWidth = QStringLiteral("Введите ширину");
const QString kNoLength = QStringLiteral("Введите длину");
const QString kNoAmount = QStringLiteral("Введите количество шт или куб.м");

// The field's number, stored into a double at once: a finite value beyond the
// double range is an overflow fault here, before anything is written.
std::optional<double> readNumber(const Edit& field) {
    const std::optional<Extended> value = readReal(field.text().toStdString());
    if (!value) return std::nullopt;
    return toDouble(*value);
}

}  // namespace

LumberPanel::LumberPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::LumberPanel>(this)),
      controls_{ui->Edit14, ui->Edit15, ui->Edit16,  ui->Edit17,
                ui->Edit18, ui->Edit19, ui->BitBtn14},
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
    const std::optional<double> thickness = readNumber(*c.thickness);
    if (!thickness) return messageLine_.badField(kNoThickness, c.thickness);
    const std::optional<double> width = readNumber(*c.width);
    if (!width) return messageLine_.badField(kNoWidth, c.width);
    const std::optional<double> length = readNumber(*c.length);
    if (!length) return messageLine_.badField(kNoLength, c.length);
    // A number in the count field wins: the volume field is then not read and
    // gets the computed volume.
    const std::optional<double> count = readNumber(*c.count);
    std::optional<double> volume;
    if (!count) {
        volume = readNumber(*c.volume);
        if (!volume) return messageLine_.badField(kNoAmount, c.count);
    }
    // Both texts are worked out before either is written, so a fault leaves
    // every field as it was.
    const double piece = pieceVolume(*thickness, *width, *length);
    const LumberTexts texts =
        count ? lumberFromCount(*count, piece) : lumberFromVolume(*volume, piece);
    c.perCubicMetre->assignText(QString::fromStdString(texts.perCubicMetre));
    Edit* amountField = count ? c.volume : c.count;
    amountField->assignText(QString::fromStdString(texts.amount));
    countGiven_ = count.has_value();
    c.calculate->setEnabled(false);
    recordEstimate();
}

}  // namespace kladomer
