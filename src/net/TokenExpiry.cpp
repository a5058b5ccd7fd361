/*
 * Turns a token-expired reply into a switch to the log-in panel with a banner; for other replies
 * nothing changes and check returns false.
 */
#include "net/TokenExpiry.h"

#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "net/ReplyReader.h"

namespace kestrova {

bool TokenExpiry::check(QStringView reply, const QString& noticedBy)
{
    if (!reply::isTokenExpired(reply))
        return false;
    m_navigator.hide(noticedBy);
    m_navigator.show(view::Account);
    m_banner.show(QStringLiteral("Your Token is no longer valid"), 10, 100);
    return true;
}

} // namespace kestrova
