#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kestrova {

class Navigator;
class ServiceConfig;
class Session;
class SettingsFile;
struct SharedForms;

// Start-up: the defaults when the window is first shown, then, 100 ms after
// the start (this object's making), where the service is, the settings load
// and the welcome panel.
class Startup : public QObject {
    Q_OBJECT
public:
    Startup(Session& session, SharedForms& forms, ServiceConfig& service, SettingsFile& settings,
        Navigator& navigator, QObject* parent = nullptr);

    void windowShown();
    // The 100 ms count from `start` (the program's), not from this object's
    // making.
    void countFrom(const QElapsedTimer& start) { m_sinceStart = start; }
    bool isComplete() const { return m_complete; }
    // For tests that load the settings themselves.
    void stopTimer() { m_timer.stop(); }

    // The news page of the interface language, or nothing for an unknown one.
    QString newsPageUrl() const;

signals:
    void defaultsApplied();
    void newsPageRequested(const QString& url);

private:
    void complete();

    Session& m_session;
    SharedForms& m_forms;
    ServiceConfig& m_service;
    SettingsFile& m_settings;
    Navigator& m_navigator;
    static constexpr qint64 kStartupMs = 100;

    QElapsedTimer m_sinceStart;
    QTimer m_timer;
    bool m_complete = false;
};

} // namespace kestrova
