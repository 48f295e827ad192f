// The foundation panel: six lists, five dimension fields, the slab levels
// added with "+", and "Расчет" running its checks in a fixed order before the
// rules give the width and height of the foundation.
#include "form/foundation_panel.h"

#include <string>
#include <variant>

#include "calc/foundation.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/look.h"
#include "controls/memo.h"
#include "form/panel_conventions.h"
#include "numbers/numbers.h"
#include "ui_foundation_panel.h"

namespace kladomer {

namespace {

// Written into the slab memo as its first line; the other texts below go to the message line.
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
// The number of levels needed goes between the two halves: 3 gives "Кол-во перекрытий должно быть
// + 3! Повторите ввод!".
const QString kSlabCountBefore = QStringLiteral("Кол-во перекрытий должно быть + ");
const QString kSlabCountAfter = QStringLiteral("! Повторите ввод!");
const QString kNoSpanOne = QStringLiteral("Введите длину пролета I!");
const QString kNoSpanTwo = QStringLiteral("Введите длину пролета II!");
const QString kNoRoof = QStringLiteral("Введите тип кровли!");

}  // namespace

// Members are initialized in the order of their declaration, so ui has to stay declared ahead of
// controls_ and messageLine_, which take their pointers from it. From here on the handlers reach
// the widgets through the role names in controls_ rather than the form's numbered names.
FoundationPanel::FoundationPanel(PanelHost& host, QWidget* parent)
    : CalculatorPanel(parent),
      host_(host),
      ui(setUpForm<Ui::FoundationPanel>(this)),
      controls_{.soil = ui->ComboBox6,
                .wallMaterial = ui->ComboBox7,
                .wallPosition = ui->ComboBox8,
                .slabType = ui->ComboBox9,
                .region = ui->ComboBox10,
                .storeys = ui->ComboBox11,
                .roof = ui->ComboBox12,
                .wallThickness = ui->Edit9,
                .wallHeight = ui->Edit10,
                .basementHeight = ui->Edit11,
                .spanOne = ui->Edit12,
                .spanTwo = ui->Edit13,
                .width = ui->LabeledEdit4,
                .height = ui->LabeledEdit5,
                .slabLevels = ui->Memo4,
                .calculate = ui->BitBtn10},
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
    // A successful calculate() leaves this button disabled, so each opening has to enable it
    // again.
    c.calculate->setEnabled(true);
    show();
    for (Edit* field : std::initializer_list<Edit*>{c.wallThickness, c.wallHeight, c.basementHeight,
                                                    c.spanOne, c.spanTwo, c.width, c.height}) {
        field->clearText();
    }
    c.slabLevels->clearText();
    // Width and height are emptied above but left out here, because they show results and take no
    // input.
    for (Edit* field : {c.wallThickness, c.wallHeight, c.basementHeight, c.spanOne}) {
        field->setReadOnly(false);
    }
    // Span II starts locked; spanTwoClicked() unlocks it once an inner wall is chosen.
    c.spanTwo->setReadOnly(true);
    // The memo and state_.slabLevels describe the same levels and have to be emptied together, or
    // readInputs() would count levels the user no longer sees.
    state_ = State{};
}

// Span II belongs to an inner wall only, and opens to a mouse click alone.
void FoundationPanel::spanTwoClicked() {
    // The wall position is looked up at each click, so a changed position takes effect on this
    // field at the next click in it.
    controls_.spanTwo->setReadOnly(wallPositionFor(controls_.wallPosition->itemIndex()) !=
                                   WallPosition::Inner);
}

// "+": the chosen slab type becomes one more level of the building.
void FoundationPanel::addSlabLevel() {
    const Controls& c = controls_;
    messageLine_.clear();
    const int slab = c.slabType->itemIndex();
    // A negative index means that no type is chosen; the memo and the stored levels then stay as
    // they were.
    if (slab < 0) return messageLine_.listProblem(kNoSlabType, c.slabType);
    // Each press writes the heading over the first line again, so it appears once. After two
    // presses the memo reads heading, type, type, while state_.slabLevels holds two entries.
    c.slabLevels->replaceFirstLine(kSlabHeading);
    c.slabLevels->appendLine(c.slabType->itemText(slab));
    // The list index is stored, not the text, and repeats are kept: choosing index 2 twice gives
    // two levels.
    state_.slabLevels.push_back(slab);
}

