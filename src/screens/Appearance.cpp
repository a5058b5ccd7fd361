/*
 * Applies the user's choices of language, theme, toolbar position and menu side, and has them
 * saved through SettingsFile. Language and theme go into the session first, because
 * applyLanguage() and the views that answer paletteApplied() work from the session's values. The
 * palette signal carries no data.
 */
#include "screens/Appearance.h"

#include "screens/Screens.h"
#include "session/Session.h"
#include "session/SettingsFile.h"

namespace kestrova {

Appearance::Appearance(Session& session, SettingsFile& settings, Screens& screens, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_settings(settings)
    , m_screens(screens)
{
}

void Appearance::afterRegistration()
{
    const QString code = m_session.languageCode();
    if (code == QLatin1String("ru") || code == QLatin1String("uk") || code == QLatin1String("en"))
        applyLanguage();
    applyPalette();
}

void Appearance::languageChosen(const QString& code)
{
    m_session.setLanguageCode(code);
    applyLanguage();
    applyPalette();
    m_settings.saveSettings();
}

void Appearance::applyLanguage()
{
    if (m_session.hasTextSet())
        m_language.apply(m_session.languageCode());
}

void Appearance::themeChosen(int index)
{
    if (!m_screens.welcomeLeft())
        return;
    // Each index other than 1 means dark, even the -1 of a list with no selection.
    const QString theme = index == 1 ? QStringLiteral("light") : QStringLiteral("dark");
    m_session.setTheme(theme);
    m_settings.saveChoice(QStringLiteral("colour"), QStringLiteral("theme"), theme);
    applyPalette();
    // Runs after the palette, so the shown panel is refreshed under the new theme.
    m_screens.refreshShown();
    m_screens.closeMenu();
}

void Appearance::applyPalette()
{
    emit paletteApplied();
}

void Appearance::toolbarPositionChosen(int index)
{
    m_settings.toolbarPositionChosen(index);
}

void Appearance::menuSideChosen(int index)
{
    m_settings.menuSideChosen(index);
    m_screens.closeMenu();
}

} // namespace kestrova
