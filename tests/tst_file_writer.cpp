// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The one function every file the program writes goes through: a failure part-way, a target
// that is no regular file, a plain replacement, and a shared computer: other users, planted
// links, owners and access lists, signals, long names. Where another user is needed, this test
// runs a copy of itself as `nobody` through setpriv (see main).

#include "maze/FileWriter.h"
#include "maze/MazeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// When set, every fsync the program makes goes here instead, so that a test can fail it or look
// at the temporary at the moment its contents are on the disk and its metadata is not yet set.
std::function<int(int)> syncHook;

int RealSync(int fd) {
    return int(syscall(SYS_fsync, fd));
}

} // namespace

extern "C" int fsync(int fd) {
    return syncHook ? syncHook(fd) : RealSync(fd);
}

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

// A maze file of about `bytes` bytes.
QByteArray MazeBytes(int bytes) {
    const int side = 4;
    Grid grid(side, (bytes + 2 * side) / (2 * side + 1));
    grid[1][1] = 1;
    return MazeFile::Write(grid);
}

// A picture whose PNG is about `bytes` bytes long: noise does not compress.
QImage Noise(int bytes) {
    const int side = int(std::sqrt(bytes / 3.0)) + 1;
    QImage image(side, side, QImage::Format_RGB888);
    quint32 seed = 12345;
    for (int y = 0; y < side; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < side * 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = uchar(seed >> 24);
        }
    }
    return image;
}

// Runs `program` and returns what it printed; empty on a failure to start.
QByteArray Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizers' settings name files in the clone, which another user cannot read.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        return {};
    }
    return process.readAllStandardOutput() + process.readAllStandardError();
}

constexpr uid_t Nobody = 65534;

// Where `nobody` can reach a folder whatever TMPDIR says (CI's clone sits in a 0700 folder).
const QString Reachable = QStringLiteral("/tmp/tst_file_writer-XXXXXX");

// Runs this test's executable as `nobody` (in `groups`, or in none): a copy of it, in a folder
// that user can reach. See main for what it does there.
const QString& NobodysCopy() {
    static QTemporaryDir folder(Reachable);
    static const QString copy = [] {
        const QString path = folder.filePath(QStringLiteral("tst_file_writer"));
        QFile::copy(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), path);
        chmod(QFile::encodeName(folder.path()).constData(), 0755);
        chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }();
    return copy;
}

QByteArray AsNobody(const QStringList& arguments, const QStringList& groups = {}) {
    const QString& copy = NobodysCopy();
    QStringList setpriv{QStringLiteral("--reuid=%1").arg(Nobody),
                        QStringLiteral("--regid=%1").arg(Nobody)};
    setpriv << (groups.isEmpty() ? QStringLiteral("--clear-groups")
                                 : QStringLiteral("--groups=") + groups.join(','));
    return Output(QStringLiteral("setpriv"),
                  setpriv + QStringList{QStringLiteral("--"), copy} + arguments);
}

// Acting as other users (setpriv, chown) takes root, as in CI.
#define REQUIRE_ROOT()                                                                             \
    do {                                                                                           \
        if (geteuid() != 0) {                                                                      \
            QSKIP("acting as other users needs root");                                             \
        }                                                                                          \
    } while (false)

// Sets the fsync hook for one scope, so that a failed check cannot leave it set.
class SyncHook {
public:
    explicit SyncHook(std::function<int(int)> hook) { syncHook = std::move(hook); }
    ~SyncHook() { syncHook = nullptr; }
    SyncHook(const SyncHook&) = delete;
    SyncHook& operator=(const SyncHook&) = delete;
};

struct stat StatOf(const QByteArray& path) {
    struct stat info {};
    lstat(path.constData(), &info);
    return info;
}

struct stat StatOf(int fd) {
    struct stat info {};
    fstat(fd, &info);
    return info;
}

QByteArray PathOf(int fd) {
    char name[4096];
    const ssize_t size = readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                  name, sizeof name);
    return size > 0 ? QByteArray(name, size) : QByteArray();
}

QByteArray RawBytes(const QByteArray& path) {
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, got);
    }
    if (fd >= 0) {
        close(fd);
    }
    return bytes;
}

