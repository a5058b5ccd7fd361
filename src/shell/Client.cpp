/*
 * Runs the client's start-up, settings file and service-settings request, and joins the subsystems
 * together. The constructor builds the parts but reads no settings: windowShown sets defaults and
 * starts the timers, and 100 ms later loadSettings replaces defaults with what the INI file holds.
 * Until then the save methods return without writing. Network requests run on a background task,
 * while session and views are touched in onUi steps, as in request and Settings. SettSignin looks
 * at the platform string, filled by applySettingsReply, to know whether the service settings still
 * have to be fetched.
 */
#include "shell/Client.h"

#include "account/Account.h"
#include "ledger/FiatLedger.h"
#include "ledger/KvtLedger.h"
#include "qr/QrDisplay.h"
#include "shell/CurlTransport.h"
#include "shell/DBusNotifier.h"
#include "shell/ReplyReader.h"
#include "shell/Screens.h"
#include "shell/Version.h"
#include "shell/texts/Pages.h"
#include "shell/texts/Texts.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrova {

namespace {

void configure(QTimer& timer, int interval, bool singleShot)
{
    timer.setInterval(interval);
    timer.setSingleShot(singleShot);
}

const QString kSettings = QStringLiteral("settings");
const QString kColour = QStringLiteral("colour");
const QString kService = QStringLiteral("service");

} // namespace

Client::Client(std::unique_ptr<Transport> transport, QObject* parent)
    : QObject(parent)
    , m_transport(std::move(transport))
{
    if (!m_transport)
        m_transport = std::make_unique<CurlTransport>();
    m_tasks = std::make_unique<Tasks>(*m_transport);

    configure(m_timers.startup, 100, true);
    configure(m_timers.banner, 1000, false);
    configure(m_timers.calculator, 1000, false);
    configure(m_timers.refresh, 300000, false);
    configure(m_timers.listSync, 100, true);
    configure(m_timers.afterSend, 2000, true);
    configure(m_timers.paymentPoll, 10000, false);
    configure(m_timers.kvtPurchase, 1000, true);
    configure(m_timers.btcPurchase, 1000, true);
    configure(m_timers.purchaseMessage, 1000, true);
    configure(m_timers.openSend, 2000, true);
    configure(m_timers.openCoinSend, 2000, true);
    configure(m_timers.newestBitcoinWallet, 2000, true);
    configure(m_timers.newestPocketcoinWallet, 2000, true);

    connect(&m_timers.startup, &QTimer::timeout, this, [this] {
        m_startupComplete = true;
        loadSettings();
    });
    connect(&m_timers.banner, &QTimer::timeout, &m_banner, &Banner::tick);
    connect(&m_timers.calculator, &QTimer::timeout, this, [this] {
        if (!m_navigator.isVisible(view::ScanQrCode))
            emit calculatorTick();
    });
    connect(&m_timers.refresh, &QTimer::timeout, this, &Client::refreshTick);

    m_session.baseFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_session.caFile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/kestrova-service/ca.pem");

    // The account, screens and ledgers receive this client, and connectSubsystems dereferences the
    // screens and both ledgers, so it comes last.
    m_notifier = std::make_unique<DBusNotifier>();
    m_account = std::make_unique<Account>(*this);
    m_screens = std::make_unique<Screens>(*this);
    m_kvt = std::make_unique<KvtLedger>(*this);
    m_fiat = std::make_unique<FiatLedger>(*this);
    connectSubsystems();
}

// Links ledgers and screens from outside through callbacks and signals. A panel chain names the
// list requests that go with a panel; Bitcoin and Pocketcoin are given none here.
void Client::connectSubsystems()
{
    m_screens->setPanelChain(PanelKind::Kestrova, [this] {
        m_kvt->GetWallets();
        m_fiat->GetScheduledPayments();
    });
    m_screens->setPanelChain(PanelKind::Fiat, [this] { m_fiat->GetFiatTransactions(); });
    // The ledger asks by view name, which is matched against the views of the four panel kinds. A
    // name that matches none opens nothing.
    connect(m_fiat.get(), &FiatLedger::openPanelRequested, this, [this](const QString& panel) {
        for (PanelKind kind : { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat }) {
            if (Screens::panelView(kind) == panel)
                m_screens->openPanel(kind);
        }
    });
    connect(m_kvt.get(), &KvtLedger::qrRequested, &m_screens->qr(), &QrDisplay::ShowQR);
}

// Members are destroyed in reverse order of declaration, so the ledgers, screens and account would
// go before m_tasks. The shutdown therefore comes first, while the objects that task steps refer
// to still exist.
Client::~Client()
{
    m_tasks->shutdown();
}

