/*
 * Builds the log-in panel and connects its controls to Session, Account and Navigator; signing in
 * and registering are left to Account's slots. Both form builders get their rows from addField,
 * then bind joins each edit to a text field, in Session for signing in and in Account for
 * registering. buildSignInForm also assigns m_email and m_password, so it has to run before
 * anything reads them.
 */
#include "ui/AccountPanel.h"

#include "account/Account.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "session/Session.h"
#include "session/Version.h"
#include "texts/Texts.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/LanguageButtons.h"
#include "ui/SubPanel.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"
#include "ui/ViewHost.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

AccountPanel::AccountPanel(Session& session, Navigator& navigator, Appearance& appearance, Account& account,
    ViewHost& views, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_account(account)
    , m_texts(new TextBinder(this))
{
    setObjectName(view::Account);
    setRole(this, role::Panel);

    auto* languages = new LanguageButtons(session, appearance, LanguageButtons::accountOrder(), this);
    languages->setObjectName(QStringLiteral("RectLanguages"));
    QLabel* version = makeLabel(this, QStringLiteral("LabelVersion"));
    version->setText(QString::fromLatin1(kVersionLabel));
    version->setAlignment(Qt::AlignCenter);
    QFont title = version->font();
    title.setPointSize(16);
    title.setBold(true);
    version->setFont(title);

    m_forms = new QWidget(this);
    m_forms->setObjectName(QStringLiteral("RectForms"));
    m_signIn = buildSignInForm();
    m_registration = buildRegistrationForm();
    // The filter goes in after both forms exist, because eventFilter reads m_signIn and
    // m_registration, and neither pointer has a value before the builders return.
    m_forms->installEventFilter(this);

    QPushButton* forgot = makeButton(this, QStringLiteral("ButtonForgotPassword"), role::Secondary);
    m_texts->text(forgot, "Forgot your password?");
    connect(forgot, &QPushButton::clicked, &account, &Account::forgotPassword);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->addWidget(languages);
    layout->addSpacing(24);
    layout->addWidget(version);
    layout->addSpacing(16);
    layout->addWidget(m_forms, 1);
    layout->addWidget(forgot, 0, Qt::AlignHCenter);

    // Both forms join the view host before the navigator is asked for the first one.
    views.add(m_signIn, ViewHost::PanelLayer);
    views.add(m_registration, ViewHost::PanelLayer);
    navigator.show(view::SignInForm);

    setTabOrder(m_email, m_password);
}

// Returns the edit so that the caller can bind it. The caption's object name is derived from the
// edit's: `EditEmail` gives `EditEmailCaption`. Pass `caption` and `prompt` in their English form,
// not translated.
QLineEdit* AccountPanel::addField(QWidget* form, QVBoxLayout* rows, const QString& name, const char* caption,
    const char* prompt, bool masked)
{
    QLabel* label = makeLabel(form, name + QStringLiteral("Caption"));
    m_texts->text(label, caption);
    QLineEdit* edit = makeEdit(form, name, masked);
    m_texts->prompt(edit, prompt);
    // The buddy ties the caption to its edit for mnemonics and assistive technology.
    label->setBuddy(edit);
    rows->addWidget(label);
    rows->addWidget(edit);
    rows->addSpacing(6);
    return edit;
}

QWidget* AccountPanel::buildSignInForm()
{
    auto* form = new QWidget(m_forms);
    form->setObjectName(view::SignInForm);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    QPushButton* registration = makeButton(form, QStringLiteral("ButtonShowRegistration"), role::Link);
    m_texts->text(registration, "Registration");
    connect(registration, &QPushButton::clicked, &m_account, &Account::showRegistrationForm);
    rows->addWidget(registration, 0, Qt::AlignRight);

    m_email = addField(form, rows, QStringLiteral("EditEmail"), "E-mail", "Enter your e-mail", false);
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password = addField(form, rows, QStringLiteral("EditPassword"), "Password", "Password", true);
    // The Enter rule may ask for a correct password in the prompt instead.
    Account& account = m_account;
    // addField has already given this edit a fixed prompt; this function sets the same placeholder
    // from the flag. It reads m_password and keeps a reference to the account, so the edit must be
    // assigned first and the account must outlive the binder.
    m_texts->add([this, &account] {
        m_password->setPlaceholderText(account.passwordPromptCorrect.value()
                ? texts::tr("Enter the correct password ...")
                : texts::tr("Password"));
    });
    // Without this the prompt would not follow the flag when it changes.
    connect(&account.passwordPromptCorrect, &FlagField::changed, m_texts, &TextBinder::apply);
    addShowHideButton(m_password, *m_texts);
    QToolButton* arrow
        = makeGlyphButton(m_password, QStringLiteral("ButtonSignIn"), QStringLiteral("\u279C"));
    arrow->setCursor(Qt::ArrowCursor);
    m_texts->name(arrow, "Sign in");
    // A QLineEdit has no layout by default, so addShowHideButton must run before this line, and
    // the cast holds only while the layout is a QBoxLayout.
    static_cast<QBoxLayout*>(m_password->layout())->addWidget(arrow);
    // Typed text ends 56 pixels short of the right edge, so it does not run beneath the buttons
    // inside the edit.
    m_password->setTextMargins(0, 0, 56, 0);
    rows->addStretch();

    bind(m_email, m_session.loginEmail);
    bind(m_password, m_session.loginPassword);
    connect(m_password, &QLineEdit::returnPressed, &account, &Account::passwordEntered);
    // textEdited reports the user's typing alone, unlike textChanged, so filling the edit from the
    // session field does not call passwordTyped.
    connect(m_password, &QLineEdit::textEdited, &account, &Account::passwordTyped);
    connect(arrow, &QToolButton::clicked, &account, &Account::SettSignin);
    return form;
}

QWidget* AccountPanel::buildRegistrationForm()
{
    auto* form = new QWidget(m_forms);
    form->setObjectName(view::RegistrationForm);
    // Hidden explicitly, since a child is otherwise shown with its parent and this form would lie
    // over the sign-in form.
    form->hide();
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    QPushButton* signIn = makeButton(form, QStringLiteral("ButtonShowSignIn"), role::Link);
    m_texts->text(signIn, "Sign in");
    connect(signIn, &QPushButton::clicked, &m_account, &Account::showSignInForm);
    rows->addWidget(signIn, 0, Qt::AlignRight);

    Account& account = m_account;
    bind(addField(form, rows, QStringLiteral("EditRegName"), "Name", "Enter your name", false),
        account.registration.name);
    QLineEdit* email
        = addField(form, rows, QStringLiteral("EditRegEmail"), "E-mail", "Enter your email", false);
    email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    bind(email, account.registration.email);
    const std::pair<const char*, TextField*> passwords[] = {
        { "Password", &account.registration.password },
        { "Password again", &account.registration.passwordAgain },
    };
    // The field's address picks the object name, and the caption doubles as the prompt: the second
    // row has `Password again` both above and inside its edit.
    for (const auto& [caption, field] : passwords) {
        const QString name = field == &account.registration.password ? QStringLiteral("EditRegPassword")
                                                                     : QStringLiteral("EditRegPasswordAgain");
        QLineEdit* edit = addField(form, rows, name, caption, caption, true);
        addShowHideButton(edit, *m_texts);
        bind(edit, *field);
        connect(edit, &QLineEdit::returnPressed, &account, &Account::passwordEntered);
    }
    QPushButton* submit = makeButton(form, QStringLiteral("ButtonRegistration"));
    m_texts->text(submit, "Registration");
    connect(submit, &QPushButton::clicked, &account, &Account::registrationClicked);
    rows->addWidget(submit);
    rows->addStretch();
    return form;
}

bool AccountPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The two forms lie over each other and fill their area.
    if (watched == m_forms && event->type() == QEvent::Resize) {
        // No layout manages the forms, so they are sized here. m_forms already has its new size
        // when the event arrives: at 400 by 300 both forms get 0, 0, 400, 300.
        m_signIn->setGeometry(m_forms->rect());
        m_registration->setGeometry(m_forms->rect());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrova
