#pragma once

#include "shell/Field.h"

#include <QObject>

namespace kestrova {

class Client;

// Sign-in, registration, password recovery, profile update and account
// deletion, with the fields of the forms they read.
class Account : public QObject {
    Q_OBJECT
public:
    explicit Account(Client& client);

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

    // The prompt of the log-in password field; the Enter rule replaces it.
    TextField passwordPrompt;

    // `SignIn`, on the sign-in task: sends the request when both log-in fields
    // are filled, then reads the reply on the user-interface thread.
    void SignIn();
    void readSignInReply(const QString& reply);

    static constexpr const char* kRefusedSignIn = "Login falled or account is not activated.";

signals:
    // A successful sign-in of an activated account: the window opens the KVT panel.
    void signedIn();

private:
    Client& m_client;
};

} // namespace kestrova
