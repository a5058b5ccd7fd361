/*
 * Looks up the first two characters of a text in a fixed table of country codes and compares the
 * length of the whole text with the one listed there.
 */
#include "codec/IbanCheck.h"

#include <algorithm>
#include <array>

namespace kestrova {

namespace {

// The third character of code is the literal's closing zero; isIban compares the first two.
struct Country {
    char code[3];
    qsizetype length;
};

// The array size has to follow the number of rows: too many do not compile, too few leave
// zero-filled entries at the end. Row order means nothing to the linear search, but of two rows
// with the same code the first wins.
constexpr std::array<Country, 102> Countries { {
    { "UA", 29 },
    { "AD", 24 },
    { "AE", 23 },
    { "AT", 20 },
    { "AZ", 28 },
    { "BA", 20 },
    { "BE", 16 },
    { "BG", 22 },
    { "BH", 22 },
    { "BR", 29 },
    { "BY", 28 },
    { "CH", 21 },
    { "CR", 22 },
    { "CY", 28 },
    { "CZ", 24 },
    { "DE", 22 },
    { "DK", 18 },
    { "DO", 28 },
    { "EE", 20 },
    { "EG", 29 },
    { "ES", 24 },
    { "FI", 18 },
    { "FO", 18 },
    { "FR", 27 },
    { "GB", 22 },
    { "GE", 22 },
    { "GI", 23 },
    { "GL", 18 },
    { "GR", 27 },
    { "GT", 28 },
    { "HR", 21 },
    { "HU", 28 },
    { "IE", 22 },
    { "IL", 23 },
    { "IS", 26 },
    { "IT", 27 },
    { "IQ", 23 },
    { "JO", 30 },
    { "KW", 30 },
    { "KZ", 20 },
    { "LB", 28 },
    { "LC", 32 },
    { "LI", 21 },
    { "LT", 20 },
    { "LU", 20 },
    { "LV", 21 },
    { "MC", 27 },
    { "MD", 24 },
    { "ME", 22 },
    { "MK", 19 },
    { "MR", 27 },
    { "MT", 31 },
    { "MU", 30 },
    { "NL", 18 },
    { "NO", 15 },
    { "PK", 24 },
    { "PL", 28 },
    { "PS", 29 },
    { "PT", 25 },
    { "QA", 29 },
    { "RO", 24 },
    { "RS", 22 },
    { "SA", 24 },
    { "SC", 31 },
    { "SE", 24 },
    { "SI", 19 },
    { "SK", 24 },
    { "SM", 27 },
    { "ST", 25 },
    { "SV", 28 },
    { "TL", 23 },
    { "TN", 24 },
    { "TR", 26 },
    { "VA", 22 },
    { "VG", 24 },
    { "XK", 20 },
    { "AO", 25 },
    { "BF", 27 },
    { "BI", 16 },
    { "BJ", 28 },
    { "CI", 28 },
    { "CM", 27 },
    { "CV", 25 },
    { "DZ", 24 },
    { "IR", 26 },
    { "MG", 27 },
    { "ML", 28 },
    { "MZ", 25 },
    { "SN", 28 },
    { "GF", 27 },
    { "GP", 27 },
    { "MQ", 27 },
    { "RE", 27 },
    { "PF", 27 },
    { "TF", 27 },
    { "YT", 27 },
    { "NC", 27 },
    { "BL", 27 },
    { "MF", 27 },
    { "PM", 27 },
    { "WF", 27 },
    { "AL", 28 },
} };

} // namespace

bool IbanCheck::isIban(const QString& text)
{
    // A text shorter than two characters gives a shorter view, which equals no two-letter code, so
    // an empty text ends as false.
    const QStringView code = QStringView(text).left(2);
    const auto country = std::find_if(Countries.begin(), Countries.end(),
        [code](const Country& c) { return code == QLatin1StringView(c.code, 2); });
    // The end test comes first because without a match there is no length to read. "DE" needs 22
    // characters in total: 20 after the code pass, 19 or 21 fail.
    return country != Countries.end() && text.size() == country->length;
}

} // namespace kestrova
