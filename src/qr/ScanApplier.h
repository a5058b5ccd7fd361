#pragma once

#include "qr/ScanReading.h"

#include <QList>
#include <QString>

namespace kestrova {

class Banner;
class Navigator;
class Payments;
class Screens;
class SendOpener;

// What a scanned code does in the window: each reading shows its coin panel,
// arms the timer that opens the send panel and fills one payment panel, the
// one the user comes back to; a refused one tells the user why. A link from
// outside the client (its command line) also shows the coin panel of an
// address link. The panel filled asks for the check box again.
class ScanApplier {
public:
    ScanApplier(
        Payments& payments, Screens& screens, SendOpener& opener, Navigator& navigator, Banner& banner)
        : m_payments(payments)
        , m_screens(screens)
        , m_opener(opener)
        , m_navigator(navigator)
        , m_banner(banner)
    {
    }

    enum class Source { Scan, Outside };
    void apply(const QList<ScanReading>& readings, Source source = Source::Scan);

private:
    // Of the reading's panels, the one on the coin panel shown when it is
    // open or the timer opens it; else the kind's own.
    QString panelFor(const ScanReading& reading, bool timerArmed) const;
    bool isOpen(const QString& paymentPanel) const;

    Payments& m_payments;
    Screens& m_screens;
    SendOpener& m_opener;
    Navigator& m_navigator;
    Banner& m_banner;
};

} // namespace kestrova
