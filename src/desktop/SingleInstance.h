#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace kestrova {

// One client per user. The first start listens on a local socket in the
// user's runtime folder, readable and writable by its owner only; a later
// start hands its message to it and ends. A message is its length (four
// bytes, most significant first) and at most kMaxMessage bytes; the client
// taking it answers "OK\n".
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxMessage = 16 * 1024;

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // `kestrova-wallet` in the user's runtime folder.
    static QString defaultPath();
    const QString& path() const { return m_path; }

    enum class HandOver { Taken, Refused, NoneRunning };
    // Blocks until the running client answered, at most `timeoutMs`; needs
    // no event loop.
    static HandOver handOver(const QString& socketPath, const QByteArray& message, int timeoutMs = 5000);

    // Listens; false when another client does (or the folder refuses the
    // socket). A socket file left by a client that ended is replaced.
    bool listen();

signals:
    // A message of another start of the same user.
    void messageReceived(const QByteArray& message);

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace kestrova
