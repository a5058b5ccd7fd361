#pragma once

#include <map>
#include <optional>
#include <string>

namespace kestrova::service {

// The request's query string: percent-decoded values, first occurrence of a
// key wins (the client sends `language` twice and empty pieces such as "&&").
class Query {
public:
    static Query parse(const std::string& target);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::optional<std::string> get(const std::string& key) const;
    std::string value(const std::string& key) const; // empty when absent
    const std::map<std::string, std::string>& values() const { return values_; }
    bool malformed() const { return !malformedKey_.empty(); }
    // The first parameter with a bad escape, as far as its name can be read.
    const std::string& malformedKey() const { return malformedKey_; }

private:
    std::map<std::string, std::string> values_;
    std::string malformedKey_;
};

std::optional<std::string> percentDecode(const std::string& text);

} // namespace kestrova::service
