#pragma once

#include "qr/ScanReading.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrova {

// Where a reading of each kind goes: the panel to show, the one-shot timer
// that opens the send panel two seconds later, and the panels and fields
// it fills. Panels are named as in shell/Views.h.
struct ScanTarget {
    enum class Timer { None, OpenSend, OpenCoinSend };
    enum class Field { Destination, Amount, Comment, Iban, Holder };

    struct Fill {
        QString panel;
        Field field;
        QString value;
        bool operator==(const Fill&) const = default;
    };

    ScanKind kind;
    const char* name; // as the key tool prints it
    QString coinPanel; // shown first (payment links only)
    Timer timer;
    QStringList unlessShown; // the timer is not armed while one of these is shown
    QStringList destinationPanels;
    QString amountPanel; // takes the amount and comment the reading carries
    QString bankPanel; // takes the IBAN and the holder's name
    // Shown first when the text came from outside, where no panel was chosen.
    QString linkPanel;

    static const ScanTarget& of(ScanKind kind);

    // What the reading writes, panel by panel, in the order the client writes
    // it; nothing for a refused reading.
    static QList<Fill> fills(const ScanReading& reading);
};

} // namespace kestrova
