/*
 * Drives the account flows of a whole client against canned replies: sign-in, registration,
 * password recovery, profile update and account deletion. A test hands makeClient() a function
 * from request URL to reply, fills the form fields, calls the account method a click or Enter
 * would reach, and then calls idle() before it looks at anything. The outcome is read from the
 * requests in urls(), the banner, the dialog signals, the session and the state of the views.
 * Calling idle() first matters, because replies arrive through background tasks and views change
 * through fades.
 */
#include "support/ClientFixture.h"

#include "account/Account.h"
#include "screens/Screens.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

using namespace kestrova;

namespace {

const QByteArray kSignInReply
    = R"({"id":"7","name":"Ann","email":"ann$mail.example","passw":"s3cret",)"
      R"("language":"en","token":"T0K","activ":"Y","iban":" ","holders_name":"Ann Example"})";

// Holds one client at a time. Tests that loop over cases build a new client for each case and
// count its requests from zero, so no case may lean on what an earlier one sent.
class AccountTest : public test::ClientFixture {
protected:
    // The login fields belong to the session, not to the account object, and a sign-in, a profile
    // update and a deletion are all run with them filled, so tests set them here whatever the
    // flow.
    void fillLogIn(const QString& email, const QString& password)
    {
        m_client->session().loginEmail.setText(email);
        m_client->session().loginPassword.setText(password);
    }

    // Finishes the tasks first and the fades second: a reply may start a fade, and a view that is
    // fading out still counts as visible. An ASSERT that fails in here leaves this helper but not
    // the test that called it, so checks after a timeout still run and may fail as well.
    void idle()
    {
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        m_client->navigator().finishFades();
    }

    QStringList requestsOf(const char* type) const
    {
        // The closing ampersand makes the type match to its end, so a longer type that merely
        // begins with the same letters is not counted.
        return urls().filter(QStringLiteral("type=") + QLatin1String(type) + u'&');
    }

    // Assigning a new client builds it before the old one is destroyed, so two exist for a moment.
    // The member also outlives the locals of a test body, so work that refers to such locals has
    // to be over, by way of idle(), before the body ends.
    std::unique_ptr<App> m_client;
};

} // namespace

TEST_F(AccountTest, SignInOpensTheKvtPanelWithTheToolbar)
{
    // The settings request gets an empty object, so whatever the checks below find in the session
    // and the forms came from the sign-in record.
    m_client = makeClient([](const QString& url) {
        return url.contains(QLatin1String("type=signin")) ? kSignInReply : QByteArray("{}");
    });
    int chains = 0;
    // Puts a counting step in place of the panel's own chain. The chain's start can then be
    // counted, and its usual reads do not add to the two requests expected below.
    m_client->screens().setPanelChain(
        PanelKind::Kestrova, Chain().step(QStringLiteral("test"), [&chains] { ++chains; }));
    fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("pw"));
    // The account view has to be up beforehand, or its absence after the sign-in would prove
    // nothing.
    m_client->navigator().show(view::Account);

    m_client->account().SettSignin();
    idle();

    const Navigator& navigator = m_client->navigator();
    EXPECT_TRUE(navigator.isShown(view::Kestrova));
    EXPECT_TRUE(navigator.isShown(view::ToolBar));
    EXPECT_TRUE(navigator.isShown(view::MarkerKestrova));
    EXPECT_FALSE(navigator.isVisible(view::MarkerBitcoin));
    EXPECT_FALSE(navigator.isVisible(view::Account));
    EXPECT_EQ(m_client->screens().title.text(), QStringLiteral("Kestrova"));
    EXPECT_EQ(chains, 1);
    EXPECT_EQ(m_client->session().token, QStringLiteral("T0K"));
    const Account::ProfileForm& profile = m_client->account().profile;
    EXPECT_EQ(profile.email.text(), QStringLiteral("ann@mail.example"));
    EXPECT_TRUE(profile.iban.isEmpty());
    EXPECT_EQ(m_client->forms().withdrawalHolder.text(), QStringLiteral("Ann Example"));
    // An ASSERT, because the next line indexes the list. The two requests are the settings and the
    // sign-in, and the settings request goes first.
    ASSERT_EQ(urls().size(), 2);
    EXPECT_TRUE(urls()[0].contains(QLatin1String("type=settings")));
}

