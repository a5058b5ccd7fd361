/*
 * Drives fades, the message banner, the busy sign and the wait overlay through their visible
 * states. Navigator holds each view's visibility and opacity, and Banner and WaitHolds act on the
 * Navigator they are given. Tests of the fades themselves run the event loop with qWaitFor, while
 * the banner tests call finishFades() and tick() by hand and so need no real time.
 */
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrova;

TEST(Navigator, FadeInRisesInTenStepsAndFadeOutHidesAtTheNinth)
{
    Navigator navigator;
    QList<double> opacities;
    // A hidden view is recorded as -1, so it cannot be mistaken for opacity 0. The view's name is
    // ignored, so the counts hold only while a single view fades.
    QObject::connect(&navigator, &Navigator::viewChanged,
        [&](const QString&, bool visible, double opacity) { opacities << (visible ? opacity : -1.0); });
    navigator.fadeIn(QStringLiteral("A"));
    // Ten additions of 0.1 in doubles give 0.9999999999999999, so the last step has to reach 1.0
    // itself for this wait to end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.opacity(QStringLiteral("A")) >= 1.0; }, 2000));
    // The starting 0.0 and ten steps up to 1.0.
    EXPECT_EQ(opacities.size(), 11);
    EXPECT_DOUBLE_EQ(opacities.first(), 0.0);
    EXPECT_DOUBLE_EQ(opacities.last(), 1.0);

    opacities.clear();
    navigator.fadeOut(QStringLiteral("A"));
    // isShown() turns false as soon as the fade-out starts, while isVisible() holds until the view
    // is gone.
    EXPECT_TRUE(navigator.isVisible(QStringLiteral("A")));
    EXPECT_FALSE(navigator.isShown(QStringLiteral("A")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator.isVisible(QStringLiteral("A")); }, 2000));
    EXPECT_EQ(opacities.size(), 10); // 0.9 ... 0.1, then hidden
    EXPECT_DOUBLE_EQ(opacities.first(), 0.9);
}

TEST(Navigator, FadeInInterruptedByFadeOutEndsHidden)
{
    Navigator navigator;
    navigator.fadeIn(QStringLiteral("A"));
    QTest::qWait(30);
    navigator.fadeOut(QStringLiteral("A"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator.isVisible(QStringLiteral("A")); }, 2000));
    // Gives leftover steps of the interrupted fade-in time to run; one that survived could bring
    // the view back.
    QTest::qWait(50);
    EXPECT_FALSE(navigator.isVisible(QStringLiteral("A")));
}

TEST(Navigator, TwoViewsFadeAtOnce)
{
    Navigator navigator;
    navigator.show(QStringLiteral("Old"));
    navigator.fadeOut(QStringLiteral("Old"));
    navigator.fadeIn(QStringLiteral("New"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.opacity(QStringLiteral("New")) >= 1.0; }, 2000));
    // There is no further wait: Old must already be gone when New is full, so the fades have to
    // overlap.
    EXPECT_FALSE(navigator.isVisible(QStringLiteral("Old")));
    EXPECT_TRUE(navigator.isShown(QStringLiteral("New")));
}

TEST(Banner, CountdownHidesAfterItsSecondsAndANewMessageRestartsIt)
{
    Navigator navigator;
    Banner banner(navigator);
    banner.show(QStringLiteral("first"), 3, 150);
    navigator.finishFades();
    banner.tick();
    banner.tick();
    // Two ticks left the first message one second. Had that remainder been kept, the next tick
    // would hide the second message, which must last for two.
    banner.show(QStringLiteral("second"), 2, 100, true);
    navigator.finishFades();
    EXPECT_EQ(banner.text(), QStringLiteral("second"));
    EXPECT_TRUE(banner.hasOk());
    banner.tick();
    EXPECT_TRUE(banner.isShown());
    banner.tick();
    EXPECT_FALSE(banner.isShown());
}

TEST(Banner, DismissFadesOutAtOnce)
{
    Navigator navigator;
    Banner banner(navigator);
    banner.show(QStringLiteral("Copied!"), 1, 100);
    navigator.finishFades();
    banner.dismiss();
    EXPECT_FALSE(banner.isShown());
}

TEST(Busy, TurnsWhileAnyChainRunsAndTheRefreshButtonAppearsAfterTheFirst)
{
    Busy busy;
    EXPECT_FALSE(busy.refreshButtonShown());
    // Each ShowArc1 needs its own RectVisFalseDo: after two starts the first end leaves one chain
    // running.
    busy.ShowArc1();
    busy.ShowArc1();
    EXPECT_TRUE(busy.isOn());
    // It turns while any chain runs.
    busy.RectVisFalseDo();
    EXPECT_TRUE(busy.isOn());
    EXPECT_FALSE(busy.refreshButtonShown());
    busy.RectVisFalseDo();
    EXPECT_FALSE(busy.isOn());
    EXPECT_TRUE(busy.refreshButtonShown());
}

// A tap takes the overlay away while its chain runs; the next blocking
// action shows it again.
TEST(WaitHolds, ShowAgainAfterATapTookTheOverlayAway)
{
    Navigator navigator;
    WaitHolds wait(navigator);
    wait.hold();
    EXPECT_TRUE(navigator.isVisible(view::Wait));
    navigator.hide(view::Wait);
    // The overlay was hidden behind the counter's back, so one hold is still open. This second
    // hold must show the view although the count was not zero, and two releases are then needed to
    // hide it.
    wait.hold();
    EXPECT_TRUE(navigator.isVisible(view::Wait));
    wait.release();
    EXPECT_TRUE(navigator.isVisible(view::Wait));
    wait.release();
    EXPECT_FALSE(navigator.isVisible(view::Wait));
}
