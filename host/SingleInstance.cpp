// The one copy per user: the local socket the first copy listens on, and a
// later copy's hand-over.
#include "SingleInstance.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace {

const int kTimeoutMs = 3000;

// Hands the path to the copy that listens; false when none answers.
bool SendToFirst(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(CSingleInstance::ServerName());
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    // A path holds no zero byte: it ends the message.
    socket.write(path.toUtf8() + '\0');
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kTimeoutMs);
    return true;
}

} // namespace

CSingleInstance::CSingleInstance(Handler handler) : m_Handler(std::move(handler)) {}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

QString CSingleInstance::ServerName()
{
    return QString("QuarvDesk-%1").arg(static_cast<qulonglong>(getuid()));
}

bool CSingleInstance::Start(const QString& path)
{
    // Asked first: a listen with access options replaces a socket that
    // is there, the live one of another copy included.
    if (SendToFirst(path))
        return false;
    // Nobody answers: a socket left there belongs to a copy that ended.
    QLocalServer::removeServer(ServerName());
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket this copy still runs; it only takes no projects
    // from later copies.
    if (m_pServer->listen(ServerName()))
        QObject::connect(m_pServer, &QLocalServer::newConnection, this, [this] { OnConnection(); });
    return true;
}

void CSingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            const qsizetype end = received->indexOf('\0');
            if (end < 0)
                return;
            const QString path = QString::fromUtf8(received->left(end));
            received->clear();
            // Later: opening may ask questions in a dialog of its own.
            QTimer::singleShot(0, this, [this, path] { m_Handler(path); });
        });
    }
}
