/*
 * Runs scanned texts through ScanReading::read and checks three stages: the readings that come
 * back, the panel fields ScanTarget::fills makes from them, and the fixed target ScanTarget::of
 * returns for a kind. Two parameterised suites cover the first two stages with tables, one
 * comparing readings flattened to text by describe, the other comparing lists of fills in order.
 * The remaining tests look at what those tables leave out: locale marks, BIP21 fixtures, EPC
 * sample files, problem texts and their translation. Apart from the locale test, readings are made
 * with the C locale, so expected amounts do not depend on the machine's settings.
 */
#include "qr/ScanReading.h"
#include "navigation/Views.h"
#include "qr/ScanTarget.h"
#include "screens/Language.h"
#include "texts/Texts.h"
#include "values/NumberFormat.h"

#include "support/TestData.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QString Btc = QStringLiteral("1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo");
// Initialised with the other namespace constants, so readTestData has to work before any test body
// runs.
const QString EpcText = QString::fromUtf8(readTestData(QStringLiteral("epc-qr-version-001.txt")));

// A reading as one line: its kind, then the values it carries.
QString describe(const QList<ScanReading>& readings)
{
    QStringList parts;
    for (const ScanReading& reading : readings) {
        QStringList line { QLatin1StringView(ScanTarget::of(reading.kind).name) };
        // A refused reading shows its problem and none of its values. The raw problem is used, not
        // problemText(), so "%1" stays in the expected strings and no translation plays a part.
        if (reading.refused) {
            line += QStringLiteral("refused: ") + QLatin1StringView(reading.problem);
        } else if (reading.kind == ScanKind::BankTransfer) {
            // The transfer's amount and reference are left out here; the EpcSamples tests check
            // them.
            line += { QStringLiteral("iban=") + reading.iban, QStringLiteral("holder=") + reading.holder };
        } else {
            line += QStringLiteral("address=") + reading.address;
            // An unset amount prints nothing, while one that is set but empty prints "amount=".
            // The table relies on this difference: a payment link whose last value lacks its "&"
            // gives "amount=", a plain address link gives no amount at all. The comment below
            // works the same way.
            if (reading.amount)
                line += QStringLiteral("amount=") + *reading.amount;
            if (reading.comment)
                line += QStringLiteral("comment=") + *reading.comment;
        }
        parts += line.join(u' ');
    }
    // Readings keep the order in which read returned them. An empty list gives "", which is how
    // the table says that a text is not recognised.
    return parts.join(QStringLiteral(" | "));
}

// One row of the table below: the scanned text and the line describe must make of it. The name
// only labels the row in test output.
struct ReadingCase {
    const char* name;
    QString text;
    QString reading;
};

// GoogleTest finds this overload by argument type and prints the row's name with it; otherwise it
// would fall back to dumping the bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* out)
{
    *out << c.name;
}

class Readings : public testing::TestWithParam<ReadingCase> { };

// In the C locale "," is the mark replaced and "." the one kept.
TEST_P(Readings, TakeTheValuesTheClientFillsIn)
{
    EXPECT_EQ(describe(ScanReading::read(GetParam().text, NumberFormat(QLocale::c()))), GetParam().reading);
}

