/*
 * Turns failed sign-ins into a waiting time. Each failure is stored as a time in one queue per
 * account and one per address; waitMinutes reads those queues and records nothing itself, so the
 * caller has to report each outcome through failed or succeeded. The helpers blockedUntil and
 * record take no lock and rely on their callers holding the mutex.
 */
#include "SigninLimiter.h"

#include <algorithm>

namespace kestrova::service {

namespace {

// Anyone may name any e-mail address: the tables stay bounded.
constexpr std::size_t kMaxKeys = 20000;

} // namespace

SigninLimiter::SigninLimiter(int perAccount, int perAddress, std::int64_t windowSeconds)
    : perAccount_(perAccount)
    , perAddress_(perAddress)
    , window_(windowSeconds)
{
}

// Drops expired times from the front, which relies on times being added in ascending order. With a
// limit of 3, a window of 600 and failures at 100, 200 and 300, the result is 700.
std::int64_t SigninLimiter::blockedUntil(
    Failures& failures, const std::string& key, int limit, std::int64_t now)
{
    const auto it = failures.find(key);
    if (it == failures.end())
        return 0;
    auto& times = it->second;
    while (!times.empty() && times.front() <= now - window_)
        times.pop_front();
    if (times.empty()) {
        failures.erase(it);
        return 0;
    }
    return static_cast<int>(times.size()) >= limit ? times.front() + window_ : 0;
}

bool SigninLimiter::countsAddress(const std::string& address)
{
    const auto startsWith = [&](const char* prefix) { return address.rfind(prefix, 0) == 0; };
    return !address.empty() && !startsWith("127.") && address != "::1" && !startsWith("::ffff:127.");
}

int SigninLimiter::waitMinutes(const std::string& account, const std::string& address, std::int64_t now)
{
    std::lock_guard lock(mutex_);
    const auto until = std::max(blockedUntil(accounts_, account, perAccount_, now),
        countsAddress(address) ? blockedUntil(addresses_, address, perAddress_, now) : 0);
    // Rounds up, so 61 seconds left give 2 minutes and 1 second gives 1.
    return until > now ? static_cast<int>((until - now + 59) / 60) : 0;
}

void SigninLimiter::record(Failures& failures, const std::string& key, std::int64_t now)
{
    if (failures.size() >= kMaxKeys && !failures.count(key)) {
        // back() needs a queue with an entry; blockedUntil erases emptied ones.
        std::erase_if(failures, [&](const auto& entry) { return entry.second.back() <= now - window_; });
        if (failures.size() >= kMaxKeys)
            failures.erase(failures.begin());
    }
    failures[key].push_back(now);
}

void SigninLimiter::failed(const std::string& account, const std::string& address, std::int64_t now)
{
    std::lock_guard lock(mutex_);
    record(accounts_, account, now);
    if (countsAddress(address))
        record(addresses_, address, now);
}

void SigninLimiter::succeeded(const std::string& account)
{
    std::lock_guard lock(mutex_);
    accounts_.erase(account);
}

} // namespace kestrova::service
