#pragma once

#include "qr/LinkMessage.h"

#include <QList>

namespace kestrova {

class Banner;
class ScanApplier;
class Screens;
class Session;

// Links from outside the client (its command line, or a later start's): read
// by the scan readers and applied as a scanned code is, once someone is
// signed in; until then they wait. A text that is no link, or a link the
// readers refuse, says why in the banner. Nothing is sent: the user confirms
// in the panel the link filled.
class LinkInbox {
public:
    LinkInbox(const Session& session, Screens& screens, ScanApplier& applier, Banner& banner)
        : m_session(session)
        , m_screens(screens)
        , m_applier(applier)
        , m_banner(banner)
    {
    }

    // A message refused whole says why, as a text that is no link does.
    void receive(const LinkMessage& message);
    // A sign-in ended: the waiting links are applied.
    void signedIn();
    qsizetype waiting() const { return m_waiting.size(); }

private:
    void apply(const LinkText& link);

    const Session& m_session;
    Screens& m_screens;
    ScanApplier& m_applier;
    Banner& m_banner;
    QList<LinkText> m_waiting;
};

} // namespace kestrova