// Values appear in describe's order, whatever the order in the link.
// "xkvtpaymentaddress=A1&description=Rent&amount=12,5&" gives address A1, amount 12.5 and comment
// Rent, but without the leading "x" the marker stands at position 0 and nothing is read, unless
// the marker occurs again further on. Payment links and address links differ in two ways the rows
// pin down: a missing key gives an empty value in the first and no value in the second, and
// percent codes stay as written in the first and are decoded in the second.
INSTANTIATE_TEST_SUITE_P(Texts, Readings,
    testing::Values(ReadingCase { "payment link after one character",
                        "xkvtpaymentaddress=A1&description=Rent&amount=12,5&",
                        "KVT payment address=A1 amount=12.5 comment=Rent" },
        ReadingCase {
            "marker at the first position", "kvtpaymentaddress=A1&description=Rent&amount=12,5&", "" },
        ReadingCase { "marker also further on", "kvtpayment/kvtpayment?address=A1&description=x&amount=1&",
            "KVT payment address=A1 amount=1 comment=x" },
        ReadingCase { "Bitcoin payment link, keys in any order",
            "/btcpayment?amount=0,001&description=Invoice 7&address=bc1qar0srrr&",
            "Bitcoin payment address=bc1qar0srrr amount=0.001 comment=Invoice 7" },
        ReadingCase { "last value without a trailing &", "xkvtpaymentaddress=A1&description=Rent&amount=12,5",
            "KVT payment address=A1 amount= comment=Rent" },
        ReadingCase { "missing key gives an empty value", "xkvtpaymentaddress=A1&amount=3&",
            "KVT payment address=A1 amount=3 comment=" },
        ReadingCase { "payment link values are not percent-decoded",
            "xkvtpaymentaddress=A1&description=Rent%20May&amount=1&",
            "KVT payment address=A1 amount=1 comment=Rent%20May" },
        ReadingCase { "KVT address link", "kestrova:kvx12345", "KVT address address=kvx12345" },
        ReadingCase { "KVT address link keeps a query", "kestrova:kvx12345?amount=5",
            "KVT address address=kvx12345?amount=5" },
        ReadingCase { "KVT address link in capitals", "KESTROVA:kvx12345", "KVT address address=kvx12345" },
        ReadingCase { "KVT address link with //", "Kestrova://kvx12345", "KVT address address=kvx12345" },
        ReadingCase { "Bitcoin address link", "bitcoin:" + Btc, "Bitcoin address address=" + Btc },
        ReadingCase { "Bitcoin link with a query",
            "bitcoin:" + Btc + "?amount=0.5&label=Shop&message=Order%2042",
            "Bitcoin address address=" + Btc + " amount=0.5 comment=Shop: Order 42" },
        ReadingCase { "Pocketcoin link with a message",
            "pocketcoin:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM?message=Thanks",
            "Pocketcoin address address=PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM comment=Thanks" },
        ReadingCase { "Pocketcoin link in capitals", "POCKETCOIN:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM",
            "Pocketcoin address address=PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM" },
        ReadingCase { "unknown parameters are ignored",
            "bitcoin:" + Btc + "?somethingyoudontunderstand=50&amount=2",
            "Bitcoin address address=" + Btc + " amount=2" },
        ReadingCase { "empty values are no values", "bitcoin:" + Btc + "?amount=&label=&message=x",
            "Bitcoin address address=" + Btc + " comment=x" },
        ReadingCase { "unknown req- parameter refuses the link",
            "bitcoin:" + Btc + "?amount=1&req-somethingyoudontunderstand=50",
            "Bitcoin address refused: This payment link needs %1, which this wallet does not support." },
        ReadingCase { "bank-transfer code", EpcText,
            "EPC transfer iban=DE33100205000001194700 holder=Wikimedia Foerdergesellschaft" },
        ReadingCase { "bank-transfer code with CR LF",
            "BCD\r\n002\r\n1\r\nSCT\r\n\r\nMax Muster\r\nAT611904300234573201\r\n",
            "EPC transfer iban=AT611904300234573201 holder=Max Muster" },
        ReadingCase { "bank-transfer code of six lines and a line end", "BCD\n002\n1\nSCT\nBIC\nMax Muster\n",
            "EPC transfer refused: This bank transfer code has fewer than seven lines, so it holds no IBAN "
            "to fill in." },
        ReadingCase { "a text passing two tests is read by both",
            "kestrova:kvtpayment?address=A1&description=Rent&amount=5&",
            "KVT payment address=A1 amount=5 comment=Rent | "
            "KVT address address=kvtpayment?address=A1&description=Rent&amount=5&" },
        ReadingCase { "other text", "hello", "" },
        ReadingCase { "another coin's link", "litecoin:LZ1Bu8Ez8FXnqkBZL1jYnJ3ZeYPiGWVHbP", "" }));