TEST_F(AccountTest, RefusedSignInShowsTheFailureAndKeepsTheFields)
{
    // An empty reply is treated just like the service's refusal: same text, same four seconds,
    // same height.
    for (const QByteArray& reply : { QByteArray(), QByteArray(Account::kRefusedSignIn) }) {
        m_client = makeClient([reply](const QString&) { return reply; });
        fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("wrong"));
        m_client->navigator().show(view::Account);
        m_client->account().SettSignin();
        idle();
        const Banner& banner = m_client->banner();
        // The reply is printed on failure to tell the two passes of the loop apart; for the empty
        // one nothing is printed.
        EXPECT_EQ(banner.text(), QStringLiteral("The username or password entered is incorrect."))
            << reply.data();
        EXPECT_EQ(banner.seconds(), 4);
        EXPECT_EQ(banner.height(), 100);
        EXPECT_FALSE(m_client->navigator().isVisible(view::Wait));
        EXPECT_TRUE(m_client->navigator().isShown(view::Account));
        EXPECT_EQ(m_client->session().loginEmail.text(), QStringLiteral("ann@mail.example"));
        EXPECT_EQ(m_client->session().loginPassword.text(), QStringLiteral("wrong"));
    }
}

// Any other answer than a record is the bank's word to the user, such as the
// limit on failed attempts; the session signed in before stays as it was.
TEST_F(AccountTest, AnotherAnswerIsShownAndKeepsTheSession)
{
    const QByteArray limit = "Too many failed sign-in attempts. Please wait 15 minutes and try again.";
    // Three kinds of answer that are not a record: plain text, HTML, and valid JSON without a
    // token. The last shows that being JSON is not enough to be taken as a sign-in. Each reaches
    // the banner word for word, for 10 seconds instead of the 4 of a refusal.
    for (const QByteArray& reply :
        { limit, QByteArray("<html>502 Bad Gateway</html>"), QByteArray(R"({"error":"no token here"})") }) {
        m_client = makeClient([reply](const QString&) { return reply; });
        // A token from an earlier sign-in, planted so that a reply which wrongly overwrote or
        // cleared it would show.
        m_client->session().token = QStringLiteral("OLD");
        fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("pw"));
        m_client->navigator().show(view::Account);
        m_client->account().SettSignin();
        idle();
        EXPECT_EQ(m_client->banner().text(), QString::fromUtf8(reply));
        EXPECT_EQ(m_client->banner().seconds(), 10);
        EXPECT_EQ(m_client->session().token, QStringLiteral("OLD"));
        EXPECT_TRUE(m_client->navigator().isShown(view::Account));
        EXPECT_FALSE(m_client->navigator().isVisible(view::Wait));
    }
}

// Enter again, or the arrow, while a sign-in runs does not start another.
TEST_F(AccountTest, OneSignInAtATime)
{
    // Starts at zero, so a sign-in request blocks inside the reply function until the test
    // releases it. This holds the first sign-in open while the others are tried, and works because
    // replies are not fetched on the test's own thread.
    QSemaphore answer;
    m_client = makeClient([&answer](const QString& url) {
        if (url.contains(QLatin1String("type=signin")))
            answer.acquire();
        return url.contains(QLatin1String("type=signin")) ? kSignInReply : QByteArray("{}");
    });
    QSignalSpy signedIn(&m_client->account(), &Account::signedIn);
    fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("pw"));
    m_client->account().passwordEntered();
    // Waits until the request has really gone out, so that the next two calls surely fall within a
    // running sign-in. Events keep being processed during the wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !requestsOf("signin").isEmpty(); }, 5000));
    m_client->account().passwordEntered();
    m_client->account().SettSignin();
    // One permit for each of the three attempts: if the two extra ones did send requests, they
    // would finish and be counted below instead of blocking idle(). With a single request, 3 - 1 =
    // 2 permits are left over.
    answer.release(3);
    idle();
    EXPECT_EQ(requestsOf("signin").size(), 1);
    EXPECT_EQ(requestsOf("settings").size(), 1);
    EXPECT_EQ(signedIn.count(), 1);
    // The flag has to fall back once the sign-in ends, or the later attempt would be turned away.
    EXPECT_FALSE(m_client->account().signingIn.value());
    // Once it ended, another may go.
    m_client->account().SettSignin();
    answer.release();
    idle();
    EXPECT_EQ(requestsOf("signin").size(), 2);
}

