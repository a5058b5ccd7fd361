#pragma once

#include "net/ServiceCatalogue.h"
#include "ui/ledger/ThemedBox.h"

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrova {

class ChoiceField;
class Navigator;
class TextField;
struct WalletForms;

// A wallet management sub-panel of any coin: a title, an optional help text,
// fields with their hints, an optional address-type list, a confirm button
// that starts the operation and a back button that fades it out.
class ManagementPanel : public ThemedBox {
    Q_OBJECT
public:
    struct Line {
        const char* objectName;
        const char* hint; // may be null
        const char* placeholder;
        TextField* field;
        bool secret = false;
    };
    struct Description {
        QString objectName;
        const char* title;
        const char* help; // may be null
        std::vector<Line> lines;
        ChoiceField* addressType = nullptr;
        std::function<void()> confirm; // none until the operation exists
    };

    ManagementPanel(
        const Session& session, Navigator& navigator, Description description, QWidget* parent = nullptr);

    QPushButton* confirmButton() const { return m_confirm; }

private:
    Description m_description;
    QLabel* m_title;
    QPushButton* m_confirm;
    QToolButton* m_back;
};

// The confirm operations of the five panels, in the order create, rename,
// encrypt, change passphrase, add address.
struct ManagementActions {
    std::function<void()> createWallet;
    std::function<void()> renameWallet;
    std::function<void()> encryptWallet;
    std::function<void()> changePassphrase;
    std::function<void()> createAddress;
};

// The five management sub-panels of a coin, named after their views and
// bound to the coin's forms, hidden until opened.
QList<QWidget*> createManagementPanels(Coin coin, const Session& session, Navigator& navigator,
    WalletForms& forms, const ManagementActions& actions, QWidget* parent);

} // namespace kestrova