// The amount is written with the locale's decimal mark, however the link wrote it.
TEST(ReadingAmounts, UseTheLocaleDecimalMark)
{
    const NumberFormat german(QLocale(QLocale::German, QLocale::Germany));
    const NumberFormat english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The same amount in both spellings. Each has to come out with the mark of the NumberFormat
    // passed in, so neither spelling may simply be copied through.
    for (const QString& text : { QStringLiteral("xkvtpaymentaddress=A1&description=Rent&amount=12,5&"),
             QStringLiteral("xkvtpaymentaddress=A1&description=Rent&amount=12.5&") }) {
        const QList<ScanReading> inGerman = ScanReading::read(text, german);
        // The size is asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_EQ(inGerman.size(), 1);
        EXPECT_EQ(inGerman.front().amount, QStringLiteral("12,5")) << text.toStdString();
        // The text put in the field must be readable again by the same format. 12.5 is exact in
        // binary, so comparing doubles for equality is sound here.
        EXPECT_EQ(german.read(*inGerman.front().amount), 12.5);
        EXPECT_EQ(ScanReading::read(text, english).front().amount, QStringLiteral("12.5"))
            << text.toStdString();
    }
    // An address link takes the same route: its "0.25" becomes "0,25" too.
    EXPECT_EQ(
        ScanReading::read("bitcoin:" + Btc + "?amount=0.25", german).front().amount, QStringLiteral("0,25"));
}

