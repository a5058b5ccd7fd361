#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace kestrova::service {

// Counts failed sign-ins per account and per network address within a
// window, so that passwords cannot be guessed at the service's full speed.
// Loopback addresses are not counted: every local client shares them, and
// one client's failures would lock out all the others.
class SigninLimiter {
public:
    SigninLimiter(int perAccount, int perAddress, std::int64_t windowSeconds);

    static bool countsAddress(const std::string& address);

    // Whole minutes until the next attempt is allowed; 0 when it is allowed now.
    int waitMinutes(const std::string& account, const std::string& address, std::int64_t now);
    void failed(const std::string& account, const std::string& address, std::int64_t now);
    void succeeded(const std::string& account);

private:
    using Failures = std::map<std::string, std::deque<std::int64_t>>;
    std::int64_t blockedUntil(Failures& failures, const std::string& key, int limit, std::int64_t now);
    void record(Failures& failures, const std::string& key, std::int64_t now);

    int perAccount_, perAddress_;
    std::int64_t window_;
    std::mutex mutex_;
    Failures accounts_, addresses_;
};

} // namespace kestrova::service
