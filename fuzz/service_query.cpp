// The bundled service's query parsing.
#include "Query.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using kestrova::service::percentDecode;
using kestrova::service::Query;

namespace {

// Ends the process on a broken property, so that the fuzzer records the input as it does a crash.
void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

std::string percentEncode(const std::string& text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // The byte is unsigned so that values from 0x80 up give a digit index of 8 to 15, not a
    // negative one. Every byte is escaped, letters too: 'A' (0x41) becomes "%41".
    for (unsigned char c : text) {
        out += '%';
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string target(reinterpret_cast<const char*>(data), size);
    const Query query = Query::parse(target);
    (void)query.malformed();
    (void)query.value("token");
    (void)query.get("language");

    // A target with a bad escape may give no result, which is not a finding.
    if (const auto decoded = percentDecode(target))
        check(decoded->size() <= target.size(), "decoding never lengthens");
    check(percentDecode(percentEncode(target)) == target, "decoding undoes encoding");

    // A key and value sent fully encoded come back as they were.
    const Query single = Query::parse("/x?" + percentEncode(target) + '=' + percentEncode(target));
    // Since "&", "=" and "%" inside the input are escaped as well, none of them can split the
    // pair.
    check(!single.malformed() && single.value(target) == target, "an encoded pair reads back");
    return 0;
}
