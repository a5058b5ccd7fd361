#pragma once

#include "shell/Field.h"

namespace kestrova {

// Fields of payment panels that other parts of the client also fill or save:
// sign-in fills the withdrawal IBAN and holder's name, the full settings save
// writes them, and the settings file prefills the three others.
struct SharedForms {
    TextField withdrawalIban;
    TextField withdrawalHolder;
    TextField buyBtcComment; // `card`
    TextField buyKvtAddress; // `fn`
    TextField fiatSearch; // `ln`
};

} // namespace kestrova
