// What a screen reader is told about the window, read through Qt's
// accessibility interface: every field, list and result field named by its
// heading or caption, the panels and message lines described, each message
// and the fault box announced.
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "controls/announcement.h"
#include "form/main_window.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"
#include "tests/support/worked_examples.h"

namespace kladomer {
namespace {

using Screen = test::Calculator;
using test::kBlocks;
using test::kBrickwork;
using test::kFoundation;
using test::kLumber;
using test::kMortar;

// The literals hold Cyrillic text in UTF-8, so they must be decoded as such before they are
// compared with what Qt returns.
QString s(const char* text) { return QString::fromUtf8(text); }

// Qt owns the interface, so callers must not delete it. They use the result without a null check,
// so the object has to exist and be one Qt can describe.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The name a screen reader gives a control. On Linux Qt names a list by the
// label whose buddy it is, and gives the list itself its chosen item's text.
QString spokenName(QWidget* control) {
    // A control that is not a list reports its own name. For a list the names of the labels
    // related to it are collected instead.
    QAccessibleInterface* control_ = accessible(control);
    if (control_->role() != QAccessible::ComboBox) return control_->text(QAccessible::Name);
    QStringList labels;
    for (const auto& [label, relation] : control_->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    // A list without a label gives an empty name, and one with two labels gives both joined, so
    // either mistake fails a comparison with the expected heading.
    return labels.join(u' ');
}

// Adds opening and leaving a calculator, and typing by object name, to the window fixture. The
// later fixtures build on it.
class AccessibilityTest : public test::WindowTest {
protected:
    void open(const Screen& screen) {
        openCalculator(screen);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on after the failure has been recorded.
        ASSERT_TRUE(find(screen.panel)->isVisible()) << screen.panel;
    }
    void close(const Screen& screen) { leaveCalculator(screen); }
    // This overload hides the one inherited from WindowTest, hence the qualified call.
    void type(const char* field, const char* text) { WindowTest::type(find(field), text); }
};

// ---- names ------------------------------------------------------------------

struct Named {
    // Points at one of the shared calculator constants, so the row does not own it.
    const Screen* screen;
    // The Qt object name by which the widget is found.
    const char* control;
    const char* name;
};

void PrintTo(const Named& row, std::ostream* os) { *os << row.screen->panel << '_' << row.control; }

// Every input field, list and result field of the panels, with the
// heading or caption that stands over or beside it.
const Named kNames[] = {
    {&kMortar, "ComboBox4", "Выберите марку раствора"},
    {&kMortar, "ComboBox5", "Выберите марку цемента"},
    {&kMortar, "Edit1", "Цемент, кг (1л цемента = 1,2 кг)"},
    {&kMortar, "Edit2", "Песок, л (1000 л = 1 куб. м)"},
    {&kMortar, "Edit3", "Гравий, л (1000 л = 1 куб. м)"},
    {&kMortar, "Edit4", "Раствор, л (1000 л = 1 куб. м)"},
    {&kBrickwork, "ComboBox1", "Толщина стены"},
    {&kBrickwork, "Edit5", "Длина стены, см"},
    {&kBrickwork, "Edit6", "Высота стены, см"},
    {&kBrickwork, "Edit7", "Ширина проема,см"},
    {&kBrickwork, "Edit8", "Высота проема, см"},
    {&kBrickwork, "Memo2", "Размеры проемов"},
    {&kBrickwork, "ComboBox2", "Размер кирпича"},
    {&kBrickwork, "ComboBox3", "Облицовка"},
    {&kBrickwork, "LabeledEdit1", "Кирпич, шт"},
    {&kBrickwork, "LabeledEdit3", "Облицовочный, шт"},
    {&kBrickwork, "LabeledEdit2", "Раствор, л"},
    {&kFoundation, "ComboBox6", "Тип грунта под основанием фундамента"},
    {&kFoundation, "ComboBox11", "Кол-во этажей"},
    {&kFoundation, "ComboBox7", "Материал стены"},
    {&kFoundation, "Edit9", "Толщина стены, см"},
    {&kFoundation, "Edit10", "Высота стены, см"},
    {&kFoundation, "ComboBox8", "Стена внутр./наруж."},
    {&kFoundation, "Edit11", "Высота подвала, см"},
    {&kFoundation, "ComboBox10", "Район строительства"},
    {&kFoundation, "ComboBox9", "Тип междуэтажных перекрытий"},
    {&kFoundation, "Memo4", "Выбраны перекрытия"},
    {&kFoundation, "Edit12", "Длина пролета I, см"},
    {&kFoundation, "Edit13", "Длина пролета II, см"},
    {&kFoundation, "ComboBox12", "Тип кровли"},
    {&kFoundation, "LabeledEdit4", "Ширина фундамента, см"},
    {&kFoundation, "LabeledEdit5", "Высота фундамента, см"},
    {&kLumber, "Edit14", "Толщина (мм)"},
    {&kLumber, "Edit15", "Ширина (мм)"},
    {&kLumber, "Edit16", "Длина (м)"},
    {&kLumber, "Edit18", "Количество шт"},
    {&kLumber, "Edit19", "Количество куб. м"},
    {&kLumber, "Edit17", "Количество шт/куб. м"},
    {&kBlocks, "blocksWallLength", "Длина стены, см"},
    {&kBlocks, "blocksWallHeight", "Высота стены, см"},
    {&kBlocks, "blocksOpeningWidth", "Ширина проема, см"},
    {&kBlocks, "blocksOpeningHeight", "Высота проема, см"},
    {&kBlocks, "blocksOpenings", "Размеры проемов"},
    {&kBlocks, "blocksSize", "Размер блока, мм"},
    {&kBlocks, "blocksJoint", "Кладка"},
    {&kBlocks, "blocksCount", "Блоки, шт"},
    {&kBlocks, "blocksVolume", "Объем блоков, м³"},
    {&kBlocks, "blocksRebar", "Арматура Ø8, м"},
    {&kBlocks, "blocksGlue", "Клей, кг"},
    {&kBlocks, "blocksMortar", "Раствор, л"},
};

// The fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class NamedControls : public AccessibilityTest, public ::testing::WithParamInterface<Named> {};

TEST_P(NamedControls, ScreenReaderSaysTheHeadingOrCaption) {
    const Named& row = GetParam();
    open(*row.screen);
    EXPECT_EQ(spokenName(find(row.control)), s(row.name));
}

INSTANTIATE_TEST_SUITE_P(Panels, NamedControls, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<Named>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores. The panel is put in front of the control to
                             // form them.
                             return std::string(info.param.screen->panel) + "_" +
                                    info.param.control;
                         });

// A labelled field carries its caption, so the two cannot differ.
TEST_F(AccessibilityTest, LabelledFieldIsNamedByItsCaption) {
    open(kFoundation);
    for (const char* name : {"LabeledEdit4", "LabeledEdit5"}) {
        auto* field = find(name);
        QStringList captions;
        // The label is looked for under the field's parent and recognised by its buddy, not by its
        // object name.
        for (auto* label : field->parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() == field) captions << label->text();
        }
        // Comparing whole lists demands exactly one caption. No label, two labels or a name that
        // differs from the caption all fail.
        EXPECT_EQ(captions, QStringList{spokenName(field)}) << name;
    }
}

// The list's own name turns into the chosen item; its label still names it.
TEST_F(AccessibilityTest, ListKeepsItsNameWhenAnItemIsChosen) {
    open(kMortar);
    // The item counts from 0, so 2 is the third entry.
    pick("ComboBox4", 2);
    QAccessibleInterface* list = accessible(find("ComboBox4"));
    EXPECT_EQ(list->text(QAccessible::Value), s("Бетон М100"));
    EXPECT_EQ(spokenName(find("ComboBox4")), s("Выберите марку раствора"));
}

// The typing field of the editable roof list is named as the list.
TEST_F(AccessibilityTest, EditableListTypesIntoAFieldOfTheSameName) {
    open(kFoundation);
    auto* list = find<QComboBox>("ComboBox12");
    // Qt returns null here for a list that is not editable, and the next line would then have
    // nothing to look at.
    ASSERT_NE(list->lineEdit(), nullptr);
    // The inner line edit is an object of its own with its own accessible interface, so naming the
    // list does not by itself name it.
    EXPECT_EQ(accessible(list->lineEdit())->text(QAccessible::Name), s("Тип кровли"));
}

// A field added later without a name, or named by a bare sign, a heading's
// number or its spacing, fails here; so does one missing from the table above.
TEST_F(AccessibilityTest, NoFieldListOrButtonIsLeftUnnamed) {
    // Matches a heading's number at the start, such as "3.".
    const QRegularExpression numbered(QStringLiteral("^\\d+\\."));
    // Two letters in a row, of whatever alphabet. A button that says just "+" does not pass.
    const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    for (const Screen& screen : test::kCalculators) {
        open(screen);
        QWidget* panel = find(screen.panel);
        // The object names that the table above lists for this panel, to be compared with the
        // fields really found on it.
        QSet<QString> inTable;
        for (const Named& row : kNames) {
            if (row.screen->panel == screen.panel) inTable << QString::fromLatin1(row.control);
        }
        QSet<QString> fields;
        // Starts empty for each panel, because names may repeat across panels: "Раствор, л" stands
        // on both the brickwork and the blocks panel.
        QSet<QString> namesSeen;
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            // Input and result fields alike are one of these three widget types. Buttons are
            // examined too, but only for the form of their names.
            const bool field = qobject_cast<QLineEdit*>(control) != nullptr ||
                               qobject_cast<QComboBox*>(control) != nullptr ||
                               qobject_cast<QPlainTextEdit*>(control) != nullptr;
            // Labels, frames and other widgets are skipped here.
            if (!field && qobject_cast<QAbstractButton*>(control) == nullptr) continue;
            const QString name = spokenName(control);
            const std::string what = control->objectName().toStdString() + " '" +
                                     name.toStdString() + "' on " + screen.panel;
            EXPECT_TRUE(name.contains(word)) << what;
            EXPECT_FALSE(name.contains(numbered)) << what;
            EXPECT_FALSE(name.contains(QStringLiteral("  "))) << what;
            EXPECT_EQ(name, name.trimmed()) << what;
            // A list's typing field is part of the list.
            if (!field || qobject_cast<QComboBox*>(control->parentWidget()) != nullptr) continue;
            fields << control->objectName();
            // Two fields with one name on a panel could not be told apart by ear. Buttons never
            // get this far, so they may share a name.
            EXPECT_FALSE(namesSeen.contains(name)) << "two fields named " << what;
            namesSeen << name;
        }
        // The comparison works both ways: a field missing from the table fails, and so does a row
        // whose field is gone from the panel.
        EXPECT_EQ(fields, inTable) << screen.panel;
        // The panel has to be left before the loop opens the next one.
        close(screen);
    }
}

