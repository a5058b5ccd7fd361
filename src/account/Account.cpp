#include "account/Account.h"

#include "shell/Client.h"
#include "shell/ReplyReader.h"

namespace kestrova {

namespace {

// A value of one blank stands for none.
QString blankAsEmpty(const QString& value)
{
    return value == QLatin1String(" ") ? QString() : value;
}

} // namespace

Account::Account(Client& client)
    : QObject(&client)
    , m_client(client)
{
}

void Account::SignIn()
{
    QString reply;
    bool filled = false;
    m_client.onUi([&] {
        const Session& session = m_client.session();
        filled = !session.loginEmail.isEmpty() && !session.loginPassword.isEmpty();
    });
    if (filled)
        reply = m_client.request([this] { return m_client.session().url(Op::SignIn); });
    m_client.onUi([&] {
        readSignInReply(reply);
        m_client.busy().RectVisFalseDo();
    });
}

void Account::readSignInReply(const QString& reply)
{
    if (reply.isEmpty() || reply == QLatin1String(kRefusedSignIn)) {
        m_client.banner().show(tr("The username or password entered is incorrect."), 4, 100);
        m_client.hideWait();
        return;
    }
    Session& session = m_client.session();
    UserRecord& user = session.user;
    user.id = reply::value(reply, u"id");
    user.name = reply::value(reply, u"name");
    user.email = reply::value(reply, u"email");
    user.language = reply::value(reply, u"language");
    user.token = reply::value(reply, u"token");
    user.activation = reply::value(reply, u"activ");
    user.iban = blankAsEmpty(reply::value(reply, u"iban"));
    user.holdersName = blankAsEmpty(reply::value(reply, u"holders_name"));
    session.token = user.token;
    if (user.activation != QLatin1String("Y"))
        return;

    m_client.navigator().fadeOut(view::Account);
    m_client.navigator().show(view::ToolBar);
    profile.name.setText(user.name);
    QString email = user.email;
    email.replace(u'$', u'@');
    profile.email.setText(email);
    profile.newPassword.clear();
    profile.newPasswordAgain.clear();
    profile.iban.setText(user.iban);
    profile.holdersName.setText(user.holdersName);
    m_client.forms().withdrawalIban.setText(user.iban);
    m_client.forms().withdrawalHolder.setText(user.holdersName);
    emit signedIn();
}

} // namespace kestrova
