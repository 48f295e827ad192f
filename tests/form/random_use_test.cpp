// Random use of the whole window: thousands of seeded user actions (open any
// screen, type from a pool of awkward texts, pick list items, click whatever a
// user can reach), with the window's invariants checked after every action.
// A failure names its seed and the last actions; KLADOMER_RANDOM_SEED=<n>
// replays one seed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "form/main_window.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/widget_driver.h"

namespace kladomer {
namespace {

// What a person may type: valid, huge, hexadecimal, decimal, garbage, empty
// and non-Latin texts.
const QStringList kTexts = {
    QStringLiteral("1"),          QStringLiteral("50"),          QStringLiteral("250"),
    QStringLiteral("1000"),       QStringLiteral("0"),           QStringLiteral("-3"),
    QStringLiteral("+7"),         QStringLiteral("  12"),        QStringLiteral("2147483647"),
    QStringLiteral("2147483648"), QStringLiteral("-2147483648"), QStringLiteral("99999999999"),
    QStringLiteral("$7FFFFFFF"),  QStringLiteral("$FF"),         QStringLiteral("0x1F"),
    QStringLiteral("2.5"),        QStringLiteral("2,5"),         QStringLiteral("0.001"),
    QStringLiteral("1e308"),      QStringLiteral("1e5000"),      QStringLiteral("-1e-5000"),
    QStringLiteral("12abc"),      QStringLiteral("abc"),         QStringLiteral(" "),
    QStringLiteral("."),          QStringLiteral("-"),           QStringLiteral("сто"),
    QStringLiteral("Ж/б"),        QStringLiteral("١٢٣"),         QStringLiteral("五"),
    QStringLiteral("720"),        QStringLiteral("119"),         QStringLiteral("40"),
};

const QStringList kFaultTexts = {QStringLiteral("Floating point division by zero."),
                                 QStringLiteral("Invalid floating point operation."),
                                 QStringLiteral("Floating point overflow.")};
// The one question the window asks: before the estimate list is cleared.
const QString kClearListQuestion = QStringLiteral("Удалить из сметы все расчеты?");

// Panels whose figures keep the sign of what was typed: with no minus typed,
// a minus in a figure can only be a number that wrapped. The blocks panel
// takes positive sizes only.
const char* const kSignKeepingPanels[] = {"Panel1", "Panel4", "blocksPanel"};

class RandomUse {
public:
    RandomUse(MainWindow& form, unsigned seed) : form_(form), rng_(seed) {}

    void run(int actions) {
        rememberTexts();
        for (int i = 0; i < actions && !::testing::Test::HasFailure(); ++i) {
            act();
            QCoreApplication::processEvents();
            check();
            rememberTexts();
        }
    }

    QString lastActions() const {
        QStringList lines;
        for (const QString& line : log_) lines << line;
        return lines.join(QLatin1Char('\n'));
    }

