#include "app/qt/saved_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavrelo::qt {

StatePaths StatePaths::standard() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {config + QStringLiteral("/tavrelo/tavrelo.ini"), data + QStringLiteral("/tavrelo/code-pane.txt")};
}

StatePaths StatePaths::in(const QString& folder) {
    return {folder + QStringLiteral("/tavrelo.ini"), folder + QStringLiteral("/code-pane.txt")};
}

QString load_pane(const StatePaths& paths) {
    QFile file(paths.pane_file);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

bool save_pane(const StatePaths& paths, const QString& text, QString* error) {
    const QFileInfo info(paths.pane_file);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QStringLiteral("无法创建文件夹 %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(paths.pane_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace tavrelo::qt
