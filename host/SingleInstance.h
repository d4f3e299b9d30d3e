// One copy of the program per user. The first copy listens on a local
// socket that only its user may reach; a later copy hands it the project
// it was started with (its absolute path, or nothing) and ends.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

class CSingleInstance : public QObject {
public:
    // Called in the first copy with the path a later copy sent (empty when
    // it was started without a project).
    using Handler = std::function<void(const QString& path)>;

    explicit CSingleInstance(Handler handler);
    ~CSingleInstance() override;

    // True when this is the first copy (it now listens); false when another
    // copy took the path.
    bool Start(const QString& path);

    // The socket's name: the program's and its user's.
    static QString ServerName();

private:
    void OnConnection();

    Handler m_Handler;
    QLocalServer* m_pServer = nullptr;
};
