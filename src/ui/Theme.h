#pragma once

#include "shell/texts/Palette.h"

#include <QString>

class QWidget;

namespace kestrova {

// Colour roles of the views, set as the dynamic property "role": the style
// sheet of the palette colours each role. Labels without a role take the main
// text colour; edit fields write black on white.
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

QString styleSheet(const Palette& palette);

} // namespace kestrova
