// The INI reader: what it reads it writes back so that it reads the same.
#include "FuzzSupport.h"

#include "session/IniFile.h"

using namespace kestrova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IniFile file;
    file.parse(fuzz::text(data, size));
    const QString written = file.text();

    IniFile again;
    again.parse(written);
    FUZZ_CHECK(again.text() == written);

    (void)file.value(QStringLiteral("service"), QStringLiteral("host"));
    file.setValue(
        QStringLiteral("general"), QStringLiteral("language"), QStringLiteral("&language=en\r\nx=1"));
    FUZZ_CHECK(file.value(QStringLiteral("general"), QStringLiteral("language")) == u"&language=en  x=1");
    return 0;
}
