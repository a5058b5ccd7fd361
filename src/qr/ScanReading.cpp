/*
 * Turns a decoded text into readings. ScanReading::read tests the text against the forms one after
 * another and appends a reading for each that matches, so one text can give several and an unknown
 * one gives an empty list. The parsers share no state: each builds its reading from its arguments
 * alone, and a problem is recorded in the reading, not thrown. ScanTarget::fills later turns an
 * accepted reading into field values.
 */
#include "qr/ScanReading.h"

#include "texts/Texts.h"
#include "values/NumberFormat.h"

#include <QUrl>

namespace kestrova {

namespace {

// The value of a payment-link key runs from after its first occurrence up to
// the next "&"; with no "&" after it, or no key at all, the value is empty.
QString linkValue(const QString& text, QStringView key)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return QString();
    const qsizetype start = at + key.size();
    const qsizetype end = text.indexOf(u'&', start);
    return end < 0 ? QString() : text.mid(start, end - start);
}

// Unlike in coinLink, the comment is set for every link: one without a description carries an
// empty comment, not an absent one.
ScanReading paymentLink(ScanKind kind, const QString& text, const NumberFormat& numbers)
{
    ScanReading reading(kind);
    reading.address = linkValue(text, u"address=");
    reading.comment = linkValue(text, u"description=");
    reading.amount = numbers.applyMarks(linkValue(text, u"amount="));
    return reading;
}

// BIP 21: digits with at most one decimal point, in whole coins.
bool isBip21Amount(QStringView amount)
{
    bool point = false;
    bool digit = false;
    for (QChar c : amount) {
        if (c == u'.' && !point)
            point = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    // Rejects an empty text and a lone ".", while "1." and ".5" pass; signs, exponents and commas
    // have already failed in the loop.
    return digit;
}

// Works on its own copy, which keeps what was parsed so far; ScanTarget::fills writes none of it
// once `refused` is set. Scanning goes on, so another code can be tried. `problem` is stored as a
// bare pointer and must outlive the reading, as a string literal does.
ScanReading refuse(ScanReading reading, const char* problem, const QString& argument)
{
    reading.refused = true;
    reading.endsScanning = false;
    reading.problem = problem;
    reading.problemArgument = argument;
    return reading;
}

// "bitcoin:" and "pocketcoin:" links after BIP 21: the address up to "?", then
// percent-encoded parameters. The scheme's case does not matter, and the
// "scheme://" form that some wallets write is read as well.
ScanReading coinLink(ScanKind kind, const QString& text, qsizetype schemeLength, const NumberFormat& numbers)
{
    ScanReading reading(kind);
    QStringView rest = QStringView(text).mid(schemeLength);
    if (rest.startsWith(u"//"))
        rest = rest.mid(2);
    const qsizetype query = rest.indexOf(u'?');
    reading.address = (query < 0 ? rest : rest.left(query)).toString();
    if (query < 0)
        return reading;

    QString label;
    QString message;
    for (QStringView parameter : rest.mid(query + 1).split(u'&', Qt::SkipEmptyParts)) {
        // Splits at the first "=", so a value may itself contain "=".
        const qsizetype equals = parameter.indexOf(u'=');
        const QStringView key = equals < 0 ? parameter : parameter.left(equals);
        const QString value
            = equals < 0 ? QString() : QUrl::fromPercentEncoding(parameter.mid(equals + 1).toUtf8());
        // BIP 21 makes a link invalid when a "req-" parameter is not understood, so this comes
        // before the known keys and discards even a good amount read earlier.
        if (key.startsWith(u"req-", Qt::CaseInsensitive))
            return refuse(
                reading, "This payment link needs %1, which this wallet does not support.", key.toString());
        // The first non-empty amount wins: "amount=&amount=2" gives 2, and an amount after that is
        // neither read nor checked.
        if (key.compare(u"amount", Qt::CaseInsensitive) == 0 && !reading.amount) {
            if (value.isEmpty())
                continue;
            if (!isBip21Amount(value))
                return refuse(reading, "The amount of this payment link is not a number: %1", value);
            reading.amount = numbers.applyMarks(value);
        } else if (key.compare(u"label", Qt::CaseInsensitive) == 0 && label.isEmpty()) {
            label = value;
        } else if (key.compare(u"message", Qt::CaseInsensitive) == 0 && message.isEmpty()) {
            message = value;
        }
    }
    // "label=Shop&message=Order 5" gives "Shop: Order 5". With neither, the comment stays absent
    // and the field keeps its text.
    if (!label.isEmpty() && !message.isEmpty())
        reading.comment = label + QStringLiteral(": ") + message;
    else if (!label.isEmpty() || !message.isEmpty())
        reading.comment = label + message;
    return reading;
}

// EPC069-12 lines: "BCD", version, character set, "SCT", BIC, name, IBAN,
// amount, purpose, structured reference, remittance text. Lines end with LF or
// CR LF; a final line end starts no further line.
ScanReading bankTransfer(const QString& text)
{
    ScanReading reading(ScanKind::BankTransfer);
    QStringList lines = (text.endsWith(u'\n') ? text.chopped(1) : text).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // The IBAN is the seventh line, index 6, so a shorter list must not reach the indexing below.
    // `endsScanning` stays true here, unlike in refuse().
    if (lines.size() < 7) {
        reading.refused = true;
        reading.problem
            = "This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.";
        return reading;
    }
    reading.holder = lines[5];
    reading.iban = lines[6];
    // value() returns an empty string past the end, so the lines after the IBAN may be missing.
    // The structured reference goes before the remittance text.
    reading.transferAmount = lines.value(7);
    reading.transferReference = lines.value(9).isEmpty() ? lines.value(10) : lines.value(9);
    return reading;
}

} // namespace

QString ScanReading::problemText() const
{
    // Translated at each call, so the text follows a change of language.
    if (problem == nullptr)
        return QString();
    const QString text = texts::tr(problem);
    return problemArgument.isEmpty() ? text : text.arg(problemArgument);
}

QList<ScanReading> ScanReading::read(const QString& text, const NumberFormat& numbers)
{
    static constexpr QLatin1StringView Kestrova("kestrova:");
    static constexpr QLatin1StringView Bitcoin("bitcoin:");
    static constexpr QLatin1StringView Pocketcoin("pocketcoin:");

    QList<ScanReading> readings;
    // The search starts at index 1 and minds case: "/kvtpayment?" matches, a text beginning with
    // "kvtpayment" does not.
    if (text.indexOf(u"kvtpayment", 1) >= 0)
        readings += paymentLink(ScanKind::KvtPayment, text, numbers);
    if (text.indexOf(u"btcpayment", 1) >= 0)
        readings += paymentLink(ScanKind::BitcoinPayment, text, numbers);
    if (text.startsWith(Kestrova, Qt::CaseInsensitive)) {
        QStringView rest = QStringView(text).mid(Kestrova.size());
        if (rest.startsWith(u"//"))
            rest = rest.mid(2);
        ScanReading reading(ScanKind::KvtAddress);
        // Removes every further "kestrova:" too, so a doubled prefix leaves the bare address.
        reading.address = rest.toString().remove(Kestrova, Qt::CaseInsensitive);
        readings += reading;
    }
    if (text.startsWith(Bitcoin, Qt::CaseInsensitive))
        readings += coinLink(ScanKind::BitcoinAddress, text, Bitcoin.size(), numbers);
    if (text.startsWith(Pocketcoin, Qt::CaseInsensitive))
        readings += coinLink(ScanKind::PocketcoinAddress, text, Pocketcoin.size(), numbers);
    if (text.startsWith(u"BCD"))
        readings += bankTransfer(text);
    return readings;
}

} // namespace kestrova
