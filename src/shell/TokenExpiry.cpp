/*
 * Reacts to a reply that says the token has expired: it takes the user from the view that noticed
 * it to the account view and shows a banner there.
 */
#include "shell/TokenExpiry.h"

#include "shell/Feedback.h"
#include "shell/Navigator.h"
#include "shell/ReplyReader.h"

namespace kestrova {

// Returns true when the reply was such a notice and the views have been switched, so the caller
// can tell it from a reply that holds data.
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
