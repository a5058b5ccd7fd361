#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace kestrova {

class Account;
class Navigator;
class Appearance;
class Session;
class TextBinder;
class ViewHost;

// `RectAccount`: the log-in panel: the language buttons, the version, the
// sign-in form (`RectSignIn`) or the registration form (`RectRegistration`),
// which swap with a simultaneous fade, and the "Forgot your password?" link.
class AccountPanel : public QWidget {
    Q_OBJECT
public:
    AccountPanel(Session& session, Navigator& navigator, Appearance& appearance, Account& account,
        ViewHost& views, QWidget* parent = nullptr);

    QLineEdit* emailEdit() const { return m_email; }
    QLineEdit* passwordEdit() const { return m_password; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSignInForm();
    QWidget* buildRegistrationForm();
    QLineEdit* addField(QWidget* form, QVBoxLayout* rows, const QString& name, const char* caption,
        const char* prompt, bool masked);

    Session& m_session;
    Account& m_account;
    TextBinder* m_texts;
    QWidget* m_forms;
    QWidget* m_signIn;
    QWidget* m_registration;
    QLineEdit* m_email;
    QLineEdit* m_password;
};

} // namespace kestrova
