/*
 * Splits the query part of a request target at '&' and '=', decodes both halves of a pair and
 * stores them for lookup by name. A bad escape does not stop parsing: the pair is dropped and the
 * first such name is remembered for the caller to report.
 */
#include "Query.h"

#include <cctype>

namespace kestrova::service {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Only a plain parameter name is repeated back in a reply.
bool plainName(const std::string& key)
{
    if (key.empty() || key.size() > 40)
        return false;
    // unsigned char keeps bytes above 127 from reaching isalnum as negative values, which is
    // undefined.
    for (unsigned char ch : key)
        if (!(std::isalnum(ch) || ch == '_'))
            return false;
    return true;
}

} // namespace

// Returns nullopt on a cut-off or non-hex escape. "%41" gives 4 * 16 + 1 = 65, the letter A; '+'
// stays a plus sign.
std::optional<std::string> percentDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

Query Query::parse(const std::string& target)
{
    Query q;
    const auto mark = target.find('?');
    if (mark == std::string::npos)
        return q;
    std::size_t pos = mark + 1;
    // pos may equal the size, where substr still yields an empty piece; the last round sets pos to
    // size + 1 and ends the loop.
    while (pos <= target.size()) {
        auto end = target.find('&', pos);
        if (end == std::string::npos)
            end = target.size();
        const std::string piece = target.substr(pos, end - pos);
        pos = end + 1;
        if (piece.empty())
            continue;
        const auto eq = piece.find('=');
        auto key = percentDecode(piece.substr(0, eq));
        auto value = percentDecode(eq == std::string::npos ? std::string() : piece.substr(eq + 1));
        if (!key || !value) {
            // The "?" stands in for an unreadable name, since malformed() relies on this string
            // being non-empty.
            if (q.malformedKey_.empty())
                q.malformedKey_ = key && plainName(*key) ? *key : "?";
            continue;
        }
        q.values_.emplace(*key, *value); // keeps the first occurrence
    }
    return q;
}

// Unlike value(), this tells an absent key from one given with an empty value.
std::optional<std::string> Query::get(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

std::string Query::value(const std::string& key) const
{
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

} // namespace kestrova::service
