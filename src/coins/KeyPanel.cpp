#include "coins/KeyPanel.h"

#include "coins/KeyPhrase.h"
#include "coins/KeyReplies.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "lists/Columns.h"
#include "shell/Clipboard.h"
#include "shell/Dialogs.h"
#include "shell/Feedback.h"
#include "shell/Navigator.h"
#include "shell/Requests.h"
#include "shell/Session.h"
#include "shell/Views.h"
#include "shell/texts/Texts.h"

#include <QSaveFile>

namespace kestrova {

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

void KeyPanel::openKeys()
{
    phraseText.clear();
    wifText.clear();
    m_navigator.fadeIn(isPocketcoin() ? view::PkoinKeys : view::BtcKeys);
    GetWif();
}

void KeyPanel::GetWif()
{
    if (m_book.hasWallet())
        m_requests.start([this] { GetAddressWIF(); });
}

void KeyPanel::GetAddressWIF()
{
    if (isPocketcoin())
        coins::loadPocketcoinWallet(m_requests, m_session, m_book);
    const QString reply = m_requests.get([this] {
        if (m_book.lastCopiedAddress().isEmpty())
            m_book.setLastCopiedAddress(m_book.addresses().text(1, column::coinAddress::Address));
        return m_session.url(nodeOp(NodeOp::Wif, m_book.coin()),
            { { "wallet_real_name", m_book.currentWalletInternalName() },
                { "address", m_book.lastCopiedAddress() },
                { "passphrase", m_book.currentWalletPassphrase() } });
    });
    if (reply.isEmpty())
        return;
    m_requests.onUi([&] {
        const QString wif = coins::wifFromReply(reply);
        const KeyPhrase::Result phrase = m_keys.wifToPhrase(
            wif, isPocketcoin() ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin);
        phraseText.setText(phrase.ok() ? phrase.text : phrase.error);
        wifText.setText(wif);
        keyQrText.setText(wif);
    });
}

void KeyPanel::phraseToWif()
{
    const KeyPhrase::Result result = m_keys.phraseToWif(phraseText.text(),
        isPocketcoin() ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin,
        m_book.addresses().text(1, column::coinAddress::Address));
    if (!result.ok()) {
        m_banner.show(result.error, 4, 100);
        return;
    }
    wifText.setText(result.text);
    keyQrText.setText(result.text);
}

void KeyPanel::askImport()
{
    if (!m_book.hasWallet())
        return;
    m_dialogs.confirm(
        texts::tr("Are you sure about the operation? There is a risk of lost coins. The operation will "
                  "take a long time. If you do not see your coins within 24 hours, please contact "
                  "support."),
        QStringLiteral("OnImportDialog"), [this] { m_requests.start([this] { ImportPrivKey(); }); });
}

void KeyPanel::ImportPrivKey()
{
    const QString reply = m_requests.get([this] {
        return m_session.url(nodeOp(NodeOp::ImportKey, m_book.coin()),
            { { "wallet_real_name", m_book.currentWalletInternalName() },
                { "passphrase", m_book.currentWalletPassphrase() }, { "wif", wifText.text() },
                { "label",
                    isPocketcoin() ? QStringLiteral("Restored address pocketnet")
                                   : QStringLiteral("Restored address") } });
    });
    m_requests.onUi([&] { m_banner.show(coins::importBannerText(reply), 10, 150); });
}

void KeyPanel::dumpWallet()
{
    if (m_book.hasWallet())
        m_requests.start([this] { DumpWallet(); });
}

QString KeyPanel::dumpPath() const
{
    return m_session.baseFolder + u'/' + coins::dumpFileName(m_book.coin());
}

void KeyPanel::DumpWallet()
{
    if (isPocketcoin())
        coins::loadPocketcoinWallet(m_requests, m_session, m_book);
    const QString reply = m_requests.get([this] {
        return m_session.url(nodeOp(NodeOp::DumpWallet, m_book.coin()),
            { { "wallet_real_name", m_book.currentWalletInternalName() },
                { "passphrase", m_book.currentWalletPassphrase() } });
    });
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