// Every name in a folder as bytes, sorted: names that are not text included.
QByteArrayList RawEntries(const QByteArray& folder) {
    QByteArrayList names;
    if (DIR* listing = opendir(folder.constData())) {
        while (const dirent* entry = readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") {
                names << name;
            }
        }
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A folder made from Reachable, opened to `nobody`.
bool MakeReachable(const QTemporaryDir& folder) {
    return folder.isValid() && chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0;
}

QByteArray AccessList(const QString& path) {
    return Output(QStringLiteral("getfacl"),
                  {QStringLiteral("--omit-header"), QStringLiteral("--numeric"),
                   QStringLiteral("--no-effective"), QStringLiteral("--absolute-names"), path});
}

} // namespace

class FileWriterTest : public QObject {
    Q_OBJECT
private slots:
    void failingPartWayKeepsTheOldFile_data();
    void failingPartWayKeepsTheOldFile();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void replacesAndKeepsPermissions();
    void writesThroughALinkAndKeepsIt();
    void missingFolderGivesTheSystemsReason();
    void failingSyncKeepsTheOldFile_data();
    void failingSyncKeepsTheOldFile();
    void syncsTheFolderAfterTheRename();
    void temporaryIsPrivateUntilSynced_data();
    void temporaryIsPrivateUntilSynced();
    void readOnlyFileStaysForAnotherUser_data();
    void readOnlyFileStaysForAnotherUser();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void linkTargetThatIsNotText();
    void keepsOwnerGroupAndAccessLists_data();
    void keepsOwnerGroupAndAccessLists();
    void signalDuringSaveRemovesTheTemporary_data();
    void signalDuringSaveRemovesTheTemporary();
    void longTargetNames_data();
    void longTargetNames();
    void plantedFileIsNoModel();
    void anotherUsersFileInAStickyFolderSaysWhy();
    void swappingAFolderForALinkNeverSendsTheSaveOutside();
};

// Outputs below 16 KiB used to sit in a buffer until the commit, whose failure went unnoticed;
// above it, the write itself failed. Both must fail and keep the old file. Root ignores folder
// permissions, so the failure comes from a file size limit in a child process; the writer
// ignores SIGXFSZ itself, so that the write returns an error instead of ending the process.
void FileWriterTest::failingPartWayKeepsTheOldFile_data() {
    QTest::addColumn<bool>("png");
    QTest::addColumn<int>("bytes");
    QTest::newRow("maze file under 16 KiB") << false << 6000;
    QTest::newRow("maze file over 16 KiB") << false << 60000;
    QTest::newRow("PNG under 16 KiB") << true << 6000;
    QTest::newRow("PNG over 16 KiB") << true << 60000;
}

void FileWriterTest::failingPartWayKeepsTheOldFile() {
    QFETCH(bool, png);
    QFETCH(int, bytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(png ? "picture.png" : "maze.txt");
    const QByteArray old = "the old file, kept byte for byte\n";
    QCOMPARE(WriteWholeFile(path, old), QString());

    const QByteArray maze = MazeBytes(bytes);
    const QImage picture = Noise(bytes);
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit limit{rlim_t(bytes / 2), rlim_t(bytes / 2)};
        setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray reason =
            (png ? WritePngFile(path, picture) : WriteWholeFile(path, maze)).toUtf8();
        [[maybe_unused]] const ssize_t sent = write(pipeEnds[1], reason.constData(), reason.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray reason;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        reason.append(buffer, got);
    }
    close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));

    QVERIFY2(reason.contains(path.toUtf8()), reason.constData());
    QVERIFY2(reason.contains(std::strerror(EFBIG)), reason.constData());
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(FolderEntries(folder.path()), QStringList{QFileInfo(path).fileName()});
}

void FileWriterTest::refusesWhatIsNotARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe";
    QTest::newRow("link to a named pipe") << "link to fifo"
                                          << "a named pipe";
    QTest::newRow("socket") << "socket"
                            << "a socket";
    QTest::newRow("folder") << "folder"
                            << "a folder";
}

