#pragma once

#include <QString>

#include <optional>

namespace kestrova {

// A message banner: text, seconds shown, height in points.
struct BannerMessage {
    QString text;
    int seconds = 0;
    int height = 0;

    bool operator==(const BannerMessage&) const = default;
};

// What a payment flow does after one reply. A flow that ends, whichever way,
// gives its confirm button back.
struct FlowStep {
    enum class Next { Request, Compensate, End };
    Next next = Next::End;
    bool closePanel = false; // fade the payment panel out
    bool done = false; // the bank did what was asked: the panel's figures have served
    bool startPolling = false; // the payment poll of a purchase
    std::optional<BannerMessage> banner;

    bool operator==(const FlowStep&) const = default;
};

// A reply to the payment poll.
struct PollStep {
    enum class Result {
        Waiting, // nothing yet: the spinner goes off, the poll goes on
        Pending, // an unknown reply: the poll goes on
        BtcPaid, // deliver the BTC
        KvtPaid, // deliver the KVT
    };
    Result result = Result::Waiting;
    std::optional<BannerMessage> banner;

    bool operator==(const PollStep&) const = default;
};

// How the payment flows read the service's replies.
namespace reply {

// A coin send answers with its 64-character transaction id.
bool isTransactionId(const QString& reply);

FlowStep kvtSend(const QString& reply);
FlowStep coinSend(const QString& reply);

// KVT to BTC or PKOIN.
FlowStep exchangeKvtTransfer(const QString& reply);
FlowStep exchangeCoinPayout(const QString& reply);
FlowStep exchangeCompensation(const QString& payoutReply, const QString& compensationReply);

// BTC or PKOIN to KVT.
FlowStep exchangeCoinTransfer(const QString& reply);
FlowStep exchangeKvtPayout(const QString& reply);

FlowStep withdrawalTransfer(const QString& reply);
FlowStep withdrawalOrder(const QString& reply);

FlowStep invoice(const QString& reply);
PollStep refresh(const QString& reply);
// Shown by the purchase message timer, whatever the delivery answered.
BannerMessage delivery(const QString& reply);

} // namespace reply
} // namespace kestrova
