#include "app/qt/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>
#include <unistd.h>

namespace tavrelo::qt {

QString instance_name() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime + QStringLiteral("/tavrelo.socket");
    return QStringLiteral("tavrelo-%1").arg(::getuid());  // in the temporary folder
}

bool hand_over_to_running(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // A socket left by a program that crashed refuses at once; a live one answers in well under this.
    return socket.waitForConnected(1000);
}

void answer_later_starts(QWidget* window, const QString& name) {
    auto* server = new QLocalServer(window);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // Nobody answered at start (hand_over_to_running): what is there is left over.
        QLocalServer::removeServer(name);
        if (!server->listen(name)) return;  // a later start then opens a window of its own
    }
    QObject::connect(server, &QLocalServer::newConnection, window, [server, window] {
        while (QLocalSocket* socket = server->nextPendingConnection()) socket->deleteLater();
        if (window->isMinimized()) window->showNormal();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace tavrelo::qt
