/*
 * Holds what the user and the program have chosen for this session and turns it into the context
 * that requests are made with. Language and theme go through setters that announce real changes by
 * signal. The language is stored as a whole query fragment such as "&language=ru", and the
 * two-letter code is derived from it only when asked for.
 */
#include "shell/Session.h"

namespace kestrova {

Session::Session(QObject* parent)
    : QObject(parent)
{
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid.
const QStringList& Session::languageFragments()
{
    static const QStringList fragments {
        QStringLiteral("&language=ru"),
        QStringLiteral("&language=uk"),
        QStringLiteral("&language=en"),
        QStringLiteral("&language=de"),
        QStringLiteral("&language=es"),
    };
    return fragments;
}

void Session::setLanguage(const QString& fragment)
{
    // Setting the value already held ends here, so a listener that sets the same language again
    // starts no loop of signals.
    if (m_language == fragment)
        return;
    m_language = fragment;
    // Sent after the member is stored, so a slot that calls languageCode() already gets the new
    // language.
    emit languageChanged(m_language);
}

QString Session::languageCode(const QString& fragment)
{
    // setLanguage() stores a fragment without checking it; one outside the list gives an empty
    // code here.
    if (!languageFragments().contains(fragment))
        return {};
    // The listed fragments end in a two-letter code: "&language=uk" gives "uk". A longer code
    // added to the list would be cut short.
    return fragment.right(2);
}

QString Session::languageCode() const
{
    return languageCode(m_language);
}

void Session::setTheme(const QString& theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    emit themeChanged(m_theme);
}

// Reads the log-in fields at the moment of the call, so the context carries what is typed there
// then.
RequestContext Session::requestContext() const
{
    RequestContext context;
    context.serviceHost = serviceHost;
    context.mainPort = mainPort;
    context.bitcoinPort = bitcoinPort;
    context.pocketcoinPort = pocketcoinPort;
    context.priceBtcHost = priceBtcHost;
    context.pricePkoinHost = pricePkoinHost;
    context.feesBtcHost = feesBtcHost;
    context.email = loginEmail.text();
    context.password = loginPassword.text();
    context.token = token;
    // Passes the whole fragment, not the code from languageCode().
    context.language = m_language;
    context.platform = platform;
    return context;
}

} // namespace kestrova