void FileWriterTest::refusesWhatIsNotARegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath("target");
    const QByteArray targetName = QFile::encodeName(target);
    int socketFd = -1;
    if (kind.contains(QLatin1String("fifo"))) {
        QCOMPARE(mkfifo(targetName.constData(), 0600), 0);
    } else if (kind == QLatin1String("socket")) {
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(targetName.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, targetName.constData(), std::size_t(targetName.size()));
        QCOMPARE(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    } else {
        QVERIFY(QDir(folder.path()).mkdir("target"));
    }
    QString path = target;
    if (kind.startsWith(QLatin1String("link"))) {
        path = folder.filePath("link");
        QVERIFY(QFile::link(target, path));
    }
    struct stat before {};
    QCOMPARE(lstat(targetName.constData(), &before), 0);
    const QStringList entries = FolderEntries(folder.path());

    const QString reason = WriteWholeFile(path, "3,2,\n0,1,0,\n0,0,1,\n");
    if (socketFd >= 0) {
        close(socketFd);
    }
    QVERIFY2(reason.contains(path), qPrintable(reason));
    QVERIFY2(reason.contains(named), qPrintable(reason));
    struct stat after {};
    QCOMPARE(lstat(targetName.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(FolderEntries(folder.path()), entries);
}

void FileWriterTest::replacesAndKeepsPermissions() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("maze.txt");
    QCOMPARE(WriteWholeFile(path, "old contents, longer than the new ones\n"), QString());
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(WriteWholeFile(path, "3,1,\n0,1,0,\n"), QString());
    QCOMPARE(ReadAll(path), QByteArray("3,1,\n0,1,0,\n"));
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(FolderEntries(folder.path()), QStringList{"maze.txt"});
}

void FileWriterTest::writesThroughALinkAndKeepsIt() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("real"));
    const QString real = folder.filePath("real/maze.txt");
    QCOMPARE(WriteWholeFile(real, "old\n"), QString());
    const QString link = folder.filePath("link.txt");
    QVERIFY(QFile::link(QStringLiteral("real/maze.txt"), link));
    QCOMPARE(WriteWholeFile(link, "new\n"), QString());
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QCOMPARE(ReadAll(real), QByteArray("new\n"));
    QCOMPARE(FolderEntries(folder.filePath("real")), QStringList{"maze.txt"});
}

void FileWriterTest::missingFolderGivesTheSystemsReason() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("missing/maze.txt");
    const QString reason = WriteWholeFile(path, "1,1,\n0,\n");
    QVERIFY2(reason.contains(path), qPrintable(reason));
    QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(reason));
    QVERIFY(!QFile::exists(path));
}

// Without the sync, a disk that reports its failure only then would lose the file silently.
void FileWriterTest::failingSyncKeepsTheOldFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("replacing a file") << true;
    QTest::newRow("a new file") << false;
}

void FileWriterTest::failingSyncKeepsTheOldFile() {
    QFETCH(bool, exists);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("maze.txt");
    const QByteArray old = "the old file\n";
    if (exists) {
        QCOMPARE(WriteWholeFile(path, old), QString());
    }
    QString reason;
    {
        const SyncHook failing([](int fd) {
            if (S_ISREG(StatOf(fd).st_mode)) {
                errno = EIO;
                return -1;
            }
            return RealSync(fd);
        });
        reason = WriteWholeFile(path, MazeBytes(3000));
    }
    QVERIFY2(reason.contains(path), qPrintable(reason));
    QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(reason));
    QCOMPARE(ReadAll(path), exists ? old : QByteArray());
    QCOMPARE(FolderEntries(folder.path()), exists ? QStringList{"maze.txt"} : QStringList{});
}

// After a power cut the folder holds the old name or the new one only once it is synced, after
// the rename.
void FileWriterTest::syncsTheFolderAfterTheRename() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("maze.txt");
    QCOMPARE(WriteWholeFile(path, "old\n"), QString());
    QStringList syncs;
    {
        const SyncHook recording([&](int fd) {
            const struct stat info = StatOf(fd);
            syncs << QStringLiteral("%1 with the target holding \"%2\"")
                         .arg(S_ISDIR(info.st_mode) ? "folder" : "file",
                              QString::fromUtf8(ReadAll(path).trimmed()));
            return RealSync(fd);
        });
        QCOMPARE(WriteWholeFile(path, "new\n"), QString());
    }
    QCOMPARE(syncs, (QStringList{"file with the target holding \"old\"",
                                 "folder with the target holding \"new\""}));
}

// While its contents are written and synced, the temporary is open to no one else: another
// user tries to read it at that moment. It gets the old file's mode (or a new file's) after.
void FileWriterTest::temporaryIsPrivateUntilSynced_data() {
    QTest::addColumn<int>("oldMode"); // -1: no old file
    QTest::addColumn<int>("umask");
    QTest::addColumn<QString>("folderDefault"); // the folder's default access list
    QTest::addColumn<int>("finalMode");
    QTest::newRow("replacing a 0644 file") << 0644 << 022 << QString() << 0644;
    QTest::newRow("replacing a 0666 file") << 0666 << 077 << QString() << 0666;
    QTest::newRow("a new file, umask 022") << -1 << 022 << QString() << 0644;
    QTest::newRow("a new file, umask 002") << -1 << 002 << QString() << 0664;
    // The folder's default access list decides instead of the umask, as for any new file.
    QTest::newRow("a new file in a folder with a default access list")
        << -1 << 022 << "u::rw,g::r,o::-,u:4000:rw" << 0660;
}

void FileWriterTest::temporaryIsPrivateUntilSynced() {
    REQUIRE_ROOT();
    QFETCH(int, oldMode);
    QFETCH(int, umask);
    QFETCH(QString, folderDefault);
    QFETCH(int, finalMode);
    QTemporaryDir folder(Reachable);
    QVERIFY(MakeReachable(folder));
    if (!folderDefault.isEmpty()) {
        QCOMPARE(Output("setfacl", {"-d", "-m", folderDefault, folder.path()}), QByteArray());
    }
    const QString path = folder.filePath("maze.txt");
    const QByteArray name = QFile::encodeName(path);
    if (oldMode >= 0) {
        QCOMPARE(WriteWholeFile(path, "old\n"), QString());
        QCOMPARE(chmod(name.constData(), mode_t(oldMode)), 0);
    }
    const mode_t previousUmask = ::umask(mode_t(umask));
    QList<int> modes;
    QByteArrayList seenByOther;
    QString reason;
    {
        const SyncHook looking([&](int fd) {
            if (S_ISREG(StatOf(fd).st_mode)) {
                modes << int(StatOf(fd).st_mode & 07777);
                seenByOther << AsNobody({"--open", QFile::decodeName(PathOf(fd))}).trimmed();
            }
            return RealSync(fd);
        });
        reason = WriteWholeFile(path, "3,1,\n0,1,0,\n");
    }
    ::umask(previousUmask);
    QCOMPARE(reason, QString());
    QCOMPARE(modes, QList<int>{0600});
    QCOMPARE(seenByOther, QByteArrayList{std::strerror(EACCES)});
    QCOMPARE(int(StatOf(name).st_mode & 07777), finalMode);
    QCOMPARE(AsNobody({"--open", path}).trimmed(),
             QByteArray((finalMode & S_IROTH) != 0 ? "opened" : std::strerror(EACCES)));
}

// Root may write anything, so a read-only file is tried as another user: its folder lets that
// user replace it, but the file says no.
void FileWriterTest::readOnlyFileStaysForAnotherUser_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("read-only 0444") << 0444 << QByteArray(std::strerror(EACCES));
    QTest::newRow("writable 0644") << 0644 << QByteArray("saved");
}

void FileWriterTest::readOnlyFileStaysForAnotherUser() {
    REQUIRE_ROOT();
    QFETCH(int, mode);
    QFETCH(QByteArray, said);
    QTemporaryDir folder(Reachable);
    QVERIFY(folder.isValid());
    QCOMPARE(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString path = folder.filePath("maze.txt");
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(WriteWholeFile(path, "old\n"), QString());
    QCOMPARE(chown(name.constData(), Nobody, Nobody), 0);
    QCOMPARE(chmod(name.constData(), mode_t(mode)), 0);

    const QByteArray output = AsNobody({"--save", path, "new\n"});
    QVERIFY2(output.contains(said), output.constData());
    QCOMPARE(ReadAll(path), QByteArray(said == "saved" ? "new\n" : "old\n"));
    QCOMPARE(int(StatOf(name).st_mode & 07777), mode);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"maze.txt"});
}

