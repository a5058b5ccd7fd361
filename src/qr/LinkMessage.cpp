/*
 * Packs link texts into one byte message, and unpacks and checks such a message. read() refuses
 * the message whole when its size, ending or encoding is wrong; otherwise check() judges each text
 * separately, so one bad link does not hold back the rest.
 */
#include "qr/LinkMessage.h"

#include "desktop/SingleInstance.h"
#include "qr/ScanReading.h"
#include "texts/Texts.h"
#include "values/NumberFormat.h"

#include <QStringDecoder>

namespace kestrova {

namespace {

constexpr qsizetype kShownLength = 60;

} // namespace

QString LinkText::problemText() const
{
    if (problem == nullptr)
        return QString();
    // The ellipsis counts towards the limit: 61 characters become 59 and the ellipsis, 60 in all.
    const QString shown = text.size() > kShownLength ? text.left(kShownLength - 1) + u'\u2026' : text;
    return texts::tr(problem).arg(shown);
}

QByteArray LinkMessage::write(const QStringList& texts)
{
    QByteArray message;
    for (const QString& text : texts)
        message += text.toUtf8() + '\0';
    return message;
}

LinkMessage LinkMessage::read(const QByteArray& message)
{
    LinkMessage result;
    if (message.size() > SingleInstance::kMaxMessage) {
        result.problem = "The links handed over are too long.";
        return result;
    }
    // A missing final NUL means the last text may be cut off. An empty message passes and gives no
    // links.
    if (!message.isEmpty() && !message.endsWith('\0')) {
        result.problem = "What was handed over is not a list of links.";
        return result;
    }
    QStringList texts;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The last NUL ends a text rather than separating two: "a\0b\0" is chopped to "a\0b" and gives
    // two parts, not a third empty one.
    const QList<QByteArray> parts = message.isEmpty() ? QList<QByteArray>() : message.chopped(1).split('\0');
    for (const QByteArray& part : parts) {
        texts += utf8.decode(part);
        // Asked after the append, because decoding happens only when the result is turned into a
        // string.
        if (utf8.hasError()) {
            result.problem = "What was handed over is not a list of links.";
            return result;
        }
    }
    result.links = check(texts);
    return result;
}

QList<LinkText> LinkMessage::check(const QStringList& texts)
{
    // Only whether a reader takes the text counts here; the client reads it
    // again with its own decimal marks when it fills the panels.
    const NumberFormat numbers { QLocale::c() };
    QList<LinkText> links;
    for (const QString& text : texts) {
        LinkText link { text };
        if (ScanReading::read(text, numbers).isEmpty())
            link.problem = "This is not a payment or address link: %1";
        links += link;
    }
    return links;
}

} // namespace kestrova
