// Damaged kept state: a pane file that cannot be read as it is, a full
// disk, splitter sizes no screen can show, a settings folder that takes no
// files. Whatever is found on disk stays as it was, the program starts and
// runs, and the user is told once.
#include <QAbstractButton>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QtTest>

#include "catalogue/kept_state.h"
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include "app/qt/tests/qt_test_support.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

namespace {

// What a file on disk is, as far as any write would change it: its kind,
// its inode (a saved file replaces it), size, time and bytes.
QString fingerprint(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("missing");
    QString print = QStringLiteral("mode %1 inode %2 size %3 time %4.%5")
                        .arg(status.st_mode, 0, 8)
                        .arg(status.st_ino)
                        .arg(status.st_size)
                        .arg(status.st_mtim.tv_sec)
                        .arg(status.st_mtim.tv_nsec);
    if (S_ISREG(status.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) print += QString::fromLatin1(file.readAll().toHex());
    }
    return print;
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A splitter's kept state holding these part sizes, as the splitter writes it.
QByteArray splitter_state(const QList<int>& sizes) {
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_0);
    out << qint32(0xff) << qint32(1) << sizes;
    return state;
}

// A small file system of its own, mounted for one test: full disks and
// read-only folders as root sees them (modes alone stop nothing for root).
class Mount {
public:
    Mount(const QString& folder, const QString& options) : folder_(folder) {
        QDir().mkpath(folder);
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                               QStringLiteral("-o"), options, QStringLiteral("tavrelo-test"),
                                                               folder}) == 0;
    }
    ~Mount() {
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {folder_});
    }
    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

// Fills the file system a file is on until it takes no more.
void fill_disk(const QString& filler) {
    QFile file(filler);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (file.write(block) == block.size()) {
    }
}

}  // namespace

class KeptStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> state_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QSignalSpy> said_;  // every status message after the window was built
    QString said_at_start_;               // the one shown when it was built

    QPlainTextEdit& pane() { return *window_->code_pane(); }
    QString status() { return window_->statusBar()->currentMessage(); }
    // How many messages of this run contained `words`.
    int told(const QString& words) {
        int count = said_at_start_.contains(words) ? 1 : 0;
        for (const QList<QVariant>& message : *said_) count += message.at(0).toString().contains(words);
        return count;
    }
    void start(const StatePaths& paths) {
        said_.reset();
        window_ = std::make_unique<MainWindow>(paths);
        said_at_start_ = status();
        said_ = std::make_unique<QSignalSpy>(window_->statusBar(), &QStatusBar::messageChanged);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void close() {
        window_->close();
        said_.reset();
        window_.reset();
    }

private slots:
    void init() { state_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        said_.reset();
        window_.reset();
        state_.reset();
    }

    // A pane file the program cannot read as text is never written over
    // unread; one that is only not UTF-8 is shown, and kept as it is until
    // the user changes the pane.
    void a_pane_file_not_read_as_it_is_stays_on_disk_and_is_told_once_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");  // what the pane starts with
        const QString unreadable = QStringLiteral("无法读取上次的代码窗格文件");
        const QString foreign = QStringLiteral("不是 UTF-8 编码");
        QTest::newRow("a folder in its place") << "folder" << unreadable << QString();
        QTest::newRow("a symlink loop") << "loop" << unreadable << QString();
        QTest::newRow("a FIFO (must not hold the start)") << "fifo" << unreadable << QString();
        QTest::newRow("a file whose read fails") << "read error" << unreadable << QString();
        QTest::newRow("mode 0200") << "write only" << unreadable << QString();
        QTest::newRow("GBK text, as editors on Chinese Windows write it")
            << "gbk" << QStringLiteral("不是 UTF-8 编码，已按 GBK 编码显示") << QStringLiteral("// 点亮LED\n");
        QTest::newRow("larger than is read") << "too large" << QStringLiteral("无法读入") << QString();
        QTest::newRow("random bytes") << "random" << foreign << QStringLiteral("\uFFFD\uFFFD\uFFFDab\uFFFD");
    }
    void a_pane_file_not_read_as_it_is_stays_on_disk_and_is_told_once() {
        QFETCH(QString, damage);
        QFETCH(QString, notice);
        QFETCH(QString, shown);
        const StatePaths paths = StatePaths::in(state_->path());
        const QByteArray file = QFile::encodeName(paths.pane_file);
        if (damage == "folder") {
            QVERIFY(QDir().mkpath(paths.pane_file));
            write_file(paths.pane_file + QStringLiteral("/inside.txt"), "kept");
        } else if (damage == "loop") {
            QCOMPARE(::symlink(file.constData(), file.constData()), 0);
        } else if (damage == "fifo") {
            QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        } else if (damage == "read error") {
            // A regular file whose first read fails (EIO), whoever reads it.
            QCOMPARE(::symlink("/proc/self/mem", file.constData()), 0);
        } else if (damage == "write only") {
            if (::geteuid() == 0) QSKIP("root reads a file of any mode; the read error row stands for it");
            write_file(paths.pane_file, "CLK_DeInit();\n");
            QCOMPARE(::chmod(file.constData(), 0200), 0);
        } else if (damage == "gbk") {
            write_file(paths.pane_file, "// \xb5\xe3\xc1\xc1LED\n");  // "// 点亮LED" in GBK
        } else if (damage == "too large") {
            QFile large(paths.pane_file);  // sparse: no disk taken
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(static_cast<qint64>(kept_pane_limit) + 1));
        } else if (damage == "random") {
            write_file(paths.pane_file, "\xff\xfe\x80" "ab\xc3");
        }
        const QString before = fingerprint(paths.pane_file);

        start(paths);
        QVERIFY2(status().contains(notice), qPrintable(status()));
        QCOMPARE(pane().toPlainText(), shown);
        window_->save_state();
        QCOMPARE(told(notice), 1);
        close();
        QCOMPARE(fingerprint(paths.pane_file), before);

        // A snippet added to the pane decides: a foreign file is then
        // replaced, an unreadable one never.
        start(paths);
        Panel* panel = open(*window_, "CLK_HSECmd");
        qobject_cast<QAbstractButton*>(panel->control(1))->click();
        window_->save_state();
        QCOMPARE(told(notice), 1);
        close();
        if (notice.contains(QStringLiteral("UTF-8"))) {
            const QString line_break = shown.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n");
            QCOMPARE(QString::fromUtf8(file_bytes(paths.pane_file)), shown + line_break + QStringLiteral("CLK_HSECmd(DISABLE);\n"));
        } else {
            QCOMPARE(fingerprint(paths.pane_file), before);
        }
    }

    // A full disk cuts the saved file short without an error from the file
    // layer: the old pane stays whole on disk, and the user hears it once.
    void a_full_disk_keeps_the_old_pane_and_says_so_once() {
        const QString disk = state_->filePath(QStringLiteral("disk"));
        const Mount mount(disk, QStringLiteral("size=64k"));
        if (!mount.mounted()) QSKIP("no tmpfs could be mounted here (mounting needs root)");
        StatePaths paths = StatePaths::in(state_->path());
        paths.pane_file = disk + QStringLiteral("/code-pane.txt");
        const QByteArray old = "CLK_DeInit();\n";
        write_file(paths.pane_file, old);
        start(paths);
        QCOMPARE(pane().toPlainText(), QString::fromUtf8(old));
        fill_disk(disk + QStringLiteral("/filler"));

        pane().moveCursor(QTextCursor::End);
        pane().insertPlainText(QString(6000, u'点'));  // 18,000 bytes: far more than is left
        for (int save = 0; save < 3; ++save) window_->save_state();
        QCOMPARE(file_bytes(paths.pane_file), old);
        const QString notice = QStringLiteral("无法保存代码窗格");
        QCOMPARE(told(notice), 1);
        QVERIFY2(status().contains(QStringLiteral("磁盘可能已满")) || status().contains(QStringLiteral("No space")),
                 qPrintable(status()));
        QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList({QStringLiteral("code-pane.txt"), QStringLiteral("filler")}));

        // Room again: the next save keeps the whole pane.
        QVERIFY(QFile::remove(disk + QStringLiteral("/filler")));
        const QString text = pane().toPlainText();
        close();
        QCOMPARE(QString::fromUtf8(file_bytes(paths.pane_file)), text);
    }

    // A settings file an older version wrote, in its own keys, is read once:
    // edition, casts, the last entry and the window come back, nothing is said.
    void an_older_settings_file_is_read_in_its_own_keys() {
        QTemporaryDir first;
        start(StatePaths::in(first.path()));
        window_->resize(900, 650);
        window_->main_splitter()->setSizes({420, 180});
        const QByteArray geometry = window_->saveGeometry(), splitter = window_->main_splitter()->saveState();
        const QList<int> sizes = window_->main_splitter()->sizes();
        close();
        const StatePaths paths = StatePaths::in(state_->path());
        {
            QSettings ini(paths.settings_file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("settings/edition"), QStringLiteral("2.3"));
            ini.setValue(QStringLiteral("settings/casts"), true);
            ini.setValue(QStringLiteral("session/last_entry"), QStringLiteral("TIM4:2"));
            ini.setValue(QStringLiteral("window/geometry"), geometry);
            ini.setValue(QStringLiteral("window/main_splitter"), splitter);
        }
        start(paths);
        QCOMPARE(std::string(window_->settings().edition.name()), std::string("2.3"));
        QVERIFY(window_->settings().casts);
        QCOMPARE(window_->session().reference(), std::string("TIM4:2"));
        QCOMPARE(window_->size(), QSize(900, 650));
        QCOMPARE(window_->main_splitter()->sizes(), sizes);
        QCOMPARE(said_at_start_, QString());
        close();
        const QSettings ini(paths.settings_file, QSettings::IniFormat);
        QVERIFY(!ini.contains(QStringLiteral("settings/edition")));  // written in the session's keys from then on
        QCOMPARE(ini.value(QStringLiteral("kept/entry")).toString(), QStringLiteral("TIM4:2"));
        // The start's check that the folder takes files leaves nothing there.
        QCOMPARE(QDir(state_->path()).entryList({QStringLiteral(".tavrelo*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // Kept splitter sizes that no screen could show lay the window out as a
    // first run does.
    void splitter_sizes_no_screen_can_show_fall_back_to_the_defaults_data() {
        QTest::addColumn<QString>("splitter");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("code pane 2^31-1") << "main" << QList<int>{500, INT_MAX};
        QTest::newRow("top 2^31-1") << "main" << QList<int>{INT_MAX, 175};
        QTest::newRow("both 2^31-1") << "main" << QList<int>{INT_MAX, INT_MAX};
        QTest::newRow("negative") << "main" << QList<int>{-40, 300};
        QTest::newRow("no room at all") << "main" << QList<int>{0, 0};
        QTest::newRow("tree 2^31-1") << "side" << QList<int>{INT_MAX, 700};
        QTest::newRow("panel negative") << "side" << QList<int>{260, INT_MIN};
        QTest::newRow("no sizes") << "side" << QList<int>{};
    }
    void splitter_sizes_no_screen_can_show_fall_back_to_the_defaults() {
        QFETCH(QString, splitter);
        QFETCH(QList<int>, sizes);
        QTemporaryDir fresh_state;
        start(StatePaths::in(fresh_state.path()));
        const QList<int> side = window_->side_splitter()->sizes(), main = window_->main_splitter()->sizes();
        const QSize size = window_->size();
        close();

        const StatePaths paths = StatePaths::in(state_->path());
        {
            QSettings ini(paths.settings_file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("window/%1_splitter").arg(splitter), splitter_state(sizes));
        }
        start(paths);
        QCOMPARE(window_->size(), size);
        QCOMPARE(window_->side_splitter()->sizes(), side);
        QCOMPARE(window_->main_splitter()->sizes(), main);
        QVERIFY(pane().height() < window_->height());
    }

    // A settings folder that takes no files keeps nothing: said once, at
    // start, and the program runs on; the pane, kept elsewhere, is saved.
    void a_settings_folder_that_takes_no_files_is_told_once_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a file in its place") << "file";
        QTest::newRow("a read-only file system") << "read-only";
    }
    void a_settings_folder_that_takes_no_files_is_told_once() {
        QFETCH(QString, folder);
        const QString config = state_->filePath(QStringLiteral("config"));
        std::unique_ptr<Mount> mount;
        if (folder == "file") {
            write_file(config, "not a folder");
        } else {
            mount = std::make_unique<Mount>(config, QStringLiteral("ro,size=16k"));
            if (!mount->mounted()) QSKIP("no tmpfs could be mounted here (mounting needs root)");
        }
        StatePaths paths = StatePaths::in(state_->path());
        paths.settings_file = config + QStringLiteral("/tavrelo.ini");
        start(paths);
        const QString notice = QStringLiteral("无法保存设置");
        QVERIFY2(status().contains(notice), qPrintable(status()));
        QVERIFY(status().contains(config));
        qobject_cast<QAbstractButton*>(open(*window_, "CLK_HSECmd")->control(1))->click();
        window_->save_state();
        QCOMPARE(told(notice), 1);
        close();
        QCOMPARE(file_bytes(paths.pane_file), QByteArray("CLK_HSECmd(DISABLE);\n"));
    }
};

QTEST_MAIN(KeptStateTest)
#include "kept_state_test.moc"
