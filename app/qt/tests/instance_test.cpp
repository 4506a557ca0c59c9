// Two starts at the same instant: one window opens, the other start hands
// over to it. Run without arguments, the test starts two copies of itself as
// the program's starts, each taking a while between finding nobody and
// listening, as building the window does.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/qt/single_instance.h"

using namespace tavrelo::qt;

namespace {

int start(const QString& name) {
    if (hand_over_to_running(name)) {
        std::puts("handed over");
        return 0;
    }
    QThread::msleep(400);  // the window being built
    QWidget window;
    answer_later_starts(&window, name);
    std::puts("opened");
    std::fflush(stdout);
    QTimer::singleShot(1500, qApp, &QApplication::quit);  // long enough to answer the other start
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2) return start(QString::fromLocal8Bit(argv[1]));

    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("instance"));
    QProcess first, second;
    for (QProcess* copy : {&first, &second}) copy->start(QCoreApplication::applicationFilePath(), {name});
    int opened = 0, handed_over = 0;
    for (QProcess* copy : {&first, &second}) {
        if (!copy->waitForFinished(15000)) {
            std::fprintf(stderr, "a start did not end\n");
            return 1;
        }
        const QByteArray said = copy->readAllStandardOutput().trimmed();
        opened += said == "opened";
        handed_over += said == "handed over";
    }
    std::printf("%d opened, %d handed over\n", opened, handed_over);
    return opened == 1 && handed_over == 1 ? 0 : 1;
}