// A link planted in a shared sticky folder must not send a save to another file: it is followed
// only when it is the saver's own or the folder owner's, as the kernel's protected_symlinks does.
// The file the links lead to is writable by everyone, so that only the link decides.
void FileWriterTest::linksInSharedFolders_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<bool>("behindOwnLink"); // reached through a link of the saver's own first
    QTest::addColumn<bool>("followed");
    const int folderOwner = 4000;
    const int other = 4001;
    QTest::newRow("another user's link in a sticky folder open to all")
        << 01777 << other << false << false << false;
    QTest::newRow("another user's link in a sticky folder open to its group")
        << 01770 << other << false << false << false;
    QTest::newRow("another user's link reached through the saver's own")
        << 01777 << other << false << true << false;
    QTest::newRow("root's link, saved by another user") << 01777 << 0 << true << false << false;
    QTest::newRow("the saver's own link") << 01777 << 0 << false << false << true;
    QTest::newRow("the saver's own link, saved by another user")
        << 01777 << int(Nobody) << true << false << true;
    QTest::newRow("the folder owner's link") << 01777 << folderOwner << false << false << true;
    QTest::newRow("another user's link, folder not sticky")
        << 0777 << other << false << false << true;
    QTest::newRow("another user's link, sticky folder only its owner writes")
        << 01755 << other << false << false << true;
}

void FileWriterTest::linksInSharedFolders() {
    REQUIRE_ROOT();
    QFETCH(int, folderMode);
    QFETCH(int, linkOwner);
    QFETCH(bool, asNobody);
    QFETCH(bool, behindOwnLink);
    QFETCH(bool, followed);
    QTemporaryDir top(Reachable);
    QVERIFY(MakeReachable(top));
    QDir(top.path()).mkdir("own");
    QDir(top.path()).mkdir("shared");
    const QByteArray own = QFile::encodeName(top.filePath("own"));
    const QByteArray shared = QFile::encodeName(top.filePath("shared"));
    QCOMPARE(chmod(own.constData(), 0777), 0);
    QCOMPARE(chown(shared.constData(), 4000, 4000), 0);
    QCOMPARE(chmod(shared.constData(), mode_t(folderMode)), 0);
    const QString victim = top.filePath("own/maze.txt");
    QCOMPARE(WriteWholeFile(victim, "the victim's file\n"), QString());
    QCOMPARE(chmod(QFile::encodeName(victim).constData(), 0666), 0);
    const QByteArray link = shared + "/maze.txt";
    QCOMPARE(symlink("../own/maze.txt", link.constData()), 0);
    QCOMPARE(lchown(link.constData(), uid_t(linkOwner), uid_t(linkOwner)), 0);
    QString path = QFile::decodeName(link);
    if (behindOwnLink) {
        path = top.filePath("own/mine.txt");
        QCOMPARE(symlink(link.constData(), QFile::encodeName(path).constData()), 0);
    }
    const QByteArrayList sharedBefore = RawEntries(shared);

    const QString reason =
        asNobody ? QString::fromLocal8Bit(AsNobody({"--save", path, "new\n"}).trimmed())
                 : WriteWholeFile(path, "new\n");
    if (followed) {
        QCOMPARE(reason, asNobody ? QString("saved") : QString());
        QCOMPARE(ReadAll(victim), QByteArray("new\n"));
    } else {
        QVERIFY2(reason.contains(path), qPrintable(reason));
        QVERIFY2(reason.contains("a link that another user made"), qPrintable(reason));
        QCOMPARE(ReadAll(victim), QByteArray("the victim's file\n"));
    }
    QVERIFY(S_ISLNK(StatOf(link).st_mode));
    QCOMPARE(RawEntries(shared), sharedBefore);
    QCOMPARE(RawEntries(own).size(), behindOwnLink ? 2 : 1);
}

// A link's target is a name as bytes; one that is not UTF-8 is the file to replace, not a
// reason to make another.
void FileWriterTest::linkTargetThatIsNotText() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray base = QFile::encodeName(folder.path());
    const QByteArray target = base + "/maze-\xff\xfe.txt";
    const int fd = open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    // A name QTemporaryDir cannot remove.
    const auto removeTarget = qScopeGuard([&] { unlink(target.constData()); });
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, "old\n", 4), ssize_t(4));
    close(fd);
    QCOMPARE(symlink("maze-\xff\xfe.txt", (base + "/link.txt").constData()), 0);

    QCOMPARE(WriteWholeFile(folder.filePath("link.txt"), "new\n"), QString());
    QCOMPARE(RawBytes(target), QByteArray("new\n"));
    QCOMPARE(int(StatOf(target).st_mode & 07777), 0640);
    QCOMPARE(RawEntries(base), (QByteArrayList{"link.txt", "maze-\xff\xfe.txt"}));
}

