// The window's look by role: the colours and character heights of every kind
// of text and surface, in one table (look_roles.cpp). A widget of a Designer
// file names its role in one dynamic property, for example
//   <property name="role" stdset="0"><string notr="true">field</string></property>
// and applyLook() (controls/look.h) gives it the role's colours and font.
#pragma once

#include <QColor>
#include <QStringView>
#include <optional>

class QWidget;

namespace kladomer {

enum class Role {
    Window,         // the main window: its green and the design font
    Panel,          // a calculator's, the about or the list's panel, and its controls' font
    Title,          // a panel's underlined title
    Heading,        // a numbered heading over its field
    Field,          // an input field or a list of choices
    Button,         // a panel's action button
    Close,          // a panel's close button
    Result,         // a figure the rules give
    ResultCaption,  // the caption over or beside a figure
    Note,           // a footnote
    Message,        // the message line
    List,           // a list of entries added with "+", the job's items
    SlabList,       // the foundation's list of slab levels, in a tint of its own
    Start,          // the start screen's introduction and choices
    Name,           // the program's name over the window
    About,          // the about panel's lines
    Text,           // the job's list screen: labels and controls
    Strong,         // plain bold text: a lot line, the job's total, the map button
};

// The role a "role" property names; none for a name the table lacks.
std::optional<Role> roleNamed(QStringView name);

// The role's text colour and background colour; an invalid colour where the
// role leaves it to the parent and the style.
QColor inkOf(Role role);
QColor groundOf(Role role);

// Gives the widget its role's colours and font. Text colours are set for the
// active and the inactive window, so a disabled control still looks disabled;
// backgrounds for every state. A Designer file may keep a one-off exception
// for its widget in dynamic properties that win over the role's font:
// "fontFamily", "fontBold", "fontItalic", "fontUnderline", "fontPixelSize",
// "fontWordSpacing", "fontLetterSpacing".
void applyRole(QWidget* widget, Role role);

}  // namespace kladomer
