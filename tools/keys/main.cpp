/*
 * A command line tool that converts between private keys and word phrases, names the kind of an
 * address, and reads codes from image files. main() hands the arguments to run(), which parses
 * options, replaces a lone "-" by standard input, checks the total length and then picks the
 * command. Results go to standard output and messages to standard error, so a script can take the
 * output as it is. The value returned by the chosen function becomes the exit status.
 */
#include "codec/AddressKind.h"
#include "coins/KeyPhrase.h"
#include "desktop/CoreDumps.h"
#include "qr/QrReader.h"
#include "qr/ScanReading.h"
#include "qr/ScanTarget.h"
#include "values/NumberFormat.h"

#include <QCoreApplication>
#include <QStringDecoder>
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
  phrase [--coin ...] -
  wif [--coin ...] -
      Read the key or the phrase from standard input instead. Arguments land
      in the shell's history and are visible to every user of the computer
      while the command runs; standard input is not.
  classify TEXT
      Print the kind of an address or bank account: btc_mainnet, btc_testnet,
      pkoin_mainnet, kestrova or iban; an empty line when it is none of them.
  scan FILE...
      Read the codes in image files (PNG, JPEG) and print, for each code, a
      block of "key: value" lines: the file, the text, and for each form the
      wallet reads in it the kind (KVT payment, Bitcoin payment, KVT address,
      Bitcoin address, Pocketcoin address or EPC transfer; unknown for any
      other text) and the fields it fills (address, amount, comment; or iban,
      holder, amount, reference), or why it is refused. Blocks are separated
      by an empty line. Line breaks and backslashes in values are written as
      \n, \r and \\, other control characters and the characters that
      reorder text (bidirectional controls) as \xHH or \uHHHH; amounts have
      "." as decimal mark.
  --help
      Print this text.

The coin is bitcoin unless --coin names another.
Exit status: 0 on success, 1 when a key or a phrase is not correct or a file
holds no code that can be read, 2 when the command line is wrong.
)";

void printLine(std::FILE* stream, const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stream);
}

// Characters a terminal acts on or that reorder the text around them: C0 and
// C1 controls, and the bidirectional marks, embeddings, overrides and isolates.
bool mustEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// One line per value, whatever the value holds.
QString escaped(const QString& value)
{
    QString result;
    for (QChar c : value) {
        if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (c == u'\n')
            result += QStringLiteral("\\n");
        else if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (mustEscape(c.unicode()))
            result += c.unicode() <= 0xFF ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'))
                                          : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            result += c;
    }
    return result;
}

// Prints the message as given, so callers must pass text from the command line through escaped()
// first. It returns the exit status, which lets run() report and leave in one statement.
int usageError(const QString& message)
{
    printLine(stderr, QStringLiteral("kestrova-keys: ") + message);
    printLine(stderr, QStringLiteral("Try 'kestrova-keys --help'."));
    return UsageError;
}

// On failure nothing is written to standard output, so a caller that captures it never takes an
// error message for a key or a phrase.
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

// Splits what follows the command into the coin and plain values. Parsing goes on after an error,
// so the last error is the one reported, and a repeated --coin replaces the earlier one. The coin
// name is not checked here because the commands accept different sets.
Arguments parse(const QStringList& arguments)
{
    Arguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--coin") {
            // The increment also consumes the coin name, which therefore never lands among the
            // values. When --coin comes last, the index is already at the end and the loop stops.
            if (++i == arguments.size())
                parsed.error = QStringLiteral("--coin needs a coin name.");
            else
                parsed.coin = arguments[i];
        } else if (argument.startsWith(u"--coin=")) {
            // Seven is the length of "--coin=".
            parsed.coin = argument.mid(7);
        } else if (argument.startsWith(u"--")) {
            // Only two dashes make an option; a lone "-" falls through to the values, where run()
            // looks for it.
            parsed.error = QStringLiteral("unknown option %1.").arg(escaped(argument));
        } else {
            parsed.values += argument;
        }
    }
    return parsed;
}

// Gives nothing for an unknown name and for bitcoin-testnet, which only wifVersion() accepts.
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

// The key is a fixed literal from this program; only the value is escaped, which keeps each field
// on one line.
void printField(const char* key, const QString& value)
{
    printLine(stdout, QLatin1StringView(key) + QStringLiteral(": ") + escaped(value));
}

void printReading(const kestrova::ScanReading& reading)
{
    printField("kind", QLatin1StringView(kestrova::ScanTarget::of(reading.kind).name));
    // A refused reading shows its kind and the reason, and none of the fields it would have
    // filled.
    if (reading.refused) {
        printField("refused", reading.problemText());
        return;
    }
    if (reading.kind == kestrova::ScanKind::BankTransfer) {
        printField("iban", reading.iban);
        printField("holder", reading.holder);
        // The transfer's amount and reference count as absent when empty, whereas the optional
        // amount and comment below are printed whenever they are set.
        if (!reading.transferAmount.isEmpty())
            printField("amount", reading.transferAmount);
        if (!reading.transferReference.isEmpty())
            printField("reference", reading.transferReference);
        return;
    }
    printField("address", reading.address);
    if (reading.amount)
        printField("amount", *reading.amount);
    if (reading.comment)
        printField("comment", *reading.comment);
}

