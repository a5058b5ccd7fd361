#pragma once

#include "values/Field.h"

#include <QObject>

namespace kestrova {

class Banner;
class Dialogs;
class Navigator;
class Requests;
class ServiceInfo;
class Session;
class SettingsFile;
struct SharedForms;

// Sign-in, registration, password recovery, profile update and account
// deletion, with the fields of the forms they read.
class Account : public QObject {
    Q_OBJECT
public:
    Account(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        SharedForms& forms, SettingsFile& settings, ServiceInfo& serviceInfo, QObject* parent = nullptr);

    // The settings panel (profile).
    struct ProfileForm {
        TextField name;
        TextField email;
        TextField newPassword;
        TextField newPasswordAgain;
        TextField iban;
        TextField holdersName;
    };
    // The registration form of the log-in panel.
    struct RegistrationForm {
        TextField name;
        TextField email;
        TextField password;
        TextField passwordAgain;
    };

    ProfileForm profile;
    RegistrationForm registration;

    // Set by the Enter rule: the log-in password field then prompts for a
    // correct password (in the language shown) instead of its caption.
    FlagField passwordPromptCorrect { false };
    // From the press until the sign-in's chain has ended.
    FlagField signingIn { false };

    // Enter in a password field (the log-in form's or the registration form's):
    // signs in with the log-in form's fields unless the e-mail is empty or the
    // password is a single blank.
    void passwordEntered();

    // The user typed in the log-in password field: its first key warms the
    // connection that the sign-in will use.
    void passwordTyped(const QString& text);

    // `SettSignin`: wait overlay, then on one task `Settings` (until the
    // service settings have been read once) and `SignIn`.
    void SettSignin();
    // `SignIn`, on the sign-in task: sends the request when both log-in fields
    // are filled, then reads the reply on the user-interface thread.
    void SignIn();
    void readSignInReply(const QString& reply);

    // The two forms of the log-in panel swap with a simultaneous fade.
    void showRegistrationForm();
    void showSignInForm();

    // The "Registration" button: the checks in order, then `Registration` on a task.
    void registrationClicked();
    void Registration();
    void readRegistrationReply(const QString& reply);
    // The banner text of a password with a refused character.
    static QString refusedCharactersMessage();
    static bool hasRefusedCharacter(const QString& password);
    static constexpr int kShortReply = 50;

    // "Forgot your password?": asks first (`OnPassDialog`), then `PassYes`.
    void forgotPassword();
    void PassYes();

    // The settings panel's apply button: fades the panel out at once and runs
    // `UpdateUserInfo` on a task.
    void applyProfile();
    void UpdateUserInfo();

    // Account deletion behind its question (`OnDelDialog`), then `DelAccountYes`.
    void deleteAccount();
    void OnDelDialog();
    void DelAccountYes();

    // The session ends (an unattended client): the token is forgotten and
    // every password field emptied; the e-mail stays for the next sign-in.
    void signOut();

    static constexpr const char* kRefusedSignIn = "Login falled or account is not activated.";

signals:
    // A successful sign-in of an activated account: the KVT panel opens.
    void signedIn();
    // A registration reply arrived: its language's texts and the palette are applied again.
    void registered();

private:
    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    SharedForms& m_forms;
    SettingsFile& m_settings;
    ServiceInfo& m_serviceInfo;
    bool m_passwordTyped = false;
};

} // namespace kestrova
