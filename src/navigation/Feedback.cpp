/*
 * Turns the state of running requests into what the user sees. Busy and WaitHolds count their
 * callers, so overlapping chains share one spinner and one overlay, and each start must be matched
 * by one finish. Banner counts timer ticks and leaves visibility to Navigator, while
 * ConnectionNotice decides whether a failure is worth a banner.
 */
#include "navigation/Feedback.h"

#include "navigation/Navigator.h"
#include "texts/Texts.h"

#include <QDateTime>

namespace kestrova {

Busy::Busy(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 12) % 360;
        emit arcAngleChanged(m_angle);
    });
}

void Busy::ShowArc1()
{
    ++m_chains;
    if (m_on)
        return;
    m_timer.start();
    m_on = true;
    emit changed();
}

void Busy::RectVisFalseDo()
{
    // With two chains the first finish leaves one and returns. A call with no chain counted still
    // passes on, so the count cannot go below zero.
    if (m_chains > 0 && --m_chains > 0)
        return;
    m_timer.stop();
    // The first finish counts as a change even with the spinner off, because refreshButtonShown()
    // also depends on m_finishedOnce.
    const bool wasChanged = m_on || !m_finishedOnce;
    m_on = false;
    m_finishedOnce = true;
    if (wasChanged)
        emit changed();
}

Banner::Banner(Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &Banner::tick);
}

bool Banner::isShown() const
{
    return m_navigator.isShown(view::Banner);
}

void Banner::show(const QString& text, int seconds, int height, bool ok, bool cancel)
{
    m_text = text;
    m_seconds = seconds;
    m_height = height;
    m_ok = ok;
    m_cancel = cancel;
    m_ticks = 0;
    emit changed();
    m_navigator.fadeIn(view::Banner);
}

void Banner::dismiss()
{
    m_seconds = 0;
    m_navigator.fadeOut(view::Banner);
}

void Banner::tick()
{
    // A banner shown with 0 seconds has no countdown and stays until dismiss().
    if (m_seconds <= 0 || !isShown())
        return;
    if (++m_ticks >= m_seconds) {
        m_seconds = 0;
        m_navigator.fadeOut(view::Banner);
    }
}

WaitHolds::WaitHolds(Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{
}

void WaitHolds::hold()
{
    // Also after a tap took the overlay away while an earlier hold lasted.
    ++m_holds;
    m_navigator.show(view::Wait);
}

void WaitHolds::release()
{
    if (m_holds > 0 && --m_holds == 0)
        m_navigator.hide(view::Wait);
}

ConnectionNotice::ConnectionNotice(Banner& banner, QObject* parent)
    : QObject(parent)
    , m_banner(banner)
{
}

void ConnectionNotice::markTold()
{
    m_down = true;
    m_shownAtMs = QDateTime::currentMSecsSinceEpoch();
}

void ConnectionNotice::failed(bool background)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // While down, a background failure stays silent; a user's request is silent at 9999 ms after
    // the last notice and shown at 10000.
    if (m_down && (background || now - m_shownAtMs < kBurstMs))
        return;
    m_down = true;
    m_shownAtMs = now;
    m_banner.show(
        texts::tr("Kestrova Bank cannot be reached. Check your connection and try again."), 10, 100);
}

} // namespace kestrova