// ---- descriptions and roles -----------------------------------------------

struct Described {
    const Screen* screen;  // nullptr: on the window itself
    const char* control;
    const char* word;  // the description says this
};

const Described kDescriptions[] = {
    {&kMortar, "Panel1", "бетон"},
    {&kMortar, "Label9", "исправить"},
    {&kMortar, "Label21", "Состав"},
    {&kBrickwork, "Panel3", "кирпич"},
    {&kBrickwork, "Label20", "исправить"},
    {&kBrickwork, "Label11", "Обычный кирпич"},
    {&kBrickwork, "Label12", "Облицовочный кирпич"},
    {&kFoundation, "Panel2", "фундамент"},
    {&kFoundation, "Label35", "исправить"},
    {&kLumber, "Panel4", "пиломатериал"},
    {&kLumber, "Label41", "исправить"},
    {&kBlocks, "blocksPanel", "газобетонных блоков"},
    {&kBlocks, "blocksMessage", "исправить"},
    {&kBlocks, "blocksRows", "Ряды блоков"},
    {nullptr, "Panel5", "версия"},
    {nullptr, "Image2", "снегового покрова"},
};

TEST_F(AccessibilityTest, PanelsMessageLinesAndResultLinesAreDescribed) {
    click("SpeedButton1");  // the about panel exists once opened
    for (const Described& row : kDescriptions) {
        // Rows without a screen are reached from the window as it stands, so nothing is opened for
        // them and nothing is left afterwards.
        if (row.screen != nullptr) open(*row.screen);
        const QString description = accessible(find(row.control))->text(QAccessible::Description);
        EXPECT_TRUE(description.contains(s(row.word))) << row.control;
        if (row.screen != nullptr) close(*row.screen);
    }
}

