/*
 * Turns the node's reply to a wallet load into two independent decisions: whether to show the
 * rescan notice and whether to go on to the outputs. The notice ends with the node's own message,
 * cut from the raw text without parsing it as JSON.
 */
#include "coins/WalletLoad.h"

#include "session/Session.h"
#include "texts/Texts.h"

namespace kestrova::coins {

namespace {

// From 10 characters after the first "message" (past `message":"`) to the next
// double quote.
QString nodeMessage(const QString& reply)
{
    const qsizetype at = reply.indexOf(QStringLiteral("message"));
    if (at < 0)
        return {};
    const qsizetype start = at + 10;
    // Without a closing quote the length is -1 and mid takes the rest of the reply; a start beyond
    // the end yields an empty text.
    const qsizetype end = reply.indexOf(u'"', start);
    return reply.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

LoadReply readLoadReply(Coin coin, const QString& reply)
{
    LoadReply load;
    if (reply == u"+")
        return load;
    const bool rescanning = reply.contains(QStringLiteral("Wallet already loading"));
    load.readOutputs = !rescanning;
    load.rescanNotice = rescanning || (coin == Coin::Pkoin && reply.contains(QStringLiteral("\"code\":-28")));
    if (load.rescanNotice) {
        load.bannerText
            = texts::tr("Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry "
                        "for the inconvenience.")
            + QStringLiteral("\r\n") + nodeMessage(reply);
    }
    return load;
}

} // namespace kestrova::coins
