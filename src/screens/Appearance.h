#pragma once

#include "screens/Language.h"

#include <QObject>
#include <QString>

namespace kestrova {

class Screens;
class Session;
class SettingsFile;

// The user's choices of how the window looks: the interface language and its
// texts, the colour theme, the toolbar's position and the side of the menu.
// Each choice is kept in the settings file.
class Appearance : public QObject {
    Q_OBJECT
public:
    Appearance(Session& session, SettingsFile& settings, Screens& screens, QObject* parent = nullptr);

    // Language buttons: the language, its texts, the palette and the full save.
    void languageChosen(const QString& code);
    // Texts of the session's language; a code none of the five applies none.
    void applyLanguage();
    // After a registration reply: a German or Spanish interface keeps its texts.
    void afterRegistration();
    Language& language() { return m_language; }

    // Theme list: 0 dark, 1 light. It acts once the welcome panel was left.
    static int themeIndex(const QString& theme) { return theme == QLatin1String("light") ? 1 : 0; }
    void themeChosen(int index);
    // Asks every view to take the palette of the session's theme again.
    void applyPalette();

    // The side menu's lists of the toolbar's position and the menu's side.
    void toolbarPositionChosen(int index);
    void menuSideChosen(int index);

signals:
    void paletteApplied();

private:
    Session& m_session;
    SettingsFile& m_settings;
    Screens& m_screens;
    Language m_language;
};

} // namespace kestrova