// The codes of each file; a file that cannot be read or holds no code is
// reported and the others are still read.
int scan(const QStringList& paths)
{
    // The C locale gives "." as decimal mark whatever the user's settings are.
    const kestrova::NumberFormat numbers(QLocale::c());
    // Kept across files, so the empty line stands between blocks but not before the first, even
    // when the first file yields nothing.
    bool first = true;
    // Once set to Failed it stays so: with one bad file among three, the other two are still
    // printed and the exit status is 1.
    int status = 0;
    for (const QString& path : paths) {
        const kestrova::QrReader::Loaded loaded = kestrova::QrReader::load(path);
        if (loaded.image.isNull()) {
            printLine(stderr,
                QStringLiteral("kestrova-keys: %1: the image cannot be read: %2")
                    .arg(escaped(path), escaped(loaded.error)));
            status = Failed;
            continue;
        }
        const QStringList texts = kestrova::QrReader::readImage(loaded.image);
        if (texts.isEmpty()) {
            printLine(stderr, QStringLiteral("kestrova-keys: %1: no code found.").arg(escaped(path)));
            status = Failed;
            continue;
        }
        for (const QString& text : texts) {
            if (!first)
                printLine(stdout, QString());
            first = false;
            printField("file", path);
            printField("text", text);
            // One text can have several readings, and each prints its own kind and fields within
            // the same block.
            const QList<kestrova::ScanReading> readings = kestrova::ScanReading::read(text, numbers);
            if (readings.isEmpty())
                printField("kind", QStringLiteral("unknown"));
            for (const kestrova::ScanReading& reading : readings)
                printReading(reading);
        }
    }
    return status;
}

QString tooLong()
{
    return QStringLiteral("the input is too long: at most %1 characters.").arg(MaxInputLength);
}

struct Input {
    QString text;
    QString error;
};

// Standard input to its end. Only MaxInputLength + 1 bytes are read, so that
// longer input is refused before it is kept.
Input standardInput()
{
    // The extra byte tells input of exactly the limit from longer input: a read of 1001 bytes is
    // refused, one of 1000 goes on. The limit here counts bytes before decoding, and a final line
    // break counts too.
    QByteArray bytes(MaxInputLength + 1, Qt::Uninitialized);
    const std::size_t read = std::fread(bytes.data(), 1, std::size_t(bytes.size()), stdin);
    if (read > std::size_t(MaxInputLength))
        return { QString(), tooLong() };
    bytes.truncate(qsizetype(read));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    bytes.fill('\0');
    // Bytes that are not valid UTF-8 and a failed read are both refused, so a damaged key is not
    // converted in part.
    if (decoder.hasError() || std::ferror(stdin) != 0)
        return { QString(), QStringLiteral("standard input cannot be read as text.") };
    return { text, QString() };
}

int run(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("a command is missing."));
    const QString& command = arguments.front();
    // Looked for before parsing, since parse() would reject --help as an unknown option. It works
    // in any position, also after a command.
    if (arguments.contains(u"--help") || command == u"-h" || command == u"help") {
        std::fputs(Usage, stdout);
        return 0;
    }

    Arguments parsed = parse(arguments.mid(1));
    if (!parsed.error.isEmpty())
        return usageError(parsed.error);
    const bool takesKey = command == u"phrase" || command == u"wif";
    // Standard input is read only when "-" is the sole value of phrase or wif. For classify and
    // scan it remains an ordinary text or file name.
    if (takesKey && parsed.values == QStringList { QStringLiteral("-") }) {
        const Input input = standardInput();
        if (!input.error.isEmpty())
            return usageError(input.error);
        // Line breaks and runs of blanks become single spaces, so a phrase written over several
        // lines turns into the same single value as one quoted argument.
        parsed.values = QStringList { input.text.simplified() };
    }
    // Each value counts one more for the blank that joins it to the next: 24 words of 8 letters
    // make 24 * 9 = 216. The check stands before the choice of command, so the file paths of scan
    // add up as well.
    qsizetype length = 0;
    for (const QString& value : parsed.values)
        length += value.size() + 1;
    if (length > MaxInputLength)
        return usageError(tooLong());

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
        // Joining makes 24 separate arguments and one quoted argument the same text. The number of
        // words is not checked here; an error from the conversion comes back through report().
        return report(KeyPhrase::wifFromPhrase(parsed.values.join(u' '), *version));
    }
    if (command == u"classify") {
        if (parsed.values.size() != 1)
            return usageError(QStringLiteral("classify takes one text; quote it if it has blanks."));
        // A text of no known kind is still a valid answer, so the status is 0 and the caller has
        // to look at the printed line.
        printLine(stdout, kestrova::AddressKind::classify(parsed.values.front()));
        return 0;
    }
    if (command == u"scan") {
        if (parsed.values.isEmpty())
            return usageError(QStringLiteral("scan takes one or more image files."));
        return scan(parsed.values);
    }
    return usageError(QStringLiteral("unknown command %1.").arg(escaped(command)));
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before anything else, so that it is in force before the arguments, which may hold a
    // key, are copied into Qt strings.
    kestrova::forbidCoreDumps();
    try {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kestrova-keys"));
        return run(QCoreApplication::arguments().mid(1));
    } catch (const std::bad_alloc&) {
        // Writes a plain literal, because printLine() would have to allocate strings just after an
        // allocation failed.
        std::fputs("kestrova-keys: not enough memory for this input.\n", stderr);
        return Failed;
    }
}
