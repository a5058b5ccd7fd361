/*
 * Reads the service's hosts, ports, account and timeouts into the session, from the system file
 * first and the user's file second. Each value falls back to what the session holds at that
 * moment, so a later file changes only the keys it has. The certificate path is carried along in a
 * local and announced by a signal after the last file.
 */
#include "session/ServiceConfig.h"

#include "session/IniFile.h"
#include "session/Session.h"

#include <QStandardPaths>

namespace kestrova {

namespace {

const QString kService = QStringLiteral("service");

// A whole number within its range; anything else keeps the default.
int wholeValue(const QString& text, int fallback, int lowest, int highest)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Empty text, other characters and numbers too big for an int all clear `ok`, so they end at
    // the fallback like a number out of range.
    return ok && value >= lowest && value <= highest ? value : fallback;
}

// A port key holds a whole number from 1 to 65535, so the value can never
// reach the URL's host part as other text.
QString portValue(const QString& text, const QString& fallback)
{
    // The number is written out anew: " 08443 " becomes "8443", while "8443/x" gives the fallback.
    return QString::number(wholeValue(text, fallback.toInt(), 1, 65535));
}

} // namespace

ServiceConfig::ServiceConfig(Session& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_paths { systemPath(), userPath() }
{
}

QString ServiceConfig::systemPath()
{
    return QStringLiteral("/etc/kestrova/service.ini");
}

QString ServiceConfig::userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kestrova/service.ini");
}

void ServiceConfig::load()
{
    Session& s = m_session;
    QString caFile = s.caFile;
    for (const QString& path : m_paths) {
        IniFile file(path);
        if (!file.load())
            continue;
        const auto text = [&file](const char* key, const QString& fallback) {
            return file.value(kService, QLatin1String(key), fallback);
        };
        s.serviceHost = text("host", s.serviceHost);
        s.siteHost = text("site", s.siteHost);
        s.mainPort = portValue(text("main_port", s.mainPort), s.mainPort);
        s.bitcoinPort = portValue(text("bitcoin_port", s.bitcoinPort), s.bitcoinPort);
        s.pocketcoinPort = portValue(text("pocketcoin_port", s.pocketcoinPort), s.pocketcoinPort);
        s.priceBtcHost = text("price_btc", s.priceBtcHost);
        s.pricePkoinHost = text("price_pkoin", s.pricePkoinHost);
        s.feesBtcHost = text("fees_btc", s.feesBtcHost);
        s.exchangeAccount = text("exchange_account", s.exchangeAccount);
        s.exchangePassphrase = text("exchange_passphrase", s.exchangePassphrase);
        // The empty fallback makes a missing key fail to parse, which keeps the present seconds.
        // With 20 in the first file and 400 in the second, the result is 20, as 400 is over the
        // limit of 300.
        s.connectTimeoutSeconds = wholeValue(text("connect_timeout", {}), s.connectTimeoutSeconds, 1, 300);
        s.requestTimeoutSeconds = wholeValue(text("request_timeout", {}), s.requestTimeoutSeconds, 1, 600);
        caFile = text("ca_file", caFile);
    }
    // Emitted even when no file could be read; it then carries the session's own `caFile`.
    emit caFileRead(caFile);
}

} // namespace kestrova