    int faultBoxes() const { return static_cast<int>(catcher_.seen().size()); }
    int performed() const { return performed_; }
    int figuresWritten() const { return figuresWritten_; }
    // The screens seen so far, by object name ("Memo1" for the start screen).
    const QSet<QString>& screensSeen() const { return screensSeen_; }

private:
    int roll(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    template <class T>
    T* any(const QList<T*>& from) {
        return from.isEmpty() ? nullptr : from[roll(static_cast<int>(from.size()))];
    }

    void note(const QString& what) {
        ++performed_;
        log_.push_back(what);
        if (log_.size() > 12) log_.pop_front();
    }

    // A control a user can reach: shown, enabled, and not covered at its centre.
    bool reachable(QWidget* widget) const {
        if (!widget->isVisibleTo(&form_) || !widget->isEnabled()) return false;
        const QPoint centre = widget->mapTo(&form_, widget->rect().center());
        QWidget* top = form_.childAt(centre);
        return top == widget || widget->isAncestorOf(top);
    }

    template <class T>
    QList<T*> reachableOf() const {
        QList<T*> found;
        for (T* widget : form_.findChildren<T*>()) {
            if (reachable(widget)) found << widget;
        }
        return found;
    }

    QList<QLineEdit*> fields() const {
        QList<QLineEdit*> found;
        for (QLineEdit* field : reachableOf<QLineEdit>()) {
            auto* list = qobject_cast<QComboBox*>(field->parentWidget());
            if (list == nullptr || list->isEditable()) found << field;
        }
        return found;
    }

    static QString name(QObject* object) {
        QString own = object->objectName();
        if (own.isEmpty() && object->parent()) own = object->parent()->objectName() + u'>';
        return own;
    }

    // One action, drawn from everything a user can reach now: each control
    // offers its actions with a weight, so a screen with few controls is left
    // as readily as a busy one.
    void act() {
        struct Choice {
            int weight;
            std::function<void()> run;
        };
        std::vector<Choice> choices;
        for (QAbstractButton* button : reachableOf<QAbstractButton>()) {
            choices.push_back({4, [this, button] {
                                   note(QStringLiteral("click ") + name(button));
                                   test::click(button);
                               }});
        }
        for (QLineEdit* field : fields()) {
            choices.push_back({8, [this, field] { type(field); }});
            choices.push_back({1, [this, field] {
                                   note(QStringLiteral("click into ") + name(field));
                                   test::click(field);
                               }});
            choices.push_back({2, [this, field] {
                                   note(QStringLiteral("Enter in ") + name(field));
                                   test::pressEnter(field);
                               }});
            choices.push_back({1, [this, field] {
                                   note(QStringLiteral("Backspace in ") + name(field));
                                   QTest::keyClick(field, Qt::Key_End);
                                   QTest::keyClick(field, Qt::Key_Backspace);
                                   typed_[field] = field->text();
                               }});
        }
        for (QComboBox* list : reachableOf<QComboBox>()) {
            choices.push_back({5, [this, list] { pick(list); }});
        }
        for (QLabel* label : reachableOf<QLabel>()) {
            choices.push_back({1, [this, label] {
                                   note(QStringLiteral("click ") + name(label));
                                   test::click(label);
                               }});
        }
        auto* about = form_.findChild<QWidget*>(QStringLiteral("Panel5"));
        if (about != nullptr && about->isVisibleTo(&form_)) {
            choices.push_back({4, [this, about] {
                                   note(QStringLiteral("click the about panel's surface"));
                                   test::click(about, QPoint(about->width() - 10, 100));
                               }});
        }
        int total = 0;
        for (const Choice& choice : choices) total += choice.weight;
        if (total == 0) return;
        int drawn = roll(total);
        for (const Choice& choice : choices) {
            if (drawn < choice.weight) {
                choice.run();
                return;
            }
            drawn -= choice.weight;
        }
    }

    void type(QLineEdit* field) {
        const QString text = kTexts[roll(static_cast<int>(kTexts.size()))];
        const bool replace = roll(2) == 0;
        note(QStringLiteral("type '%1' into %2%3")
                 .arg(text, name(field), replace ? QStringLiteral(" replacing") : QString()));
        if (replace) {
            test::retype(field, text);
        } else {
            test::type(field, text);
        }
        typed_[field] = field->text();
    }

    void pick(QComboBox* list) {
        if (list->count() == 0) return;
        const int index = roll(list->count());
        note(QStringLiteral("pick %1 in %2").arg(index).arg(name(list)));
        test::pick(list, index);
        if (list->lineEdit()) typed_[list->lineEdit()] = list->lineEdit()->text();
    }

    bool shown(const char* objectName) const {
        auto* widget = form_.findChild<QWidget*>(QString::fromLatin1(objectName));
        return widget != nullptr && widget->isVisibleTo(&form_);
    }

    void check() {
        const QString context = lastActions();
        // The window answers: an event posted now is handled.
        bool answered = false;
        QMetaObject::invokeMethod(
            &form_, [&answered] { answered = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        ASSERT_TRUE(answered) << context.toStdString();
        // Exactly one screen: the start screen, one calculator panel, the map
        // or the estimate list.
        const bool start = shown("Memo1");
        std::vector<const char*> screens = {"Memo1", "Image2", "estimateListScreen"};
        for (const test::Calculator& calculator : test::kCalculators) {
            screens.push_back(calculator.panel);
        }
        int screensShown = 0;
        for (const char* screen : screens) {
            if (!shown(screen)) continue;
            ++screensShown;
            screensSeen_.insert(QString::fromLatin1(screen));
        }
        ASSERT_EQ(screensShown, 1) << context.toStdString();
        for (const test::Calculator& calculator : test::kCalculators) {
            ASSERT_EQ(shown(calculator.choice), start) << calculator.choice << "\n"
                                                       << context.toStdString();
        }

        for (const test::SeenMessageBox& box : catcher_.seen()) {
            ASSERT_EQ(box.title, QStringLiteral("Кладомер")) << context.toStdString();
            ASSERT_TRUE(kFaultTexts.contains(box.text) || box.text == kClearListQuestion)
                << box.text.toStdString() << "\n"
                << context.toStdString();
        }

        // Every text the program wrote: no NaN, no infinity, no exponent.
        static const QRegularExpression notAFigure(QStringLiteral("nan|inf|\\d[eE][-+]?\\d"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (QObject* writer : writtenSinceLastLook()) {
            // The list's heading is the job's name, in the user's own words.
            if (writer->objectName() == QStringLiteral("estimateListTitle")) continue;
            const QString text = textOf(writer);
            if (!text.isEmpty()) ++figuresWritten_;
            ASSERT_FALSE(notAFigure.match(text).hasMatch())
                << name(writer).toStdString() << " shows '" << text.toStdString() << "'\n"
                << context.toStdString();
        }
        for (const char* panelName : kSignKeepingPanels) checkSigns(panelName, context);
    }

    // With no minus typed anywhere in the panel, no figure it wrote has one.
    void checkSigns(const char* panelName, const QString& context) {
        auto* panel = form_.findChild<QWidget*>(QString::fromLatin1(panelName));
        if (panel == nullptr) return;
        const QList<QLineEdit*> edits = panel->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits) {
            if (typed_.value(edit).contains(u'-')) return;
        }
        for (QLineEdit* edit : edits) {
            if (typed_.contains(edit) && typed_.value(edit) == edit->text()) continue;
            ASSERT_FALSE(edit->text().startsWith(u'-'))
                << name(edit).toStdString() << " shows '" << edit->text().toStdString() << "'\n"
                << context.toStdString();
        }
    }

    static QString textOf(QObject* object) {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
        return {};
    }

    // Fields and labels whose text changed other than by the user's typing.
    QList<QObject*> writtenSinceLastLook() const {
        QList<QObject*> written;
        for (auto it = before_.cbegin(); it != before_.cend(); ++it) {
            QObject* object = it.key();
            if (!liveObjects_.contains(object) || liveObjects_.value(object).isNull()) continue;
            const QString now = textOf(object);
            const bool typedByUser = typed_.contains(object) && typed_.value(object) == now;
            if (now != it.value() && !typedByUser) written << object;
        }
        return written;
    }

    void rememberTexts() {
        before_.clear();
        liveObjects_.clear();
        for (QLineEdit* edit : form_.findChildren<QLineEdit*>()) remember(edit);
        for (QLabel* label : form_.findChildren<QLabel*>()) remember(label);
    }

    void remember(QObject* object) {
        before_.insert(object, textOf(object));
        liveObjects_.insert(object, QPointer<QObject>(object));
    }

    MainWindow& form_;
    std::mt19937 rng_;
    int performed_ = 0;
    int figuresWritten_ = 0;
    QSet<QString> screensSeen_;
    test::MessageBoxCatcher catcher_;
    // The print preview and the file dialog are opened and cancelled.
    test::DialogHandler dialogs_{[](QWidget* dialog) { dialog->close(); }};
    std::deque<QString> log_;
    QHash<QObject*, QString> typed_;
    QHash<QObject*, QString> before_;
    QHash<QObject*, QPointer<QObject>> liveObjects_;
};

constexpr int kActions = 3000;

class RandomUseTest : public test::WindowTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomUseTest, TheWindowKeepsItsInvariants) {
    unsigned seed = GetParam();
    if (const QByteArray replay = qgetenv("KLADOMER_RANDOM_SEED"); !replay.isEmpty()) {
        seed = replay.toUInt();
    }
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    RandomUse use(form, seed);
    use.run(kActions);
    EXPECT_FALSE(::testing::Test::HasFailure()) << "last actions:\n"
                                                << use.lastActions().toStdString();
    // The walk went everywhere and did things, so the checks above had work.
    EXPECT_GE(use.performed(), kActions * 9 / 10);
    // Every calculator's panel, the start screen, the map and the estimate list.
    EXPECT_EQ(use.screensSeen().size(), std::ssize(test::kCalculators) + 3)
        << QStringList(use.screensSeen().values()).join(u' ').toStdString();
    EXPECT_GT(use.figuresWritten(), 50);
    std::printf("seed %u: %d actions, %d texts written by the window, %d fault boxes\n", seed,
                use.performed(), use.figuresWritten(), use.faultBoxes());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::Values(1u, 20261216u, 777u),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
}  // namespace kladomer