TEST_F(AccountTest, RecordNotActivatedChangesNothing)
{
    QByteArray reply = kSignInReply;
    // Changes the activation mark alone; the token and all other values stay, so nothing but that
    // mark can stop the sign-in. The text must match the record's spelling exactly, since a
    // replace that finds nothing would leave an activated account.
    reply.replace("\"activ\":\"Y\"", "\"activ\":\"N\"");
    m_client = makeClient([reply](const QString&) { return reply; });
    fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("pw"));
    m_client->navigator().show(view::Account);
    m_client->account().SettSignin();
    idle();
    EXPECT_TRUE(m_client->navigator().isShown(view::Account));
    EXPECT_FALSE(m_client->navigator().isVisible(view::Kestrova));
    EXPECT_FALSE(m_client->banner().isShown());
}

TEST_F(AccountTest, EnterRuleAndTheSignInArrow)
{
    // On Enter a password of exactly one blank counts as not entered, while two blanks are sent
    // like any other password. An empty e-mail holds the request back too, whatever the password.
    const struct {
        const char* email;
        const char* password;
        bool sends;
    } cases[] = {
        { "ann@mail.example", " ", false },
        { "", "pw", false },
        { "ann@mail.example", "pw", true },
        { "ann@mail.example", "  ", true },
    };
    for (const auto& c : cases) {
        m_client = makeClient([](const QString&) { return QByteArray(); });
        fillLogIn(QString::fromLatin1(c.email), QString::fromLatin1(c.password));
        m_client->account().passwordEntered();
        idle();
        EXPECT_EQ(!requestsOf("signin").isEmpty(), c.sends) << c.email << "|" << c.password;
        // The prompt is the counterpart of sending: it is set in the two rows that send nothing
        // and stays off in the two that do.
        EXPECT_EQ(m_client->account().passwordPromptCorrect.value(), !c.sends);
    }
    // The arrow signs in at once, also with a password of one blank.
    m_client = makeClient([](const QString&) { return QByteArray(); });
    fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral(" "));
    m_client->account().SettSignin();
    idle();
    ASSERT_EQ(requestsOf("signin").size(), 1);
    // The blank travels percent-encoded and untrimmed, which shows that the one-blank rule sits in
    // passwordEntered() and not in SettSignin().
    EXPECT_TRUE(requestsOf("signin").first().contains(QLatin1String("&passw=%20&")));
}