// The replaced file keeps its owner where the saver may keep it, else its group, its access
// list and its mode; another user's save must not give the saver's group more than others had.
void FileWriterTest::keepsOwnerGroupAndAccessLists_data() {
    QTest::addColumn<QStringList>("groups");  // the saver `nobody` in these groups; empty: root
    QTest::addColumn<QStringList>("setfacl"); // applied to the old file, then to its folder
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("uid");
    QTest::addColumn<int>("gid");
    QTest::addColumn<int>("finalMode");
    QTest::addColumn<QByteArray>("finalAccessList"); // empty: as before
    const QStringList none;
    QTest::newRow("root keeps a colleague's owner and group")
        << none << none << 0664 << 4321 << 4321 << 0664 << QByteArray();
    QTest::newRow("a member of the group keeps the group")
        << QStringList{"4321"} << none << 0664 << int(Nobody) << 4321 << 0664 << QByteArray();
    QTest::newRow("an access list is kept, mask and mode as they were")
        << none << QStringList{"-m", "u:4000:rw,g:4001:r,m::r"} << 0640 << 4321 << 4321 << 0640
        << QByteArray();
    QTest::newRow("another user writing through an access list")
        << QStringList{"4400"} << QStringList{"-m", "u:65534:rw"} << 0640 << int(Nobody)
        << int(Nobody) << 0600
        << QByteArray("user::rw-\nuser:65534:rw-\ngroup::r--\nmask::---\nother::---\n\n");
    QTest::newRow("a folder's default access list is not given to a file without one")
        << none << QStringList{"-b", "-d", "-m", "u:4000:rwx"} << 0640 << 4321 << 4321 << 0640
        << QByteArray();
}

void FileWriterTest::keepsOwnerGroupAndAccessLists() {
    REQUIRE_ROOT();
    QFETCH(QStringList, groups);
    QFETCH(QStringList, setfacl);
    QFETCH(int, mode);
    QFETCH(int, uid);
    QFETCH(int, gid);
    QFETCH(int, finalMode);
    QFETCH(QByteArray, finalAccessList);
    QTemporaryDir folder(Reachable);
    QVERIFY(MakeReachable(folder));
    QCOMPARE(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString path = folder.filePath("maze.txt");
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(WriteWholeFile(path, "old\n"), QString());
    QCOMPARE(chown(name.constData(), 4321, 4321), 0);
    QCOMPARE(chmod(name.constData(), mode_t(mode)), 0);
    const qsizetype forFolder = setfacl.indexOf("-d");
    if (forFolder >= 0) {
        QCOMPARE(Output("setfacl", setfacl.mid(forFolder) << folder.path()), QByteArray());
        setfacl = setfacl.mid(0, forFolder);
    }
    if (!setfacl.isEmpty()) {
        QCOMPARE(Output("setfacl", setfacl << path), QByteArray());
    }
    QCOMPARE(lsetxattr(name.constData(), "user.note", "kept", 4, 0), 0);
    const QByteArray accessList = AccessList(path);
    QVERIFY(accessList.contains("other::"));

    if (groups.isEmpty()) {
        QCOMPARE(WriteWholeFile(path, "new\n"), QString());
    } else {
        QCOMPARE(AsNobody({"--save", path, "new\n"}, groups).trimmed(), QByteArray("saved"));
    }
    const struct stat after = StatOf(name);
    QCOMPARE(ReadAll(path), QByteArray("new\n"));
    QCOMPARE(int(after.st_uid), uid);
    QCOMPARE(int(after.st_gid), gid);
    QCOMPARE(int(after.st_mode & 07777), finalMode);
    QCOMPARE(AccessList(path), finalAccessList.isEmpty() ? accessList : finalAccessList);
    char note[16] = {};
    QCOMPARE(lgetxattr(name.constData(), "user.note", note, sizeof note), ssize_t(4));
    QCOMPARE(QByteArray(note), QByteArray("kept"));
}

// A signal that ends the program mid-save takes the temporary with it, and the program still
// ends by that signal; one the program ignores stays ignored. The signal arrives at the one
// moment a temporary surely exists: when it is synced.
void FileWriterTest::signalDuringSaveRemovesTheTemporary_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("ignored");
    QTest::addColumn<int>("savesBefore"); // each must hand the signals back as it found them
    QTest::newRow("SIGTERM") << int(SIGTERM) << false << 0;
    QTest::newRow("SIGINT") << int(SIGINT) << false << 0;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false << 0;
    QTest::newRow("SIGTERM in a third save") << int(SIGTERM) << false << 2;
    QTest::newRow("SIGHUP under nohup") << int(SIGHUP) << true << 0;
    for (const int signalNumber :
         {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF, SIGRTMIN}) {
        QTest::addRow("%s", sigabbrev_np(signalNumber)) << signalNumber << false << 0;
    }
}

