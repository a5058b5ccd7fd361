#include "account/Account.h"

#include "account/SignInReply.h"

#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "net/Requests.h"
#include "net/ServiceCatalogue.h"
#include "session/Forms.h"
#include "session/ServiceInfo.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "texts/Texts.h"
#include "values/LocalTime.h"

#include <QDateTime>
#include <QStringList>

namespace kestrova {

namespace {

// The characters a password may not hold: the service reads its requests
// without unescaping, and these would change the request.
constexpr char16_t kRefused[] = u":/?#[]@!$&`()*+,;=\\% \"";

} // namespace

Account::Account(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
    SharedForms& forms, SettingsFile& settings, ServiceInfo& serviceInfo, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_forms(forms)
    , m_settings(settings)
    , m_serviceInfo(serviceInfo)
{
}

void Account::SettSignin()
{
    // Enter again, or the arrow, while a sign-in runs is not a second one.
    if (signingIn.value())
        return;
    signingIn.setValue(true);
    m_requests.startBlocking(
        [this] {
            bool needSettings = false;
            m_requests.onUi([&] { needSettings = m_serviceInfo.needsSettings(); });
            if (needSettings)
                m_serviceInfo.Settings();
            SignIn();
        },
        [this] { signingIn.setValue(false); });
}

// A password of one space counts as not entered: no request starts and only the prompt flag is
// set.
void Account::passwordEntered()
{
    const Session& session = m_session;
    if (!session.loginEmail.isEmpty() && session.loginPassword.text() != QLatin1String(" ")) {
        SettSignin();
    } else {
        passwordPromptCorrect.setValue(true);
    }
}

void Account::passwordTyped(const QString& text)
{
    // Emptying the field starts a new first key.
    const bool firstKey = !m_passwordTyped && !text.isEmpty();
    m_passwordTyped = !text.isEmpty();
    if (firstKey)
        m_requests.warm(Endpoint::Main);
}

void Account::SignIn()
{
    QString reply;
    bool filled = false;
    m_requests.onUi([&] {
        const Session& session = m_session;
        filled = !session.loginEmail.isEmpty() && !session.loginPassword.isEmpty();
    });
    if (filled)
        reply = m_requests.get([this] { return m_session.url(Op::SignIn); });
    m_requests.onUi([&] { readSignInReply(reply); });
}

void Account::readSignInReply(const QString& reply)
{
    if (reply.isEmpty() || reply == QLatin1String(kRefusedSignIn)) {
        m_banner.show(texts::tr("The username or password entered is incorrect."), 4, 100);
        return;
    }
    // Any other text than a record (too many attempts, say) is the bank's
    // word to the user; the session stays as it was.
    if (!signin::isUserRecord(reply)) {
        m_banner.show(reply, 10, 100);
        return;
    }
    Session& session = m_session;
    session.user = signin::readUserRecord(reply);
    const UserRecord& user = session.user;
    session.token = user.token;
    if (user.activation != QLatin1String("Y"))
        return;

    m_navigator.fadeOut(view::Account);
    profile.name.setText(user.name);
    QString email = user.email;
    email.replace(u'$', u'@');
    profile.email.setText(email);
    profile.newPassword.clear();
    profile.newPasswordAgain.clear();
    profile.iban.setText(user.iban);
    profile.holdersName.setText(user.holdersName);
    m_forms.withdrawalIban.setText(user.iban);
    m_forms.withdrawalHolder.setText(user.holdersName);
    emit signedIn();
}

void Account::signOut()
{
    Session& session = m_session;
    session.token.clear();
    session.user.token.clear();
    session.loginPassword.clear();
    m_passwordTyped = false;
    for (TextField* password : { &registration.password, &registration.passwordAgain, &profile.newPassword,
             &profile.newPasswordAgain })
        password->clear();
}

void Account::showRegistrationForm()
{
    m_navigator.fadeOut(view::SignInForm);
    m_navigator.fadeIn(view::RegistrationForm);
}

void Account::showSignInForm()
{
    m_navigator.fadeOut(view::RegistrationForm);
    m_navigator.fadeIn(view::SignInForm);
}

// Each character is listed in double quotes, so a colon appears as ":". The double quote itself is
// put in backticks, and the backslash is shown doubled.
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
    // The view ends before the array's closing zero; a loop over the array itself would test that
    // zero as a refused character too.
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
        m_banner.show(texts::tr("Passwords do not match."), 3, 100);
        return;
    }
    if (hasRefusedCharacter(password)) {
        m_banner.show(refusedCharactersMessage(), 10, 200);
        return;
    }
    const QString email = registration.email.text();
    // Needs an at sign and at least 7 characters: a length of 6 is refused, 7 passes.
    if (!email.contains(u'@') || email.size() <= 6) {
        m_banner.show(texts::tr("Enter the correct E-mail."), 3, 100);
        return;
    }
    m_requests.start([this] { Registration(); });
}

void Account::Registration()
{
    const QString reply = m_requests.get([this] {
        const Session& session = m_session;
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
    m_requests.onUi([&] { readRegistrationReply(reply); });
}

// Copies the new e-mail and password into the sign-in fields, so the user need not retype them. A
// reply of exactly kShortReply characters still fits the banner; a longer one opens a dialog.
void Account::readRegistrationReply(const QString& reply)
{
    const QString email = registration.email.text();
    m_settings.saveAfterRegistration(email);
    m_session.loginEmail.setText(email);
    m_session.loginPassword.setText(registration.password.text());
    emit registered();
    if (reply.size() <= kShortReply)
        m_banner.show(reply, 3, 100);
    else
        m_dialogs.inform(reply);
}

void Account::forgotPassword()
{
    m_dialogs.confirm(texts::tr("Do you really want to get a new password?"), QStringLiteral("OnPassDialog"),
        [this] { m_requests.start([this] { PassYes(); }); });
}

void Account::PassYes()
{
    const QString reply = m_requests.get([this] { return m_session.url(Op::SendPass); });
    if (reply.isEmpty())
        return;
    m_requests.onUi([&] { m_dialogs.inform(reply); });
}

void Account::applyProfile()
{
    m_requests.start([this] { UpdateUserInfo(); });
    m_navigator.fadeOut(view::Settings);
}

void Account::UpdateUserInfo()
{
    bool differ = false;
    m_requests.onUi([&] {
        differ
            = profile.newPassword.text() != profile.newPasswordAgain.text() || profile.newPassword.isEmpty();
        if (differ) {
            m_dialogs.inform(texts::tr("Passwords do not match."));
        }
    });
    if (differ)
        return;
    const QString reply = m_requests.get([this] {
        return m_session.url(Op::UpdateUser,
            {
                { "new_name", profile.name.text() },
                { "new_email", profile.email.text() },
                { "new_passw", profile.newPassword.text() },
                { "iban", profile.iban.text() },
                { "holders_name", profile.holdersName.text() },
            });
    });
    m_requests.onUi([&] {
        if (reply.contains(QLatin1String("success")))
            m_navigator.fadeOut(view::Settings);
        m_dialogs.inform(reply);
    });
}

void Account::deleteAccount()
{
    m_dialogs.confirm(texts::tr("Do you really want to delete an account?"), QStringLiteral("OnDelDialog"),
        [this] { OnDelDialog(); });
}

void Account::OnDelDialog()
{
    m_requests.start([this] { DelAccountYes(); });
}

void Account::DelAccountYes()
{
    const QString reply = m_requests.get([this] { return m_session.url(Op::Delete); });
    if (reply.isEmpty())
        return;
    m_requests.onUi([&] { m_banner.show(reply, 3, 100); });
}

} // namespace kestrova
