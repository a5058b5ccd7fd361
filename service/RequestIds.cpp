#include "Bank.h"

namespace kestrova::service {

namespace {

// A client repeats a request whose answer it lost within minutes; a day is ample.
constexpr std::int64_t kKeptSeconds = 24 * 60 * 60;

} // namespace

bool Bank::takesRequestId(Handler handler)
{
    return handler == &Bank::opKvtSend || handler == &Bank::opNodeSend || handler == &Bank::opWithdrawal;
}

std::optional<std::string> Bank::keptReply(Ctx& c)
{
    auto s = db_.query("SELECT reply FROM request_replies WHERE user_id=? AND request_id=? AND created>?",
        c.userId, c.requestId, c.now - kKeptSeconds);
    if (!s.step())
        return std::nullopt;
    return s.text(0);
}

std::string Bank::commitReply(Ctx& c, Database::Transaction& tx, const std::string& reply)
{
    if (!c.requestId.empty()) {
        if (auto kept = keptReply(c))
            throw Answered { *kept };
        db_.exec("DELETE FROM request_replies WHERE created<=?", c.now - kKeptSeconds);
        db_.exec("INSERT INTO request_replies(user_id,request_id,reply,created) VALUES(?,?,?,?)", c.userId,
            c.requestId, reply, c.now);
    }
    tx.commit();
    return reply;
}

} // namespace kestrova::service
