#include "account/Account.h"

#include "shell/Client.h"
#include "shell/LocalTime.h"
#include "shell/ReplyReader.h"
#include "shell/texts/Texts.h"

#include <QDateTime>
#include <QStringList>

namespace kestrova {

namespace {

// A value of one blank stands for none.
QString blankAsEmpty(const QString& value)
{
    return value == QLatin1String(" ") ? QString() : value;
}

// The characters a password may not hold: the service reads its requests
// without unescaping, and these would change the request.
constexpr char16_t kRefused[] = u":/?#[]@!$&`()*+,;=\\% \"";

} // namespace

Account::Account(Client& client)
    : QObject(&client)
    , m_client(client)
{
}

void Account::passwordEntered()
{
    const Session& session = m_client.session();
    if (!session.loginEmail.isEmpty() && session.loginPassword.text() != QLatin1String(" ")) {
        m_client.busy().ShowArc1();
        m_client.SettSignin();
    } else {
        passwordPromptCorrect.setValue(true);
    }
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
        m_client.banner().show(texts::tr("The username or password entered is incorrect."), 4, 100);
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

void Account::showRegistrationForm()
{
    m_client.navigator().fadeOut(view::SignInForm);
    m_client.navigator().fadeIn(view::RegistrationForm);
}

void Account::showSignInForm()
{
    m_client.navigator().fadeOut(view::RegistrationForm);
    m_client.navigator().fadeIn(view::SignInForm);
}

QString Account::refusedCharactersMessage()
{
    QStringList listed;
    for (char16_t c : std::u16string_view(kRefused)) {
        if (c == u'"')
            listed << QStringLiteral("`\"`");
        else if (c == u'\\')
            listed << QStringLiteral("\"\\\\\"");
        else
            listed << u'"' + QString(QChar(c)) + u'"';
    }
    return QStringLiteral("Remove this characters from your password ") + listed.join(QStringLiteral(", "))
        + u' ';
}

bool Account::hasRefusedCharacter(const QString& password)
{
    for (char16_t c : std::u16string_view(kRefused)) {
        if (password.contains(QChar(c)))
            return true;
    }
    return false;
}

void Account::registrationClicked()
{
    const QString password = registration.password.text();
    if (password != registration.passwordAgain.text()) {
        m_client.banner().show(texts::tr("Passwords do not match."), 3, 100);
        return;
    }
    if (hasRefusedCharacter(password)) {
        m_client.banner().show(refusedCharactersMessage(), 10, 200);
        return;
    }
    const QString email = registration.email.text();
    if (!email.contains(u'@') || email.size() <= 6) {
        m_client.banner().show(texts::tr("Enter the correct E-mail."), 3, 100);
        return;
    }
    m_client.busy().ShowArc1();
    m_client.tasks().start([this] { Registration(); });
}

void Account::Registration()
{
    const QString reply = m_client.request([this] {
        const Session& session = m_client.session();
        return session.url(Op::Registration,
            {
                { "name", registration.name.text() },
                { "email", registration.email.text() },
                { "passw", registration.password.text() },
                { "utime", QString::number(localtime::toUnixSeconds(QDateTime::currentDateTime())) },
                { "ipserv", session.serviceHost },
            });
    });
    if (reply.isEmpty())
        return;
    m_client.onUi([&] { readRegistrationReply(reply); });
}

void Account::readRegistrationReply(const QString& reply)
{
    const QString email = registration.email.text();
    m_client.saveAfterRegistration(email);
    m_client.session().loginEmail.setText(email);
    m_client.session().loginPassword.setText(registration.password.text());
    emit registered();
    if (reply.size() <= kShortReply)
        m_client.banner().show(reply, 3, 100);
    else
        m_client.dialogs().inform(reply);
    m_client.busy().RectVisFalseDo();
}

void Account::forgotPassword()
{
    m_client.dialogs().confirm(texts::tr("Do you really want to get a new password?"), QStringLiteral("OnPassDialog"),
        [this] {
            m_client.busy().ShowArc1();
            m_client.tasks().start([this] { PassYes(); });
        });
}

void Account::PassYes()
{
    const QString reply = m_client.request([this] { return m_client.session().url(Op::SendPass); });
    if (reply.isEmpty())
        return;
    m_client.onUi([&] {
        m_client.busy().RectVisFalseDo();
        m_client.dialogs().inform(reply);
    });
}

void Account::applyProfile()
{
    m_client.busy().ShowArc1();
    m_client.tasks().start([this] { UpdateUserInfo(); });
    m_client.navigator().fadeOut(view::Settings);
}

void Account::UpdateUserInfo()
{
    bool differ = false;
    m_client.onUi([&] {
        differ = profile.newPassword.text() != profile.newPasswordAgain.text() || profile.newPassword.isEmpty();
        if (differ) {
            m_client.busy().RectVisFalseDo();
            m_client.dialogs().inform(texts::tr("Passwords do not match."));
        }
    });
    if (differ)
        return;
    const QString reply = m_client.request([this] {
        return m_client.session().url(Op::UpdateUser,
            {
                { "new_name", profile.name.text() },
                { "new_email", profile.email.text() },
                { "new_passw", profile.newPassword.text() },
                { "iban", profile.iban.text() },
                { "holders_name", profile.holdersName.text() },
            });
    });
    m_client.onUi([&] {
        m_client.busy().RectVisFalseDo();
        if (reply.contains(QLatin1String("success")))
            m_client.navigator().fadeOut(view::Settings);
        m_client.dialogs().inform(reply);
    });
}

void Account::deleteAccount()
{
    m_client.dialogs().confirm(
        texts::tr("Do you really want to delete an account?"), QStringLiteral("OnDelDialog"), [this] { OnDelDialog(); });
}

void Account::OnDelDialog()
{
    m_client.busy().ShowArc1();
    m_client.tasks().start([this] { DelAccountYes(); });
    m_client.busy().RectVisFalseDo();
}

void Account::DelAccountYes()
{
    const QString reply = m_client.request([this] { return m_client.session().url(Op::Delete); });
    if (reply.isEmpty())
        return;
    m_client.onUi([&] {
        m_client.busy().RectVisFalseDo();
        m_client.banner().show(reply, 3, 100);
    });
}

} // namespace kestrova
