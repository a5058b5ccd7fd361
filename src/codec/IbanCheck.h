#pragma once

#include <QString>

namespace kestrova {

// A shape check only: a known country code (upper case) at the start and that
// country's exact IBAN length. Blanks are not removed and the check digits are not
// verified.
class IbanCheck {
public:
    static bool isIban(const QString& text);
};

} // namespace kestrova
