#pragma once

#include "ui/SubPanel.h"

namespace kestrova {

class Client;

// `RectangleSettings`: the profile of the signed-in user, the apply button
// (`UpdateUserInfo`) and the account deletion behind its question.
class SettingsPanel : public SubPanel {
    Q_OBJECT
public:
    SettingsPanel(Client& client, QWidget* parent = nullptr);
};

} // namespace kestrova