TEST_F(AccessibilityTest, PanelsAreNamedByTheirTitlesAndAreGroupsNotWindows) {
    const std::pair<const Screen*, const char*> titles[] = {{&kMortar, "Label2"},
                                                            {&kBrickwork, "Label14"},
                                                            {&kFoundation, "Label23"},
                                                            {&kLumber, "Label44"},
                                                            {&kBlocks, "blocksTitle"}};
    for (const auto& [screen, title] : titles) {
        open(*screen);
        QAccessibleInterface* panel = accessible(find(screen->panel));
        // The expected name is read from the title label at run time, so the title and the
        // accessible name cannot drift apart unnoticed.
        EXPECT_EQ(panel->text(QAccessible::Name), find<QLabel>(title)->text());
        // As a group the panel is announced as a part of the window. With a window role a screen
        // reader would present it as a separate window.
        EXPECT_EQ(panel->role(), QAccessible::Grouping) << screen->panel;
        close(*screen);
    }
}

TEST_F(AccessibilityTest, StartScreenMapAndAboutPanelAreNamed) {
    click("SpeedButton1");  // the about panel exists once opened
    const std::pair<const char*, const char*> names[] = {
        {"SpeedButton1", "О программе"},
        {"Panel5", "О программе"},
        {"Image2", "Карта районов по весу снегового покрова"},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(accessible(find(control))->text(QAccessible::Name), s(name)) << control;
    }
    // The pictures need the graphic role and some name; the exact name is checked above for the
    // map alone.
    for (const char* picture : {"Image1", "Image2", "Image3"}) {
        QAccessibleInterface* graphic = accessible(find(picture));
        EXPECT_EQ(graphic->role(), QAccessible::Graphic) << picture;
        EXPECT_FALSE(graphic->text(QAccessible::Name).isEmpty()) << picture;
    }
}

// ---- announcements ----------------------------------------------------------

// The accessibility events the window sends while alive, as a screen reader's
// bridge gets them. Qt sends them only while the platform's accessibility is
// active, as a running screen reader makes it; this turns it on meanwhile.
class EventRecorder {
public:
    // A copy of what the source said at the moment of the event. Names and values change later and
    // objects disappear, so a later query could give a different answer.
    struct Event {
        QAccessible::Event type;
        // Becomes null when the object is destroyed, so a later comparison never meets a dangling
        // pointer.
        QPointer<QObject> object;
        QAccessible::Role role;
        QString name;
        QString value;
        // Decided while the event is handled, because the box may be gone by the time the test
        // looks at the list.
        bool messageBox;
    };

