#include "app/qt/saved_state.h"

#include "catalogue/kept_state.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrelo::qt {

StatePaths StatePaths::standard() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {config + QStringLiteral("/tavrelo/tavrelo.ini"), data + QStringLiteral("/tavrelo/code-pane.txt")};
}

StatePaths StatePaths::in(const QString& folder) {
    return {folder + QStringLiteral("/tavrelo.ini"), folder + QStringLiteral("/code-pane.txt")};
}

namespace {

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

PaneFile read_pane_file(const StatePaths& paths) {
    const auto unreadable = [](const QString& why) {
        return PaneFile{.found = PaneFile::Found::unreadable, .why = why.toStdString()};
    };
    const QByteArray name = QFile::encodeName(paths.pane_file);
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};  // nothing kept there yet
        return unreadable(system_error(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return unreadable(S_ISDIR(status.st_mode) ? QStringLiteral("这是一个文件夹") : QStringLiteral("这不是普通文件"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(file.errorString());
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kept_pane_limit) + 1);
    if (file.error() != QFileDevice::NoError) return unreadable(file.errorString());
    return {.found = PaneFile::Found::bytes, .bytes = bytes.toStdString()};
}

bool save_pane(const StatePaths& paths, const QString& text, QString* error) {
    const QFileInfo info(paths.pane_file);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QStringLiteral("无法创建文件夹 %1").arg(info.absolutePath());
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(paths.pane_file);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // On a full disk the write comes up short without an error and commit()
    // still says yes, putting the cut file in the old one's place: every
    // step is checked before the old file is replaced.
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        *error = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QStringLiteral("只写入了 %1 字节，共 %2 字节（磁盘可能已满）").arg(written).arg(bytes.size());
        file.cancelWriting();  // the temporary file goes, the old one stays
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString settings_folder_problem(const StatePaths& paths) {
    const QString folder = QFileInfo(paths.settings_file).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("无法创建文件夹 %1").arg(folder);
    // Trying is the only sure test: modes say nothing on a read-only mount or
    // to root. The file is named after the process, not drawn at random: a
    // temporary file's random name seeds Qt's random generator, which cost
    // the start more than the probe itself.
    QFile probe(QStringLiteral("%1/.tavrelo-probe-%2").arg(folder).arg(QCoreApplication::applicationPid()));
    if (!probe.open(QIODevice::WriteOnly)) return QStringLiteral("%1：%2").arg(folder, probe.errorString());
    probe.remove();
    return {};
}

bool sane_splitter_state(const QByteArray& state) {
    // The splitter's own layout: a marker, a version, then the part sizes.
    QDataStream in(state);
    in.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0, version = 0;
    QList<int> sizes;
    in >> marker >> version >> sizes;
    if (in.status() != QDataStream::Ok || marker != 0xff || sizes.isEmpty()) return false;
    // No screen measures more than this; larger kept sizes lay the window
    // out far beyond the screen.
    constexpr qint64 largest = 1 << 15;
    qint64 total = 0;
    for (const int size : sizes) {
        if (size < 0 || size > largest) return false;
        total += size;
    }
    return total > 0 && total <= largest;
}

}  // namespace tavrelo::qt