TEST_F(AccountTest, RegistrationChecksInOrder)
{
    // The raw string needs its own delimiter x, because the list contains a closing parenthesis
    // followed by a quote, which would end a plain one. Backslashes are literal here, so the
    // message really shows two of them, and it ends with a blank.
    const QString refused = QStringLiteral(
        R"x(Remove this characters from your password ":", "/", "?", "#", "[", "]", "@", "!", "$", "&", "`", "(", ")", "*", "+", ",", ";", "=", "\\", "%", " ", `"` )x");
    EXPECT_EQ(Account::refusedCharactersMessage(), refused);

    const struct {
        const char* what;
        const char* email;
        const char* password;
        const char* again;
        QString banner;
        int seconds;
        int height;
    } cases[] = {
        { "differing only by a trailing blank", "ann@mail.example", "pw1", "pw1 ",
            QStringLiteral("Passwords do not match."), 3, 100 },
        { "a blank", "ann@mail.example", "pw 1", "pw 1", refused, 10, 200 },
        { "a backslash", "ann@mail.example", "pw\\1", "pw\\1", refused, 10, 200 },
        { "an ampersand", "ann@mail.example", "pw&1", "pw&1", refused, 10, 200 },
        { "e-mail of 6 characters", "a@b.cd", "pw1", "pw1", QStringLiteral("Enter the correct E-mail."), 3,
            100 },
        { "e-mail without @", "ann.mail.example", "pw1", "pw1", QStringLiteral("Enter the correct E-mail."),
            3, 100 },
        { "e-mail of 7 characters", "a@b.cde", "pw1", "pw1", QString(), 0, 0 },
    };
    for (const auto& c : cases) {
        m_client = makeClient([](const QString&) { return QByteArray(); });
        Account::RegistrationForm& form = m_client->account().registration;
        form.email.setText(QString::fromLatin1(c.email));
        form.password.setText(QString::fromLatin1(c.password));
        form.passwordAgain.setText(QString::fromLatin1(c.again));
        m_client->account().registrationClicked();
        idle();
        // The accepted row gets an empty reply, and that raises no banner either.
        if (c.banner.isNull()) {
            EXPECT_EQ(requestsOf("registration").size(), 1) << c.what;
            EXPECT_FALSE(m_client->banner().isShown()) << c.what;
            continue;
        }
        EXPECT_TRUE(requestsOf("registration").isEmpty()) << c.what;
        EXPECT_EQ(m_client->banner().text(), c.banner) << c.what;
        EXPECT_EQ(m_client->banner().seconds(), c.seconds) << c.what;
        EXPECT_EQ(m_client->banner().height(), c.height) << c.what;
    }
}

TEST_F(AccountTest, RegistrationReplyGoesToTheBannerUpTo50Characters)
{
    // The two sides of the limit: 50 characters still go to the banner for 3 seconds, 51 open an
    // information dialog instead. What follows the choice, the filled login fields and the saved
    // settings, is the same for both.
    for (const int length : { 50, 51 }) {
        const QByteArray reply(length, 'r');
        m_client = makeClient([reply](const QString&) { return reply; });
        m_client->settings().load();
        QSignalSpy information(&m_client->dialogs(), &Dialogs::informationShown);
        Account::RegistrationForm& form = m_client->account().registration;
        form.name.setText(QStringLiteral("Ann"));
        form.email.setText(QStringLiteral("ann@mail.example"));
        form.password.setText(QStringLiteral("pw1"));
        form.passwordAgain.setText(QStringLiteral("pw1"));
        m_client->account().registrationClicked();
        idle();

        EXPECT_EQ(m_client->banner().isShown(), length == 50);
        EXPECT_EQ(information.count(), length == 50 ? 0 : 1);
        if (length == 50) {
            EXPECT_EQ(m_client->banner().seconds(), 3);
        }
        EXPECT_FALSE(m_client->busy().isOn());
        EXPECT_EQ(m_client->session().loginEmail.text(), QStringLiteral("ann@mail.example"));
        EXPECT_EQ(m_client->session().loginPassword.text(), QStringLiteral("pw1"));
        EXPECT_TRUE(readIni().contains(QStringLiteral("email=ann@mail.example")));
        EXPECT_TRUE(readIni().contains(QStringLiteral("activ=N")));
        // With no request, value(0) gives an empty string, which fails the match below instead of
        // reading past the end of the list.
        const QString url = requestsOf("registration").value(0);
        // Anchored at both ends, so the order of the parameters and the doubled ampersand before
        // utime are fixed as well. The time differs from run to run and is matched as any ten
        // digits; the e-mail goes out with $ for @.
        static const QRegularExpression shape(QStringLiteral(
            R"(^https://localhost:38006/\?type=registration&name=Ann&email=ann\$mail\.example&passw=pw1&&utime=\d{10}&ipserv=localhost&language=en&$)"));
        EXPECT_TRUE(shape.match(url).hasMatch()) << url.toStdString();
    }
}

TEST_F(AccountTest, FormsSwapOnTheSecondFadeChannel)
{
    m_client = makeClient();
    Navigator& navigator = m_client->navigator();
    navigator.show(view::SignInForm);
    // No finishFades() before the next two checks: they look at the moment when one form is
    // already shown and the other is not gone yet. With a single fade channel the forms could not
    // overlap like this.
    m_client->account().showRegistrationForm();
    EXPECT_TRUE(navigator.isShown(view::RegistrationForm));
    EXPECT_TRUE(navigator.isVisible(view::SignInForm)); // fading out at the same time
    navigator.finishFades();
    EXPECT_FALSE(navigator.isVisible(view::SignInForm));
    m_client->account().showSignInForm();
    navigator.finishFades();
    EXPECT_TRUE(navigator.isShown(view::SignInForm));
    EXPECT_FALSE(navigator.isVisible(view::RegistrationForm));
}

TEST_F(AccountTest, PasswordRecoveryAsksFirst)
{
    m_client = makeClient([](const QString&) { return QByteArray("A new password was sent."); });
    QSignalSpy asked(&m_client->dialogs(), &Dialogs::confirmationAsked);
    QSignalSpy information(&m_client->dialogs(), &Dialogs::informationShown);
    m_client->account().forgotPassword();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][1].toString(), QStringLiteral("Do you really want to get a new password?"));
    EXPECT_EQ(asked[0][2].toString(), QStringLiteral("OnPassDialog"));
    // The signal carries the question's id, its text and the name of the dialog. The answer is
    // matched by that id, and a refusal must send nothing.
    m_client->dialogs().answer(asked[0][0].toInt(), false);
    idle();
    EXPECT_TRUE(urls().isEmpty());

    // An empty e-mail does not stop the recovery: the request goes out with email= and no value.
    m_client->session().loginEmail.clear();
    m_client->account().forgotPassword();
    m_client->dialogs().answer(m_client->dialogs().lastId(), true);
    idle();
    ASSERT_EQ(urls().size(), 1);
    EXPECT_EQ(urls()[0], QStringLiteral("https://localhost:38006/?type=sendpass&email=&language=en&"));
    ASSERT_EQ(information.count(), 1);
    EXPECT_EQ(information[0][1].toString(), QStringLiteral("A new password was sent."));
}

