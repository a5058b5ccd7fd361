#include "ui/AccountPanel.h"

#include "account/Account.h"
#include "shell/Client.h"
#include "shell/Version.h"
#include "ui/Binding.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

AccountPanel::AccountPanel(Client& client, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
{
    setObjectName(view::Account);
    setAutoFillBackground(true);

    m_version = new QLabel(QString::fromLatin1(kVersionLabel), this);
    m_version->setObjectName(QStringLiteral("LabelVersion"));
    m_version->setAlignment(Qt::AlignCenter);
    QFont title = m_version->font();
    title.setPointSize(16);
    title.setBold(true);
    m_version->setFont(title);

    m_emailCaption = new QLabel(this);
    m_email = new QLineEdit(this);
    m_email->setObjectName(QStringLiteral("EditEmail"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_emailCaption->setBuddy(m_email);

    m_passwordCaption = new QLabel(this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("EditPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_passwordCaption->setBuddy(m_password);

    m_showPassword = new QToolButton(m_password);
    m_showPassword->setObjectName(QStringLiteral("ButtonShowPassword"));
    m_showPassword->setText(QStringLiteral("\u25C9"));
    m_showPassword->setCursor(Qt::ArrowCursor);
    m_showPassword->setAutoRaise(true);
    m_signInArrow = new QToolButton(m_password);
    m_signInArrow->setObjectName(QStringLiteral("ButtonSignIn"));
    m_signInArrow->setText(QStringLiteral("\u279C"));
    m_signInArrow->setCursor(Qt::ArrowCursor);
    m_signInArrow->setAutoRaise(true);
    auto* inside = new QHBoxLayout(m_password);
    inside->setContentsMargins(0, 0, 2, 0);
    inside->addStretch();
    inside->addWidget(m_showPassword);
    inside->addWidget(m_signInArrow);
    m_password->setTextMargins(0, 0, 52, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 40, 24, 24);
    layout->addWidget(m_version);
    layout->addSpacing(30);
    layout->addWidget(m_emailCaption);
    layout->addWidget(m_email);
    layout->addSpacing(8);
    layout->addWidget(m_passwordCaption);
    layout->addWidget(m_password);
    layout->addStretch();

    bind(m_email, client.session().loginEmail);
    bind(m_password, client.session().loginPassword);
    connect(&client.account().passwordPrompt, &TextField::changed, m_password, &QLineEdit::setPlaceholderText);
    connect(m_password, &QLineEdit::returnPressed, this, &AccountPanel::passwordEntered);
    connect(m_signInArrow, &QToolButton::clicked, &client, &Client::SettSignin);
    connect(m_showPassword, &QToolButton::clicked, this, [this] {
        m_password->setEchoMode(m_password->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
    });
    retranslate();
}

void AccountPanel::passwordEntered()
{
    const Session& session = m_client.session();
    if (!session.loginEmail.isEmpty() && session.loginPassword.text() != QLatin1String(" ")) {
        m_client.busy().ShowArc1();
        m_client.SettSignin();
    } else {
        m_client.account().passwordPrompt.setText(tr("Enter the correct password ..."));
    }
}

void AccountPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AccountPanel::retranslate()
{
    m_emailCaption->setText(tr("E-mail"));
    m_email->setPlaceholderText(tr("Enter your e-mail"));
    m_email->setAccessibleName(tr("E-mail"));
    m_passwordCaption->setText(tr("Password"));
    if (m_client.account().passwordPrompt.isEmpty())
        m_password->setPlaceholderText(tr("Password"));
    m_password->setAccessibleName(tr("Password"));
    m_showPassword->setAccessibleName(tr("Show or hide the password"));
    m_signInArrow->setAccessibleName(tr("Sign in"));
}

} // namespace kestrova