// The fields as "Расчет" reads them; the rule decides what each one means.
FoundationInputs FoundationPanel::readInputs() const {
    const Controls& c = controls_;
    // Nothing is checked here; an unchosen list passes its negative index on, and foundationSize()
    // answers with the problem. The slab levels reach the rule as one load sum and a count, so
    // three levels give a slabLevelCount of 3.
    return FoundationInputs{
        .soil = c.soil->itemIndex(),
        .storeys = c.storeys->itemIndex(),
        .wallMaterial = c.wallMaterial->itemIndex(),
        .wallThickness = readWholeField(c.wallThickness),
        .wallHeight = readWholeField(c.wallHeight),
        .wallPosition = wallPositionFor(c.wallPosition->itemIndex()),
        .basementHeight = readWholeField(c.basementHeight),
        .region = c.region->itemIndex(),
        .slabLoadSum = slabLoadSum(state_.slabLevels),
        .slabLevelCount = static_cast<std::int32_t>(state_.slabLevels.size()),
        .spanOne = readWholeField(c.spanOne),
        .spanTwo = readWholeField(c.spanTwo),
        .roof = c.roof->itemIndex(),
    };
}

// Turns the rule's answer into a message about the control that has to be corrected: listProblem()
// for choices, badField() for typed dimensions. The switch has no default, so a compiler that
// checks enum switches can point out a Kind added without a message.
void FoundationPanel::showProblem(const FoundationProblem& problem) {
    const Controls& c = controls_;
    MessageLine& message = messageLine_;
    using Kind = FoundationProblem::Kind;
    switch (problem.kind) {
        case Kind::NoSoil:
            return message.listProblem(kNoSoil, c.soil);
        case Kind::ComplexSoil:
            return message.listProblem(kComplexSoil, c.soil);
        case Kind::NoStoreys:
            return message.listProblem(kNoStoreys, c.storeys);
        case Kind::NoWallMaterial:
            return message.listProblem(kNoMaterial, c.wallMaterial);
        case Kind::NoWallThickness:
            return message.badField(kNoThickness, c.wallThickness);
        case Kind::NoWallHeight:
            return message.badField(kNoWallHeight, c.wallHeight);
        case Kind::NoWallPosition:
            return message.listProblem(kNoPosition, c.wallPosition);
        case Kind::NoBasementHeight:
            return message.badField(kNoBasement, c.basementHeight);
        case Kind::NoRegion:
            return message.listProblem(kNoRegion, c.region);
        // Levels are entered through the type list and "+", so the message concerns that list, not
        // the memo that shows them.
        case Kind::NoSlabLevels:
            return message.listProblem(kNoSlabs, c.slabType);
        case Kind::WrongSlabLevelCount:
            // The levels start over from an empty list.
            c.slabLevels->clearText();
            // Goes with the clearing of the memo above, so that the next "+" starts at the first
            // level. The problem belongs to the outcome in calculate(), not to state_, so the
            // number needed is still there for the message.
            state_ = State{};
            return message.listProblem(
                kSlabCountBefore + wholeText(problem.slabLevelsNeeded) + kSlabCountAfter,
                c.slabType);
        case Kind::NoSpanOne:
            return message.badField(kNoSpanOne, c.spanOne);
        case Kind::NoSpanTwo:
            return message.badField(kNoSpanTwo, c.spanTwo);
        case Kind::NoRoof:
            return message.listProblem(kNoRoof, c.roof);
        // This problem names no single control.
        case Kind::TooLarge:
            return message.showTooLarge();
    }
}

// Runs one press from fields to result: clear the old message, read the inputs, let the rule
// decide, then show either the problem or the size.
void FoundationPanel::calculate() {
    const Controls& c = controls_;
    messageLine_.clear();
    // The zero-divide fault of a soil bearing exactly the foundation's own
    // depth leaves this press here; nothing below runs then.
    const auto outcome = foundationSize(readInputs());
    // The outcome holds either a problem or a size, so once this test has failed the std::get
    // below cannot throw. A problem returns before the result fields, the button and the estimate
    // are touched, and the user can correct the input and press again.
    if (const auto* problem = std::get_if<FoundationProblem>(&outcome)) {
        return showProblem(*problem);
    }
    const FoundationSize& size = std::get<FoundationSize>(outcome);
    c.width->assignText(wholeText(size.width));
    c.height->assignText(wholeText(size.height));
    // The count is taken at the moment of the result and kept, so levels added with "+" afterwards
    // do not change it; describe() uses it for the slab entry.
    slabLinesInResult_ = c.slabLevels->lineCount();
    c.calculate->setEnabled(false);
    // Comes last, when the width, the height and slabLinesInResult_ all belong to this result.
    recordEstimate();
}

}  // namespace kladomer
