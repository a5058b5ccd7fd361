#pragma once

#include "payments/Calculator.h"
#include "qr/ScanReading.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrova {

// Where a reading of each kind goes: the panel to show, the one-shot timer
// that opens the send panel two seconds later, and the payment panels that
// can take it, of which it fills one. Panels are named as in navigation/Views.h.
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
    // At most one on each coin panel; the first is the kind's own, the only
    // one that takes an amount and a comment.
    QStringList panels;
    // Shown first when the text came from outside, where no panel was chosen.
    QString linkPanel;

    static const ScanTarget& of(ScanKind kind);

    // The calculator member a payment panel shows, and the coin panel or the
    // fiat panel it opens over.
    static std::optional<Member> memberOf(const QString& paymentPanel);
    static QString coinPanelOf(const QString& paymentPanel);
    // The payment panel the timer opens over a coin panel; empty for none.
    static QString opens(Timer timer, const QString& coinPanel);

    // What the reading writes into one of its panels, in the order the client
    // writes it; nothing for a refused reading or another panel.
    static QList<Fill> fills(const ScanReading& reading, const QString& panel);
};

} // namespace kestrova
