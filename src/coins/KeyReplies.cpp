/*
 * Stateless text functions for key replies: an export is cut by position, an import compared
 * whole, and a dump either prepared for saving or refused.
 */
#include "coins/KeyReplies.h"

#include "session/Session.h"
#include "texts/Texts.h"

namespace kestrova::coins {

namespace {

// The quoted opening "{\"result\":\" is 15 characters long, so the key begins at index 15.
constexpr qsizetype kWifStart = 15;
constexpr qsizetype kWifLength = 52;

// The same English text in every language.
const QString kDumpNotSaved = QStringLiteral("Wallet dump was not saved.");

} // namespace

QString wifFromReply(const QString& reply)
{
    // The text is not checked: a reply that ends early gives a shorter or empty result.
    return reply.mid(kWifStart, kWifLength);
}

bool isImportAcknowledged(const QString& reply)
{
    return reply == QStringView(kImportAcknowledged);
}

QString importBannerText(const QString& reply)
{
    if (isImportAcknowledged(reply))
        return texts::tr("Address successfully imported! Please wait for the wallet to be rescanned.");
    return texts::tr("Wait for the address to be imported.") + QStringLiteral("\r\n") + reply;
}

QString dumpFileName(Coin coin)
{
    return coin == Coin::Pkoin ? QStringLiteral("wallet_dump_pkoin.dat") : QStringLiteral("wallet_dump.dat");
}

DumpReply readDump(const QString& reply)
{
    DumpReply dump;
    if (!reply.startsWith(u'#')) {
        // Nothing of the reply: a dump the service wrapped in another form would put the keys on screen.
        dump.bannerText = kDumpNotSaved;
        return dump;
    }
    dump.save = true;
    dump.fileText = reply;
    // Pairs go first; replacing single carriage returns before them would turn each "\r\n" into
    // two line ends.
    dump.fileText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    dump.fileText.replace(u'\r', u'\n');
    // An unfinished last line gets its end here.
    if (!dump.fileText.endsWith(u'\n'))
        dump.fileText.append(u'\n');
    return dump;
}

QString dumpSavedText(const QString& path)
{
    return texts::tr("Wallet dump was copied to clipboard and saved ") + path;
}

} // namespace kestrova::coins
