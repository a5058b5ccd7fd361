// Decoded QR texts: payment links, address links and EPC bank-transfer codes.
#include "FuzzSupport.h"

#include "qr/ScanReading.h"

using namespace kestrova;

// Reads arbitrary text as a scanned code and checks the rules between the fields of each reading:
// a refusal carries a problem, and a reading that lets scanning go on must be a refused one.
void kestrova::fuzz::readText(unsigned selector, const QString& text)
{
    const NumberFormat& format = fuzz::numberFormat(selector);

    const QList<ScanReading> readings = ScanReading::read(text, format);
    FUZZ_CHECK(readings.size() <= 6);
    for (const ScanReading& reading : readings) {
        FUZZ_CHECK(!reading.refused || reading.problem != nullptr);
        FUZZ_CHECK(reading.endsScanning || reading.refused);
        (void)reading.problemText();
        if (reading.amount)
            FUZZ_CHECK(!reading.amount->contains(format.fromMark()));
    }
}
