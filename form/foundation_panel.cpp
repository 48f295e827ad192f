// The foundation panel: six lists, five dimension fields, the slab levels
// added with "+", and "Расчет" running its checks in a fixed order before the
// rules give the width and height of the foundation.
#include "form/foundation_panel.h"

#include <optional>
#include <string>

#include "calc/foundation.h"
#include "controls/edit.h"
#include "form/look.h"
#include "form/panel_conventions.h"
#include "form/panel_host.h"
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
    : Panel(parent), host_(host), ui(std::make_unique<Ui::FoundationPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn11->onClick = [this] { host_.BitBtn2Click(); };
    ui->BitBtn12->onClick = [this] { host_.BitBtn12Click(); };
    ui->BitBtn8->onClick = [this] { RadioButton3Click(); };
    ui->BitBtn9->onClick = [this] { BitBtn9Click(); };
    ui->Edit13->onClick = [this] { Edit13Click(); };
    ui->BitBtn10->onClick = [this] { BitBtn10Click(); };
    ui->ComboBox12->completeInline();
    // Enter in a dimension field presses "Расчет"; a disabled button ignores it.
    pressOnEnter({ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit13}, ui->BitBtn10);
}

FoundationPanel::~FoundationPanel() = default;

// The lists keep their items and the message line its text.
void FoundationPanel::RadioButton3Click() {
    host_.Vybor();
    ui->BitBtn10->setEnabled(true);
    show();
    for (Edit* field :
         std::initializer_list<Edit*>{ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit13,
                                      ui->LabeledEdit4, ui->LabeledEdit5}) {
        field->clearText();
    }
    ui->Memo4->clearText();
    for (Edit* field : {ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12}) field->setReadOnly(false);
    ui->Edit13->setReadOnly(true);
    state_ = State{};
}

// Span II belongs to an inner wall only, and opens to a mouse click alone.
void FoundationPanel::Edit13Click() { ui->Edit13->setReadOnly(ui->ComboBox8->itemIndex() != 0); }

void FoundationPanel::BitBtn9Click() {
    ui->Label35->assignText(QString());
    const int slab = ui->ComboBox9->itemIndex();
    if (slab < 0) return reportProblem(ui->Label35, kNoSlabType, ui->ComboBox9);
    state_.slabLoadSum = wrapAdd(state_.slabLoadSum, slabLoadFor(slab));
    ui->Memo4->replaceFirstLine(kSlabHeading);
    ui->Memo4->appendLine(ui->ComboBox9->itemText(slab));
    state_.slabLevelCount = wrapAdd(state_.slabLevelCount, 1);
}

void FoundationPanel::BitBtn10Click() {
    Label* const messageLine = ui->Label35;
    messageLine->assignText(QString());

    const int soil = ui->ComboBox6->itemIndex();
    if (soil < 0) return reportProblem(messageLine, kNoSoil, ui->ComboBox6);
    const std::optional<std::int32_t> soilResistance = soilResistanceFor(soil);
    if (!soilResistance) return reportProblem(messageLine, kComplexSoil, ui->ComboBox6);

    const int storeys = ui->ComboBox11->itemIndex();
    if (storeys < 0) return reportProblem(messageLine, kNoStoreys, ui->ComboBox11);
    const std::int32_t slabLevelsNeeded = slabLevelsFor(storeys);

    const int material = ui->ComboBox7->itemIndex();
    if (material < 0) return reportProblem(messageLine, kNoMaterial, ui->ComboBox7);
    const std::int32_t wallDensity = wallDensityFor(material);

    const auto wallThickness = readWholeField(ui->Edit9);
    if (!wallThickness) return reportBadEntry(messageLine, kNoThickness, ui->Edit9);
    const auto wallHeight = readWholeField(ui->Edit10);
    if (!wallHeight) return reportBadEntry(messageLine, kNoWallHeight, ui->Edit10);
    // A figure beyond the 32-bit range is reported only once every check has
    // passed, so the checks report exactly as they would without it.
    const WholeFigure wallWeight = wallWeightFor(wallDensity, *wallHeight, *wallThickness);

    const int position = ui->ComboBox8->itemIndex();
    if (position < 0) return reportProblem(messageLine, kNoPosition, ui->ComboBox8);
    const WallPosition wall = position == 0 ? WallPosition::Inner : WallPosition::Outer;

    const auto basementHeight = readWholeField(ui->Edit11);
    if (!basementHeight) return reportBadEntry(messageLine, kNoBasement, ui->Edit11);
    const WholeFigure foundationHeight = foundationHeightFor(*basementHeight);

    const int region = ui->ComboBox10->itemIndex();
    if (region < 0) return reportProblem(messageLine, kNoRegion, ui->ComboBox10);
    const std::int32_t snowLoad = snowLoadFor(region);

    if (state_.slabLoadSum == 0) return reportProblem(messageLine, kNoSlabs, ui->ComboBox9);
    if (state_.slabLevelCount != slabLevelsNeeded) {
        // The levels start over from an empty list.
        messageLine->assignText(kSlabCountBefore + wholeText(slabLevelsNeeded) + kSlabCountAfter);
        ui->Memo4->clearText();
        state_ = State{};
        ui->ComboBox9->setFocus(Qt::OtherFocusReason);
        return;
    }

    const auto spanOne = readWholeField(ui->Edit12);
    if (!spanOne) return reportBadEntry(messageLine, kNoSpanOne, ui->Edit12);
    // An outer wall carries span I only: span II is not even read.
    std::int32_t spanTwo = 0;
    if (wall == WallPosition::Inner) {
        const auto typed = readWholeField(ui->Edit13);
        if (!typed) return reportBadEntry(messageLine, kNoSpanTwo, ui->Edit13);
        spanTwo = *typed;
    }

    const int roof = ui->ComboBox12->itemIndex();
    if (roof < 0) return reportProblem(messageLine, kNoRoof, ui->ComboBox12);
    const std::int32_t roofLoad = roofLoadFor(roof);

    if (!wallWeight || !foundationHeight) return messageLine->assignText(kTooLargeMessage);
    const WholeFigure areaLoad =
        areaLoadFor(snowLoad, state_.slabLoadSum, slabLevelsNeeded, roofLoad);
    if (!areaLoad) return messageLine->assignText(kTooLargeMessage);
    const WholeFigure lineLoad = lineLoadFor(wall, *spanOne, spanTwo, *areaLoad);
    if (!lineLoad) return messageLine->assignText(kTooLargeMessage);
    // Raises the zero-divide fault where the soil bears exactly the
    // foundation's own depth; nothing below runs then.
    const WholeFigure foundationWidth = foundationWidthFor(*wallWeight, *lineLoad, *soilResistance,
                                                           *foundationHeight, *wallThickness);
    if (!foundationWidth) return messageLine->assignText(kTooLargeMessage);

    ui->LabeledEdit4->assignText(wholeText(*foundationWidth));
    ui->LabeledEdit5->assignText(wholeText(*foundationHeight));
    slabLinesInResult_ = ui->Memo4->lineCount();
    ui->BitBtn10->setEnabled(false);
}

}  // namespace kladomer