TEST_F(AccountTest, ProfileUpdate)
{
    // The first two rows end before a request and show the client's own message; two empty
    // passwords are refused with the same words as two different ones. Of the replies, the one
    // that reports success closes the settings, and an empty reply counts as a failure.
    const struct {
        const char* what;
        const char* password;
        const char* again;
        QByteArray reply;
        bool sends;
        bool closes;
    } cases[] = {
        { "both new passwords empty", "", "", "", false, false },
        { "new passwords differ", "n1", "n2", "", false, false },
        { "service accepts", "n1", "n1", "Profile updated: success", true, true },
        { "service refuses", "n1", "n1", "E-mail already in use", true, false },
        { "empty reply", "n1", "n1", "", true, false },
    };
    for (const auto& c : cases) {
        m_client = makeClient([reply = c.reply](const QString&) { return reply; });
        QSignalSpy information(&m_client->dialogs(), &Dialogs::informationShown);
        fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("pw"));
        Account::ProfileForm& profile = m_client->account().profile;
        profile.email.setText(QStringLiteral("new@mail.example"));
        profile.iban.setText(QStringLiteral("DE89370400440532013000"));
        profile.newPassword.setText(QString::fromLatin1(c.password));
        profile.newPasswordAgain.setText(QString::fromLatin1(c.again));
        // Reopened while the request runs: only a success closes it again.
        m_client->navigator().show(view::Settings);
        m_client->account().applyProfile();
        m_client->navigator().show(view::Settings);
        idle();

        EXPECT_EQ(urls().size(), c.sends ? 1 : 0) << c.what;
        ASSERT_EQ(information.count(), 1) << c.what;
        // Once a request was sent, the dialog repeats the reply unchanged, so an empty reply still
        // opens a dialog, with empty text.
        EXPECT_EQ(information[0][1].toString(),
            c.sends ? QString::fromLatin1(c.reply) : QStringLiteral("Passwords do not match."))
            << c.what;
        EXPECT_EQ(m_client->navigator().isVisible(view::Settings), !c.closes) << c.what;
        EXPECT_FALSE(m_client->busy().isOn()) << c.what;
        if (c.sends) {
            // The new e-mail is written with $ for @, as at sign-in. The check stops after the
            // first four characters of the IBAN and leaves the rest of the URL open.
            EXPECT_TRUE(
                urls()[0].contains(QLatin1String("&new_email=new$mail.example&new_passw=n1&iban=DE89")))
                << urls()[0].toStdString();
        }
    }
}

TEST_F(AccountTest, AccountDeletionBehindItsQuestion)
{
    m_client = makeClient([](const QString&) { return QByteArray("Account deleted."); });
    QSignalSpy asked(&m_client->dialogs(), &Dialogs::confirmationAsked);
    fillLogIn(QStringLiteral("ann@mail.example"), QStringLiteral("pw"));
    m_client->account().deleteAccount();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][1].toString(), QStringLiteral("Do you really want to delete an account?"));
    EXPECT_EQ(asked[0][2].toString(), QStringLiteral("OnDelDialog"));
    m_client->dialogs().answer(asked[0][0].toInt(), false);
    idle();
    EXPECT_TRUE(urls().isEmpty());

    m_client->account().deleteAccount();
    // The refused question is over, so the second one has an id of its own, fetched through
    // lastId(). The single request counted below also confirms that the refusal sent nothing late.
    m_client->dialogs().answer(m_client->dialogs().lastId(), true);
    idle();
    ASSERT_EQ(urls().size(), 1);
    // The deletion is authorised by the e-mail and password in the login fields, not by a token.
    // Its result goes to the banner, whereas password recovery answers in a dialog.
    EXPECT_EQ(urls()[0],
        QStringLiteral("https://localhost:38006/?type=delete&email=ann$mail.example&passw=pw&language=en&"));
    EXPECT_EQ(m_client->banner().text(), QStringLiteral("Account deleted."));
    EXPECT_EQ(m_client->banner().seconds(), 3);
}
