/*
 * Carries one wallet action from the press to the reads after it. open files a target under the
 * sub-panel's name, confirm fetches it while that sub-panel shows, and run starts a task that
 * calls the before hook, sends the request, reports the answer on the user-interface thread and
 * then does the reads. One bit per action in m_running is set before the task starts and cleared
 * when it ends, so different actions may overlap but the same one may not.
 */
#include "coins/WalletActions.h"

#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "net/Requests.h"
#include "net/Transport.h"

namespace kestrova {

WalletActions::WalletActions(Requests& requests, Navigator& navigator, Banner& banner, QObject* parent)
    : QObject(parent)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
{
}

Chain WalletActions::rereads(Action action) const
{
    return m_rereads ? m_rereads(action) : Chain();
}

void WalletActions::open(const QString& subPanel, const WalletTarget& target)
{
    m_targets.insert(subPanel, target);
    m_navigator.fadeIn(subPanel);
}

std::optional<WalletTarget> WalletActions::target(const QString& subPanel) const
{
    const auto found = m_targets.constFind(subPanel);
    // Entries stay in m_targets after a sub-panel closes, so a found target counts only together
    // with isShown.
    if (found == m_targets.constEnd() || !m_navigator.isShown(subPanel))
        return std::nullopt;
    return *found;
}

bool WalletActions::confirm(Action action, const QString& subPanel, BuildUrl buildUrl, Hooks hooks)
{
    // A press during the fade-out, or Enter after it, is not a second action.
    const std::optional<WalletTarget> asked = target(subPanel);
    if (!asked || isRunning(action))
        return false;
    m_navigator.fadeOut(subPanel);
    return run(action, *asked, std::move(buildUrl), std::move(hooks));
}

bool WalletActions::run(Action action, const WalletTarget& target, BuildUrl buildUrl, Hooks hooks)
{
    if (isRunning(action))
        return false;
    // An action numbered 3 owns bit 1U << 3 = 8, so its value has to stay below the width of
    // unsigned.
    m_running |= bit(action);
    const Chain reads = rereads(action);
    // The action may run again however this one ends.
    const auto ended = [this, done = bit(action)] { m_running &= ~done; };
    m_requests.start(
        [this, target, buildUrl = std::move(buildUrl), hooks = std::move(hooks), reads] {
            if (hooks.before)
                hooks.before(target);
            // Stays without a value when the transport fails, which lets the after hook tell a
            // lost answer from an empty one.
            std::optional<QString> reply;
            try {
                reply = m_requests.get([&] { return buildUrl(target); });
            } catch (const TransportFailure&) {
                // Said once by the request step; what the bank did is read below.
            }
            // The step borrows reply and hooks by reference, so it has to finish before the task
            // leaves this scope.
            m_requests.onUi([&] {
                if (reply && !reply->trimmed().isEmpty())
                    m_banner.show(*reply, 3, 150);
                if (hooks.after)
                    hooks.after(reply);
            });
            m_requests.run(reads);
        },
        ended);
    return true;
}

} // namespace kestrova
