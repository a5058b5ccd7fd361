#pragma once

#include "shell/Dialogs.h"
#include "shell/Feedback.h"
#include "shell/Forms.h"
#include "shell/IniFile.h"
#include "shell/Navigator.h"
#include "shell/Notifier.h"
#include "shell/Session.h"
#include "shell/Tasks.h"
#include "shell/Transport.h"
#include "payments/Rates.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace kestrova {

class Account;
class Screens;
class FiatLedger;
class KvtLedger;

// The timers of the client. Those whose work is not wired yet stay idle.
struct Timers {
    QTimer startup; // 100 ms, one-shot: start-up complete, settings load
    QTimer banner; // 1 s: the banner countdown
    QTimer calculator; // 1 s: the payment calculators
    QTimer refresh; // 5 min: refresh the coin panel shown
    QTimer listSync; // 100 ms, one-shot: mark the current wallets in the lists
    QTimer afterSend; // 2 s, one-shot: refresh after a KVT send or exchange
    QTimer paymentPoll; // 10 s: poll a pending purchase
    QTimer kvtPurchase; // 1 s, one-shot
    QTimer btcPurchase; // 1 s, one-shot
    QTimer purchaseMessage; // 1 s, one-shot
    QTimer openSend; // 2 s, one-shot
    QTimer openCoinSend; // 2 s, one-shot
    QTimer newestBitcoinWallet; // 2 s, one-shot
    QTimer newestPocketcoinWallet; // 2 s, one-shot
};

// The client's logic: session, settings file, request layer, feedback views
// and the subsystems. The window observes it and never holds logic itself.
class Client : public QObject {
    Q_OBJECT
public:
    // Without a transport the client speaks HTTPS through libcurl.
    explicit Client(std::unique_ptr<Transport> transport = nullptr, QObject* parent = nullptr);
    ~Client() override;

    Session& session() { return m_session; }
    Rates& rates() { return m_rates; }
    Navigator& navigator() { return m_navigator; }
    Busy& busy() { return m_busy; }
    Banner& banner() { return m_banner; }
    Tasks& tasks() { return *m_tasks; }
    Dialogs& dialogs() { return m_dialogs; }
    SharedForms& forms() { return m_forms; }
    Timers& timers() { return m_timers; }
    Account& account() { return *m_account; }
    Screens& screens() { return *m_screens; }
    KvtLedger& kvt() { return *m_kvt; }
    FiatLedger& fiat() { return *m_fiat; }
    Notifier& notifier() { return *m_notifier; }
    void setNotifier(std::unique_ptr<Notifier> notifier) { m_notifier = std::move(notifier); }
    const NumberFormat& numbers() const { return m_session.numbers(); }

    // Start-up: the defaults when the window is first shown, then the
    // settings load 100 ms later.
    void windowShown();
    bool startupComplete() const { return m_startupComplete; }
    void loadSettings();
    QString settingsPath() const;
    // The extra certificate authority of the requests and the web pages.
    void useCaFile(const QString& path);

    // Settings writers. Before the settings load they have nothing to write to.
    void saveSettings();
    void saveAfterRegistration(const QString& email);
    void saveChoice(const QString& section, const QString& key, const QString& value);

    // Toolbar position (0 top, 1 bottom) and menu side (0 left, 1 right): the
    // choice is saved when the list's drop-down closes, once start-up is complete.
    ChoiceField toolbarPosition { 0 };
    ChoiceField menuSide { 0 };
    void toolbarPositionChosen(int index);
    void menuSideChosen(int index);

    // The side menu's exit button asks first; OK saves and ends the program.
    void requestExit();
    // The window's own close request saves and closes.
    void closeRequested();

    // A request step of a task: hand over to build the URL and switch the
    // spinner on, then Get. Runs on a background task.
    QString request(const std::function<QString()>& buildUrl);
    void onUi(const std::function<void()>& step) { m_tasks->onUi(step); }

    // `Settings`: the service settings request, on the calling task.
    void Settings();
    // `SettSignin`: wait overlay, then on one task `Settings` (until the
    // service settings have been read once) and `SignIn`.
    void SettSignin();

    // "Update is available" in the side menu.
    FlagField updateAvailable { false };
    QString downloadPageUrl() const;
    QString newsPageUrl() const;

    // A list request met the token-expired answer: back to the log-in panel.
    void tokenExpired(const QString& coinPanel);

    void showWait() { m_navigator.show(view::Wait); }
    void hideWait() { m_navigator.hide(view::Wait); }

signals:
    void startupDefaultsApplied();
    void settingsLoaded();
    void newsPageRequested(const QString& url);
    void exitRequested();
    void calculatorTick();
    void refreshTick();

private:
    void applySettingsReply(const QString& reply);
    // The seams between the subsystems: panel chains, panel requests, QR codes.
    void connectSubsystems();

    Session m_session;
    Rates m_rates;
    Navigator m_navigator;
    Busy m_busy;
    Banner m_banner { m_navigator };
    Dialogs m_dialogs;
    SharedForms m_forms;
    Timers m_timers;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<Tasks> m_tasks;
    std::unique_ptr<Account> m_account;
    std::unique_ptr<Screens> m_screens;
    std::unique_ptr<KvtLedger> m_kvt;
    std::unique_ptr<FiatLedger> m_fiat;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<IniFile> m_settings;
    bool m_startupComplete = false;
};

} // namespace kestrova
