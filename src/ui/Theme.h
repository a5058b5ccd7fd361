#pragma once

#include "texts/Palette.h"

#include <QPalette>
#include <QString>

class QWidget;

namespace kestrova {

// Colour roles of the views, set as the dynamic property "role": the style
// sheet of the palette colours each role. Labels without a role take the main
// text colour; edit fields write black on a light field colour.
namespace role {
inline constexpr char Panel[] = "panel"; // entry 1
inline constexpr char Card[] = "card"; // entry 2
inline constexpr char Inner[] = "inner"; // entry 3
inline constexpr char Secondary[] = "secondary"; // entry 6
inline constexpr char Accent[] = "accent"; // entry 7
inline constexpr char Green[] = "green"; // entry 8
inline constexpr char Warning[] = "warning"; // entry 9
inline constexpr char Link[] = "link"; // entry 10
inline constexpr char Black[] = "black"; // fixed black text
} // namespace role

void setRole(QWidget* widget, const char* role);

// Edit fields keep black text in both themes, so they take the lighter of the
// main text and the panel colours.
QColor fieldBackground(const Palette& palette);

// The application palette: what the style paints where the style sheet says
// nothing (calendar cells, dialogs, popups, tool tips, disabled text).
QPalette applicationPalette(const Palette& palette);
QString styleSheet(const Palette& palette);

// Sets both on the application, so that popups, tool tips and dialogs of
// every window follow the theme.
void applyTheme(const Palette& palette);

} // namespace kestrova
