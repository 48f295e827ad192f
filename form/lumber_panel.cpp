// The lumber panel: three sizes, a count or a volume, and the calculate and
// reset buttons. A success disables "Расчет" until "Сброс", whatever happens
// in between, so a result cannot be recalculated from itself by accident.
#include "form/lumber_panel.h"

#include <optional>

#include "calc/lumber.h"
#include "controls/edit.h"
#include "form/look.h"
#include "form/panel_conventions.h"
#include "form/panel_host.h"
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
    : Panel(parent), host_(host), ui(std::make_unique<Ui::LumberPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn13->onClick = [this] { host_.BitBtn2Click(); };
    ui->BitBtn14->onClick = [this] { BitBtn14Click(); };
    ui->BitBtn15->onClick = [this] { BitBtn15Click(); };
    // Enter in an input field presses "Расчет"; a disabled button ignores it.
    pressOnEnter({ui->Edit14, ui->Edit15, ui->Edit16, ui->Edit18, ui->Edit19}, ui->BitBtn14);
}

LumberPanel::~LumberPanel() = default;

void LumberPanel::clearFields() {
    for (Edit* field : {ui->Edit14, ui->Edit15, ui->Edit16, ui->Edit17, ui->Edit18, ui->Edit19}) {
        field->clearText();
    }
}

// The message line and the state of "Расчет" stay as they were.
void LumberPanel::RadioButton2Click() {
    host_.Vybor();
    clearFields();
    show();
}

// The message line stays as it was.
void LumberPanel::BitBtn15Click() {
    clearFields();
    ui->BitBtn14->setEnabled(true);
}

void LumberPanel::BitBtn14Click() {
    ui->Label41->assignText(QString());
    const std::optional<double> thickness = readNumber(*ui->Edit14);
    if (!thickness) {
        reportBadEntry(ui->Label41, kNoThickness, ui->Edit14);
        return;
    }
    const std::optional<double> width = readNumber(*ui->Edit15);
    if (!width) {
        reportBadEntry(ui->Label41, kNoWidth, ui->Edit15);
        return;
    }
    const std::optional<double> length = readNumber(*ui->Edit16);
    if (!length) {
        reportBadEntry(ui->Label41, kNoLength, ui->Edit16);
        return;
    }
    // A number in the count field wins: the volume field is then not read and
    // gets the computed volume.
    const std::optional<double> count = readNumber(*ui->Edit18);
    std::optional<double> volume;
    if (!count) {
        volume = readNumber(*ui->Edit19);
        if (!volume) {
            reportBadEntry(ui->Label41, kNoAmount, ui->Edit18);
            return;
        }
    }
    // Both texts are worked out before either is written, so a fault leaves
    // every field as it was.
    const double piece = pieceVolume(*thickness, *width, *length);
    const LumberTexts texts =
        count ? lumberFromCount(*count, piece) : lumberFromVolume(*volume, piece);
    ui->Edit17->assignText(QString::fromStdString(texts.perCubicMetre));
    Edit* amountField = count ? ui->Edit19 : ui->Edit18;
    amountField->assignText(QString::fromStdString(texts.amount));
    countGiven_ = count.has_value();
    ui->BitBtn14->setEnabled(false);
}

}  // namespace kladomer
