/*
 * Fuzzer entry that passes the first byte to readText as the selector and the rest as text,
 * skipping empty input.
 */
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= 1)
        kestrova::fuzz::readText(data[0], kestrova::fuzz::text(data + 1, size - 1));
    return 0;
}
