#include "account/SignInReply.h"

#include "net/ReplyReader.h"

namespace kestrova::signin {

namespace {

// Drops only a value of exactly one blank; two blanks or a blank beside other text stay as they
// are.
QString blankAsEmpty(const QString& value)
{
    return value == QLatin1String(" ") ? QString() : value;
}

} // namespace

bool isUserRecord(const QString& reply)
{
    const QString bare = reply.trimmed();
    return bare.startsWith(u'{') && bare.endsWith(u'}') && bare.contains(QLatin1String("\"token\""));
}

UserRecord readUserRecord(const QString& reply)
{
    UserRecord user;
    user.id = reply::value(reply, u"id");
    user.name = reply::value(reply, u"name");
    user.email = reply::value(reply, u"email");
    user.language = reply::value(reply, u"language");
    user.token = reply::value(reply, u"token");
    user.activation = reply::value(reply, u"activ");
    user.iban = blankAsEmpty(reply::value(reply, u"iban"));
    user.holdersName = blankAsEmpty(reply::value(reply, u"holders_name"));
    return user;
}

} // namespace kestrova::signin
