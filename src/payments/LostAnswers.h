#pragma once

#include "payments/Calculator.h"

#include <QList>
#include <QString>

namespace kestrova {

enum class Coin;
class NumberFormat;

// What the user is told when the answer to a step that moves money did not
// arrive: what has moved for certain, which step's outcome is unknown and
// where to look before trying again.
namespace lost {

// Steps are counted from 0 in the order a flow sends them: a send has one;
// a KVT to coin exchange the transfer, the payout and the return of the KVT;
// a coin to KVT exchange the transfer and the payout; a withdrawal the
// transfer and the order; a purchase its delivery.
QString message(Member member, int step, const PaymentValues& values, const NumberFormat& format);

// The coins whose wallets are read again after a lost answer.
QList<Coin> involved(Member member);

} // namespace lost
} // namespace kestrova
