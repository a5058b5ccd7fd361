#include "Bank.h"

#include <algorithm>
#include <array>

namespace kestrova::service {

namespace {

// A client repeats a request whose answer it lost within minutes; a day is ample.
constexpr std::int64_t kKeptSeconds = 24 * 60 * 60;
// Each kept id is an accepted transfer; no client makes more in a day.
constexpr std::int64_t kMaxKeptPerDay = 1000;

// Parameters that do not say what a request does: who sends it, in which
// language, the client's clock, and the passphrase, whose digest is not kept.
constexpr std::array<const char*, 8> kNotDigested
    = { "email", "passw", "token", "language", "platform", "request_id", "passphrase", "utime" };

} // namespace

bool Bank::takesRequestId(Handler handler)
{
    return handler == &Bank::opKvtSend || handler == &Bank::opNodeSend || handler == &Bank::opWithdrawal;
}

std::string Bank::requestDigest(const Query& q)
{
    std::string text;
    for (const auto& [key, value] : q.values()) {
        if (std::find(kNotDigested.begin(), kNotDigested.end(), key) != kNotDigested.end())
            continue;
        // Lengths first, so that no value can pass for another key.
        for (const std::string* part : { &key, &value })
            text.append(std::to_string(part->size())).append(":").append(*part);
    }
    return sha256Hex(text);
}

std::optional<std::string> Bank::keptReply(Ctx& c)
{
    auto s
        = db_.query("SELECT reply,digest FROM request_replies WHERE user_id=? AND request_id=? AND created>?",
            c.userId, c.requestId, c.now - kKeptSeconds);
    if (!s.step())
        return std::nullopt;
    // Ids kept before digests were have none: their reply stands.
    if (!s.isNull(1) && s.text(1) != c.requestDigest)
        return tr(c.lang, Msg::RequestIdReused);
    return s.text(0);
}

std::string Bank::commitReply(Ctx& c, Database::Transaction& tx, const std::string& reply)
{
    if (!c.requestId.empty()) {
        if (auto kept = keptReply(c))
            throw Answered { *kept };
        db_.exec("DELETE FROM request_replies WHERE created<=?", c.now - kKeptSeconds);
        if (db_.scalar("SELECT COUNT(*) FROM request_replies WHERE user_id=?", c.userId).value_or(0)
            >= kMaxKeptPerDay)
            refuse(c, Msg::RequestIdLimit, { std::to_string(kMaxKeptPerDay) });
        db_.exec("INSERT INTO request_replies(user_id,request_id,reply,created,digest) VALUES(?,?,?,?,?)",
            c.userId, c.requestId, reply, c.now, c.requestDigest);
    }
    tx.commit();
    return reply;
}

} // namespace kestrova::service
