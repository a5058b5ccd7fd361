/*
 * Builds the text of the new-transaction notice, with the address shortened to its two ends.
 */
#include "shell/Notifier.h"

#include "shell/texts/Texts.h"

namespace kestrova::notice {

QString shortAddress(const QString& address)
{
    // An address of 46 characters or fewer leaves nothing after the dots.
    return address.left(7) + QStringLiteral("...") + address.mid(46, 4);
}

QString body(const QString& address, const QString& amountWithCoin, const QString& timeText)
{
    return texts::tr("You have a new transaction: ") + shortAddress(address) + QStringLiteral(", ") + amountWithCoin
        + QStringLiteral(", ") + timeText;
}

} // namespace kestrova::notice
