/*
 * Checks how a Chain walks its named steps and how it behaves when one is built from others. Each
 * step appends its name to a list owned by the test, so the list shows what ran, while names()
 * shows what the chain holds whether it ran or not.
 */
#include "shell/Chain.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// A chain whose steps write their names into `walked`; `ending` names the
// step that ends its chain.
Chain recording(QStringList& walked, const QStringList& names, const QString& ending = {})
{
    Chain chain;
    for (const QString& name : names) {
        // A step that returns false ends the chain. With the default empty `ending` no name
        // matches, so every step returns true.
        chain.stepOrEnd(name, [&walked, name, ending] {
            walked.append(name);
            return name != ending;
        });
    }
    return chain;
}

} // namespace

TEST(Chain, WalksItsStepsInOrderUntilOneEndsIt)
{
    const struct {
        const char* name;
        QString ending;
        QStringList walked;
        bool ran;
    } cases[] = {
        { "every step", {}, { "a", "b", "c" }, true },
        { "the middle step ends it", QStringLiteral("b"), { "a", "b" }, false },
        { "the first step ends it", QStringLiteral("a"), { "a" }, false },
    };
    for (const auto& c : cases) {
        QStringList walked;
        const Chain chain = recording(walked, { "a", "b", "c" }, c.ending);
        EXPECT_EQ(chain.run(), c.ran) << c.name;
        EXPECT_EQ(walked, c.walked) << c.name;
        EXPECT_EQ(chain.names(), QStringList({ "a", "b", "c" })) << c.name;
    }
}

TEST(Chain, APartEndsOnlyItselfAndThenTakesTheStepsAsItsOwn)
{
    QStringList walked;
    Chain chain;
    // "load" ends its part, so "read" is skipped, but the outer chain goes on to "price" and run()
    // gives true.
    chain.step(QStringLiteral("first"), [&walked] { walked.append(QStringLiteral("first")); })
        .part(recording(walked, { "load", "read" }, QStringLiteral("load")))
        .then(recording(walked, { "price" }));
    EXPECT_TRUE(chain.run());
    EXPECT_EQ(walked, QStringList({ "first", "load", "price" }));
    EXPECT_EQ(chain.names(), QStringList({ "first", "load", "read", "price" }));

    walked.clear();
    Chain ended;
    // Joined with then(), the same ending stops the whole chain: "price" is not reached and run()
    // gives false.
    ended.then(recording(walked, { "load", "read" }, QStringLiteral("load")))
        .then(recording(walked, { "price" }));
    EXPECT_FALSE(ended.run());
    EXPECT_EQ(walked, QStringList({ "load" }));
    EXPECT_TRUE(Chain().isEmpty());
    EXPECT_TRUE(Chain().run());
}
