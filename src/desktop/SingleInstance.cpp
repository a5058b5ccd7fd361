/*
 * Lets a later start of the program pass one message to the start already running. The later start
 * uses the static handOver, which blocks on its own socket; the running one calls listen and then
 * serves connections from its event loop through accept and readFrom. Both ends share one framing,
 * a length and then the bytes, answered by a line of text. A lock file beside the socket decides
 * who may listen.
 */
#include "desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "kestrova.instance")

constexpr qsizetype kLengthSize = 4;
constexpr int kConnectionTimeoutMs = 5000;
const QByteArray kTaken = QByteArrayLiteral("OK\n");
const QByteArray kTooLong = QByteArrayLiteral("TOO-LONG\n");

// The kernel's word on who is at the other end, not anything the peer says.
bool peerIsThisUser(qintptr descriptor)
{
    // A failed query counts as another user, so the connection is refused.
    ucred credentials {};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
        && credentials.uid == ::geteuid();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , m_path(std::move(socketPath))
{
}

// Members are destroyed in reverse order: the server closes before the lock is released, so the
// next start cannot get the lock while this one still listens.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/kestrova-wallet");
}

SingleInstance::HandOver SingleInstance::handOver(
    const QString& socketPath, const QByteArray& message, int timeoutMs)
{
    if (message.size() > kMaxMessage)
        return HandOver::Refused;
    // One deadline covers all the steps: if connecting takes 200 of 5000 ms, writing and the reply
    // share the other 4800.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // Only a failed connection means that nobody is running; from here on, silence or an error
    // counts as Refused.
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return HandOver::NoneRunning;
    QByteArray frame(kLengthSize, '\0');
    qToBigEndian(quint32(message.size()), frame.data());
    socket.write(frame + message);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return HandOver::Refused;
    QByteArray reply;
    // The reply may come in pieces. The loop ends at the line end, at the deadline or when the
    // other side closes.
    while (!reply.contains('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
        reply += socket.readAll();
    reply += socket.readAll();
    return reply == kTaken ? HandOver::Taken : HandOver::Refused;
}

bool SingleInstance::listen()
{
    // The lock decides which start is the first; it goes stale with its
    // process, so a client that crashed leaves no client behind to wait for.
    auto lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    if (!lock->tryLock(0))
        return false;
    // Done only with the lock held: without it, this could remove the socket of a client that is
    // still listening.
    QLocalServer::removeServer(m_path);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_path)) {
        qCWarning(lcInstance, "No socket for other starts to hand their links to: %s",
            qPrintable(server->errorString()));
        // The local lock is released on return, so another start can try.
        return false;
    }
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    // Kept only once everything succeeded; the lock is then held as long as this object lives.
    m_server = std::move(server);
    m_lock = std::move(lock);
    return true;
}

void SingleInstance::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket->socketDescriptor())) {
            qCWarning(lcInstance, "A hand-over from another user is refused.");
            socket->abort();
            continue;
        }
        // A start that connects and says nothing is let go.
        QTimer::singleShot(kConnectionTimeoutMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // Bytes that came before the connect above may bring no further signal, so they are looked
        // at now.
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    // After an answer the socket has left the connected state, so a connection delivers one
    // message at most.
    if (socket->state() != QLocalSocket::ConnectedState || socket->bytesAvailable() < kLengthSize)
        return;
    // Peeking leaves the length in the buffer, so an incomplete message is examined afresh when
    // more arrives: 10 bytes of message need 14 in the buffer.
    const quint32 length = qFromBigEndian<quint32>(socket->peek(kLengthSize).constData());
    if (length > quint32(kMaxMessage)) {
        qCWarning(lcInstance, "A hand-over of %u bytes is refused; at most %lld are taken.", length,
            static_cast<long long>(kMaxMessage));
        socket->write(kTooLong);
        socket->disconnectFromServer();
        return;
    }
    if (socket->bytesAvailable() < kLengthSize + qint64(length))
        return;
    socket->skip(kLengthSize);
    const QByteArray message = socket->read(length);
    socket->write(kTaken);
    socket->disconnectFromServer();
    // Comes after the answer: "OK" says that the message arrived whole, not that it was acted on.
    emit messageReceived(message);
}

} // namespace kestrova
