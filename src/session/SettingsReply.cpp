/*
 * Fills a ServiceSettings by looking up each field under its own key; only request_ids is turned
 * into a flag.
 */
#include "session/SettingsReply.h"

#include "net/ReplyReader.h"

namespace kestrova::settings {

ServiceSettings readServiceSettings(const QString& reply)
{
    ServiceSettings s;
    s.supportPhone = reply::value(reply, u"support_phone");
    s.supportEmail = reply::value(reply, u"support_email");
    s.versionAs = reply::value(reply, u"version_as");
    s.versionGp = reply::value(reply, u"version_gp");
    s.videoDrv = reply::value(reply, u"video_drv");
    s.videoPas = reply::value(reply, u"video_pas");
    s.progObnovGp = reply::value(reply, u"prog_obnov_gp");
    s.progObnovAs = reply::value(reply, u"prog_obnov_as");
    s.ownSite = reply::value(reply, u"ownsite");
    s.dollar = reply::value(reply, u"dollar");
    s.chf = reply::value(reply, u"chf");
    s.chfAuto = reply::value(reply, u"chfauto");
    // Only an exact "Y" turns this on; "y", "1" or an empty text leaves it false.
    s.requestIds = reply::value(reply, u"request_ids") == QLatin1String("Y");
    // Done after the lookups, so the order of the keys in the reply does not matter.
    if (!s.chfAuto.isEmpty())
        s.chf = s.chfAuto;
    return s;
}

} // namespace kestrova::settings
