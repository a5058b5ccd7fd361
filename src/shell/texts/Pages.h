#pragma once

#include <QString>

namespace kestrova {

enum class Page { News, Instruction, Offer, Privacy, Download };

// "https://" + site host + the page's path; `code` is the interface language
// ("ru", "uk", "en", "de" or "es"); the download page has none.
QString pageUrl(Page page, const QString& siteHost, const QString& code);

} // namespace kestrova
