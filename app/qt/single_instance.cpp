#include "app/qt/single_instance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A plain Unix socket: Qt's own local sockets would load its network
// library, and the dozen libraries behind it, at every start.
namespace tavrelo::qt {

namespace {

// The socket's address, or false for a name too long for one.
bool address_of(const QString& name, sockaddr_un* address) {
    const QByteArray path = QFile::encodeName(name);
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address->sun_path) return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Listens while the window lives; the socket's file goes with it.
class Listener final : public QObject {
public:
    Listener(int fd, QByteArray path, QWidget* window) : QObject(window), fd_(fd), path_(std::move(path)) {
        auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, window] {
            int caller;
            while ((caller = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) ::close(caller);
            if (window->isMinimized()) window->showNormal();
            window->show();
            window->raise();
            window->activateWindow();
        });
    }
    ~Listener() override {
        ::close(fd_);
        ::unlink(path_.constData());
    }

private:
    int fd_;
    QByteArray path_;
};

// Held from the moment a start finds nobody answering until it listens, so
// that of two starts at the same instant the later one waits and then hands
// over, instead of both opening a window. The kernel lets it go if the
// program ends first.
int start_lock = -1;

void take_start_lock(const QString& name) {
    if (start_lock >= 0) return;
    const int fd = ::open(QFile::encodeName(name + QStringLiteral(".lock")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // A start that hangs before it listens keeps the next one waiting no
    // longer than this; that one then opens a window of its own.
    for (int waited_ms = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; waited_ms += 20) {
        if (errno != EWOULDBLOCK || waited_ms >= 5000) {
            ::close(fd);
            return;
        }
        ::usleep(20 * 1000);
    }
    start_lock = fd;
}

void release_start_lock() {
    if (start_lock < 0) return;
    ::close(start_lock);  // closing lets the lock go
    start_lock = -1;
}

}  // namespace

QString instance_name() {
    // Private to the user (Qt makes one when the desktop gives none).
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tavrelo.socket");
}

bool hand_over_to_running(const QString& name) {
    sockaddr_un address;
    if (!address_of(name, &address)) return false;
    take_start_lock(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A running program's socket takes the call at once; one left by a
    // program that crashed refuses it.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (answered) release_start_lock();
    return answered;
}

void answer_later_starts(QWidget* window, const QString& name) {
    struct Release {
        ~Release() { release_start_lock(); }
    } release;  // once listening, or once listening has failed
    sockaddr_un address;
    if (!address_of(name, &address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const auto bind_to = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; };
    // Nobody answered at start (hand_over_to_running): a socket file there is left over.
    if (!bind_to() && !(errno == EADDRINUSE && ::unlink(address.sun_path) == 0 && bind_to())) {
        ::close(fd);
        return;  // a later start then opens a window of its own
    }
    if (::listen(fd, 4) != 0) {
        ::close(fd);
        ::unlink(address.sun_path);
        return;
    }
    new Listener(fd, QByteArray(address.sun_path), window);
}

}  // namespace tavrelo::qt
