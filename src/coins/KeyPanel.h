#pragma once

#include "values/Field.h"

#include <QObject>
#include <QString>

namespace kestrova {

class Banner;
class Dialogs;
class KeyPhrase;
class Navigator;
class Requests;
class Session;
class WalletBook;
struct WalletTarget;

// A coin's key panel (`RectSeedPhrase`, `RectSeedPhrasePkoin`): the private
// key of the address last copied as a WIF, as 24 words and as a QR code, a
// phrase turned back into its WIF, the import of a WIF after a warning, and
// the wallet dump into the documents folder.
class KeyPanel : public QObject {
    Q_OBJECT
public:
    KeyPanel(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        KeyPhrase& keys, WalletBook& book, QObject* parent = nullptr);

    // The phrase, the WIF and the text the panel's QR area shows.
    TextField phraseText;
    TextField wifText;
    TextField keyQrText;

    // Opening empties the panel and runs the export; the panel's buttons. The
    // export asks for the address last copied from the current wallet, and a
    // restore acts on the wallet and key of its question.
    void openKeys();
    void GetWif();
    void phraseToWif();
    void askImport();
    void dumpWallet();
    // Where the wallet dump is written.
    QString dumpPath() const;
    // Empties the phrase, the WIF and the QR text (also when the session ends).
    void clearKey();

private:
    bool isPocketcoin() const;
    void GetAddressWIF(const WalletTarget& target);
    void ImportPrivKey(const WalletTarget& target, const QString& wif);
    void DumpWallet(const WalletTarget& target);
    void saveDump(const QString& text);

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    KeyPhrase& m_keys;
    WalletBook& m_book;
};

} // namespace kestrova
