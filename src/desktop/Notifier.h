#pragma once

#include "values/NumberFormat.h"
#include "values/TextTable.h"

#include <QString>

namespace kestrova {

// Presents a notification at once through the desktop's notification service.
class Notifier {
public:
    virtual ~Notifier() = default;
    // `name` identifies the notification; no title is set.
    virtual void notify(const QString& name, const QString& body) = 0;
};

// The new-transaction notice shared by the three histories.
namespace notice {

inline const QString kName = QStringLiteral("New incoming transaction");

// The first 7 characters, "...", then the 4 characters from position 47 on
// (counted from 1): head and tail of a 50-character address.
QString shortAddress(const QString& address);

// "You have a new transaction: " + short address + ", " + amount text + ", " + time,
// then ", and 2 more" when more arrived with it.
QString body(const QString& address, const QString& amountWithCoin, const QString& timeText, int more = 0);

// The rows of a history above the remembered newest one (all rows when it is
// no longer listed) that came in, with a positive amount: the newest of them
// (row from 1, 0 for none) and how many.
struct Incoming {
    int row = 0;
    int count = 0;
};
Incoming incomingAbove(const TextTable& history, int keyColumn, int amountColumn, const QString& remembered,
    const NumberFormat& format);

} // namespace notice
} // namespace kestrova
