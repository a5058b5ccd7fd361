/*
 * Checks how links are packed into one message of bytes and read back, and how problems are
 * worded. A message is either refused as a whole, for its length or its form, or split into texts
 * that carry their own problem if no reader takes them. describe() flattens both outcomes into one
 * line, so that a table can compare them as strings.
 */
#include "qr/LinkMessage.h"
#include "desktop/SingleInstance.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const QString Btc = QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?amount=0.0005&label=Desk");
const QString Kvt = QStringLiteral("kestrova:kvx12345678901234567890123456789012345678901234567");
const QString KvtPayment
    = QStringLiteral("https://pay.kestrova.bank/kvtpayment?address=kvx1&amount=12.5&description=Rent&");

// The reading as one line: the message's problem, or each text with its own.
QString describe(const LinkMessage& message)
{
    // A refused message is described by its problem alone; its links are not looked at.
    if (message.problem != nullptr)
        return QStringLiteral("refused: ") + QLatin1StringView(message.problem);
    QStringList parts;
    // A bad text is marked but kept in its place, so the order and number of texts are checked as
    // well.
    for (const LinkText& link : message.links)
        parts += link.problem == nullptr ? link.text : QStringLiteral("not a link: ") + link.text;
    return parts.join(QStringLiteral(" | "));
}

struct MessageCase {
    const char* name;
    QByteArray message;
    QString reading;
};

void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

class HandOverMessages : public testing::TestWithParam<MessageCase> { };

// An empty message gives an empty reading: no problem and no links.
TEST_P(HandOverMessages, AreReadIntoLinksOrRefused)
{
    EXPECT_EQ(describe(LinkMessage::read(GetParam().message)), GetParam().reading);
}

const QString kTooLong = QStringLiteral("refused: The links handed over are too long.");
const QString kNotTexts = QStringLiteral("refused: What was handed over is not a list of links.");
// The filler alone is as long as the limit, so the link is over it by its whole front part.
const QString kLongLink = Btc + QStringLiteral("&message=") + QString(SingleInstance::kMaxMessage, u'x');
// The NUL that ends a text counts too. Padded to kMaxMessage - 1 characters, all ASCII and so one
// byte each, the link makes a message of exactly kMaxMessage bytes; one more x is refused.
const QString kLongestLink = Btc.leftJustified(SingleInstance::kMaxMessage - 1, u'x');

// The last case gives its length, 8 + 2 = 10 bytes, and adds the NUL separately, so that the
// invalid bytes are the sole reason for the refusal.
INSTANTIATE_TEST_SUITE_P(Table, HandOverMessages,
    testing::Values(MessageCase { "a start without links brings the client to the front only", {}, {} },
        MessageCase { "one link", LinkMessage::write({ Btc }), Btc },
        MessageCase { "several links, in their order", LinkMessage::write({ Kvt, Btc, KvtPayment }),
            Kvt + " | " + Btc + " | " + KvtPayment },
        MessageCase { "a text no reader takes is no link; the others still are",
            LinkMessage::write({ QStringLiteral("hello"), Btc }), "not a link: hello | " + Btc },
        MessageCase { "an empty text is no link", LinkMessage::write({ QString() }), "not a link: " },
        MessageCase { "non-ASCII texts come through whole",
            LinkMessage::write({ Btc + QStringLiteral("&message=Caf%C3%A9 \u00e9") }),
            Btc + QStringLiteral("&message=Caf%C3%A9 \u00e9") },
        MessageCase { "the longest message taken", LinkMessage::write({ kLongestLink }), kLongestLink },
        MessageCase { "one byte too long", LinkMessage::write({ kLongestLink + u'x' }), kTooLong },
        MessageCase { "far too long", LinkMessage::write({ kLongLink }), kTooLong },
        MessageCase { "a text not ended by its NUL", Btc.toUtf8(), kNotTexts },
        MessageCase { "bytes that are no UTF-8", QByteArray("bitcoin:\xff\xfe", 10) + '\0', kNotTexts }));

TEST(LinkText, ProblemNamesTheTextCutShort)
{
    const LinkText shortText { QStringLiteral("hello"), "This is not a payment or address link: %1" };
    EXPECT_EQ(shortText.problemText(), QStringLiteral("This is not a payment or address link: hello"));
    const LinkText longText { QString(200, u'a'), "This is not a payment or address link: %1" };
    // A text of 200 characters is cut to 59 and an ellipsis, 60 in all, so a long text cannot
    // flood the message.
    EXPECT_EQ(longText.problemText(),
        QStringLiteral("This is not a payment or address link: ") + QString(59, u'a') + u'\u2026');
    // Without a problem there is no template to fill, and the result is empty.
    EXPECT_TRUE(LinkText { Btc }.problemText().isEmpty());
}

} // namespace
