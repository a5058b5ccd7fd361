#pragma once

#include "net/RequestOrigin.h"
#include "net/ServiceCatalogue.h"
#include "values/Field.h"
#include "values/NumberFormat.h"

#include <QObject>
#include <QString>

namespace kestrova {

// The user record of the last successful sign-in. The password the service
// returns is a secret and is not kept.
struct UserRecord {
    QString id;
    QString name;
    QString email;
    QString language;
    QString token;
    QString activation;
    QString iban;
    QString holdersName;
};

// The service's settings reply, kept as texts.
struct ServiceSettings {
    QString supportPhone;
    QString supportEmail;
    QString versionAs;
    QString versionGp;
    QString videoDrv;
    QString videoPas;
    QString progObnovGp;
    QString progObnovAs;
    QString ownSite;
    QString dollar;
    QString chf;
    QString chfAuto;
    // The bank answers a repeated money request with its first answer when
    // the request carries the same request_id.
    bool requestIds = false;
};

// Values the client keeps for as long as it runs. One instance, owned by the
// client; read and written on the user-interface thread.
class Session : public QObject, public RequestOrigin {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);

    // Where the service and its site are; "service" settings section.
    QString serviceHost = QStringLiteral("localhost");
    QString siteHost = QStringLiteral("localhost:38008");
    QString bitcoinPort = QStringLiteral("38005");
    QString mainPort = QStringLiteral("38006");
    QString pocketcoinPort = QStringLiteral("38007");
    QString priceBtcHost = QStringLiteral("localhost:38008");
    QString pricePkoinHost = QStringLiteral("localhost:38008");
    QString feesBtcHost = QStringLiteral("localhost:38008");
    QString caFile;
    // Seconds until a connection, and a whole request, count as failed.
    int connectTimeoutSeconds = 10;
    int requestTimeoutSeconds = 30;
    // The service's exchange account: the name of its wallets and its passphrase.
    QString exchangeAccount = QStringLiteral("$swapdesk$");
    QString exchangePassphrase = QStringLiteral("$swapdesk$");

    QString platform;
    QString token;
    UserRecord user;
    QString activation = QStringLiteral("N");
    QString supportPhone;
    QString supportEmail;
    ServiceSettings service;
    double ownVersion = 0.0;
    QString storedVersion = QStringLiteral("1");
    QString baseFolder;

    // The log-in form's fields: every request sends what they hold when its
    // URL is built.
    TextField loginEmail;
    TextField loginPassword;

    // The interface language: "ru", "uk", "en", "de", "es", or another code
    // kept from the settings file, which is still sent with every request.
    const QString& languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString& code);
    // One of the five languages with a text set.
    bool hasTextSet() const;
    // The settings file keeps the language as a query fragment, "&language=en".
    static QString storedLanguage(const QString& code);
    static QString languageOfStored(const QString& stored);

    const QString& theme() const { return m_theme; }
    void setTheme(const QString& theme);

    int selectedWallet(Coin coin) const { return m_selectedWallet[int(coin)]; }
    void setSelectedWallet(Coin coin, int row) { m_selectedWallet[int(coin)] = row; }
    int selectedAddress(Coin coin) const { return m_selectedAddress[int(coin)]; }
    void setSelectedAddress(Coin coin, int row) { m_selectedAddress[int(coin)] = row; }

    const NumberFormat& numbers() const { return m_numbers; }
    void setNumberFormat(const NumberFormat& format) { m_numbers = format; }

    bool isBankUrl(const QString& url) const override;

    RequestContext requestContext() const override;
    QString url(Op op, RequestValues values = {}) const { return buildUrl(op, requestContext(), values); }

signals:
    void languageChanged(const QString& code);
    void themeChanged(const QString& theme);

private:
    QString m_languageCode = QStringLiteral("en");
    QString m_theme = QStringLiteral("dark");
    int m_selectedWallet[3] = { 1, 1, 1 };
    int m_selectedAddress[3] = { 1, 1, 1 };
    NumberFormat m_numbers;
};

} // namespace kestrova
