// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The one function every file the program writes goes through: a failure part-way, a target
// that is no regular file, and a plain replacement.

#include "maze/FileWriter.h"
#include "maze/MazeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
};

// Outputs below 16 KiB used to sit in a buffer until the commit, whose failure went unnoticed;
// above it, the write itself failed. Both must fail and keep the old file. Root ignores folder
// permissions, so the failure comes from a file size limit in a child process, with SIGXFSZ
// ignored so that the write returns an error instead of ending the process.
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
        signal(SIGXFSZ, SIG_IGN);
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

QTEST_APPLESS_MAIN(FileWriterTest)
#include "tst_file_writer.moc"
