/*
 * Defines the light and dark colour sets as lists of ARGB numbers and turns them into a palette
 * indexed by role. The lists carry no names, so their order must follow Palette::Role exactly.
 */
#include "texts/Palette.h"

namespace kestrova {

namespace {

// The array has RoleCount elements; a list that is too short still compiles, and its missing
// colours become 0, which is fully transparent.
Palette make(std::array<QRgb, Palette::RoleCount> argb)
{
    Palette palette;
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
    for (size_t i = 0; i < argb.size(); ++i)
        palette.colours[i] = QColor::fromRgba(argb[i]);
    return palette;
}

} // namespace

Palette Palette::light()
{
    // Position gives the role: the ninth number, index 8, is Warning, here 0xFFFF0000. A role
    // inserted into the enum needs a number at the same place in both lists.
    return make({ 0xFFFFFFFF, 0xFFEEEEEE, 0xFFDDDDDD, 0xFFCCCCCC, 0xFF191919, 0xFF999999, 0xFF2164BD,
        0xFF008000, 0xFFFF0000, 0xFF191919, 0xFF444444, 0xFFEEEEEE, 0xFF444444 });
}

Palette Palette::dark()
{
    // Accent and Green, at indexes 6 and 7, have the same values as in the light set.
    return make({ 0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444, 0xFFE1E1E1, 0xFF797979, 0xFF2164BD,
        0xFF008000, 0xFFFA8072, 0xFFB1B1B1, 0xFFB1B1B1, 0xFF000000, 0xFFBBBBBB });
}

} // namespace kestrova