void FileWriterTest::signalDuringSaveRemovesTheTemporary() {
    QFETCH(int, signalNumber);
    QFETCH(bool, ignored);
    QFETCH(int, savesBefore);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("maze.txt");
    QCOMPARE(WriteWholeFile(path, "old\n"), QString());
    const QByteArray maze = MazeBytes(100000);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // SIGQUIT's default writes a core file, which is not wanted here.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        signal(signalNumber, ignored ? SIG_IGN : SIG_DFL);
        for (int save = 0; save < savesBefore; ++save) {
            WriteWholeFile(path, "old\n");
        }
        syncHook = [signalNumber](int fd) {
            if (S_ISREG(StatOf(fd).st_mode)) {
                kill(getpid(), signalNumber);
            }
            return RealSync(fd);
        };
        _exit(WriteWholeFile(path, maze).isEmpty() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    if (ignored) {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(ReadAll(path), maze);
    } else {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signalNumber);
        QCOMPARE(ReadAll(path), QByteArray("old\n"));
    }
    QCOMPARE(FolderEntries(folder.path()), QStringList{"maze.txt"});
}

// A name may have up to 255 bytes; the temporary's name must not grow with it.
void FileWriterTest::longTargetNames_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("244 bytes") << 244;
    QTest::newRow("250 bytes") << 250;
    QTest::newRow("255 bytes") << 255;
}

void FileWriterTest::longTargetNames() {
    QFETCH(int, length);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = QString(length - 4, QChar('m')) + ".txt";
    const QString path = folder.filePath(name);
    QCOMPARE(WriteWholeFile(path, "old\n"), QString());
    QCOMPARE(WriteWholeFile(path, "new\n"), QString());
    QCOMPARE(ReadAll(path), QByteArray("new\n"));
    QCOMPARE(FolderEntries(folder.path()), QStringList{name});
}

// A file another user leaves in a shared sticky folder, open to all and with an access list of
// their choosing, is not the old file a save keeps the mode and access list of: the saver's
// new file gets the saver's own defaults, so the other user cannot change it.
void FileWriterTest::plantedFileIsNoModel() {
    REQUIRE_ROOT();
    QTemporaryDir folder(Reachable);
    QVERIFY(folder.isValid());
    const QByteArray shared = QFile::encodeName(folder.path());
    QCOMPARE(chmod(shared.constData(), 01777), 0);
    const QString path = folder.filePath("key.pdf");
    QCOMPARE(AsNobody({"--save", path, "planted\n"}).trimmed(), QByteArray("saved"));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(chmod(name.constData(), 0666), 0); // as the other user would
    QCOMPARE(Output("setfacl", {"-m", "u:65534:rw,u:4001:rw", path}), QByteArray());

    const mode_t mask = umask(022);
    const auto restoreMask = qScopeGuard([mask] { umask(mask); });
    QCOMPARE(WriteWholeFile(path, "the key\n"), QString());
    const struct stat after = StatOf(name);
    QCOMPARE(ReadAll(path), QByteArray("the key\n"));
    QCOMPARE(int(after.st_uid), 0);
    QCOMPARE(int(after.st_mode & 07777), 0644);
    QCOMPARE(AccessList(path), QByteArray("user::rw-\ngroup::r--\nother::r--\n\n"));
    QCOMPARE(AsNobody({"--save", path, "changed\n"}).contains("saved"), false);
    QCOMPARE(ReadAll(path), QByteArray("the key\n"));
}

