#pragma once

#include <QColor>
#include <array>

namespace kestrova {

// The thirteen colours of a theme, named by what they paint.
struct Palette {
    enum Role {
        PanelBackground, // top-level panels, toolbar, side menu
        CardBackground, // cards, sub-panels, QR panels
        InnerBackground, // inner areas of cards and sub-panels
        Unused,
        Text, // labels and check boxes
        SecondaryText, // captions, hints, read-only fields
        Accent, // one accent label; dates in list rows
        Green, // green accent; credits in list rows
        Warning, // warning labels; debits in list rows
        Link, // link-like buttons and side-menu entries
        BannerBackground,
        BannerText,
        Spinner,
        RoleCount
    };
    std::array<QColor, RoleCount> colours;

    QColor operator[](Role role) const { return colours[role]; }

    static Palette dark();
    static Palette light();
    static Palette forTheme(const QString& theme)
    {
        return theme == QLatin1String("light") ? light() : dark();
    }
};

} // namespace kestrova
