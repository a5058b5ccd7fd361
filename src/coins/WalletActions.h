#pragma once

#include "coins/WalletBook.h"
#include "net/Chain.h"
#include "net/Rereads.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kestrova {

class Banner;
class Navigator;
class Requests;

// One coin's wallet and address actions as they run. A sub-panel opens over
// the wallet it will act on, and its confirm acts on that wallet, whatever is
// current when it is pressed; a question acts on what it named. A confirm
// acts once: only while its sub-panel shows and while the same action is not
// already running. The bank's answer shows in the banner, and every action
// ends with the reads the table gives it, however its request ended.
class WalletActions : public QObject {
    Q_OBJECT
public:
    WalletActions(Requests& requests, Navigator& navigator, Banner& banner, QObject* parent = nullptr);

    // The reads that follow an action (app/Chains.cpp).
    void setRereads(std::function<Chain(Action)> rereads) { m_rereads = std::move(rereads); }
    Chain rereads(Action action) const;

    // Fades the sub-panel in over the target.
    void open(const QString& subPanel, const WalletTarget& target = {});
    // What an open sub-panel acts on.
    std::optional<WalletTarget> target(const QString& subPanel) const;

    // Builds the request on the user-interface thread.
    using BuildUrl = std::function<QString(const WalletTarget&)>;
    struct Hooks {
        // On the action's task, before its request.
        std::function<void(const WalletTarget&)> before;
        // On the user-interface thread once the request ended, before the
        // reads; no reply when its answer was lost.
        std::function<void(const std::optional<QString>& reply)> after;
    };
    // A sub-panel's confirm; the sub-panel fades out. False when it did not act.
    bool confirm(Action action, const QString& subPanel, BuildUrl buildUrl, Hooks hooks = {});
    // OK in a question that named the target.
    bool run(Action action, const WalletTarget& target, BuildUrl buildUrl, Hooks hooks = {});
    bool isRunning(Action action) const { return m_running & bit(action); }

private:
    static unsigned bit(Action action) { return 1U << unsigned(action); }

    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    std::function<Chain(Action)> m_rereads;
    QHash<QString, WalletTarget> m_targets;
    unsigned m_running = 0;
};

} // namespace kestrova
