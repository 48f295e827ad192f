// The foundation panel: six lists, five dimension fields, the slab levels
// added with "+", and "Расчет" running its checks in a fixed order before the
// rules give the width and height of the foundation.
#include "form/foundation_panel.h"

#include <optional>
#include <string>

#include "calc/foundation.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/memo.h"
#include "form/look.h"
#include "form/panel_conventions.h"
#include "numbers/numbers.h"
#include "ui_foundation_panel.h"

namespace kladomer {

namespace {

const QString kSlabHeading = QStringLiteral("Выбраны перекрытия:");
const QString kNoSlabType = QStringLiteral("Введите тип перекрытия!");
const QString kNoSoil = QStringLiteral("Выберите тип грунта!");
const QString kComplexSoil = QStringLiteral("Для этого типа грунта нужен более сложный расчет!");
const QString kNoStoreys = QStringLiteral("Введите количество этажей!");
const QString kNoMaterial = QStringLiteral("Введите материал стены!");
const QString kNoThickness = QStringLiteral("Введите толщину стены!");
const QString kNoWallHeight = QStringLiteral("Введите высоту стены!");
const QString kNoPosition = QStringLiteral("Введите расположение стены!");
const QString kNoBasement = QStringLiteral("Введите высоту подвала!");
const QString kNoRegion = QStringLiteral("Введите район строительства!");
const QString kNoSlabs = QStringLiteral("Введите тип перекрытия, нажимая [+]!");
const QString kSlabCountBefore = QStringLiteral("Кол-во перекрытий должно быть + ");
const QString kSlabCountAfter = QStringLiteral("! Повторите ввод!");
const QString kNoSpanOne = QStringLiteral("Введите длину пролета I!");
const QString kNoSpanTwo = QStringLiteral("Введите длину пролета II!");
const QString kNoRoof = QStringLiteral("Введите тип кровли!");

}  // namespace

FoundationPanel::FoundationPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::FoundationPanel>(this)),
      controls_{ui->ComboBox6,    ui->ComboBox7,    ui->ComboBox8,  ui->ComboBox9,
                ui->ComboBox10,   ui->ComboBox11,   ui->ComboBox12, ui->Edit9,
                ui->Edit10,       ui->Edit11,       ui->Edit12,     ui->Edit13,
                ui->LabeledEdit4, ui->LabeledEdit5, ui->Memo4,      ui->BitBtn10},
      messageLine_(ui->Label35, MessageLine::WhenSilent::Empty) {
    applyLook(this);
    ui->BitBtn11->onClick = [this] { host_.returnToStartScreen(); };
    ui->BitBtn12->onClick = [this] { host_.showRegionMap(*this); };
    ui->BitBtn8->onClick = [this] { open(); };
    ui->BitBtn9->onClick = [this] { addSlabLevel(); };
    ui->Edit13->onClick = [this] { spanTwoClicked(); };
    ui->BitBtn10->onClick = [this] { calculate(); };
    const Controls& c = controls_;
    c.roof->completeInline();
    // Enter in a dimension field presses "Расчет"; a disabled button ignores it.
    pressOnEnter({c.wallThickness, c.wallHeight, c.basementHeight, c.spanOne, c.spanTwo},
                 c.calculate);
    dropEstimateOnChange();
}

FoundationPanel::~FoundationPanel() = default;

// The lists keep their items and the message line its text.
void FoundationPanel::open() {
    const Controls& c = controls_;
    host_.hideStartScreen();
    c.calculate->setEnabled(true);
    show();
    for (Edit* field : std::initializer_list<Edit*>{c.wallThickness, c.wallHeight, c.basementHeight,
                                                    c.spanOne, c.spanTwo, c.width, c.height}) {
        field->clearText();
    }
    c.slabLevels->clearText();
    for (Edit* field : {c.wallThickness, c.wallHeight, c.basementHeight, c.spanOne}) {
        field->setReadOnly(false);
    }
    c.spanTwo->setReadOnly(true);
    state_ = State{};
}

// Span II belongs to an inner wall only, and opens to a mouse click alone.
void FoundationPanel::spanTwoClicked() {
    controls_.spanTwo->setReadOnly(controls_.wallPosition->itemIndex() != 0);
}

