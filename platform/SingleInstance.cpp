#include "SingleInstance.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Long enough for a busy machine to answer, short enough that a start never seems stuck.
constexpr int kAnswerMs = 2000;

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}
} // namespace

SingleInstance::SingleInstance(const QString& key)
{
    const QString path = socketPath(key);
    // Two copies started at the same moment must not both decide they are
    // the first; the lock of a copy that died is taken over by QLockFile.
    // A lock that cannot be had in time is no reason to refuse the start.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(kAnswerMs);
    if (askRunningCopy(path)) {
        m_handedOver = true;
        return;
    }
    listen(path);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window)
            m_lastActive = window;
    });
}

QString SingleInstance::socketPath(const QString& key)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder + u'/' + key + u'-' + userId();
}

bool SingleInstance::askRunningCopy(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    // The connection is the request; waiting for the other side to hang up
    // makes sure it was taken before this copy ends.
    socket.waitForDisconnected(kAnswerMs);
    return true;
}

void SingleInstance::listen(const QString& path)
{
    // Nothing answered: whatever socket file is there belongs to a copy that
    // is gone.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Should listening fail (a folder that cannot be written), the program
    // still runs, only without sending later starts to this copy.
    if (m_server->listen(path))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::server_newConnection);
}

void SingleInstance::server_newConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        bringFrontmostWindowForward();
        socket->disconnectFromServer();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SingleInstance::bringFrontmostWindowForward()
{
    // A modal message waits for an answer and comes first; then the window
    // the child used last; then any open window.
    QWindow* window = QGuiApplication::modalWindow();
    if (!window && m_lastActive && m_lastActive->isVisible())
        window = m_lastActive;
    if (!window) {
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->isVisible() && candidate->type() != Qt::ToolTip && candidate->type() != Qt::Popup) {
                window = candidate;
                break;
            }
        }
    }
    if (!window)
        return;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}
