/*
 * Turns a role into what a widget shows, through one constant table holding a name, an ink, a
 * ground and a font for each role. A role name read from a widget becomes an index by searching
 * that table, and the index then leads straight to its row. Colours go into the palette entries
 * that the widget's class draws with. The font is built in layers: the inherited one, then the
 * role's, then the widget's own properties. Nothing is remembered between calls; the results live
 * in the widget's palette and font.
 */
#include "controls/look_roles.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string_view>

namespace kladomer {

namespace {

struct Rgb {
    int red = -1;  // -1: none, the parent's and the style's
    int green = 0;
    int blue = 0;
    // Only red is tested, so black, {0, 0, 0}, counts as a set colour while a default Rgb does
    // not.
    constexpr bool isSet() const { return red >= 0; }
};

// The window's colours.
constexpr Rgb kNone{};
constexpr Rgb kWindowGreen{0, 128, 64};
constexpr Rgb kPanelGreen{235, 251, 170};
constexpr Rgb kFieldCyan{128, 255, 255};
constexpr Rgb kListCyan{207, 247, 254};
constexpr Rgb kSlabListCyan{198, 252, 253};
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// A role's font: what it does not set, the widget takes from its parent.
struct RoleFont {
    const char* family = nullptr;
    int pixelSize = 0;  // the character height in pixels
    // These three have no "unset" value: with setsFont true, false is written too and switches off
    // a bold, italic or underline inherited from the parent.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Zero in either spacing means the inherited spacing stays, so a role cannot bring it back to
    // zero; a widget's own property can.
    double wordSpacing = 0;    // extra pixels between words
    double letterSpacing = 0;  // extra pixels between letters
};

struct RoleLook {
    std::string_view name;
    Rgb ink;
    Rgb ground;
    // When false, the whole font member is ignored, though the widget's own font properties still
    // apply.
    bool setsFont;
    RoleFont font;
};

constexpr const char* kDesignFace = "Liberation Sans";
constexpr const char* kHeadingFace = "DejaVu Sans";

// Indexed by Role.
constexpr std::array kRoles{
    RoleLook{"window", kNone, kWindowGreen, true, {.family = kDesignFace, .pixelSize = 11}},
    RoleLook{"panel", kNone, kPanelGreen, true, {.pixelSize = 13, .bold = true}},
    RoleLook{"title", kBlue, kNone, true, {.pixelSize = 16, .bold = true, .underline = true}},
    RoleLook{"heading",
             kMaroon,
             kNone,
             true,
             {.family = kHeadingFace,
              .pixelSize = 13,
              .bold = true,
              .wordSpacing = 2,
              .letterSpacing = -0.5}},
    RoleLook{"field", kMaroon, kFieldCyan, true, {.pixelSize = 13, .bold = true}},
    RoleLook{"button", kMaroon, kNone, true, {.pixelSize = 13, .bold = true}},
    RoleLook{"close", kRed, kNone, true, {.pixelSize = 19, .bold = true}},
    RoleLook{"result", kBlack, kFieldCyan, true, {.pixelSize = 16, .bold = true}},
    RoleLook{"result caption", kNavy, kNone, true, {.pixelSize = 13, .bold = true}},
    RoleLook{"note", kNone, kNone, true, {.pixelSize = 11, .bold = true}},
    RoleLook{"message", kRed, kNone, true, {.pixelSize = 16, .bold = true}},
    RoleLook{"list", kNone, kListCyan, true, {.pixelSize = 11}},
    RoleLook{"slab list", kNone, kSlabListCyan, true, {.pixelSize = 11}},
    RoleLook{"start", kNavy, kPanelGreen, true, {.pixelSize = 19}},
    RoleLook{"name",
             kMaroon,
             kNone,
             true,
             {.family = kDesignFace, .pixelSize = 40, .bold = true, .italic = true}},
    RoleLook{"about",
             kNavy,
             kNone,
             true,
             {.family = kHeadingFace, .pixelSize = 13, .bold = true, .italic = true}},
    RoleLook{"text", kNone, kNone, true, {.pixelSize = 13}},
    RoleLook{"strong", kNone, kNone, true, {.pixelSize = 13, .bold = true}},
};
// Strong must stay the last enumerator: its value 17 plus 1 matches the 18 rows. Only the count is
// checked, so a new role needs its row at the same position as its enumerator, or later roles take
// their neighbour's look.
static_assert(kRoles.size() == static_cast<std::size_t>(Role::Strong) + 1);

// The index is not checked, so the role must be a real enumerator.
constexpr const RoleLook& lookOf(Role role) { return kRoles[static_cast<std::size_t>(role)]; }

QColor colourOf(Rgb rgb) { return rgb.isSet() ? QColor(rgb.red, rgb.green, rgb.blue) : QColor(); }

// Up to two palette roles each; NoRole where there is no second.
struct PaletteRoles {
    std::array<QPalette::ColorRole, 2> ink;
    std::array<QPalette::ColorRole, 2> ground;
};

// Where a kind of widget draws its text and its background.
PaletteRoles paletteRolesOf(const QWidget* widget) {
    constexpr auto none = QPalette::NoRole;
    // A combo box gets both the field and the button entries, so it is coloured whether the style
    // draws it as an edit field or as a button.
    if (qobject_cast<const QComboBox*>(widget))
        return {{QPalette::Text, QPalette::ButtonText}, {QPalette::Base, QPalette::Button}};
    if (qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QAbstractScrollArea*>(widget) ||
        qobject_cast<const QAbstractSpinBox*>(widget))
        return {{QPalette::Text, none}, {QPalette::Base, none}};
    // Must come before the QAbstractButton test, which a radio button also passes: its caption
    // takes WindowText, not ButtonText.
    if (qobject_cast<const QRadioButton*>(widget))
        return {{QPalette::WindowText, none}, {QPalette::Window, QPalette::Button}};
    if (qobject_cast<const QAbstractButton*>(widget))
        return {{QPalette::ButtonText, none}, {QPalette::Button, none}};
    return {{QPalette::WindowText, none}, {QPalette::Window, none}};
}

// A "field" combo box, for example, gets (128, 0, 0) in Text and ButtonText and (128, 255, 255) in
// Base and Button. A part the role leaves unset is not cleared, so a colour from an earlier role
// stays.
void applyColours(QWidget* widget, const RoleLook& look) {
    if (!look.ink.isSet() && !look.ground.isSet()) return;
    const PaletteRoles roles = paletteRolesOf(widget);
    // Starting from the widget's current palette keeps every entry that the role does not name.
    QPalette palette = widget->palette();
    if (look.ink.isSet()) {
        for (const QPalette::ColorRole role : roles.ink) {
            if (role == QPalette::NoRole) continue;
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, role, colourOf(look.ink));
        }
    }
    if (look.ground.isSet()) {
        for (const QPalette::ColorRole role : roles.ground) {
            if (role == QPalette::NoRole) continue;
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, colourOf(look.ground));
        }
    }
    widget->setPalette(palette);
}

