// The brickwork panel: the wall's choices and sizes, the openings list built
// with "+", and the calculation that fills the three result fields and the
// two lot lines.
#include "form/brickwork_panel.h"

#include <optional>

#include "calc/brickwork.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/look.h"
#include "controls/memo.h"
#include "form/panel_conventions.h"
#include "ui_brickwork_panel.h"

namespace kladomer {

namespace {

const QString kNoThickness = QStringLiteral("Выберите толщину стены!");
const QString kNoBrickSize = QStringLiteral("Выберите размер кирпича!");
const QString kNoLength = QStringLiteral("Введите длину стены!");
const QString kNoHeight = QStringLiteral("Введите высоту стены!");
const QString kNoOpeningWidth = QStringLiteral("Введите ширину проема!");
const QString kNoOpeningHeight = QStringLiteral("Введите высоту проема!");
const QString kOpeningsHeading = QStringLiteral("Размеры проемов:");

// The facing list's item that means facing bricks ("с облицовкой").
constexpr int kWithFacing = 1;

}  // namespace

BrickworkPanel::BrickworkPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::BrickworkPanel>(this)),
      controls_{.thickness = ui->ComboBox1,
                .brickSize = ui->ComboBox2,
                .facing = ui->ComboBox3,
                .length = ui->Edit5,
                .height = ui->Edit6,
                .openingWidth = ui->Edit7,
                .openingHeight = ui->Edit8,
                .ordinaryBricks = ui->LabeledEdit1,
                .mortarLitres = ui->LabeledEdit2,
                .facingBricks = ui->LabeledEdit3,
                .ordinaryLots = ui->Label11,
                .facingLots = ui->Label12,
                .openings = ui->Memo2,
                .addOpening = ui->BitBtn4,
                .calculate = ui->BitBtn5},
      messageLine_(ui->Label20, MessageLine::WhenSilent::Hidden) {
    applyLook(this);
    ui->BitBtn6->onClick = [this] { host_.returnToStartScreen(); };
    ui->BitBtn7->onClick = [this] { open(); };
    ui->BitBtn4->onClick = [this] { addOpening(); };
    ui->BitBtn5->onClick = [this] { calculate(); };
    const Controls& c = controls_;
    // Enter in a wall field presses "Расчет" (ignored while it is disabled),
    // Enter in an opening field presses "+".
    pressOnEnter({c.length, c.height}, c.calculate);
    pressOnEnter({c.openingWidth, c.openingHeight}, c.addOpening);
    dropEstimateOnChange();
}

BrickworkPanel::~BrickworkPanel() = default;

void BrickworkPanel::open() {
    const Controls& c = controls_;
    host_.hideStartScreen();
    setEntering(true);
    for (Edit* field : {c.length, c.height, c.openingWidth, c.openingHeight}) field->clearText();
    show();
    for (Edit* result : {c.ordinaryBricks, c.mortarLitres, c.facingBricks}) result->clearText();
    messageLine_.clear();
    hideLotLines();
    // Emptied heading and all: the first "+" writes the heading again.
    c.openings->clearText();
    state_ = State{};
}

void BrickworkPanel::hideLotLines() {
    controls_.ordinaryLots->hide();
    controls_.facingLots->hide();
}

void BrickworkPanel::setEntering(bool entering) {
    const Controls& c = controls_;
    c.calculate->setEnabled(entering);
    for (Edit* field : {c.length, c.height, c.openingWidth, c.openingHeight}) {
        field->setReadOnly(!entering);
    }
}

// "+": adds the opening typed in the two opening fields to the list and to
// the area the next calculation takes off the wall.
void BrickworkPanel::addOpening() {
    const Controls& c = controls_;
    messageLine_.clear();
    const QString widthText = c.openingWidth->text();
    const auto width = readWholeField(c.openingWidth);
    if (!width) return messageLine_.badField(kNoOpeningWidth, c.openingWidth);
    const QString heightText = c.openingHeight->text();
    const auto height = readWholeField(c.openingHeight);
    if (!height) return messageLine_.badField(kNoOpeningHeight, c.openingHeight);
    const auto areas = kladomer::addOpening(state_.openingArea, *width, *height);
    // Too large: nothing is added and the two fields keep what was typed.
    if (!areas) return messageLine_.showTooLarge();
    state_.lastOpeningArea = areas->lastOpeningArea;
    c.openings->replaceFirstLine(kOpeningsHeading);
    // The sizes as typed, not as read: "+90" stays "+90".
    c.openings->appendLine(widthText + QStringLiteral("см X ") + heightText + QStringLiteral("см"));
    state_.openingArea = areas->openingArea;
    c.openingWidth->clearText();
    c.openingHeight->clearText();
}

// "Расчет": checks the choices and the wall's sizes, in that order, and shows
// the results; the facing list is never a reason for a message.
void BrickworkPanel::calculate() {
    const Controls& c = controls_;
    messageLine_.clear();
    const int thickness = c.thickness->itemIndex();
    if (thickness < 0) return messageLine_.show(kNoThickness);
    const bool facing = c.facing->itemIndex() == kWithFacing;
    const int brickSize = c.brickSize->itemIndex();
    if (brickSize < 0) return messageLine_.show(kNoBrickSize);
    const BrickNorms norms = brickNorms(thickness, brickSize, facing);
    const auto length = readWholeField(c.length);
    if (!length) return messageLine_.badField(kNoLength, c.length);
    const auto height = readWholeField(c.height);
    if (!height) return messageLine_.badField(kNoHeight, c.height);
    const auto quantities = brickQuantities(norms, *length, *height, state_.openingArea);
    // Too large: no result, and the openings stay for the corrected calculation.
    if (!quantities) return messageLine_.showTooLarge();
    state_.openingArea = 0;
    c.ordinaryBricks->assignText(wholeText(quantities->ordinaryBricks));
    c.mortarLitres->assignText(wholeText(quantities->mortarLitres));
    c.facingBricks->assignText(wholeText(quantities->facingBricks));
    const std::int32_t lot = lotSize(brickSize);
    c.ordinaryLots->assignText(QString::fromStdString(lotText(quantities->ordinaryBricks, lot)));
    c.facingLots->assignText(QString::fromStdString(lotText(quantities->facingBricks, lot)));
    c.ordinaryLots->show();
    c.facingLots->show();
    openingLinesInResult_ = c.openings->lineCount();
    setEntering(false);
    recordEstimate();
}

}  // namespace kladomer
