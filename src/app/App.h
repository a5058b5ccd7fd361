#pragma once

#include "account/Account.h"
#include "app/Chains.h"
#include "coins/KeyPanel.h"
#include "coins/KeyPhrase.h"
#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "desktop/Notifier.h"
#include "fiat/FiatLedger.h"
#include "money/Rates.h"
#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/SendOpener.h"
#include "net/Requests.h"
#include "net/Tasks.h"
#include "net/TokenExpiry.h"
#include "net/Transport.h"
#include "payments/Market.h"
#include "payments/Payments.h"
#include "qr/LinkInbox.h"
#include "qr/QrDisplay.h"
#include "qr/QrScanner.h"
#include "qr/ScanApplier.h"
#include "screens/Appearance.h"
#include "screens/Screens.h"
#include "session/Forms.h"
#include "session/IdleLock.h"
#include "session/ServiceConfig.h"
#include "session/ServiceInfo.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "session/Startup.h"

#include <QObject>

#include <memory>

namespace kestrova {

// The composition root: creates the subsystems, hands each what it uses and
// wires the signals that cross from one subsystem to another. Nothing below
// it takes the whole of it.
class App : public QObject {
    Q_OBJECT
public:
    // Without a transport the client speaks HTTPS through libcurl; without a
    // notifier it notifies through the desktop's notification service.
    explicit App(std::unique_ptr<Transport> transport = nullptr, std::unique_ptr<Notifier> notifier = nullptr,
        QObject* parent = nullptr);
    ~App() override;

    Session& session() { return m_session; }
    Rates& rates() { return m_rates; }
    Market& market() { return *m_market; }
    Payments& payments() { return *m_payments; }
    Navigator& navigator() { return m_navigator; }
    Busy& busy() { return m_busy; }
    WaitHolds& waitHolds() { return m_waitHolds; }
    ConnectionNotice& connectionNotice() { return m_connectionNotice; }
    Banner& banner() { return m_banner; }
    Dialogs& dialogs() { return m_dialogs; }
    SharedForms& forms() { return m_forms; }
    Tasks& tasks() { return *m_tasks; }
    Requests& requests() { return *m_requests; }
    SettingsFile& settings() { return m_settings; }
    ServiceConfig& serviceConfig() { return m_serviceConfig; }
    Startup& startup() { return m_startup; }
    ServiceInfo& serviceInfo() { return *m_serviceInfo; }
    Screens& screens() { return *m_screens; }
    Appearance& appearance() { return *m_appearance; }
    QrDisplay& qr() { return m_qr; }
    QrScanner& scanner() { return *m_scanner; }
    SendOpener& sendOpener() { return m_opener; }
    Account& account() { return *m_account; }
    KvtLedger& kvt() { return *m_kvt; }
    FiatLedger& fiat() { return *m_fiat; }
    NodeLedger& bitcoin() { return *m_bitcoin; }
    NodeLedger& pocketcoin() { return *m_pocketcoin; }
    NodeLedger& nodeLedger(Coin coin) { return coin == Coin::Pkoin ? *m_pocketcoin : *m_bitcoin; }
    WalletBook& book(Coin coin) { return *m_books[int(coin)]; }
    KeyPanel& keys(Coin coin) { return coin == Coin::Pkoin ? *m_pocketcoinKeys : *m_bitcoinKeys; }
    // The chains that cross subsystems, as App runs them.
    ChainParts chainParts() { return { *m_market, *m_kvt, *m_fiat, *m_bitcoin, *m_pocketcoin }; }
    Notifier& notifier() { return *m_notifier; }
    TokenExpiry& tokenExpiry() { return m_expiry; }
    IdleLock& idleLock() { return m_idle; }
    // Links from the command line and from later starts.
    LinkInbox& links() { return *m_links; }

    // The extra certificate authority of the requests and the web pages.
    void useCaFile(const QString& path);
    // Where purchases waiting for their payment or delivery, and the money
    // steps under way, are kept across restarts (that folder); without it
    // they live as long as the process.
    void keepPurchasesIn(const QString& path);

private:
    void connectSubsystems();
    void connectIdleLock();
    void offerBuyKvtAddress();
    WalletAccess walletAccess();

    Session m_session;
    Rates m_rates;
    Navigator m_navigator;
    Busy m_busy;
    Banner m_banner { m_navigator };
    WaitHolds m_waitHolds { m_navigator };
    ConnectionNotice m_connectionNotice { m_banner };
    Dialogs m_dialogs;
    IdleLock m_idle;
    SharedForms m_forms;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<Tasks> m_tasks;
    std::unique_ptr<Requests> m_requests;
    TokenExpiry m_expiry { m_navigator, m_banner };
    SettingsFile m_settings { m_session, m_forms };
    ServiceConfig m_serviceConfig { m_session };
    Startup m_startup { m_session, m_forms, m_serviceConfig, m_settings, m_navigator };
    QrDisplay m_qr { m_navigator };
    SendOpener m_opener { m_navigator };
    KeyPhrase m_keys;
    std::unique_ptr<WalletBook> m_books[3];
    std::unique_ptr<ServiceInfo> m_serviceInfo;
    std::unique_ptr<Market> m_market;
    std::unique_ptr<Screens> m_screens;
    std::unique_ptr<Appearance> m_appearance;
    std::unique_ptr<Account> m_account;
    std::unique_ptr<KvtLedger> m_kvt;
    std::unique_ptr<FiatLedger> m_fiat;
    std::unique_ptr<NodeLedger> m_bitcoin;
    std::unique_ptr<NodeLedger> m_pocketcoin;
    std::unique_ptr<KeyPanel> m_bitcoinKeys;
    std::unique_ptr<KeyPanel> m_pocketcoinKeys;
    std::unique_ptr<PurchaseBook> m_purchases;
    FlowJournal m_journal;
    std::unique_ptr<Payments> m_payments;
    std::unique_ptr<QrScanner> m_scanner;
    std::unique_ptr<ScanApplier> m_scanApplier;
    std::unique_ptr<LinkInbox> m_links;
};

} // namespace kestrova
