/*
 * Drives a coin's key panel: it exports a key as WIF, words and QR text, rebuilds a WIF from a
 * phrase, imports a WIF and dumps a wallet. The node operations work on a copy of the wallet
 * target, taken before a job is started; the job fetches its reply through m_requests and hands
 * the result back through onUi. The three text fields are the shared state. An import takes its
 * key from wifText, so the paths that end without a valid key empty that field.
 */
#include "coins/KeyPanel.h"

#include "coins/KeyPhrase.h"
#include "coins/KeyReplies.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "desktop/Clipboard.h"
#include "lists/Columns.h"
#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "net/Requests.h"
#include "session/Session.h"
#include "texts/Texts.h"

#include <QSaveFile>

namespace kestrova {

// The collaborators are kept as references and not owned, so they have to outlive the panel.
KeyPanel::KeyPanel(Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    Dialogs& dialogs, KeyPhrase& keys, WalletBook& book, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_keys(keys)
    , m_book(book)
{
}

bool KeyPanel::isPocketcoin() const
{
    return m_book.coin() == Coin::Pkoin;
}

// The fields are emptied before the view appears, because GetWif may return without a wallet or
// get an empty reply, and an earlier key would then still be on show.
void KeyPanel::openKeys()
{
    clearKey();
    m_navigator.fadeIn(isPocketcoin() ? view::PkoinKeys : view::BtcKeys);
    GetWif();
}

void KeyPanel::clearKey()
{
    phraseText.clear();
    wifText.clear();
    keyQrText.clear();
}

void KeyPanel::GetWif()
{
    if (!m_book.hasWallet())
        return;
    WalletTarget target = m_book.currentTarget();
    // The address last copied from this wallet, else the wallet's first one.
    target.address = m_book.lastCopiedAddress();
    // List rows count from 1, so row 1 is the first address. It is taken only if the loaded list
    // belongs to this wallet; otherwise the address stays empty and the request goes out without
    // one.
    if (target.address.isEmpty() && m_book.hasAddressesOf(target.internalName)) {
        target.address = m_book.addresses().text(1, column::coinAddress::Address);
        // Remembered, so that the next export asks for the same address.
        m_book.setLastCopiedAddress(target.address);
    }
    m_requests.start([this, target] { GetAddressWIF(target); });
}

// Runs as a job started by GetWif. For Pocketcoin the wallet is loaded before its key is asked
// for.
void KeyPanel::GetAddressWIF(const WalletTarget& target)
{
    if (isPocketcoin())
        coins::loadPocketcoinWallet(m_requests, m_session, target.internalName);
    const QString reply = m_requests.get([this, &target] {
        return m_session.url(nodeOp(NodeOp::Wif, m_book.coin()),
            { { "wallet_real_name", target.internalName }, { "address", target.address },
                { "passphrase", target.passphrase } });
    });
    // An empty reply leaves the fields as they are.
    if (reply.isEmpty())
        return;
    // The block captures reply and target by reference, so it relies on onUi finishing before this
    // method returns.
    m_requests.onUi([&] {
        // A key read for a wallet that is no longer the current one is not shown.
        if (m_book.currentWalletInternalName() != target.internalName)
            return;
        const QString wif = coins::wifFromReply(reply);
        // The conversion doubles as the validity check of the WIF. On success it also records the
        // key's version, which a later phraseToWif may fall back on.
        const KeyPhrase::Result phrase = m_keys.wifToPhrase(
            wif, isPocketcoin() ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin);
        if (!phrase.ok()) {
            // What the reply held is no key: nothing to show, copy or restore.
            clearKey();
            // Set after clearKey, which would wipe the message. With wifText empty, askImport
            // returns at once.
            phraseText.setText(phrase.error);
            return;
        }
        phraseText.setText(phrase.text);
        wifText.setText(wif);
        keyQrText.setText(wif);
    });
}

void KeyPanel::phraseToWif()
{
    // The first listed address tells main from test network for Bitcoin; for Pocketcoin it has no
    // effect.
    const KeyPhrase::Result result = m_keys.phraseToWif(phraseText.text(),
        isPocketcoin() ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin,
        m_book.addresses().text(1, column::coinAddress::Address));
    if (!result.ok()) {
        // The key shown before belongs to no phrase now: Restore must not import it.
        wifText.clear();
        keyQrText.clear();
        m_banner.show(result.error, 4, 100);
        return;
    }
    // The phrase stays as typed; the new WIF replaces the old one in both fields, so the QR text
    // and the key to import agree.
    wifText.setText(result.text);
    keyQrText.setText(result.text);
}

void KeyPanel::askImport()
{
    if (!m_book.hasWallet() || wifText.text().trimmed().isEmpty())
        return;
    // Wallet and key are copied before the question and passed by value through both lambdas.
    // Editing the field or switching wallets while the dialog is open does not change what gets
    // imported.
    const WalletTarget target = m_book.currentTarget();
    const QString wif = wifText.text();
    m_dialogs.confirm(
        texts::tr("Are you sure about the operation? There is a risk of lost coins. The operation will "
                  "take a long time. If you do not see your coins within 24 hours, please contact "
                  "support."),
        QStringLiteral("OnImportDialog"),
        [this, target, wif] { m_requests.start([this, target, wif] { ImportPrivKey(target, wif); }); });
}

// Runs as a job once the question is confirmed. The reply, whatever it holds, is turned into
// banner text, and the panel's fields are not touched.
void KeyPanel::ImportPrivKey(const WalletTarget& target, const QString& wif)
{
    const QString reply = m_requests.get([this, &target, &wif] {
        return m_session.url(nodeOp(NodeOp::ImportKey, m_book.coin()),
            { { "wallet_real_name", target.internalName }, { "passphrase", target.passphrase },
                { "wif", wif },
                { "label",
                    isPocketcoin() ? QStringLiteral("Restored address pocketnet")
                                   : QStringLiteral("Restored address") } });
    });
    m_requests.onUi([&] { m_banner.show(coins::importBannerText(reply), 10, 150); });
}

void KeyPanel::dumpWallet()
{
    if (m_book.hasWallet())
        m_requests.start([this, target = m_book.currentTarget()] { DumpWallet(target); });
}

// Worked out anew on each call from the session's folder and the book's coin, so it follows a
// change of either.
QString KeyPanel::dumpPath() const
{
    return m_session.baseFolder + u'/' + coins::dumpFileName(m_book.coin());
}

void KeyPanel::DumpWallet(const WalletTarget& target)
{
    if (isPocketcoin())
        coins::loadPocketcoinWallet(m_requests, m_session, target.internalName);
    const QString reply = m_requests.get([this, &target] {
        return m_session.url(nodeOp(NodeOp::DumpWallet, m_book.coin()),
            { { "wallet_real_name", target.internalName }, { "passphrase", target.passphrase } });
    });
    // readDump decides between the two outcomes: a dump text goes to saveDump, anything else is
    // shown as a banner and no file is written.
    m_requests.onUi([&] {
        const coins::DumpReply dump = coins::readDump(reply);
        if (dump.save)
            saveDump(dump.fileText);
        else
            m_banner.show(dump.bannerText, 3, 150);
    });
}

void KeyPanel::saveDump(const QString& text)
{
    // Private keys: the file is the owner's alone and replaces an older dump whole.
    const QString path = dumpPath();
    // QSaveFile writes to a temporary file that takes the final name on commit. Permissions are
    // narrowed before the first byte is written, so the keys do not lie in a file with wider
    // access. The chain stops at the first failing step; without a commit an older dump stays as
    // it was.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(text.toUtf8()) >= 0 && file.commit();
    if (!saved) {
        m_banner.show(QStringLiteral("Wallet dump was not saved.") + QStringLiteral("\r\n") + path, 10, 150);
        return;
    }
    // It holds private keys.
    copySecret(text);
    m_banner.show(coins::dumpSavedText(path), 10, 150);
}

} // namespace kestrova
