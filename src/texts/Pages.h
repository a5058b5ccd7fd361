#pragma once

#include <QString>

class QUrl;

namespace kestrova {

enum class Page { News, Instruction, Offer, Privacy, Download };

// "https://" + site host + the page's path; `code` is the interface language
// ("ru", "uk", "en", "de" or "es"); the download page has none.
QString pageUrl(Page page, const QString& siteHost, const QString& code);

// A page of the bank's site: https, the site host and its port (443 when it
// names none), and no user name or password before the host.
bool isBankPage(const QUrl& url, const QString& siteHost);

} // namespace kestrova