// The value of a dynamic property the widget's Designer file gave it; none
// when it has no such property. Its names are looked through first: asking the
// meta-object for a name it lacks walks every class the widget derives from.
QVariant ownProperty(const QWidget* widget, const QList<QByteArray>& names, const char* name) {
    return names.contains(name) ? widget->property(name) : QVariant();
}

// The role's font over the widget's inherited one, then what the widget's
// Designer file keeps for it alone.
void applyFont(QWidget* widget, const RoleLook& look) {
    // An invalid QVariant means "not given", which keeps a given false or 0 distinct from no
    // property at all: fontBold set to false turns off a role's bold.
    const QList<QByteArray> names = widget->dynamicPropertyNames();
    const QVariant family = ownProperty(widget, names, "fontFamily");
    const QVariant bold = ownProperty(widget, names, "fontBold");
    const QVariant italic = ownProperty(widget, names, "fontItalic");
    const QVariant underline = ownProperty(widget, names, "fontUnderline");
    const QVariant pixelSize = ownProperty(widget, names, "fontPixelSize");
    const QVariant wordSpacing = ownProperty(widget, names, "fontWordSpacing");
    const QVariant letterSpacing = ownProperty(widget, names, "fontLetterSpacing");
    const bool ownFont = family.isValid() || bold.isValid() || italic.isValid() ||
                         underline.isValid() || pixelSize.isValid() || wordSpacing.isValid() ||
                         letterSpacing.isValid();
    if (!look.setsFont && !ownFont) return;
    // This is the resolved font, with the parent's settings already in it, so whatever is not
    // overwritten below stays inherited.
    QFont font = widget->font();
    if (look.setsFont) {
        const RoleFont& role = look.font;
        if (role.family) font.setFamilies({QString::fromLatin1(role.family)});
        font.setBold(role.bold);
        font.setItalic(role.italic);
        font.setUnderline(role.underline);
        if (role.pixelSize > 0) font.setPixelSize(role.pixelSize);
        if (role.wordSpacing != 0) font.setWordSpacing(role.wordSpacing);
        if (role.letterSpacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, role.letterSpacing);
    }
    // The widget's own values come after the role's so that they win: a "heading" with
    // fontPixelSize 11 ends at 11 pixels instead of 13 and keeps its bold face and spacings.
    if (family.isValid()) font.setFamilies({family.toString()});
    if (bold.isValid()) font.setBold(bold.toBool());
    if (italic.isValid()) font.setItalic(italic.toBool());
    if (underline.isValid()) font.setUnderline(underline.toBool());
    if (pixelSize.isValid()) font.setPixelSize(pixelSize.toInt());
    if (wordSpacing.isValid()) font.setWordSpacing(wordSpacing.toReal());
    if (letterSpacing.isValid())
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing.toReal());
    // A font the widget already has from its parent is not set again: a font
    // change costs a list of choices its whole pop-up.
    if (font == widget->font()) return;
    widget->setFont(font);
}

}  // namespace

// The match is exact, case and inner spaces included: "result caption" gives index 8,
// ResultCaption, while "Result" or an empty name gives none. The cast back to Role relies on the
// table's order.
std::optional<Role> roleNamed(QStringView name) {
    for (std::size_t i = 0; i < kRoles.size(); ++i) {
        const std::string_view known = kRoles[i].name;
        if (name == QLatin1String(known.data(), static_cast<qsizetype>(known.size())))
            return static_cast<Role>(i);
    }
    return std::nullopt;
}

QColor inkOf(Role role) { return colourOf(lookOf(role).ink); }

QColor groundOf(Role role) { return colourOf(lookOf(role).ground); }

void applyRole(QWidget* widget, Role role) {
    // Looked up once for both steps, which are independent: a role without colours, such as
    // "note", still sets its font.
    const RoleLook& look = lookOf(role);
    applyColours(widget, look);
    applyFont(widget, look);
}

}  // namespace kladomer