void Client::windowShown()
{
    m_session.setNumberFormat(NumberFormat(QLocale()));
    m_session.ownVersion = versionNumber(QString::fromLatin1(kVersionLabel));
    m_session.loginEmail.clear();
    m_session.activation = QStringLiteral("N");
    for (Coin coin : { Coin::Kvt, Coin::Btc, Coin::Pkoin }) {
        m_session.setSelectedWallet(coin, 1);
        m_session.setSelectedAddress(coin, 1);
    }
    m_session.supportPhone = QStringLiteral("+41 44 000 00 00");
    m_session.supportEmail = QStringLiteral("support@kestrova.bank");
    m_forms.buyBtcComment.clear();
    m_forms.buyKvtAddress.clear();
    m_forms.fiatSearch.clear();
    m_session.setLanguage(QStringLiteral("&language=en"));
    m_session.setTheme(QStringLiteral("dark"));
    emit startupDefaultsApplied();

    m_timers.banner.start();
    m_timers.calculator.start();
    m_timers.refresh.start();
    m_timers.startup.start();
}

QString Client::settingsPath() const
{
    return m_session.baseFolder + QStringLiteral("/kestrovabank.ini");
}

void Client::loadSettings()
{
    // mkpath creates missing parents as well, so the base folder that holds the INI file is there
    // before a save.
    QDir(m_session.baseFolder).mkpath(QStringLiteral("Photo"));
    m_settings = std::make_unique<IniFile>(settingsPath());
    m_settings->load();
    const IniFile& file = *m_settings;

    m_session.loginEmail.setText(file.value(kSettings, QStringLiteral("email")));
    m_session.activation = file.value(kSettings, QStringLiteral("activ"), QStringLiteral("N"));
    m_session.storedVersion = file.value(kSettings, QStringLiteral("CurrentVersion"), QStringLiteral("1"));
    // Where the present session value is passed as the fallback, a missing key leaves that value
    // as it was. The hosts below work the same way.
    m_session.supportPhone = file.value(kSettings, QStringLiteral("SupportPhone"), m_session.supportPhone);
    m_session.supportEmail = file.value(kSettings, QStringLiteral("SupportEmail"), m_session.supportEmail);
    m_forms.buyBtcComment.setText(file.value(kSettings, QStringLiteral("card")));
    m_forms.buyKvtAddress.setText(file.value(kSettings, QStringLiteral("fn")));
    m_forms.fiatSearch.setText(file.value(kSettings, QStringLiteral("ln")));

    m_session.serviceHost = file.value(kService, QStringLiteral("host"), m_session.serviceHost);
    m_session.siteHost = file.value(kService, QStringLiteral("site"), m_session.siteHost);
    m_session.priceBtcHost = file.value(kService, QStringLiteral("price_btc"), m_session.priceBtcHost);
    m_session.pricePkoinHost = file.value(kService, QStringLiteral("price_pkoin"), m_session.pricePkoinHost);
    m_session.feesBtcHost = file.value(kService, QStringLiteral("fees_btc"), m_session.feesBtcHost);
    useCaFile(file.value(kService, QStringLiteral("ca_file"), m_session.caFile));

    // A missing key means light, although windowShown started with dark; a value that is neither
    // keeps the current theme.
    const QString theme = file.value(kColour, QStringLiteral("theme"), QStringLiteral("light"));
    if (theme == QLatin1String("dark") || theme == QLatin1String("light"))
        m_session.setTheme(theme);

    // The language is set before the news address is built, since newsPageUrl takes its code from
    // the session. Without a code the address is empty and no page is requested.
    m_session.setLanguage(file.value(kSettings, QStringLiteral("language"), QStringLiteral("&language=en")));
    const QString news = newsPageUrl();
    if (!news.isEmpty())
        emit newsPageRequested(news);

    // Anything but 1 becomes 0: "1" gives index 1, while "2" or text that is no number gives 0.
    toolbarPosition.setIndex(file.value(kSettings, QStringLiteral("panel"), QStringLiteral("0")).toInt() == 1 ? 1 : 0);
    menuSide.setIndex(file.value(kSettings, QStringLiteral("menu"), QStringLiteral("0")).toInt() == 1 ? 1 : 0);

    emit settingsLoaded();
    m_navigator.fadeIn(view::Hello);
}

void Client::useCaFile(const QString& path)
{
    m_session.caFile = path;
    m_transport->setExtraCaFile(path);
}

void Client::saveSettings()
{
    if (!m_settings)
        return;
    m_settings->setValue(kSettings, QStringLiteral("iban"), m_forms.withdrawalIban.text());
    m_settings->setValue(kSettings, QStringLiteral("hn"), m_forms.withdrawalHolder.text());
    m_settings->setValue(kSettings, QStringLiteral("email"), m_session.loginEmail.text());
    m_settings->setValue(kSettings, QStringLiteral("activ"), m_session.activation);
    m_settings->setValue(kSettings, QStringLiteral("language"), m_session.language());
    m_settings->save();
}

