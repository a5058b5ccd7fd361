#pragma once

#include <optional>
#include <string>

namespace kestrova::service {

std::string htmlEscape(const std::string& text);
std::string htmlPage(const std::string& lang, const std::string& title, const std::string& body);

// The static pages of the bank's site: news, instruction, public contract and
// privacy policy in five languages, the download page and the start page.
std::optional<std::string> sitePage(const std::string& path);

} // namespace kestrova::service
