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
// (scripts/invariants.sh runs 100,000), KESTROVA_INVARIANT_IGNORE leaves
// invariants out by key, KESTROVA_INVARIANT_REPLAY runs one printed sequence,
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
        EXPECT_FALSE(outcome.failed()) << report(QStringLiteral("replay"), outcome, outcome, 1).toStdString();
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

} // namespace
