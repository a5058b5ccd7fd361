/*
 * Turns the service's text replies into the next move of a payment flow: send the following
 * request, undo the first one, or end with the panel, the done flag and a banner set. The decision
 * rests on a marker text, on the reply's length or on its being empty, and no state is kept
 * between calls. In flows of two steps the transfer's reader must answer Request before the payout
 * or order is sent. Once money has moved, a failure is either compensated or reported through
 * stranded.
 */
#include "payments/PaymentReplies.h"

#include "texts/Texts.h"

namespace kestrova::reply {

namespace {

constexpr int kTransactionIdLength = 64;

bool contains(const QString& reply, const char* marker)
{
    return reply.contains(QLatin1StringView(marker));
}

BannerMessage shortBanner(const QString& text, int seconds = 3)
{
    return { text, seconds, 100 };
}

BannerMessage longBanner(const QString& text)
{
    return { text, 15, 200 };
}

FlowStep succeeded()
{
    return { FlowStep::Next::End, true, true, false, shortBanner(texts::tr("Successfully!")) };
}

FlowStep goOn(FlowStep::Next next)
{
    FlowStep step;
    step.next = next;
    return step;
}

// Money has moved and a later step failed: the user learns where it is.
FlowStep stranded(const char* explanation, const QString& replies)
{
    // The service's own replies follow the translated explanation unchanged. The step closes the
    // panel but leaves done false, so the figures do not count as used up.
    QString text = texts::tr(explanation);
    if (!replies.isEmpty())
        text += QStringLiteral("\n\n") + replies;
    return { FlowStep::Next::End, true, false, false, longBanner(text) };
}

} // namespace

// The length alone decides, so an id followed by a line break has 65 characters and does not
// match.
bool isTransactionId(const QString& reply)
{
    return reply.size() == kTransactionIdLength;
}

// An empty reply gives the default step: the flow ends, the panel stays open and no banner
// appears. Other replies close the panel and are shown as they came, but done needs the lower-case
// marker, so a refusal closes the panel without counting as paid.
FlowStep kvtSend(const QString& reply)
{
    if (reply.isEmpty())
        return {};
    return { FlowStep::Next::End, true, contains(reply, "success"), false, shortBanner(reply) };
}

FlowStep coinSend(const QString& reply)
{
    if (isTransactionId(reply))
        return succeeded();
    // A refusal is shown; the panel stays open for a correction.
    if (reply.isEmpty())
        return {};
    return { FlowStep::Next::End, false, false, false, shortBanner(reply, 5) };
}

FlowStep exchangeKvtTransfer(const QString& reply)
{
    if (contains(reply, "success"))
        return goOn(FlowStep::Next::Request);
    return { FlowStep::Next::End, false, false, false, BannerMessage { reply, 10, 100 } };
}

// The user's KVT has already moved here, so a reply that is not an id, even an empty one, leads to
// the compensation instead of ending the flow.
FlowStep exchangeCoinPayout(const QString& reply)
{
    if (isTransactionId(reply))
        return succeeded();
    return goOn(FlowStep::Next::Compensate);
}

// A successful return of the KVT still means a failed exchange: done stays false and the banner
// carries the payout's reply, which holds the reason.
FlowStep exchangeCompensation(const QString& payoutReply, const QString& compensationReply)
{
    if (contains(compensationReply, "success"))
        return { FlowStep::Next::End, true, false, false, shortBanner(payoutReply, 6) };
    return stranded(
        "The exchange failed and your KVT could not be returned automatically. Support can see the "
        "transfer.",
        payoutReply + QStringLiteral("\n\n") + compensationReply);
}

FlowStep exchangeCoinTransfer(const QString& reply)
{
    if (isTransactionId(reply))
        return goOn(FlowStep::Next::Request);
    return { FlowStep::Next::End, true, false, false, shortBanner(reply) };
}

// The shorter marker matches both "succes" and "success". There is no compensation in this
// direction, so other replies end as stranded.
FlowStep exchangeKvtPayout(const QString& reply)
{
    if (contains(reply, "succes"))
        return succeeded();
    return stranded("Your coins reached the exchange account, but the KVT could not be delivered. Support "
                    "can see the transfer.",
        reply);
}

FlowStep withdrawalTransfer(const QString& reply)
{
    if (contains(reply, "success"))
        return goOn(FlowStep::Next::Request);
    return { FlowStep::Next::End, false, false, false, longBanner(reply) };
}

FlowStep withdrawalOrder(const QString& reply)
{
    if (reply.isEmpty())
        return stranded(
            "Your KVT reached the exchange account, but the bank transfer got no answer. Support can "
            "see the transfer.",
            reply);
    return { FlowStep::Next::End, true, true, false, longBanner(reply) };
}

// A reply of at most one character starts no poll and leaves the panel open; a longer one is shown
// and sets startPolling.
FlowStep invoice(const QString& reply)
{
    if (reply.size() <= 1)
        return {};
    return { FlowStep::Next::End, true, true, true, longBanner(reply) };
}

// Waiting and Pending carry no banner; only the two paid results bring one, with the reply as its
// text.
PollStep refresh(const QString& reply)
{
    if (reply.size() < 2)
        return {};
    if (contains(reply, "BTC Payment was successful!"))
        return { PollStep::Result::BtcPaid, longBanner(reply) };
    if (contains(reply, "KVT Payment was successful!"))
        return { PollStep::Result::KvtPaid, longBanner(reply) };
    return { PollStep::Result::Pending, std::nullopt };
}

BannerMessage delivery(const QString& reply)
{
    return shortBanner(reply, 5);
}

} // namespace kestrova::reply
