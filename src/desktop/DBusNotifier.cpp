/*
 * Sends a notice as one Notify method call on the bus connection it was given, and does not look
 * at the outcome.
 */
#include "desktop/DBusNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>
#include <QVariantMap>

namespace kestrova {

DBusNotifier::DBusNotifier(QDBusConnection connection)
    : m_connection(std::move(connection))
{
}

void DBusNotifier::notify(const QString& name, const QString& body)
{
    if (!m_connection.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    call << QString::fromLatin1(kAppName) << uint(0) << QString() << name << bodyMarkup(body) << QStringList()
         << QVariantMap() << int(-1);
    m_connection.asyncCall(call);
}

QString DBusNotifier::bodyMarkup(const QString& body)
{
    if (body.size() <= kMaxBody)
        return body.toHtmlEscaped();
    // One unit is kept for the ellipsis: 299 of the text plus the sign make 300. Escaping comes
    // after the cut, which could otherwise split an entity.
    qsizetype cut = kMaxBody - 1;
    // Keeps a surrogate pair whole; half a character would not be valid text.
    if (body.at(cut - 1).isHighSurrogate())
        --cut;
    return QString(body.left(cut) + u'\u2026').toHtmlEscaped();
}

} // namespace kestrova
