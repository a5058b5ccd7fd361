/*
 * Passes links from outside on to the scan applier, or holds them while no coin panel is shown.
 * receive() sorts each link into refused, applied or waiting, and signedIn() applies the waiting
 * ones in the order they came.
 */
#include "qr/LinkInbox.h"

#include "navigation/Feedback.h"
#include "qr/ScanApplier.h"
#include "qr/ScanReading.h"
#include "screens/Screens.h"
#include "session/Session.h"
#include "texts/Texts.h"

namespace kestrova {

void LinkInbox::receive(const LinkMessage& message)
{
    if (message.problem != nullptr)
        m_banner.show(texts::tr(message.problem), 5, 100);
    for (const LinkText& link : message.links) {
        if (link.problem != nullptr)
            m_banner.show(link.problemText(), 5, 100);
        else if (m_screens.shownPanel())
            apply(link);
        else
            m_waiting += link;
    }
}

void LinkInbox::signedIn()
{
    // Emptied before the loop, so each link is applied once and one received meanwhile cannot
    // disturb the iteration.
    const QList<LinkText> waiting = std::exchange(m_waiting, {});
    for (const LinkText& link : waiting)
        apply(link);
}

void LinkInbox::apply(const LinkText& link)
{
    m_applier.apply(ScanReading::read(link.text, m_session.numbers()), ScanApplier::Source::Outside);
}

} // namespace kestrova
