// The blocks panel: the wall's sizes, the openings list built with "+", the
// block's size and the laying, and the calculation that fills the five result
// fields and the rows line.
#include "form/blocks_panel.h"

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/look.h"
#include "controls/memo.h"
#include "form/panel_conventions.h"
#include "ui_blocks_panel.h"

namespace kladomer {

namespace {

const QString kNoLength = QStringLiteral("Введите длину стены!");
const QString kNoHeight = QStringLiteral("Введите высоту стены!");
const QString kNoOpeningWidth = QStringLiteral("Введите ширину проема!");
const QString kNoOpeningHeight = QStringLiteral("Введите высоту проема!");
const QString kBadOpening = QStringLiteral("Проверьте размеры проемов!");
const QString kNoNetArea = QStringLiteral("Проемы занимают всю стену!");
const QString kOpeningsHeading = QStringLiteral("Размеры проемов:");

// The size the list offers first: the common block of an outer wall.
const BlockSize kFirstOffered{600, 250, 300};

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A whole positive number of cm typed in the field, or nothing.
std::optional<std::int32_t> positiveField(const QLineEdit* field) {
    const std::optional<std::int32_t> value = readWholeField(field);
    if (!value || *value <= 0) return std::nullopt;
    return value;
}

}  // namespace

BlocksPanel::BlocksPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::BlocksPanel>(this)),
      controls_{.length = ui->blocksWallLength,
                .height = ui->blocksWallHeight,
                .openingWidth = ui->blocksOpeningWidth,
                .openingHeight = ui->blocksOpeningHeight,
                .openings = ui->blocksOpenings,
                .size = ui->blocksSize,
                .joint = ui->blocksJoint,
                .count = ui->blocksCount,
                .volume = ui->blocksVolume,
                .glue = ui->blocksGlue,
                .mortar = ui->blocksMortar,
                .rebar = ui->blocksRebar,
                .rows = ui->blocksRows,
                .addOpening = ui->blocksAddOpening,
                .calculate = ui->blocksCalculate},
      messageLine_(ui->blocksMessage, MessageLine::WhenSilent::Empty) {
    // The sizes come from the rule's own table, so the list and the rule
    // cannot disagree.
    for (int index = 0; index < blockSizeCount(); ++index) {
        controls_.size->addItem(text(blockSizeText(blockSize(index))));
    }
    controls_.size->setCurrentIndex(controls_.size->findText(text(blockSizeText(kFirstOffered))));
    applyLook(this);
    ui->blocksClose->onClick = [this] { host_.returnToStartScreen(); };
    ui->blocksReset->onClick = [this] { open(); };
    ui->blocksAddOpening->onClick = [this] { addOpening(); };
    ui->blocksCalculate->onClick = [this] { calculate(); };
    const Controls& c = controls_;
    // Enter in a wall field presses "Расчет", in an opening field "+"; a
    // disabled button ignores it.
    pressOnEnter({c.length, c.height}, c.calculate);
    pressOnEnter({c.openingWidth, c.openingHeight}, c.addOpening);
    dropEstimateOnChange();
}

BlocksPanel::~BlocksPanel() = default;

// The lists keep their choices; everything typed, the openings and the
// results go.
void BlocksPanel::open() {
    const Controls& c = controls_;
    host_.hideStartScreen();
    setEntering(true);
    for (Edit* field : {c.length, c.height, c.openingWidth, c.openingHeight}) field->clearText();
    show();
    for (Edit* result : {c.count, c.volume, c.glue, c.mortar, c.rebar}) result->clearText();
    c.rows->assignText({});
    messageLine_.clear();
    // The list keeps its heading even when empty.
    c.openings->setPlainText(kOpeningsHeading);
    openings_.clear();
}

void BlocksPanel::setEntering(bool entering) {
    const Controls& c = controls_;
    c.calculate->setEnabled(entering);
    c.addOpening->setEnabled(entering);
    for (Edit* field : {c.length, c.height, c.openingWidth, c.openingHeight}) {
        field->setReadOnly(!entering);
    }
}

// "+": the opening typed in the two opening fields joins the list.
void BlocksPanel::addOpening() {
    const Controls& c = controls_;
    messageLine_.clear();
    const auto width = positiveField(c.openingWidth);
    if (!width) return messageLine_.badField(kNoOpeningWidth, c.openingWidth);
    const auto height = positiveField(c.openingHeight);
    if (!height) return messageLine_.badField(kNoOpeningHeight, c.openingHeight);
    openings_.append({*width, *height});
    c.openings->replaceFirstLine(kOpeningsHeading);
    c.openings->appendLine(wholeText(*width) + QStringLiteral("см X ") + wholeText(*height) +
                           QStringLiteral("см"));
    c.openingWidth->clearText();
    c.openingHeight->clearText();
    // Ready for the next opening.
    c.openingWidth->setFocus(Qt::OtherFocusReason);
}

// "Расчет": the rule checks the wall, the openings and the range in its own
// order; the panel shows the first problem or every figure.
void BlocksPanel::calculate() {
    const Controls& c = controls_;
    messageLine_.clear();
    const auto result = blockWall({.length = readWholeField(c.length),
                                   .height = readWholeField(c.height),
                                   .openings = openings_,
                                   .size = blockSize(c.size->itemIndex()),
                                   .laying = laying(c.joint->itemIndex())});
    if (const auto* fault = std::get_if<BlockWallFault>(&result)) return reportFault(*fault);
    showWall(std::get<BlockWall>(result));
    setEntering(false);
    recordEstimate();
}

void BlocksPanel::reportFault(const BlockWallFault& fault) {
    const Controls& c = controls_;
    switch (fault.problem) {
        case BlockWallProblem::Length:
            return messageLine_.badField(kNoLength, c.length);
        case BlockWallProblem::Height:
            return messageLine_.badField(kNoHeight, c.height);
        case BlockWallProblem::Opening:
            return messageLine_.listProblem(kBadOpening, c.openings);
        case BlockWallProblem::NoNetArea:
            return messageLine_.listProblem(kNoNetArea, c.openings);
        case BlockWallProblem::TooLarge:
            return messageLine_.showTooLarge();
    }
}

void BlocksPanel::showWall(const BlockWall& wall) {
    const Controls& c = controls_;
    const bool onGlue = laying(c.joint->itemIndex()) == Laying::Glue;
    c.count->assignText(wholeText(wall.blocks));
    c.volume->assignText(text(blockVolumeText(wall.blockLitres)));
    c.glue->assignText(onGlue ? wholeText(wall.glueKg) : QString());
    c.mortar->assignText(onGlue ? QString() : wholeText(wall.mortarLitres));
    c.rebar->assignText(text(metresText(wall.rebarCm)));
    c.rows->assignText(QStringLiteral("Рядов — %1, армируемых — %2")
                           .arg(wholeText(wall.rows), wholeText(wall.reinforcedRows)));
}

}  // namespace kladomer
