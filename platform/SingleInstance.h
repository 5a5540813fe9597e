#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWindow;

// One running copy per user and login session. The first copy listens on a
// local socket; a later start connects to it, which brings the first copy's
// frontmost window to the front, and then ends. A copy that crashed leaves a
// socket file that nothing answers on: the next start removes it and takes over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Looks for a running copy under `key`; listens for later starts when there is none.
    explicit SingleInstance(const QString& key);

    // True when a running copy was found and asked to come to the front:
    // this copy has nothing more to do.
    bool handedOver() const { return m_handedOver; }

    // The socket for `key`: in the session's runtime folder when there is one,
    // otherwise in the temporary folder, named for the user either way.
    static QString socketPath(const QString& key);

private:
    static bool askRunningCopy(const QString& path);
    void listen(const QString& path);
    void server_newConnection();
    void bringFrontmostWindowForward();

    QLocalServer* m_server = nullptr;
    QPointer<QWindow> m_lastActive;
    bool m_handedOver = false;
};
