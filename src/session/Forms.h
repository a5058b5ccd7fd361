#pragma once

#include "values/Field.h"

namespace kestrova {

// Fields of payment panels that other parts of the client also fill or save:
// sign-in fills the withdrawal IBAN and holder's name, the full settings save
// writes them, the settings file prefills three others, and scheduled
// payments fill the send forms.
struct SharedForms {
    TextField withdrawalIban;
    TextField withdrawalHolder;
    TextField buyBtcComment; // `card`
    TextField buyKvtAddress;
    // `fn` of the settings file: it fills in buyKvtAddress only as an address of
    // the user's own wallets, since whoever can write the synced documents
    // folder would otherwise choose where bought KVT go.
    QString buyKvtAddressOffered;
    TextField fiatSearch; // `ln`

    // Send forms that scheduled payments and scanned payment links fill in.
    TextField sendKvtAddress;
    TextField sendKvtAmount;
    TextField sendKvtComment;
    TextField sendBtcAddress;
    TextField sendBtcAmount;
    TextField sendBtcComment;
};

// The fields of a coin's wallet management sub-panels: create, rename,
// encrypt, change the passphrase and add an address. They keep their text.
struct WalletForms {
    TextField walletName;
    TextField walletPassphrase;
    TextField newWalletName;
    TextField encryptPassphrase;
    TextField oldPassphrase;
    TextField newPassphrase;
    TextField addressLabel;
    // "legacy", "p2sh-segwit" or "bech32"; Bitcoin and Pocketcoin addresses only.
    ChoiceField addressType { 2 };

    // The session ended: no passphrase waits in a closed sub-panel.
    void clearPassphrases()
    {
        for (TextField* field : { &walletPassphrase, &encryptPassphrase, &oldPassphrase, &newPassphrase })
            field->clear();
    }
};

} // namespace kestrova