// Takes the email as an argument instead of from the log-in field and, unlike saveSettings, leaves
// the stored withdrawal details untouched.
void Client::saveAfterRegistration(const QString& email)
{
    if (!m_settings)
        return;
    m_settings->setValue(kSettings, QStringLiteral("email"), email);
    m_settings->setValue(kSettings, QStringLiteral("activ"), m_session.activation);
    m_settings->setValue(kSettings, QStringLiteral("language"), m_session.language());
    m_settings->save();
}

void Client::saveChoice(const QString& section, const QString& key, const QString& value)
{
    if (!m_settings)
        return;
    m_settings->setValue(section, key, value);
    m_settings->save();
}

void Client::toolbarPositionChosen(int index)
{
    toolbarPosition.setIndex(index);
    if (m_startupComplete)
        saveChoice(kSettings, QStringLiteral("panel"), QString::number(index));
}

void Client::menuSideChosen(int index)
{
    menuSide.setIndex(index);
    if (m_startupComplete)
        saveChoice(kSettings, QStringLiteral("menu"), QString::number(index));
}

void Client::requestExit()
{
    m_dialogs.confirm(texts::tr("Do you really want to exit the application?"), QStringLiteral("OnCloseDialog"), [this] {
        saveSettings();
        emit exitRequested();
    });
}

void Client::closeRequested()
{
    saveSettings();
}

// The URL is built in a UI step because `buildUrl` reads session state, and the Get follows
// outside it so that waiting for the network does not hold up the interface. The step captures
// `url` by reference, so this depends on onUi returning after the step has run. The busy indicator
// is left on for the caller to end, as Settings does.
QString Client::request(const std::function<QString()>& buildUrl)
{
    QString url;
    onUi([&] {
        url = buildUrl();
        m_busy.ShowArc1();
    });
    return m_tasks->get(url);
}

QString Client::newsPageUrl() const
{
    const QString code = m_session.languageCode();
    return code.isEmpty() ? QString() : pageUrl(Page::News, m_session.siteHost, code);
}

QString Client::downloadPageUrl() const
{
    return pageUrl(Page::Download, m_session.siteHost, QString());
}

// An empty reply leaves session and rates as they were, so a platform that is still empty makes
// the next SettSignin ask again. The busy state is ended in either case.
void Client::Settings()
{
    const QString reply = request([this] { return m_session.url(Op::Settings); });
    onUi([&] {
        if (!reply.isEmpty())
            applySettingsReply(reply);
        m_busy.RectVisFalseDo();
    });
}

void Client::applySettingsReply(const QString& reply)
{
    ServiceSettings& s = m_session.service;
    s.supportPhone = reply::value(reply, u"support_phone");
    s.supportEmail = reply::value(reply, u"support_email");
    s.versionAs = reply::value(reply, u"version_as");
    s.versionGp = reply::value(reply, u"version_gp");
    s.videoDrv = reply::value(reply, u"video_drv");
    s.videoPas = reply::value(reply, u"video_pas");
    s.progObnovGp = reply::value(reply, u"prog_obnov_gp");
    s.progObnovAs = reply::value(reply, u"prog_obnov_as");
    s.ownSite = reply::value(reply, u"ownsite");
    s.dollar = reply::value(reply, u"dollar");
    s.chf = reply::value(reply, u"chf");
    s.chfAuto = reply::value(reply, u"chfauto");
    m_session.supportPhone = s.supportPhone;
    m_session.supportEmail = s.supportEmail;
    // A non-empty chfauto replaces chf: with chf 0.90 and chfauto 0.95 the KVT rate becomes 0.95,
    // with chfauto empty it is 0.90. Text that cannot be read as a number leaves the previous rate
    // in place.
    if (!s.chfAuto.isEmpty())
        s.chf = s.chfAuto;
    if (const auto rate = numbers().read(s.chf))
        m_rates.setKvtRate(*rate);
    // A non-empty platform also marks the service settings as read, which SettSignin checks.
    m_session.platform = QStringLiteral("&platform=MacOS");
    // True needs a readable number strictly above our own: with own version 12, a reply of 13
    // announces an update, while 12 or unreadable text does not.
    const auto version = numbers().read(s.versionGp);
    updateAvailable.setValue(version && *version > m_session.ownVersion);
}

void Client::tokenExpired(const QString& coinPanel)
{
    m_navigator.hide(view::ToolBar);
    m_navigator.hide(coinPanel);
    m_navigator.show(view::Account);
    m_banner.show(QStringLiteral("Your Token is no longer valid"), 10, 100);
}

// Settings and SignIn run one after the other on the same task, so sign-in starts after the reply
// has been handled. The platform is read in a UI step, the same side that writes it.
void Client::SettSignin()
{
    showWait();
    m_tasks->start([this] {
        bool needSettings = false;
        onUi([&] { needSettings = m_session.platform.isEmpty(); });
        if (needSettings)
            Settings();
        m_account->SignIn();
    });
}

} // namespace kestrova