double number(const QJsonValue& value)
{
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

TEST(Bip21Fixtures, ValidLinksFillAddressAmountAndComment)
{
    const NumberFormat numbers(QLocale::c());
    const QJsonArray valid
        = QJsonDocument::fromJson(readTestData(QStringLiteral("bip21-fixtures.json")))["valid"].toArray();
    // Guards the loop: a file that fails to parse or lacks the "valid" key yields an empty array,
    // and the test would then pass without checking a single link.
    ASSERT_EQ(valid.size(), 14);
    for (const QJsonValue& item : valid) {
        const QJsonObject fixture = item.toObject();
        const QString uri = fixture["uri"].toString();
        const QList<ScanReading> readings = ScanReading::read(uri, numbers);
        // Fixtures with this key must not be recognised at all, which is an empty list and not a
        // refused reading.
        if (fixture.contains("urnScheme")) {
            EXPECT_TRUE(readings.isEmpty()) << uri.toStdString();
            continue;
        }
        ASSERT_EQ(readings.size(), 1) << uri.toStdString();
        const ScanReading& reading = readings.front();
        EXPECT_EQ(reading.kind, ScanKind::BitcoinAddress);
        EXPECT_FALSE(reading.refused) << uri.toStdString();
        EXPECT_EQ(reading.address, fixture["address"].toString()) << uri.toStdString();
        const QJsonObject options = fixture["options"].toObject();
        // Checked in both directions: an amount in the fixture must be read, and none may appear
        // where the fixture has none.
        ASSERT_EQ(reading.amount.has_value(), options.contains("amount")) << uri.toStdString();
        if (reading.amount) {
            EXPECT_EQ(reading.amount->toDouble(), number(options["amount"])) << uri.toStdString();
        }
        const QString label = options["label"].toString();
        const QString message = options["message"].toString();
        // The two parts are joined with ": " only if both are there. "Shop" and "Order 42" give
        // "Shop: Order 42"; an empty label and "x" give just "x", since adding an empty string
        // changes nothing.
        const QString comment = label.isEmpty() || message.isEmpty() ? QString(label + message)
                                                                     : QString(label + ": " + message);
        // With neither label nor message the comment has to be unset. An optional holding "" would
        // count as a value and fail here.
        if (comment.isEmpty())
            EXPECT_FALSE(reading.comment) << uri.toStdString();
        else
            EXPECT_EQ(reading.comment, comment) << uri.toStdString();
    }
}

TEST(Bip21Fixtures, InvalidLinksFillNothing)
{
    const NumberFormat numbers(QLocale::c());
    const QJsonArray invalid
        = QJsonDocument::fromJson(readTestData(QStringLiteral("bip21-fixtures.json")))["invalid"].toArray();
    int decoded = 0;
    for (const QJsonValue& item : invalid) {
        const QJsonObject fixture = item.toObject();
        if (!fixture.contains("uri"))
            continue; // encoder cases
        // Counts the links really tried, so that the check after the loop notices if the fixtures
        // change or the skip above swallows them.
        ++decoded;
        const QString uri = fixture["uri"].toString();
        const QList<ScanReading> readings = ScanReading::read(uri, numbers);
        // The invalid links split in two: those not recognised as a Bitcoin link give no reading,
        // and the rest are recognised but refused because of their amount.
        if (fixture["exception"].toString() == u"Invalid BIP21 URI") {
            EXPECT_TRUE(readings.isEmpty()) << uri.toStdString();
            continue;
        }
        ASSERT_EQ(readings.size(), 1) << uri.toStdString();
        EXPECT_TRUE(readings.front().refused) << uri.toStdString();
        // A refused payment link leaves the scan running, unlike a refused bank-transfer code,
        // which ends it.
        EXPECT_FALSE(readings.front().endsScanning);
        // The panel is one this kind normally fills, so the empty result comes from the refusal
        // and not from a panel that does not match.
        EXPECT_TRUE(ScanTarget::fills(readings.front(), view::SendBtc).isEmpty());
        EXPECT_STREQ(readings.front().problem, "The amount of this payment link is not a number: %1");
        // problem is the template, problemText() the finished sentence. section(..., 1) returns
        // everything after the first "amount=", so for "?amount=x" the expected ending is "x".
        // This only works while the amount is the link's last parameter.
        EXPECT_EQ(readings.front().problemText(),
            "The amount of this payment link is not a number: " + uri.section(QStringLiteral("amount="), 1));
    }
    EXPECT_EQ(decoded, 6);
}

TEST(EpcSamples, FillIbanAndHolderAndKeepAmountAndReference)
{
    // Both samples carry the same transfer, so one set of expected values serves for the two.
    for (const char* name : { "epc-qr-version-001.txt", "epc-qr-version-002.txt" }) {
        const QList<ScanReading> readings = ScanReading::read(
            QString::fromUtf8(readTestData(QLatin1StringView(name))), NumberFormat(QLocale::c()));
        ASSERT_EQ(readings.size(), 1) << name;
        const ScanReading& reading = readings.front();
        EXPECT_EQ(reading.kind, ScanKind::BankTransfer);
        EXPECT_TRUE(reading.endsScanning);
        EXPECT_EQ(reading.iban, QStringLiteral("DE33100205000001194700"));
        EXPECT_EQ(reading.holder, QStringLiteral("Wikimedia Foerdergesellschaft"));
        // Kept as the code writes it, currency included, and not passed through the number format.
        // The Fills table shows that a bank-transfer code writes only IBAN and holder to the
        // panel.
        EXPECT_EQ(reading.transferAmount, QStringLiteral("EUR123.45"));
        EXPECT_EQ(reading.transferReference, QStringLiteral("Spende fuer Wikipedia"));
    }
}

// A short code fills nothing but still closes the scan panel, and says why.
TEST(EpcSamples, ShortCodeClosesTheScanAndTellsWhy)
{
    // section counts from 0 and includes both ends, so 0 to 5 keeps the first six lines, one fewer
    // than the seven a code needs to reach its IBAN.
    const QList<ScanReading> readings
        = ScanReading::read(EpcText.section(u'\n', 0, 5), NumberFormat(QLocale::c()));
    ASSERT_EQ(readings.size(), 1);
    EXPECT_TRUE(readings.front().refused);
    EXPECT_TRUE(readings.front().endsScanning);
    EXPECT_TRUE(ScanTarget::fills(readings.front(), view::Withdrawal).isEmpty());
    EXPECT_FALSE(readings.front().problemText().isEmpty());
}

TEST(ScanTexts, EveryProblemIsATranslatedText)
{
    const NumberFormat numbers(QLocale::c());
    // One text for each refusal: an unknown req- parameter, an amount that is not a number, and a
    // bank-transfer code that is too short.
    for (const QString& text :
        QStringList { "bitcoin:" + Btc + "?req-x=1", "bitcoin:" + Btc + "?amount=x", "BCD\n" }) {
        const QList<ScanReading> readings = ScanReading::read(text, numbers);
        ASSERT_EQ(readings.size(), 1);
        // The lookup uses the template with its "%1", so the wording in the reader and in the text
        // table must agree exactly.
        EXPECT_TRUE(texts::isKnown(readings.front().problem)) << readings.front().problem;
    }
    // These texts do not come from the readings above, so they are looked up by their wording.
    for (const char* text : { "No code was found in this image.", "This image cannot be read.",
             "No camera was found. Open an image file with the code instead.", "Open image file" })
        EXPECT_TRUE(texts::isKnown(text)) << text;
}

// The problem is translated when shown, with the parameter put in.
TEST(ScanTexts, ProblemsSpeakTheInterfaceLanguage)
{
    // Read before any language is applied. The same reading is then asked for its text twice,
    // which shows that it stores the English template and translates on each call.
    const QList<ScanReading> readings
        = ScanReading::read("bitcoin:" + Btc + "?req-pop=x", NumberFormat(QLocale::c()));
    ASSERT_EQ(readings.size(), 1);
    {
        // Lives only in this block. Once it is destroyed the check below expects English again, so
        // this test leaves no German behind for the ones that follow.
        Language language;
        ASSERT_TRUE(language.apply(QStringLiteral("de")));
        EXPECT_EQ(readings.front().problemText(),
            QStringLiteral(
                "Dieser Zahlungslink erfordert req-pop, was diese Brieftasche nicht unterstützt."));
    }
    EXPECT_EQ(readings.front().problemText(),
        QStringLiteral("This payment link needs req-pop, which this wallet does not support."));
}

using Fill = ScanTarget::Fill;
using Field = ScanTarget::Field;

// One row of the fills table: a text, the panel to fill and the exact list of writes. panel points
// to one of the view constants, so the row does not own it.
struct FillCase {
    const char* name;
    QString text;
    const QString* panel; // null: the kind's own
    QList<Fill> fills;
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.name;
}

class Fills : public testing::TestWithParam<FillCase> { };

TEST_P(Fills, WriteOnePanelInOrder)
{
    QList<Fill> fills;
    for (const ScanReading& reading : ScanReading::read(GetParam().text, NumberFormat(QLocale::c()))) {
        // Without a panel in the row, the first one listed for the kind is taken, so a kind needs
        // at least one panel.
        const QString& panel
            = GetParam().panel ? *GetParam().panel : ScanTarget::of(reading.kind).panels.front();
        // Fills of several readings are appended in reading order. A text that gives no reading,
        // or only a refused one, leaves the list empty.
        fills += ScanTarget::fills(reading, panel);
    }
    EXPECT_EQ(fills, GetParam().fills);
}

// Lists compare by position, so the order counts: comment, then destination, then amount. A
// payment link with an empty description still writes "" as comment, while an address link writes
// only the values it has. In an exchange panel only the destination is written, and a panel that
// does not suit the kind gets nothing.
INSTANTIATE_TEST_SUITE_P(Targets, Fills,
    testing::Values(
        FillCase { "KVT payment link", "xkvtpaymentaddress=A1&description=Rent&amount=12,5&", nullptr,
            { { view::SendKvt, Field::Comment, "Rent" }, { view::SendKvt, Field::Destination, "A1" },
                { view::SendKvt, Field::Amount, "12.5" } } },
        FillCase { "Bitcoin payment link", "xbtcpaymentaddress=B1&description=&amount=1&", nullptr,
            { { view::SendBtc, Field::Comment, "" }, { view::SendBtc, Field::Destination, "B1" },
                { view::SendBtc, Field::Amount, "1" } } },
        FillCase {
            "KVT address link", "kestrova:K1", nullptr, { { view::SendKvt, Field::Destination, "K1" } } },
        FillCase { "KVT address link in the Bitcoin to KVT exchange", "kestrova:K1", &view::ExchangeBtcToKvt,
            { { view::ExchangeBtcToKvt, Field::Destination, "K1" } } },
        FillCase { "Bitcoin address link", "bitcoin:" + Btc, nullptr,
            { { view::SendBtc, Field::Destination, Btc } } },
        FillCase { "Bitcoin link with amount and label", "bitcoin:" + Btc + "?amount=0.1&label=Ann", nullptr,
            { { view::SendBtc, Field::Comment, "Ann" }, { view::SendBtc, Field::Destination, Btc },
                { view::SendBtc, Field::Amount, "0.1" } } },
        // The amount is in BTC, the exchange's in KVT.
        FillCase { "Bitcoin link with amount in the KVT to Bitcoin exchange",
            "bitcoin:" + Btc + "?amount=0.1&label=Ann", &view::ExchangeKvtToBtc,
            { { view::ExchangeKvtToBtc, Field::Destination, Btc } } },
        FillCase { "Pocketcoin address link", "pocketcoin:P1?amount=3", nullptr,
            { { view::SendPkoin, Field::Destination, "P1" }, { view::SendPkoin, Field::Amount, "3" } } },
        FillCase { "bank-transfer code", EpcText, nullptr,
            { { view::Withdrawal, Field::Iban, "DE33100205000001194700" },
                { view::Withdrawal, Field::Holder, "Wikimedia Foerdergesellschaft" } } },
        FillCase { "KVT address link in a panel for Bitcoin", "kestrova:K1", &view::SendBtc, {} },
        FillCase { "refused link", "bitcoin:" + Btc + "?req-pay=1", nullptr, {} }));

// The panel shown first, the timer and the panels that keep it from opening.
TEST(ScanTargets, OpenTheSendPanelAsTheClientDoes)
{
    // Each kind must lead to its own entry; a mix-up would send a scan to another kind's panels.
    for (ScanKind kind : { ScanKind::KvtPayment, ScanKind::BitcoinPayment, ScanKind::KvtAddress,
             ScanKind::BitcoinAddress, ScanKind::PocketcoinAddress, ScanKind::BankTransfer })
        EXPECT_EQ(ScanTarget::of(kind).kind, kind);

    EXPECT_EQ(ScanTarget::of(ScanKind::KvtPayment).coinPanel, view::Kestrova);
    EXPECT_EQ(ScanTarget::of(ScanKind::KvtPayment).timer, ScanTarget::Timer::OpenSend);
    EXPECT_TRUE(ScanTarget::of(ScanKind::KvtPayment).unlessShown.isEmpty());
    EXPECT_EQ(ScanTarget::of(ScanKind::BitcoinPayment).coinPanel, view::Bitcoin);
    EXPECT_EQ(ScanTarget::of(ScanKind::BitcoinPayment).timer, ScanTarget::Timer::OpenCoinSend);
    // Order matters in this comparison and in the two like it below, because lists are compared
    // element by element.
    EXPECT_EQ(ScanTarget::of(ScanKind::KvtAddress).unlessShown,
        QStringList({ view::SendKvt, view::ExchangeKvtToBtc, view::BuyKvt }));
    EXPECT_EQ(ScanTarget::of(ScanKind::BitcoinAddress).unlessShown,
        QStringList({ view::SendBtc, view::ExchangeBtcToKvt, view::BuyBtc }));
    EXPECT_EQ(ScanTarget::of(ScanKind::PocketcoinAddress).unlessShown,
        QStringList({ view::SendPkoin, view::ExchangePkoinToKvt }));
    EXPECT_EQ(ScanTarget::of(ScanKind::PocketcoinAddress).timer, ScanTarget::Timer::OpenCoinSend);
    // A bank-transfer code has no coin panel to show first and no timer to open a send panel.
    EXPECT_EQ(ScanTarget::of(ScanKind::BankTransfer).timer, ScanTarget::Timer::None);
    EXPECT_TRUE(ScanTarget::of(ScanKind::BankTransfer).coinPanel.isEmpty());
}

} // namespace
