#pragma once

#include "ui/SubPanel.h"

namespace kestrova {

class Account;
class Navigator;

// `RectangleSettings`: the profile of the signed-in user, the apply button
// (`UpdateUserInfo`) and the account deletion behind its question.
class SettingsPanel : public SubPanel {
    Q_OBJECT
public:
    SettingsPanel(Navigator& navigator, Account& account, QWidget* parent = nullptr);
};

} // namespace kestrova
