// The number-reading rule and the texts built from what it reads.
#include "FuzzSupport.h"

#include "money/NumberText.h"

#include <cmath>

using namespace kestrova;

void kestrova::fuzz::readText(unsigned selector, const QString& text)
{
    const NumberFormat& format = fuzz::numberFormat(selector);

    const std::optional<double> value = format.read(text);
    FUZZ_CHECK(format.applyMarks(text).size() == text.size());
    (void)number::amountText(text, format);
    (void)number::wire(text);
    if (!value)
        return;
    (void)number::amountText(*value, format);
    (void)number::fixed(*value, 2, format);
    (void)number::cents(*value);
    (void)number::round8(*value);
    (void)number::wire(*value);

    // The plain text of a number reads back as that number, to its 15 digits.
    if (std::isfinite(*value)) {
        const std::optional<double> again = format.read(number::plain(*value, format));
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(std::abs(*again - *value) <= std::abs(*value) * 1e-14);
    }
}
