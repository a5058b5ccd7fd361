// What a later start hands to the running client: its links, each ended by a
// NUL byte. A message taken whole is written back byte for byte.
#include "FuzzSupport.h"

#include "qr/LinkMessage.h"
#include "qr/ScanReading.h"

#include <QByteArray>

using namespace kestrova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const LinkMessage message = LinkMessage::read(bytes);
    if (message.problem != nullptr) {
        FUZZ_CHECK(message.links.isEmpty());
        return 0;
    }
    QStringList texts;
    for (const LinkText& link : message.links) {
        texts += link.text;
        FUZZ_CHECK(
            (link.problem == nullptr) != ScanReading::read(link.text, fuzz::numberFormat(0)).isEmpty());
        (void)link.problemText();
    }
    FUZZ_CHECK(LinkMessage::write(texts) == bytes);
    return 0;
}
