// The brickwork panel: the wall's choices and sizes, the openings list built
// with "+", and the calculation that fills the three result fields and the
// two lot lines.
#include "form/brickwork_panel.h"

#include <optional>

#include "calc/brickwork.h"
#include "controls/edit.h"
#include "form/look.h"
#include "form/panel_conventions.h"
#include "form/panel_host.h"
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
    : Panel(parent), host_(host), ui(std::make_unique<Ui::BrickworkPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn6->onClick = [this] { host_.BitBtn2Click(); };
    ui->BitBtn7->onClick = [this] { RadioButton1Click(); };
    ui->BitBtn4->onClick = [this] { BitBtn4Click(); };
    ui->BitBtn5->onClick = [this] { BitBtn5Click(); };
    // Enter in a wall field presses "Расчет" (ignored while it is disabled),
    // Enter in an opening field presses "+".
    pressOnEnter({ui->Edit5, ui->Edit6}, ui->BitBtn5);
    pressOnEnter({ui->Edit7, ui->Edit8}, ui->BitBtn4);
}

BrickworkPanel::~BrickworkPanel() = default;

void BrickworkPanel::RadioButton1Click() {
    host_.Vybor();
    setEntering(true);
    ui->Edit5->clearText();
    ui->Edit6->clearText();
    ui->Edit7->clearText();
    ui->Edit8->clearText();
    show();
    ui->LabeledEdit1->clearText();
    ui->LabeledEdit2->clearText();
    ui->LabeledEdit3->clearText();
    ui->Label20->hide();
    hideLotLines();
    // Emptied heading and all: the first "+" writes the heading again.
    ui->Memo2->clearText();
    state_ = State{};
}

void BrickworkPanel::hideLotLines() {
    ui->Label11->hide();
    ui->Label12->hide();
}

void BrickworkPanel::setEntering(bool entering) {
    ui->BitBtn5->setEnabled(entering);
    for (Edit* field : {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}) field->setReadOnly(!entering);
}

void BrickworkPanel::showMessage(const QString& message) {
    ui->Label20->show();
    ui->Label20->assignText(message);
}

void BrickworkPanel::rejectField(const QString& message, Edit* field) {
    ui->Label20->show();
    reportBadEntry(ui->Label20, message, field);
}

// "+": adds the opening typed in the two opening fields to the list and to
// the area the next calculation takes off the wall.
void BrickworkPanel::BitBtn4Click() {
    ui->Label20->hide();
    const QString widthText = ui->Edit7->text();
    const auto width = readWholeField(ui->Edit7);
    if (!width) {
        rejectField(kNoOpeningWidth, ui->Edit7);
        return;
    }
    const QString heightText = ui->Edit8->text();
    const auto height = readWholeField(ui->Edit8);
    if (!height) {
        rejectField(kNoOpeningHeight, ui->Edit8);
        return;
    }
    const auto areas = addOpening(state_.openingArea, *width, *height);
    if (!areas) {
        // Nothing is added and the two fields keep what was typed.
        showMessage(kTooLargeMessage);
        return;
    }
    state_.lastOpeningArea = areas->lastOpeningArea;
    ui->Memo2->replaceFirstLine(kOpeningsHeading);
    // The sizes as typed, not as read: "+90" stays "+90".
    ui->Memo2->appendLine(widthText + QStringLiteral("см X ") + heightText + QStringLiteral("см"));
    state_.openingArea = areas->openingArea;
    ui->Edit7->clearText();
    ui->Edit8->clearText();
}

// "Расчет": checks the choices and the wall's sizes, in that order, and shows
// the results; the facing list is never a reason for a message.
void BrickworkPanel::BitBtn5Click() {
    ui->Label20->hide();
    const int thickness = ui->ComboBox1->itemIndex();
    if (thickness < 0) {
        showMessage(kNoThickness);
        return;
    }
    const bool facing = ui->ComboBox3->itemIndex() == kWithFacing;
    const int brickSize = ui->ComboBox2->itemIndex();
    if (brickSize < 0) {
        showMessage(kNoBrickSize);
        return;
    }
    const BrickNorms norms = brickNorms(thickness, brickSize, facing);
    const auto length = readWholeField(ui->Edit5);
    if (!length) {
        rejectField(kNoLength, ui->Edit5);
        return;
    }
    const auto height = readWholeField(ui->Edit6);
    if (!height) {
        rejectField(kNoHeight, ui->Edit6);
        return;
    }
    const auto quantities = brickQuantities(norms, *length, *height, state_.openingArea);
    if (!quantities) {
        // No result, and the openings stay for the corrected calculation.
        showMessage(kTooLargeMessage);
        return;
    }
    state_.wallVolume = quantities->wallVolume;
    state_.openingArea = 0;
    ui->LabeledEdit1->assignText(wholeText(quantities->ordinaryBricks));
    ui->LabeledEdit2->assignText(wholeText(quantities->mortarLitres));
    ui->LabeledEdit3->assignText(wholeText(quantities->facingBricks));
    const std::int32_t lot = lotSize(brickSize);
    ui->Label11->assignText(QString::fromStdString(lotText(quantities->ordinaryBricks, lot)));
    ui->Label12->assignText(QString::fromStdString(lotText(quantities->facingBricks, lot)));
    ui->Label11->show();
    ui->Label12->show();
    openingLinesInResult_ = ui->Memo2->lineCount();
    setEntering(false);
}

}  // namespace kladomer
