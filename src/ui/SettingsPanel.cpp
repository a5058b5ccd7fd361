/*
 * Builds the profile form from a table of rows and ties each field to the account's profile. The
 * panel keeps no values of its own: the bindings connect the edits with the profile's text fields,
 * and the two buttons call the account directly. The account must therefore outlive the panel.
 */
#include "ui/SettingsPanel.h"
#include "navigation/Views.h"

#include "account/Account.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

SettingsPanel::SettingsPanel(Navigator& navigator, Account& account, QWidget* parent)
    : SubPanel(navigator, view::Settings, "Settings", parent)
{
    setRole(this, role::Panel);
    texts().name(backButton(), "Close");
    Account::ProfileForm& profile = account.profile;
    const struct {
        const char* name;
        const char* caption;
        const char* prompt;
        bool masked;
        // A reference, so the binding reaches the account's own field; the table itself is gone
        // when the constructor ends.
        TextField& field;
    } rowsOfForm[] = {
        { "EditUserName", "Username", "Enter username", false, profile.name },
        { "EditUserEmail", "Email", "E-mail", false, profile.email },
        { "EditNewPassword", "New password", "Password", true, profile.newPassword },
        { "EditNewPasswordAgain", "New password again", "Password again", true, profile.newPasswordAgain },
        { "EditIban", "IBAN", "IBAN bank account number (optional)", false, profile.iban },
        { "EditHolder", "IBAN Owner Name", "IBAN account holder name (optional)", false,
            profile.holdersName },
    };
    for (const auto& row : rowsOfForm) {
        // The caption's object name is derived from the field's: EditIban gets EditIbanCaption.
        addCaption(QLatin1String(row.name) + QStringLiteral("Caption"), row.caption);
        QLineEdit* edit = addField(QLatin1String(row.name), row.prompt, row.masked);
        bind(edit, row.field);
    }
    // Finds the edit made by the loop above by its object name; renaming that row without this
    // line would give a null pointer here.
    findChild<QLineEdit*>(QStringLiteral("EditUserEmail"))->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    QPushButton* apply = addAction(QStringLiteral("ButtonApply"), "Apply");
    connect(apply, &QPushButton::clicked, &account, &Account::applyProfile);
    // The stretch takes up the free height and keeps the account deletion at the bottom, away from
    // Apply.
    rows()->addStretch();
    QPushButton* remove = makeButton(this, QStringLiteral("ButtonDeleteAccount"), role::Link);
    texts().text(remove, "Delete account");
    connect(remove, &QPushButton::clicked, &account, &Account::deleteAccount);
    rows()->addWidget(remove);
}

} // namespace kestrova
