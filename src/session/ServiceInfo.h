#pragma once

#include "values/Field.h"

#include <QObject>

namespace kestrova {

class Requests;
class Session;

// The service's settings: support contacts, the KVT rate and the update notice.
class ServiceInfo : public QObject {
    Q_OBJECT
public:
    ServiceInfo(Session& session, Requests& requests, QObject* parent = nullptr);

    // `Settings`: the service settings request, on the calling task.
    void Settings();
    // Until the service settings have been read once.
    bool needsSettings() const;

    // "Update is available" in the side menu.
    FlagField updateAvailable { false };
    QString downloadPageUrl() const;

signals:
    // The `chf` setting (or `chfauto`) as a number.
    void kvtRateRead(double rate);

private:
    void apply(const QString& reply);

    Session& m_session;
    Requests& m_requests;
};

} // namespace kestrova
