/*
 * Fetches the service settings and spreads them: settings and contacts into the session, the rate
 * as a signal, the update notice as a flag. Settings() makes the request on the calling task and
 * applies the reply through onUi(); an empty reply changes nothing.
 */
#include "session/ServiceInfo.h"

#include "navigation/Feedback.h"
#include "net/Requests.h"
#include "session/Session.h"
#include "session/SettingsReply.h"
#include "texts/Pages.h"

namespace kestrova {

ServiceInfo::ServiceInfo(Session& session, Requests& requests, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
{
}

bool ServiceInfo::needsSettings() const
{
    return m_session.platform.isEmpty();
}

void ServiceInfo::Settings()
{
    const QString reply = m_requests.get([this] { return m_session.url(Op::Settings); });
    // The lambda holds `reply` by reference, so it must have run before this method returns.
    m_requests.onUi([&] {
        if (!reply.isEmpty())
            apply(reply);
    });
}

void ServiceInfo::apply(const QString& reply)
{
    ServiceSettings& s = m_session.service;
    s = settings::readServiceSettings(reply);
    m_session.supportPhone = s.supportPhone;
    m_session.supportEmail = s.supportEmail;
    if (const auto rate = m_session.numbers().read(s.chf))
        emit kvtRateRead(*rate);
    // Also marks the settings as read, since needsSettings() tests whether this text is empty.
    m_session.platform = QStringLiteral("&platform=MacOS");
    const auto version = m_session.numbers().read(s.versionGp);
    updateAvailable.setValue(version && *version > m_session.ownVersion);
}

QString ServiceInfo::downloadPageUrl() const
{
    return pageUrl(Page::Download, m_session.siteHost, QString());
}

} // namespace kestrova
