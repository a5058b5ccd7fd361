#include "codec/AddressKind.h"

#include "codec/IbanCheck.h"

#include <array>

namespace kestrova {

namespace {

struct Rule {
    QLatin1StringView kind;
    QLatin1StringView prefix;
    qsizetype length;
};

// Tested in this order and a later match wins: a 42-character "bc1q" address is
// both a Pocketcoin and a Bitcoin form and counts as Bitcoin.
constexpr std::array<Rule, 10> Rules { {
    { AddressKind::PkoinMainnet, QLatin1StringView("P"), 34 },
    { AddressKind::PkoinMainnet, QLatin1StringView("bc1q"), 42 },
    { AddressKind::BtcMainnet, QLatin1StringView("1"), 34 },
    { AddressKind::BtcMainnet, QLatin1StringView("3"), 34 },
    { AddressKind::BtcMainnet, QLatin1StringView("bc1q"), 42 },
    { AddressKind::BtcMainnet, QLatin1StringView("bc1p"), 62 },
    { AddressKind::BtcTestnet, QLatin1StringView("2"), 35 },
    { AddressKind::BtcTestnet, QLatin1StringView("m"), 34 },
    { AddressKind::BtcTestnet, QLatin1StringView("tb1q"), 42 },
    { AddressKind::Kestrova, QLatin1StringView("kvx"), 50 },
} };

} // namespace

QString AddressKind::classify(const QString& text)
{
    if (IbanCheck::isIban(text))
        return Iban;
    for (auto rule = Rules.rbegin(); rule != Rules.rend(); ++rule) {
        if (text.size() == rule->length && text.startsWith(rule->prefix))
            return rule->kind;
    }
    return QString();
}

} // namespace kestrova
