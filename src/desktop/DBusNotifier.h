#pragma once

#include "desktop/Notifier.h"

#include <QDBusConnection>

namespace kestrova {

// Notifications through the desktop's notification service
// (org.freedesktop.Notifications). The call does not wait for an answer; a
// desktop without the service drops the notification.
class DBusNotifier : public Notifier {
public:
    explicit DBusNotifier(QDBusConnection connection = QDBusConnection::sessionBus());

    // The identifying name becomes the summary, which the service requires.
    // The body goes as the service's markup of the text, cut to kMaxBody
    // characters.
    void notify(const QString& name, const QString& body) override;
    static QString bodyMarkup(const QString& body);

    static constexpr qsizetype kMaxBody = 300;
    static constexpr const char* kAppName = "Kestrova Bank Wallet";

private:
    QDBusConnection m_connection;
};

} // namespace kestrova
