/*
 * Holds the client's shared state and serves the request code with it. isBankUrl() compares host
 * and port pairs with the configured ones, and requestContext() copies the present hosts, log-in
 * fields, token, language and platform, so a URL built from it reflects that moment. Language and
 * theme emit their signals only on a real change.
 */
#include "session/Session.h"

#include "texts/Texts.h"

#include <QUrl>

namespace kestrova {

Session::Session(QObject* parent)
    : QObject(parent)
{
}

namespace {

const QString kLanguagePrefix = QStringLiteral("&language=");

// "host:port", the port written out; empty for what is not an address.
QString placeOf(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || url.scheme() != QLatin1String("https"))
        return {};
    return url.host().toLower() + u':' + QString::number(url.port(443));
}

} // namespace

bool Session::isBankUrl(const QString& url) const
{
    const QString place = placeOf(QUrl(url));
    // Without this an unusable address would match a configured host that cannot be parsed either,
    // as both places would be empty.
    if (place.isEmpty())
        return false;
    for (const QString& port : { mainPort, bitcoinPort, pocketcoinPort }) {
        if (place == placeOf(QUrl(QStringLiteral("https://") + serviceHost + u':' + port)))
            return true;
    }
    return place == placeOf(QUrl(QStringLiteral("https://") + siteHost));
}

void Session::setLanguageCode(const QString& code)
{
    if (m_languageCode == code)
        return;
    m_languageCode = code;
    emit languageChanged(m_languageCode);
}

bool Session::hasTextSet() const
{
    for (const char* code : texts::kLanguages) {
        if (m_languageCode == QLatin1String(code))
            return true;
    }
    return false;
}

QString Session::storedLanguage(const QString& code)
{
    return kLanguagePrefix + code;
}

QString Session::languageOfStored(const QString& stored)
{
    // A bare code passes unchanged: "&language=de" and "de" both give "de".
    return stored.startsWith(kLanguagePrefix) ? stored.mid(kLanguagePrefix.size()) : stored;
}

void Session::setTheme(const QString& theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    emit themeChanged(m_theme);
}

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
    context.language = m_languageCode;
    context.platform = platform;
    return context;
}

} // namespace kestrova
