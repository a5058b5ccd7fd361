#pragma once

#include <QString>
#include <QStringView>

namespace kestrova {

class Banner;
class Navigator;

// A list request met the token-expired answer "-": back to the log-in panel.
class TokenExpiry {
public:
    TokenExpiry(Navigator& navigator, Banner& banner)
        : m_navigator(navigator)
        , m_banner(banner)
    {
    }

    // Hides the toolbar and the panel that noticed it, shows the log-in panel
    // and the banner. Returns whether the reply was "-".
    bool check(QStringView reply, const QString& noticedBy);

private:
    Navigator& m_navigator;
    Banner& m_banner;
};

} // namespace kestrova
