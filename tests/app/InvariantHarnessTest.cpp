#include "InvariantRunner.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace kestrova::test::invariants;

namespace {

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Seeded random sequences of user actions against the bundled service, the
// invariants checked after each step. Five seeds of 400 steps by default;
// KESTROVA_INVARIANT_ACTIONS and KESTROVA_INVARIANT_FIRST_SEED run others
// (scripts/invariants.sh runs 100,000). KESTROVA_INVARIANT_IGNORE leaves out
// invariants ("notices") or ways of breaking one ("wallets/name-btc"), comma
// separated; KESTROVA_INVARIANT_SHORTEN_RUNS bounds the shortening (200 runs);
// KESTROVA_INVARIANT_REPLAY runs one printed sequence instead;
// KESTROVA_INVARIANT_STATS prints how often each action applied.
class InvariantHarness : public ::testing::TestWithParam<int> { };

TEST_P(InvariantHarness, EveryStepKeepsTheInvariants)
{
    RunOptions options;
    for (const QString& key :
        qEnvironmentVariable("KESTROVA_INVARIANT_IGNORE").split(u',', Qt::SkipEmptyParts))
        options.ignored.insert(key.trimmed());
    const QString replayed = qEnvironmentVariable("KESTROVA_INVARIANT_REPLAY");
    if (!replayed.isEmpty()) {
        if (GetParam() != 0)
            GTEST_SKIP() << "a replay runs once";
        const Outcome outcome = replay(decode(replayed), options);
        ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        EXPECT_FALSE(outcome.failed()) << report(QStringLiteral("replay"), outcome, outcome, 0).toStdString();
        return;
    }

    const quint32 seed = quint32(fromEnvironment("KESTROVA_INVARIANT_FIRST_SEED", 1) + GetParam());
    const int count = fromEnvironment("KESTROVA_INVARIANT_ACTIONS", 400);
    const Outcome outcome = generate(seed, count, options);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    if (qEnvironmentVariableIsSet("KESTROVA_INVARIANT_STATS"))
        std::cout << "seed " << seed << ": " << appliedCounts(outcome).toStdString() << std::endl;
    if (!outcome.failed()) {
        EXPECT_EQ(outcome.steps.size(), count);
        return;
    }
    int runs = 0;
    const QList<Step> shortest = shorten(outcome.steps.mid(0, outcome.failedAt), outcome.failure, options,
        fromEnvironment("KESTROVA_INVARIANT_SHORTEN_RUNS", 200), runs);
    Outcome shown = replay(shortest, options);
    if (!shown.failed() || shown.failure != outcome.failure)
        shown = outcome;
    ADD_FAILURE() << report(QStringLiteral("seed %1").arg(seed), outcome, shown, runs).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, InvariantHarness, ::testing::Range(0, 5));

// Shortest sequences the harness found, written with small numbers (each is
// read modulo what the step meets), one per fault it was first run against.
// One reported and not mended yet says so; it runs with
// KESTROVA_INVARIANT_UNMENDED=1 and is skipped otherwise.
struct Found {
    const char* fault;
    const char* steps;
    const char* unmended = nullptr;
};

const Found kFound[] = {
    // A KVT wallet chosen in the send list: the balance card, the other lists'
    // labels and marks stay on the wallet before.
    { "KvtSendListChoice", "choose:1:1" },
    { "BitcoinRename", "panel:1:0 rename:0:0" },
    { "PocketcoinRename", "panel:2:0 rename:0:0" },
    { "BitcoinEncrypt", "panel:1:0 encrypt:0:0" },
    { "PocketcoinEncrypt", "panel:2:0 encrypt:0:0" },
    // The newest-wallet timer fires while the delete question is open.
    { "DeleteQuestionThenNewestWallet", "panel:1:0 create:1:0 delete:0:0 time:1:0 answer:1:0" },
    // The question names an address of the list shown, the refresh under it changes the current row.
    { "AddressQuestionThenRefresh", "choose:1:1 unaddress:1:0 time:0:0 answer:1:0" },
    { "NoticeAfterSigningInAgain", "signin:0:0 signin:0:0" },
    // Money reached a wallet never read; it is then chosen in the send list.
    { "NoticeAfterSendListChoice", "panel:1:0 money:1:6 choose:1:1" },
    { "NoticeAfterDeletingTheCurrentWallet", "panel:1:0 choose:0:1 delete:0:0 answer:1:0" },
    // One credit arrived; the notice counts every incoming transaction of the wallet.
    { "NoticeCountAfterDeletingTheCurrentWallet",
        "panel:1:0 create:1:0 choose:0:2 money:1:1 delete:0:0 answer:1:0" },
    { "RefreshTimerUnderTheBrowser", "browse:0:0 time:0:0" },
    // A purchase's payment is reported; another customer signs in before the
    // delivery timer fires. The delivery went out with the other customer's
    // token, the bank refused it, and the invoice left the book undelivered;
    // it now waits for its customer's next sign-in and goes then.
    { "DeliveryAfterAnotherSignsIn",
        "panel:3:0 buybtc:0:1 pay:0:0 time:2:0 signin:0:0 time:2:0 signin:0:0 time:2:0" },
    // The same with an exchange transfer of the other customer still open: the
    // bank paid the delivery out of the other customer's money.
    { "DeliveryPaidByAnotherCustomer",
        "signin:0:0 topup:0:0 panel:1:0 create:1:0 time:1:0 panel:0:0 lose:0:0 kvttobtc:0:1 reply:0:0 "
        "time:2:0 signin:0:0 panel:3:0 buybtc:0:1 pay:0:0 time:2:0 signin:0:0 time:2:0" },
    // A delivery whose answer was lost was resumed at the next sign-in and ran
    // under the next customer's token: the bank, which keeps request ids per
    // account, delivered it a second time out of that customer's open transfer.
    { "LostDeliveryDeliveredTwice",
        "signin:0:0 topup:0:0 panel:1:0 create:1:0 time:1:0 panel:0:0 lose:0:0 kvttobtc:0:1 reply:0:0 "
        "time:2:0 signin:0:0 panel:3:0 buybtc:0:1 pay:0:0 lose:1:0 time:2:0 time:2:0 reply:0:0 signin:0:0 "
        "signin:0:0 signin:0:0 time:2:0 time:2:0" },
};

void PrintTo(const Found& found, std::ostream* out)
{
    *out << found.fault;
}

class FoundSequence : public ::testing::TestWithParam<Found> { };

TEST_P(FoundSequence, KeepsTheInvariants)
{
    if (GetParam().unmended && !qEnvironmentVariableIsSet("KESTROVA_INVARIANT_UNMENDED"))
        GTEST_SKIP() << "reported, not mended yet: " << GetParam().unmended;
    const Outcome outcome = replay(decode(QLatin1String(GetParam().steps)), {});
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.failed())
        << report(QLatin1String(GetParam().fault), outcome, outcome, 0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, FoundSequence, ::testing::ValuesIn(kFound),
    [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.fault); });

} // namespace
