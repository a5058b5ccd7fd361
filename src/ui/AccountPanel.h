#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kestrova {

class Client;

// `RectAccount`: the log-in panel with the sign-in form.
class AccountPanel : public QWidget {
    Q_OBJECT
public:
    AccountPanel(Client& client, QWidget* parent = nullptr);

    QLineEdit* emailEdit() const { return m_email; }
    QLineEdit* passwordEdit() const { return m_password; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void passwordEntered();

    Client& m_client;
    QLabel* m_version;
    QLabel* m_emailCaption;
    QLabel* m_passwordCaption;
    QLineEdit* m_email;
    QLineEdit* m_password;
    QToolButton* m_showPassword;
    QToolButton* m_signInArrow;
};

} // namespace kestrova
