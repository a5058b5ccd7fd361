#include "coins/KeyPhrase.h"
#include "coins/codec/AddressKind.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <new>
#include <optional>

namespace {

using kestrova::KeyPhrase;

constexpr int Failed = 1;
constexpr int UsageError = 2;
// A phrase is under 220 characters and a WIF text about 52; far longer input is
// refused before any conversion works on it.
constexpr qsizetype MaxInputLength = 1000;

const char Usage[] = R"(Usage: kestrova-keys COMMAND [ARGUMENTS]

Converts private keys offline, on this computer only.

Commands:
  phrase [--coin bitcoin|pocketcoin] WIF
      Print the 24-word phrase of a compressed WIF private key on one line.
  wif [--coin bitcoin|bitcoin-testnet|pocketcoin] WORD...
      Print the WIF private key of a 24-word phrase, given as 24 arguments or
      as one quoted argument.
  classify TEXT
      Print the kind of an address or bank account: btc_mainnet, btc_testnet,
      pkoin_mainnet, kestrova or iban; an empty line when it is none of them.
  --help
      Print this text.

The coin is bitcoin unless --coin names another.
Exit status: 0 on success, 1 when a key or a phrase is not correct, 2 when the
command line is wrong.
)";

void printLine(std::FILE* stream, const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stream);
}

int usageError(const QString& message)
{
    printLine(stderr, QStringLiteral("kestrova-keys: ") + message);
    printLine(stderr, QStringLiteral("Try 'kestrova-keys --help'."));
    return UsageError;
}

int report(const KeyPhrase::Result& result)
{
    printLine(result.ok() ? stdout : stderr, result.ok() ? result.text : result.error);
    return result.ok() ? 0 : Failed;
}

struct Arguments {
    QString coin = QStringLiteral("bitcoin");
    QStringList values;
    QString error;
};

Arguments parse(const QStringList& arguments)
{
    Arguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--coin") {
            if (++i == arguments.size())
                parsed.error = QStringLiteral("--coin needs a coin name.");
            else
                parsed.coin = arguments[i];
        } else if (argument.startsWith(u"--coin=")) {
            parsed.coin = argument.mid(7);
        } else if (argument.startsWith(u"--")) {
            parsed.error = QStringLiteral("unknown option %1.").arg(argument);
        } else {
            parsed.values += argument;
        }
    }
    return parsed;
}

std::optional<KeyPhrase::Coin> phraseCoin(const QString& name)
{
    if (name == u"bitcoin")
        return KeyPhrase::Coin::Bitcoin;
    if (name == u"pocketcoin")
        return KeyPhrase::Coin::Pocketcoin;
    return std::nullopt;
}

std::optional<std::uint8_t> wifVersion(const QString& name)
{
    if (name == u"bitcoin")
        return KeyPhrase::BitcoinMainnet;
    if (name == u"bitcoin-testnet")
        return KeyPhrase::BitcoinTestnet;
    if (name == u"pocketcoin")
        return KeyPhrase::Pocketcoin;
    return std::nullopt;
}

int run(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("a command is missing."));
    const QString command = arguments.front();
    if (arguments.contains(u"--help") || command == u"-h" || command == u"help") {
        std::fputs(Usage, stdout);
        return 0;
    }

    const Arguments parsed = parse(arguments.mid(1));
    if (!parsed.error.isEmpty())
        return usageError(parsed.error);
    qsizetype length = 0;
    for (const QString& value : parsed.values)
        length += value.size() + 1;
    if (length > MaxInputLength)
        return usageError(
            QStringLiteral("the input is too long: at most %1 characters.").arg(MaxInputLength));

    if (command == u"phrase") {
        const std::optional<KeyPhrase::Coin> coin = phraseCoin(parsed.coin);
        if (!coin)
            return usageError(QStringLiteral("phrase takes --coin bitcoin or pocketcoin."));
        if (parsed.values.size() != 1)
            return usageError(QStringLiteral("phrase takes one WIF key."));
        return report(KeyPhrase().wifToPhrase(parsed.values.front(), *coin));
    }
    if (command == u"wif") {
        const std::optional<std::uint8_t> version = wifVersion(parsed.coin);
        if (!version)
            return usageError(QStringLiteral("wif takes --coin bitcoin, bitcoin-testnet or pocketcoin."));
        if (parsed.values.isEmpty())
            return usageError(QStringLiteral("wif takes the 24 words of a phrase."));
        return report(KeyPhrase::wifFromPhrase(parsed.values.join(u' '), *version));
    }
    if (command == u"classify") {
        if (parsed.values.size() != 1)
            return usageError(QStringLiteral("classify takes one text; quote it if it has blanks."));
        printLine(stdout, kestrova::AddressKind::classify(parsed.values.front()));
        return 0;
    }
    return usageError(QStringLiteral("unknown command %1.").arg(command));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kestrova-keys"));
        return run(QCoreApplication::arguments().mid(1));
    } catch (const std::bad_alloc&) {
        std::fputs("kestrova-keys: not enough memory for this input.\n", stderr);
        return Failed;
    }
}