// "+": the chosen slab type becomes one more level of the building.
void FoundationPanel::addSlabLevel() {
    const Controls& c = controls_;
    messageLine_.clear();
    const int slab = c.slabType->itemIndex();
    if (slab < 0) return messageLine_.listProblem(kNoSlabType, c.slabType);
    state_.slabLoadSum = wrapAdd(state_.slabLoadSum, slabLoadFor(slab));
    c.slabLevels->replaceFirstLine(kSlabHeading);
    c.slabLevels->appendLine(c.slabType->itemText(slab));
    state_.slabLevelCount = wrapAdd(state_.slabLevelCount, 1);
}

void FoundationPanel::calculate() {
    const Controls& c = controls_;
    MessageLine& message = messageLine_;
    message.clear();

    const int soil = c.soil->itemIndex();
    if (soil < 0) return message.listProblem(kNoSoil, c.soil);
    const std::optional<std::int32_t> soilResistance = soilResistanceFor(soil);
    if (!soilResistance) return message.listProblem(kComplexSoil, c.soil);

    const int storeys = c.storeys->itemIndex();
    if (storeys < 0) return message.listProblem(kNoStoreys, c.storeys);
    const std::int32_t slabLevelsNeeded = slabLevelsFor(storeys);

    const int material = c.wallMaterial->itemIndex();
    if (material < 0) return message.listProblem(kNoMaterial, c.wallMaterial);
    const std::int32_t wallDensity = wallDensityFor(material);

    const auto wallThickness = readWholeField(c.wallThickness);
    if (!wallThickness) return message.badField(kNoThickness, c.wallThickness);
    const auto wallHeight = readWholeField(c.wallHeight);
    if (!wallHeight) return message.badField(kNoWallHeight, c.wallHeight);
    // A figure beyond the 32-bit range is reported only once every check has
    // passed, so the checks report exactly as they would without it.
    const WholeFigure wallWeight = wallWeightFor(wallDensity, *wallHeight, *wallThickness);

    const int position = c.wallPosition->itemIndex();
    if (position < 0) return message.listProblem(kNoPosition, c.wallPosition);
    const WallPosition wall = position == 0 ? WallPosition::Inner : WallPosition::Outer;

    const auto basementHeight = readWholeField(c.basementHeight);
    if (!basementHeight) return message.badField(kNoBasement, c.basementHeight);
    const WholeFigure foundationHeight = foundationHeightFor(*basementHeight);

    const int region = c.region->itemIndex();
    if (region < 0) return message.listProblem(kNoRegion, c.region);
    const std::int32_t snowLoad = snowLoadFor(region);

    if (state_.slabLoadSum == 0) return message.listProblem(kNoSlabs, c.slabType);
    if (state_.slabLevelCount != slabLevelsNeeded) {
        // The levels start over from an empty list.
        c.slabLevels->clearText();
        state_ = State{};
        return message.listProblem(kSlabCountBefore + wholeText(slabLevelsNeeded) + kSlabCountAfter,
                                   c.slabType);
    }

    const auto spanOne = readWholeField(c.spanOne);
    if (!spanOne) return message.badField(kNoSpanOne, c.spanOne);
    // An outer wall carries span I only: span II is not even read.
    std::int32_t spanTwo = 0;
    if (wall == WallPosition::Inner) {
        const auto typed = readWholeField(c.spanTwo);
        if (!typed) return message.badField(kNoSpanTwo, c.spanTwo);
        spanTwo = *typed;
    }

    const int roof = c.roof->itemIndex();
    if (roof < 0) return message.listProblem(kNoRoof, c.roof);
    const std::int32_t roofLoad = roofLoadFor(roof);

    if (!wallWeight || !foundationHeight) return message.showTooLarge();
    const WholeFigure areaLoad =
        areaLoadFor(snowLoad, state_.slabLoadSum, slabLevelsNeeded, roofLoad);
    if (!areaLoad) return message.showTooLarge();
    const WholeFigure lineLoad = lineLoadFor(wall, *spanOne, spanTwo, *areaLoad);
    if (!lineLoad) return message.showTooLarge();
    // Raises the zero-divide fault where the soil bears exactly the
    // foundation's own depth; nothing below runs then.
    const WholeFigure foundationWidth = foundationWidthFor(*wallWeight, *lineLoad, *soilResistance,
                                                           *foundationHeight, *wallThickness);
    if (!foundationWidth) return message.showTooLarge();

    c.width->assignText(wholeText(*foundationWidth));
    c.height->assignText(wholeText(*foundationHeight));
    slabLinesInResult_ = c.slabLevels->lineCount();
    c.calculate->setEnabled(false);
    recordEstimate();
}

}  // namespace kladomer
