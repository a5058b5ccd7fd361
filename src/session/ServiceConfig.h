#pragma once

#include <QObject>
#include <QStringList>

namespace kestrova {

class Session;

// Where the bank is: hosts, ports, the extra certificate authority and the
// exchange account, the `[service]` section of `service.ini`. It lives in the
// program's own configuration, not in the documents folder that users sync
// and share, since whoever writes it can reroute money and trust.
class ServiceConfig : public QObject {
    Q_OBJECT
public:
    explicit ServiceConfig(Session& session, QObject* parent = nullptr);

    // `/etc/kestrova/service.ini`, then `$XDG_CONFIG_HOME/kestrova/service.ini`.
    static QString systemPath();
    static QString userPath();

    // The files read, each key of a later one over an earlier one.
    const QStringList& paths() const { return m_paths; }
    void setPaths(const QStringList& paths) { m_paths = paths; }

    // Reads the files into the session; a missing key keeps its default.
    void load();

signals:
    // The `ca_file` value: the extra certificate authority, or none.
    void caFileRead(const QString& path);

private:
    Session& m_session;
    QStringList m_paths;
};

} // namespace kestrova
