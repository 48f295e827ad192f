/*
 * Replays fixed inputs through WindowTest's driver, picking most list rows by index. The two
 * functions that only enter an example stop before the calculate button, so a test can look at the
 * filled form; their counterparts call them and then press it. Fields are typed into without being
 * cleared, so an example expects a freshly opened panel.
 */
#include "tests/support/worked_examples.h"

#include <utility>

namespace kladomer::test {

namespace {

void typeInto(WindowTest& t, const char* field, const char* text) { t.type(t.find(field), text); }

}  // namespace

void enterMortarConcrete(WindowTest& t) {
    // pick() checks the row, not its text, so these numbers must follow the list's order.
    t.pick("ComboBox4", 4);  // Бетон М200
    t.pick("ComboBox5", 0);  // Цемент М400
    typeInto(t, "Edit1", "50");
}

void mortarConcrete(WindowTest& t) {
    enterMortarConcrete(t);
    t.click("BitBtn1");
}

void brickworkWithOpenings(WindowTest& t) {
    t.pick("ComboBox1", 1);
    t.pick("ComboBox2", 0);
    t.pick("ComboBox3", 1);
    typeInto(t, "Edit5", "1000");
    typeInto(t, "Edit6", "300");
    // The second opening relies on BitBtn4 leaving both fields ready for new text.
    for (const auto& [width, height] : {std::pair{"150", "120"}, std::pair{"+90", "210"}}) {
        typeInto(t, "Edit7", width);
        typeInto(t, "Edit8", height);
        t.click("BitBtn4");
    }
    t.click("BitBtn5");
}

void enterFoundationExampleA(WindowTest& t) {
    t.pick("ComboBox6", 10);
    t.pick("ComboBox11", 1);
    t.pick("ComboBox7", 2);
    typeInto(t, "Edit9", "64");
    typeInto(t, "Edit10", "600");
    t.pick("ComboBox8", 0);
    typeInto(t, "Edit11", "200");
    t.pick("ComboBox10", 3);
    // Row 2 is picked afresh in each of the three rounds, whatever BitBtn9 leaves selected.
    for (int level = 0; level < 3; ++level) {
        t.pick("ComboBox9", 2);
        t.click("BitBtn9");
    }
    typeInto(t, "Edit12", "600");
    t.click("Edit13");
    typeInto(t, "Edit13", "450");
    t.pick("ComboBox12", 2);
}

void foundationExampleA(WindowTest& t) {
    enterFoundationExampleA(t);
    t.click("BitBtn10");
}

void blocksWall(WindowTest& t, const std::vector<std::pair<const char*, const char*>>& openings) {
    typeInto(t, "blocksWallLength", "1000");
    typeInto(t, "blocksWallHeight", "300");
    for (const auto& [width, height] : openings) {
        typeInto(t, "blocksOpeningWidth", width);
        typeInto(t, "blocksOpeningHeight", height);
        t.click("blocksAddOpening");
    }
    auto* sizes = t.find<QComboBox>("blocksSize");
    // Found by its exact text, so the size may move within the list.
    t.pick(sizes, sizes->findText(QStringLiteral("600×250×300")));
    t.pick("blocksJoint", 0);
    t.click("blocksCalculate");
}

void lumber(WindowTest& t, const std::vector<const char*>& texts) {
    const char* fields[] = {"Edit14", "Edit15", "Edit16", "Edit18", "Edit19"};
    const char* const* field = fields;
    // At most five texts fit; two, say, fill Edit14 and Edit15 and leave the rest untouched.
    for (const char* text : texts) typeInto(t, *field++, text);
    t.click("BitBtn14");
}

}  // namespace kladomer::test