// A file another user owns in a sticky folder cannot be replaced, though it is open to all: the
// refusal says why and what to do, not only "Operation not permitted".
void FileWriterTest::anotherUsersFileInAStickyFolderSaysWhy() {
    REQUIRE_ROOT();
    QTemporaryDir folder(Reachable);
    QVERIFY(folder.isValid());
    QCOMPARE(chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    const QString path = folder.filePath("maze.txt");
    QCOMPARE(WriteWholeFile(path, "the teacher's\n"), QString());
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0666), 0);
    const QByteArray said = AsNobody({"--save", path, "the student's\n"});
    QVERIFY2(said.contains("only a file's owner or the folder's owner may replace it"), said);
    QVERIFY2(said.contains("Save under another name"), said);
    QCOMPARE(ReadAll(path), QByteArray("the teacher's\n"));
    QCOMPARE(FolderEntries(folder.path()), QStringList{"maze.txt"});
}

// A second user swaps their own subfolder of a shared sticky folder with a link of theirs to a
// folder outside, again and again (renameat2 with RENAME_EXCHANGE), while a save goes to a file
// in the subfolder. Whichever the save finds, it must never reach the file outside: it writes
// into the subfolder, or refuses the link. The loop is bounded by a count and by time.
void FileWriterTest::swappingAFolderForALinkNeverSendsTheSaveOutside() {
    REQUIRE_ROOT();
    QTemporaryDir top(Reachable);
    QVERIFY(MakeReachable(top));
    const QDir base(top.path());
    QVERIFY(base.mkdir("class") && base.mkdir("home"));
    QCOMPARE(chmod(QFile::encodeName(base.filePath("class")).constData(), 01777), 0);
    const QString outside = base.filePath("home/report.png");
    QCOMPARE(WriteWholeFile(outside, "private\n"), QString());
    QCOMPARE(chmod(QFile::encodeName(outside).constData(), 0600), 0);
    const struct stat before = StatOf(QFile::encodeName(outside));
    const QString sub = base.filePath("class/sub");
    const QString link = base.filePath("class/link");

    // The second user makes the subfolder and the link, then swaps them for a few seconds.
    QProcess swapper;
    swapper.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=%1").arg(Nobody),
                   QStringLiteral("--regid=%1").arg(Nobody), QStringLiteral("--clear-groups"),
                   QStringLiteral("--"), NobodysCopy(), "--swap", sub, link,
                   base.filePath("home")});
    QVERIFY(swapper.waitForReadyRead(60000));
    QCOMPARE(swapper.readLine(), QByteArray("swapping\n"));

    constexpr int Saves = 5000;
    QElapsedTimer timer;
    timer.start();
    int saved = 0;
    for (int i = 0; i < Saves && timer.elapsed() < 20000; ++i) {
        const QString why = WriteWholeFile(sub + "/report.png", "the teacher's save\n");
        saved += why.isEmpty();
    }
    swapper.kill();
    swapper.waitForFinished();
    const struct stat after = StatOf(QFile::encodeName(outside));
    QCOMPARE(ReadAll(outside), QByteArray("private\n"));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(FolderEntries(base.filePath("home")), QStringList{"report.png"});
    QVERIFY2(saved > 0, "no save went through at all");
}

// Run as another user (see AsNobody): `--save PATH TEXT` saves and prints "saved" or the reason;
// `--open PATH` opens a file for reading and prints "opened" or the system's reason;
// `--swap FOLDER LINK TARGET` makes FOLDER and LINK (to TARGET) and swaps them for 30 seconds.
int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--swap") == 0) {
        if (mkdir(argv[2], 0755) != 0 || symlink(argv[4], argv[3]) != 0) {
            std::puts(std::strerror(errno));
            return 1;
        }
        std::puts("swapping");
        std::fflush(stdout);
        for (QElapsedTimer timer; !timer.isValid() || timer.elapsed() < 30000;) {
            if (!timer.isValid()) {
                timer.start();
            }
            renameat2(AT_FDCWD, argv[2], AT_FDCWD, argv[3], RENAME_EXCHANGE);
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--save") == 0) {
        const QString failure = WriteWholeFile(QFile::decodeName(argv[2]), argv[3]);
        std::puts(failure.isEmpty() ? "saved" : failure.toLocal8Bit().constData());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0) {
        const int fd = open(argv[2], O_RDONLY | O_CLOEXEC);
        std::puts(fd >= 0 ? "opened" : std::strerror(errno));
        return 0;
    }
    QCoreApplication application(argc, argv);
    FileWriterTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_file_writer.moc"