    // The earlier state is read in the initialiser list, before activity is switched on, so that
    // the destructor can put it back. The list is emptied before the handler is installed, so
    // recording starts from nothing.
    EventRecorder()
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()),
          wasActive_(platform_->isActive()) {
        platform_->setActive(true);
        events().clear();
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    // The handler is taken out first, so nothing that follows from switching activity back can be
    // recorded. Later tests find both the handler and the activity state as they were.
    ~EventRecorder() {
        QAccessible::installUpdateHandler(previous_);
        platform_->setActive(wasActive_);
        events().clear();
    }
    // A copy would restore the handler and the activity state a second time, so copying is ruled
    // out.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Qt takes a plain function as its handler, which has no object to write into, so the events
    // sit in one static list. The recorders share it, and two must not be alive at once.
    static QList<Event>& events() {
        static QList<Event> recorded;
        return recorded;
    }

private:
    // Only events about live objects are looked into: others may come from a
    // destructor, where the object is no longer what its interface expects.
    static void record(QAccessibleEvent* event) {
        const QAccessible::Event type = event->type();
        // The four kinds the tests ask about. The filter comes before the interface is touched, so
        // the other kinds are dropped unexamined.
        if (type != QAccessible::ObjectShow && type != QAccessible::Focus &&
            type != QAccessible::Alert && type != QAccessible::NameChanged) {
            return;
        }
        QAccessibleInterface* source = event->accessibleInterface();
        // An event without an interface has no role or name to record.
        if (source == nullptr) return;
        // Name and value are fetched now, as a screen reader would hear them at this moment.
        events().append({type, event->object(), source->role(), source->text(QAccessible::Name),
                         source->text(QAccessible::Value),
                         qobject_cast<QMessageBox*>(event->object()) != nullptr});
    }

    // Declared before wasActive_ because members are initialised in this order and wasActive_ is
    // read through the pointer.
    QPlatformAccessibility* platform_;
    bool wasActive_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Where in the recorded events the notifications of this message line show.
std::vector<qsizetype> announcementsOf(QWidget* line) {
    std::vector<qsizetype> found;
    const QList<EventRecorder::Event>& events = EventRecorder::events();
    for (qsizetype i = 0; i < events.size(); ++i) {
        const EventRecorder::Event& event = events[i];
        // An announcement is a child object of the widget it speaks for, with the notification
        // role, and showing it is what makes a screen reader read it. The pointer is tested first,
        // since the object may have been destroyed meanwhile.
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification &&
            event.object && event.object->parent() == line) {
            // Positions are kept rather than events, so that the tests can compare what came
            // before what.
            found.push_back(i);
        }
    }
    return found;
}

// Where the first event of this kind about this object is, or -1.
qsizetype firstEvent(QAccessible::Event type, QObject* object) {
    const QList<EventRecorder::Event>& events = EventRecorder::events();
    for (qsizetype i = 0; i < events.size(); ++i) {
        // The search runs from the front, so the earliest match is returned.
        if (events[i].type == type && events[i].object == object) return i;
    }
    return -1;
}

// A choice to make in a list before the button is pressed.
struct Pick {
    const char* list;
    int item;
};

// A press that must end in a message: the preparation, the button, the line the message appears in
// and its text.
struct MessageCase {
    const char* name;
    const Screen* screen;
    std::vector<Pick> picks;
    const char* button;
    const char* line;
    const char* message;
    const char* focused;  // the field the message asks about, if the focus goes there
};

void PrintTo(const MessageCase& row, std::ostream* os) { *os << row.name; }

// Runs a message row with the panel helpers of AccessibilityTest.
class AnnouncedMessages : public AccessibilityTest,
                          public ::testing::WithParamInterface<MessageCase> {};

