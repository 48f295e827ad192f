// What a panel shows as it first opens is drawn ahead, while the start screen
// waits: every character in the face it is shown in, so the panel's first
// frame rasterises no glyph of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include "startup/fonts.h"
#include "tests/support/widget_driver.h"

namespace kladomer::test {
namespace {

// The texts a widget shows: a caption, a button's text, a list's items (any
// of them may be the one shown), a field's text or its hint.
QStringList shownTexts(const QWidget& widget) {
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int item = 0; item < list->count(); ++item) texts << list->itemText(item);
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        texts << field->text() << field->placeholderText();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
        texts << memo->toPlainText();
    }
    texts.removeAll(QString());
    return texts;
}

const PanelFace* faceDrawnAhead(const QFont& font) {
    for (const PanelFace& face : panelFaces()) {
        if (font.family() == QLatin1String(face.family) && font.pixelSize() == face.pixels &&
            font.bold() == face.bold) {
            return &face;
        }
    }
    return nullptr;
}

class PanelGlyphsTest : public WindowTest, public ::testing::WithParamInterface<Calculator> {};

TEST_P(PanelGlyphsTest, EveryCharacterItShowsIsDrawnAheadInItsFace) {
    openCalculator(GetParam());
    const auto* panel = find(GetParam().panel);
    int texts = 0;
    for (const QWidget* widget : panel->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(panel)) continue;
        for (const QString& text : shownTexts(*widget)) {
            ++texts;
            const QFont font = widget->font();
            const PanelFace* face = faceDrawnAhead(font);
            ASSERT_NE(face, nullptr)
                << widget->objectName().toStdString() << " shows \"" << text.toStdString()
                << "\" in " << font.family().toStdString() << ' ' << font.pixelSize() << " px"
                << (font.bold() ? " bold" : "") << ", a face not drawn ahead";
            QString missing;
            for (const QChar character : text) {
                if (face->characters.find(character.unicode()) == std::u16string_view::npos &&
                    !missing.contains(character)) {
                    missing += character;
                }
            }
            EXPECT_TRUE(missing.isEmpty())
                << widget->objectName().toStdString() << " shows \"" << missing.toStdString()
                << "\" in " << face->family << ' ' << face->pixels << " px"
                << (face->bold ? " bold" : "") << ", where they are not drawn ahead";
        }
    }
    EXPECT_GT(texts, 5) << "the panel's texts were not found";
}

INSTANTIATE_TEST_SUITE_P(Calculators, PanelGlyphsTest, ::testing::ValuesIn(kCalculators), kRowName);

}  // namespace
}  // namespace kladomer::test
