#include "texts/Pages.h"

#include <QUrl>

namespace kestrova {

QString pageUrl(Page page, const QString& siteHost, const QString& code)
{
    QString base = QStringLiteral("https://") + siteHost;
    // The switch has no default, so compilers that check enum switches can point out a page added
    // without a case. A value outside the enum falls through to the bare site address.
    switch (page) {
    case Page::News:
        return base + QStringLiteral("/kestrovabank/news/") + code + QStringLiteral("/default.html");
    case Page::Instruction:
        return base + QStringLiteral("/kestrovabank/instruction/") + code + QStringLiteral("/default.html");
    case Page::Offer:
        return base + QStringLiteral("/kestrovabank/oferta/") + code + QStringLiteral("/index.htm");
    case Page::Privacy:
        return base + QStringLiteral("/kestrovabank/privacy/") + code + QStringLiteral("/index.htm");
    case Page::Download:
        return base + QStringLiteral("/download/");
    }
    return base;
}

bool isBankPage(const QUrl& url, const QString& siteHost)
{
    // Parsing the host as a URL splits off its port: "host:8443" gives host "host" and port 8443.
    // Strict mode refuses malformed text rather than repairing it, and the empty-path test below
    // refuses a host setting that carries a path.
    const QUrl site(QStringLiteral("https://") + siteHost, QUrl::StrictMode);
    return url.isValid() && site.isValid() && !site.host().isEmpty() && site.path().isEmpty()
        && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() && url.host() == site.host()
        && url.port(443) == site.port(443);
}

} // namespace kestrova
