#pragma once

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

// "You have a new transaction: " + short address + ", " + amount text + ", " + time.
QString body(const QString& address, const QString& amountWithCoin, const QString& timeText);

} // namespace notice
} // namespace kestrova
