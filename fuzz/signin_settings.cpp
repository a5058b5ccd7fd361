// The sign-in reply and the service settings reply, read as the client
// applies them.
#include "FuzzSupport.h"

#include "account/SignInReply.h"
#include "session/SettingsReply.h"

using namespace kestrova;

void kestrova::fuzz::readText(unsigned selector, const QString& reply)
{
    const UserRecord user = signin::readUserRecord(reply);
    // A value ends at its closing quote, so none may contain one.
    for (const QString* value : { &user.id, &user.name, &user.email, &user.language, &user.token,
             &user.activation, &user.iban, &user.holdersName })
        FUZZ_CHECK(!value->contains(u'"'));
    // The service sends a single space for an empty IBAN or holder's name; the reader must not
    // pass that space on as a value.
    FUZZ_CHECK(user.iban != QLatin1String(" ") && user.holdersName != QLatin1String(" "));
    QString email = user.email;
    email.replace(u'$', u'@');

    const ServiceSettings settings = settings::readServiceSettings(reply);
    // A rate in chfAuto, when there is one, takes the place of chf.
    FUZZ_CHECK(settings.chfAuto.isEmpty() || settings.chf == settings.chfAuto);
    const NumberFormat& format = fuzz::numberFormat(selector);
    (void)format.read(settings.chf);
    (void)format.read(settings.versionGp);
}