TEST_P(AnnouncedMessages, EachMessageIsToldOnceAfterTheFocusMoves) {
    const MessageCase& row = GetParam();
    open(*row.screen);
    // The loop variable hides the method of the same name, hence the explicit this.
    for (const Pick& pick : row.picks) this->pick(pick.list, pick.item);
    auto* line = find<QLabel>(row.line);
    // Made only after the panel is open and the choices are in place, so those steps leave no
    // events behind.
    EventRecorder recorder;
    // The second press brings the same text again. It must be told anew, although the words on the
    // line do not change.
    for (int press = 1; press <= 2; ++press) {
        // Cleared for each press, so the counts and positions below belong to this press alone.
        EventRecorder::events().clear();
        click(row.button);
        // Gives queued work its turn before the events are examined.
        QCoreApplication::processEvents();
        ASSERT_EQ(line->text(), s(row.message)) << "press " << press;
        const std::vector<qsizetype> told = announcementsOf(line);
        // Zero would mean the message is silent, two that it is read twice. The index on the next
        // line also relies on there being one.
        ASSERT_EQ(told.size(), 1u) << "press " << press;
        const EventRecorder::Event& shown = EventRecorder::events()[told[0]];
        EXPECT_EQ(shown.name, s(row.message));
        // A screen reader that has read the old name learns of the new one first.
        const qsizetype renamed = firstEvent(QAccessible::NameChanged, shown.object);
        // Needed before the order is compared: a missing event is -1, which is smaller than any
        // position and would pass the next check.
        ASSERT_GE(renamed, 0) << "press " << press;
        EXPECT_LT(renamed, told[0]) << "press " << press;
        if (row.focused != nullptr) {
            // The focus event must come again on the second press, because the list was cleared.
            // It has to precede the announcement, since speech about a newly focused field would
            // cut the message off.
            const qsizetype focus = firstEvent(QAccessible::Focus, find(row.focused));
            ASSERT_GE(focus, 0) << "press " << press;
            EXPECT_LT(focus, told[0]) << "press " << press;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, AnnouncedMessages,
                         ::testing::Values(MessageCase{"MortarWithoutCement",
                                                       &kMortar,
                                                       {{"ComboBox4", 0}},
                                                       "BitBtn1",
                                                       "Label9",
                                                       "Введите марку цемента!!!",
                                                       nullptr},
                                           MessageCase{"BrickworkWithoutThickness",
                                                       &kBrickwork,
                                                       {},
                                                       "BitBtn5",
                                                       "Label20",
                                                       "Выберите толщину стены!",
                                                       nullptr},
                                           MessageCase{"BrickworkOpeningWithoutWidth",
                                                       &kBrickwork,
                                                       {},
                                                       "BitBtn4",
                                                       "Label20",
                                                       "Введите ширину проема!",
                                                       "Edit7"},
                                           MessageCase{"FoundationWithoutSoil",
                                                       &kFoundation,
                                                       {},
                                                       "BitBtn10",
                                                       "Label35",
                                                       "Выберите тип грунта!",
                                                       "ComboBox6"},
                                           MessageCase{"LumberWithoutThickness",
                                                       &kLumber,
                                                       {},
                                                       "BitBtn14",
                                                       "Label41",
                                                       "Введите толщину",
                                                       "Edit14"},
                                           MessageCase{"BlocksWithoutLength",
                                                       &kBlocks,
                                                       {},
                                                       "blocksCalculate",
                                                       "blocksMessage",
                                                       "Введите длину стены!",
                                                       "blocksWallLength"},
                                           MessageCase{"BlocksOpeningWithoutWidth",
                                                       &kBlocks,
                                                       {},
                                                       "blocksAddOpening",
                                                       "blocksMessage",
                                                       "Введите ширину проема!",
                                                       "blocksOpeningWidth"}),
                         [](const ::testing::TestParamInfo<MessageCase>& info) {
                             return info.param.name;
                         });

// The recorder is made before the panels are opened, so an announcement set off by showing an
// empty line would be caught.
TEST_F(AccessibilityTest, OpeningPanelsWithEmptyMessageLinesAnnouncesNothing) {
    EventRecorder recorder;
    const std::pair<const Screen*, const char*> lines[] = {{&kMortar, "Label9"},
                                                           {&kBrickwork, "Label20"},
                                                           {&kFoundation, "Label35"},
                                                           {&kLumber, "Label41"},
                                                           {&kBlocks, "blocksMessage"}};
    for (const auto& [screen, line] : lines) {
        open(*screen);
        QCoreApplication::processEvents();
        // Checked panel by panel while the panel is still open, which lets the failure name the
        // line at fault.
        EXPECT_TRUE(announcementsOf(find(line)).empty()) << line;
        close(*screen);
    }
}

TEST_F(AccessibilityTest, ComingBackToAStandingMessageTellsItOnce) {
    open(kLumber);
    click("BitBtn14");
    QCoreApplication::processEvents();
    // The message is left standing when the panel is closed; nothing is corrected in between.
    close(kLumber);
    // Starts after the panel has been left, so the first telling, at the press, is not counted.
    EventRecorder recorder;
    open(kLumber);
    QCoreApplication::processEvents();
    const std::vector<qsizetype> told = announcementsOf(find("Label41"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(EventRecorder::events()[told[0]].name, s("Введите толщину"));
}

TEST_F(AccessibilityTest, MessageLineEmptiedByASuccessfulPressTellsNothing) {
    open(kLumber);
    click("BitBtn14");
    // Makes sure there is a message to be emptied. Otherwise the silence checked at the end would
    // prove nothing.
    ASSERT_FALSE(find<QLabel>("Label41")->text().isEmpty());
    type("Edit14", "25");
    type("Edit15", "150");
    type("Edit16", "6");
    type("Edit18", "10");
    // Recording starts after the fields are filled, so that only the successful press is examined.
    EventRecorder recorder;
    click("BitBtn14");
    QCoreApplication::processEvents();
    EXPECT_TRUE(find<QLabel>("Label41")->text().isEmpty());
    EXPECT_TRUE(announcementsOf(find("Label41")).empty());
}

// The fault box is an alert: Qt's message box sends the alert event itself,
// and a screen reader reads an alert dialog when it becomes the active window.
TEST_F(AccessibilityTest, FaultBoxOpensAsAnAlertWithTheFaultsText) {
    open(kLumber);
    // The zero thickness makes the piece volume 0, and the pieces per m³ then divide by zero.
    type("Edit14", "0");
    type("Edit15", "150");
    type("Edit16", "6");
    type("Edit18", "10");
    EventRecorder recorder;
    // Has to be in place before the click, since the box opens and is dealt with while the click
    // is still running.
    test::MessageBoxCatcher catcher;
    click("BitBtn14");
    ASSERT_EQ(catcher.seen().size(), 1);
    QList<EventRecorder::Event> alerts;
    for (const EventRecorder::Event& event : EventRecorder::events()) {
        if (event.type == QAccessible::Alert) alerts << event;
    }
    // One alert exactly, so the box is not read out twice.
    ASSERT_EQ(alerts.size(), 1);
    // Tells the message box from some other widget that might send an alert.
    EXPECT_TRUE(alerts[0].messageBox);
    EXPECT_EQ(alerts[0].role, QAccessible::AlertMessage);
    // The box's title is the name and the fault's text is the value, so a screen reader gets both.
    EXPECT_EQ(alerts[0].name, s("Кладомер"));
    EXPECT_EQ(alerts[0].value, s("Floating point division by zero."));
    // A fault goes to the box alone. If the message line spoke as well, the two would compete.
    EXPECT_TRUE(announcementsOf(find("Label41")).empty());
}

// ---- results, the job and its list ------------------------------------------

struct ResultCase {
    const char* name;
    const Screen* screen;
    // Fills in the panel and presses its buttons up to the result. A plain function pointer, so an
    // example takes nothing but the window test.
    void (*example)(test::WindowTest&);
    // The whole sentence as announced, with names, figures and units, so a change in wording or
    // order shows up here.
    const char* told;
};

void PrintTo(const ResultCase& row, std::ostream* os) { *os << row.name; }

// Gives this example the one-argument form that the table's function pointer needs.
void blocksOnGlue(test::WindowTest& t) { test::blocksWall(t); }

// The fields are thickness, width, length, count and volume. The volume stays empty, so the count
// decides: ten boards of 0.0225 m³ show as 0.224. Also used by the tests about the job and its
// list.
void lumberByCount(test::WindowTest& t) { test::lumber(t, {"25", "150", "6", "10", ""}); }

// The lumber row is picked out elsewhere by its position, kResults[3], so rows may only be added
// after it unless that index is changed too.
const ResultCase kResults[] = {
    {"Mortar", &kMortar, test::mortarConcrete,
     "Результаты: Песок: 105 л; Гравий: 176 л; Раствор: 231 л; Состав в объемных долях "
     "(цемент:песок:гравий) - 1 : 2.5 : 4.2"},
    {"Brickwork", &kBrickwork, test::brickworkWithOpenings,
     "Результаты: Кирпич: 1066 шт; Облицовочный кирпич: 1598 шт; Раствор: 1665 л"},
    {"Foundation", &kFoundation, test::foundationExampleA,
     "Результаты: Ширина фундамента: 184 см; Высота фундамента: 230 см"},
    {"Lumber", &kLumber, lumberByCount,
     "Результаты: Объем: 0.224 куб. м; Штук в 1 куб. м: 44.444 шт"},
    {"Blocks", &kBlocks, blocksOnGlue,
     "Результаты: Блоки: 197 шт; Объем блоков: 8.865 куб. м; Клей: 227 кг; Арматура Ø8: 60 м"},
};

// Runs a result row with the panel helpers of AccessibilityTest.
class AnnouncedResults : public AccessibilityTest,
                         public ::testing::WithParamInterface<ResultCase> {};

// A result is told as a message is: once, renamed first, and after the focus
// has gone where the calculator sends it (brickwork and foundation move it
// to their "+"), so that nothing cuts it off.
TEST_P(AnnouncedResults, TheResultsAreToldOnceAfterTheFocusMoves) {
    const ResultCase& row = GetParam();
    open(*row.screen);
    EventRecorder recorder;
    row.example(*this);
    QCoreApplication::processEvents();
    // A result is announced from the panel itself, not from its message line, so the
    // announcement's parent is the panel.
    const std::vector<qsizetype> told = announcementsOf(find(row.screen->panel));
    ASSERT_EQ(told.size(), 1u);
    const QList<EventRecorder::Event>& events = EventRecorder::events();
    EXPECT_EQ(events[told[0]].name, s(row.told));
    const qsizetype renamed = firstEvent(QAccessible::NameChanged, events[told[0]].object);
    ASSERT_GE(renamed, 0);
    EXPECT_LT(renamed, told[0]);
    // Looks at what follows the announcement: a focus event there would make the screen reader
    // drop the result for the newly focused control.
    for (qsizetype i = told[0] + 1; i < events.size(); ++i) {
        EXPECT_NE(events[i].type, QAccessible::Focus) << "the focus moved after the result";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, AnnouncedResults, ::testing::ValuesIn(kResults),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                             return info.param.name;
                         });

// A result is told when calculated, taken back with its record when the
// panel starts over, and not told again when the panel comes back.
TEST_F(AccessibilityTest, AResultIsToldOnlyWhenCalculated) {
    EventRecorder recorder;
    open(kLumber);
    QWidget* panel = find(kLumber.panel);
    // The same figures are calculated twice with a reset between them. The second result must be
    // told although its text equals the first.
    for (int calculation = 1; calculation <= 2; ++calculation) {
        EventRecorder::events().clear();
        lumberByCount(*this);
        QCoreApplication::processEvents();
        const std::vector<qsizetype> told = announcementsOf(panel);
        ASSERT_EQ(told.size(), 1u) << "calculation " << calculation;
        EXPECT_EQ(EventRecorder::events()[told[0]].name, s(kResults[3].told));
        // Limited to direct children, because the announcements of message lines and buttons sit
        // deeper inside the panel.
        auto* announcement = panel->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(announcement, nullptr);
        EXPECT_TRUE(announcement->isVisible());
        // The reset follows only the first calculation, so the second result is still standing
        // when the panel is left below.
        if (calculation == 1) {
            click("BitBtn15");  // "Сброс"
            EXPECT_FALSE(announcement->isVisible());
            // The text is emptied as well as hidden, so that a screen reader exploring the panel
            // cannot find a result that no longer stands.
            EXPECT_EQ(accessible(announcement)->text(QAccessible::Name), QString());
        }
    }
    close(kLumber);
    // Drops the telling from the calculation itself. What remains to be seen is whether reopening
    // the panel repeats it; a standing message is told again, a result is not.
    EventRecorder::events().clear();
    open(kLumber);
    QCoreApplication::processEvents();
    EXPECT_TRUE(announcementsOf(panel).empty());
}

// A calculation is added once; a second press tells that it is in the job.
TEST_F(AccessibilityTest, AddingToTheJobIsToldWithTheCount) {
    open(kLumber);
    lumberByCount(*this);
    // Searched for inside the lumber panel, so that a button of the same name elsewhere in the
    // window is not picked.
    auto* add = test::find<QToolButton>(*find(kLumber.panel), "addToEstimateButton");
    EventRecorder recorder;
    // The two texts belong to two presses without a new calculation between them. The count stays
    // at 1, so the second press added nothing.
    for (const char* said : {"Добавлено в смету. Расчетов в смете: 1",
                             "Этот расчет уже есть в смете. Расчетов в смете: 1"}) {
        EventRecorder::events().clear();
        click(add);
        QCoreApplication::processEvents();
        // This announcement belongs to the button that was pressed, so it is looked for under the
        // button.
        const std::vector<qsizetype> told = announcementsOf(add);
        ASSERT_EQ(told.size(), 1u) << said;
        EXPECT_EQ(EventRecorder::events()[told[0]].name, s(said));
    }
    // The next calculation is another one, and is added.
    click("BitBtn15");  // "Сброс"
    // The same figures as before, yet they count as a new calculation: what matters is that they
    // were calculated again after the reset, not that they differ.
    lumberByCount(*this);
    EventRecorder::events().clear();
    click(add);
    QCoreApplication::processEvents();
    const std::vector<qsizetype> told = announcementsOf(add);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(EventRecorder::events()[told[0]].name, s("Добавлено в смету. Расчетов в смете: 2"));
}

// Shared steps for the screen that lists the job: filling it with one lumber calculation, editing
// its price and reading the names of its cells.
class ListScreenAccessibility : public AccessibilityTest {
protected:
    // Lumber added to the job, the list's screen opened.
    void openListWithLumber() {
        open(kLumber);
        lumberByCount(*this);
        click(test::find<QToolButton>(*find(kLumber.panel), "addToEstimateButton"));
        click(test::find<QToolButton>(*find(kLumber.panel), "showEstimateListButton"));
        // As in the other helpers, a failure here ends only the helper and not the calling test.
        ASSERT_TRUE(find("estimateListScreen")->isVisible());
    }
    QTableWidget* table() { return find<QTableWidget>("estimatePurchases"); }
    // The price cell's editor, opened as a user opens it: a double-click.
    QLineEdit* openPriceEditor() {
        // Row 0 is the first material and column 3 its price. The item must exist, so the list
        // needs at least one row.
        const QPoint at = table()->visualItemRect(table()->item(0, 3)).center();
        // The mouse events go to the viewport, since that is the widget in which a table shows its
        // cells and whose coordinates the rectangle uses.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        for (QLineEdit* editor : table()->viewport()->findChildren<QLineEdit*>()) {
            // A closed editor can linger hidden until Qt deletes it, so only a visible one is the
            // editor just opened.
            if (editor->isVisible()) return editor;
        }
        // Null when the cell did not open for editing; callers assert on it.
        return nullptr;
    }
    // A price typed as a user types it; an empty one is a price deleted.
    void typePrice(const char* price) {
        QLineEdit* editor = openPriceEditor();
        ASSERT_NE(editor, nullptr);
        retype(editor, price);
        if (*price == '\0') QTest::keyClick(editor, Qt::Key_Delete);
        pressEnter(editor);
        // Lets the editor close and queued updates of the table run, so the caller sees the cells
        // and events that follow from the new price.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    QString cellName(int row, int column) {
        // Read through the table's accessible interface, which is how a screen reader reaches a
        // cell. Row and column count from 0 and must name an existing cell.
        QAccessibleTableInterface* cells = accessible(table())->tableInterface();
        return cells->cellAt(row, column)->text(QAccessible::Name);
    }
};

TEST_F(ListScreenAccessibility, EveryControlSaysWhatItIs) {
    openListWithLumber();
    const std::pair<const char*, const char*> names[] = {
        {"estimateJobName", "Название сметы"},
        {"estimateJobAddress", "Адрес или заказчик"},
        {"estimateListItems", "Расчеты в смете"},
        {"estimateItemWaste", "Запас на отходы, %"},
        {"estimateStripLength", "Длина ленты фундамента, м"},
        // Named by its label, as the panels' lists are.
        {"estimateBagSize", "Мешок цемента:"},
        {"estimatePurchases", "К закупке по смете"},
        {"estimateListClose", "Закрыть"},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(spokenName(find(control)), s(name)) << control;
    }
    // The same rule as for the panels: a name needs at least two letters in a row.
    const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    for (QWidget* control : find("estimateListScreen")->findChildren<QWidget*>()) {
        // Wider than the check on the panels, since this screen also has number boxes and item
        // views.
        const bool usable = qobject_cast<QLineEdit*>(control) != nullptr ||
                            qobject_cast<QComboBox*>(control) != nullptr ||
                            qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
                            qobject_cast<QAbstractButton*>(control) != nullptr ||
                            qobject_cast<QAbstractItemView*>(control) != nullptr;
        // A list's or a number box's typing field is part of it; a view's
        // headers are told as its cells are.
        QWidget* whole = control->parentWidget();
        // The parent decides: a widget directly inside one of these is spoken of through it and
        // needs no name of its own.
        const bool part = qobject_cast<QComboBox*>(whole) != nullptr ||
                          qobject_cast<QAbstractSpinBox*>(whole) != nullptr ||
                          qobject_cast<QAbstractItemView*>(whole) != nullptr;
        // Controls hidden at the moment are passed over, since a user cannot reach them.
        if (!usable || part || !control->isVisible()) continue;
        EXPECT_TRUE(spokenName(control).contains(word)) << control->objectName().toStdString();
    }
}

// The price is typed into a field named for its material; a money cell with
// nothing in it says so.
TEST_F(ListScreenAccessibility, ThePriceEditorAndEmptyMoneyCellsAreNamed) {
    openListWithLumber();
    // The price helper and the cells read below work on row 0, so there must be one.
    ASSERT_GE(table()->rowCount(), 1);
    // A price remembered from an earlier run may stand already.
    typePrice("");
    // The material's name is expected again inside the name of the price editor.
    const QString material = table()->item(0, 0)->text();
    EXPECT_EQ(cellName(0, 0), material);
    // An empty cell would otherwise be read as silence. Column 3 is the price, column 4 the sum
    // that follows from it.
    EXPECT_EQ(cellName(0, 3), s("Цена не введена"));
    EXPECT_EQ(cellName(0, 4), s("Нет цены"));
    QLineEdit* editor = openPriceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(accessible(editor)->text(QAccessible::Name), s("Цена, руб.: ") + material);
    retype(editor, "120");
    pressEnter(editor);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // Once the cells hold text, the name is that text and the placeholder is gone.
    EXPECT_EQ(cellName(0, 3), table()->item(0, 3)->text());
    EXPECT_EQ(cellName(0, 4), table()->item(0, 4)->text());
    // Guards the comparison above, which two empty texts would also satisfy.
    EXPECT_FALSE(cellName(0, 4).isEmpty());
}

// "Итого" is told when a price changes it, not when the screen opens with it
// and not when a price leaves it as it was; a price that cannot be read is
// told as the panels' messages are.
TEST_F(ListScreenAccessibility, ANewTotalAndAPriceMessageAreTold) {
    // Made before the screen is opened, because the opening itself must not announce the total
    // that is already shown.
    EventRecorder recorder;
    openListWithLumber();
    QCoreApplication::processEvents();
    QWidget* total = find("estimateTotal");
    EXPECT_TRUE(announcementsOf(total).empty());
    EventRecorder::events().clear();
    // A price remembered from an earlier run may stand already.
    typePrice("");
    // Deleting a remembered price may itself change the total and announce it, so those events are
    // dropped before the real check.
    EventRecorder::events().clear();
    typePrice("120");
    std::vector<qsizetype> told = announcementsOf(total);
    ASSERT_EQ(told.size(), 1u);
    // Checked against the label, so that eye and ear get the same text, and then against the
    // figure itself: 120 for each of ten boards is 1200,00.
    EXPECT_EQ(EventRecorder::events()[told[0]].name, find<QLabel>("estimateTotal")->text());
    EXPECT_EQ(EventRecorder::events()[told[0]].name, s("Итого: 1200,00 руб."));

    EventRecorder::events().clear();
    // The same price written differently. The total keeps its text, so there is nothing new to
    // tell.
    typePrice("120,00");
    EXPECT_TRUE(announcementsOf(total).empty());

    EventRecorder::events().clear();
    // A word, not a number, so it cannot be read as a price.
    typePrice("сто");
    auto* message = find<QLabel>("estimatePriceMessage");
    // Without a message on the line, the comparison with its text further down would mean little.
    ASSERT_FALSE(message->text().isEmpty());
    told = announcementsOf(message);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(EventRecorder::events()[told[0]].name, message->text());
    // The rejected price leaves the total alone, so only the message is heard.
    EXPECT_TRUE(announcementsOf(total).empty());
}

}  // namespace
}  // namespace kladomer
