// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/MazeFile.h"

#include "maze/FileKind.h"

#include "maze/FileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace MazeFile {

namespace {

std::string_view ViewOf(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

std::string FileName(const QString& path) {
    return path.toStdString();
}

std::string SystemReason(int error) {
    return std::strerror(error);
}

// A failure of the file at `path`. `sentence` (marked with QT_TRANSLATE_NOOP) names the file as
// "%1" and takes the `details` as %2, %3: the window shows it in the user's language; the command
// line, which puts the name in front itself, gets it in English without the name.
template <typename... Details>
Error FileError(const QString& path, const char* sentence, const Details&... details) {
    const QString shown =
        QCoreApplication::translate("MazeFile", sentence)
            .arg(QString::fromStdString(FileName(path)), QString::fromStdString(details)...);
    QString reason = QString::fromUtf8(sentence).remove(QStringLiteral("\"%1\" "));
    if constexpr (sizeof...(Details) > 0) {
        reason = reason.arg(QString::fromStdString(details)...);
    }
    return Error(shown.toStdString(), reason.toStdString());
}

Error CannotOpen(const QString& path, int error) {
    return FileError(path, QT_TRANSLATE_NOOP("MazeFile", "The file \"%1\" cannot be opened: %2"),
                     SystemReason(error));
}

Error CannotRead(const QString& path, int error) {
    return FileError(path, QT_TRANSLATE_NOOP("MazeFile", "The file \"%1\" cannot be read: %2"),
                     SystemReason(error));
}

// read(2), again after a signal.
qsizetype ReadSome(int fd, char* data, qsizetype size) {
    for (;;) {
        const ssize_t got = ::read(fd, data, std::size_t(size));
        if (got >= 0 || errno != EINTR) {
            return qsizetype(got);
        }
    }
}

// Opens the file `place` holds for reading, without blocking (a named pipe with no writer must
// not hold the program): the very file found, through its descriptor; or, without /proc, by
// its name in the folder already opened, never through a link, and only when it is still the
// file that was found.
int OpenFound(const QString& path, const Place& place) {
    constexpr int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(("/proc/self/fd/" + std::to_string(place.file.Get())).c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::openat(place.folder.Get(), place.name.constData(), flags | O_NOFOLLOW);
    }
    if (fd < 0) {
        throw CannotOpen(path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_dev != place.info.st_dev ||
        info.st_ino != place.info.st_ino) {
        ::close(fd);
        throw FileError(path, QT_TRANSLATE_NOOP("MazeFile",
                                                "The file \"%1\" was replaced while it was being "
                                                "opened; nothing was read from it."));
    }
    return fd;
}

// A pipe or device sends what it likes for as long as it likes: each wait for its next bytes
// lasts PipeWaitSeconds at most, and its first line, the header, must come within
// MaxPipeHeaderBytes and be one the reader takes. Then no more is read than a maze of that
// size can hold (PipeBytesFor).
class BoundedRead {
public:
    BoundedRead(const QString& path, int fd, bool fifo) : path_(path), fd_(fd), fifo_(fifo) {}

    // Reads from the pipe or device into `bytes` up to its end.
    void Into(QByteArray& bytes) {
        qsizetype length = 0;
        qint64 limit = MaxPipeHeaderBytes;
        bool headerRead = false;
        for (bool first = true;; first = false) {
            if (length == bytes.size()) {
                bytes.resize(std::min<qint64>(length + (qint64(1) << 20), limit + 1));
            }
            const qsizetype got = ReadSome(fd_, bytes.data() + length, bytes.size() - length);
            if (got == 0 && first && fifo_) {
                throw FileError(path_, QT_TRANSLATE_NOOP("MazeFile",
                                                         "The file \"%1\" is a named pipe with no "
                                                         "writer; nothing was read from it."));
            }
            if (got == 0) {
                break;
            }
            if (got < 0 && errno == EAGAIN) {
                Wait();
                continue;
            }
            if (got < 0) {
                throw CannotRead(path_, errno);
            }
            length += got;
            if (!headerRead) {
                headerRead = HeaderIn(bytes, length, limit);
            }
            if (length > limit) {
                throw headerRead ? TooMuch(limit) : LongHeader();
            }
        }
        bytes.truncate(length);
    }

private:
    void Wait() {
        pollfd waiting{fd_, POLLIN, 0};
        for (;;) {
            const int ready = ::poll(&waiting, 1, PipeWaitSeconds * 1000);
            if (ready > 0) {
                return;
            }
            if (ready == 0) {
                throw FileError(path_,
                                QT_TRANSLATE_NOOP("MazeFile",
                                                  "The file \"%1\" sent nothing for %2 seconds; "
                                                  "it is given up, and nothing was read from it."),
                                std::to_string(PipeWaitSeconds));
            }
            if (errno != EINTR) {
                throw CannotRead(path_, errno);
            }
        }
    }

    // Whether the first `length` bytes hold the whole header line; if so it is judged as the
    // reader judges it (a bad one throws the reader's own error) and `limit` becomes what a
    // maze of its size may take.
    bool HeaderIn(const QByteArray& bytes, qsizetype length, qint64& limit) {
        const std::string_view read(bytes.constData(), std::size_t(length));
        const std::size_t end = read.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            if (length > MaxPipeHeaderBytes) {
                throw LongHeader();
            }
            return false;
        }
        const QByteArray header = bytes.left(qsizetype(end) + 1);
        if (header.startsWith("\xFF\xFE") || header.startsWith("\xFE\xFF")) {
            limit = MaxFileBytes; // judged once it is decoded
        } else {
            const ReadResult sized = Read(header, Grid(1, 1));
            limit = PipeBytesFor(sized.columns, sized.rows);
        }
        return true;
    }

    Error LongHeader() const {
        return FileError(path_,
                         QT_TRANSLATE_NOOP("MazeFile",
                                           "The file \"%1\" is a pipe or device whose first line "
                                           "goes on past %2 bytes without a maze header; nothing "
                                           "more was read from it."),
                         std::to_string(MaxPipeHeaderBytes));
    }

    Error TooMuch(qint64 limit) const {
        return FileError(path_,
                         QT_TRANSLATE_NOOP("MazeFile",
                                           "The file \"%1\" is a pipe or device that sends more "
                                           "than its header's maze can hold (%2 bytes); nothing "
                                           "more was read from it."),
                         std::to_string(limit));
    }

    const QString& path_;
    int fd_;
    bool fifo_;
};

// Most of the time taken to bring in a large file goes to page faults on the fresh buffer; on
// Linux, large pages cut their number by 512 for the part of the buffer they can cover.
void AdviseLargePages(char* data, qsizetype size) {
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr largePage = quintptr(2) << 20;
    const quintptr begin = (quintptr(data) + largePage - 1) & ~(largePage - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(largePage - 1);
    if (end > begin) {
        // Only advice: a refusal changes nothing but the speed.
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace

QByteArray DecodeText(const QByteArray& fileBytes) {
    const std::string decoded = DecodedText(ViewOf(fileBytes));
    return QByteArray(decoded.data(), qsizetype(decoded.size()));
}

ReadResult Read(const QByteArray& fileBytes, const Grid& current, const BadValueSink& onBadValue) {
    ReadResult result;
    const Refusal refusal = ReadMaze(ViewOf(fileBytes), current, result, onBadValue);
    if (refusal) {
        throw Error(RefusalText(refusal).toStdString());
    }
    return result;
}

QString RefusalText(const Refusal& refusal) {
    switch (refusal.kind) {
    case Refusal::Kind::None:
        break;
    case Refusal::Kind::Empty:
        return QCoreApplication::translate("MazeFile", "The maze file is empty.");
    case Refusal::Kind::NoComma:
        return refusal.number == Refusal::Number::Columns
                   ? QCoreApplication::translate("MazeFile",
                                                 "\"\" is not a valid integer: the header has no "
                                                 "comma after the number of columns.")
                   : QCoreApplication::translate("MazeFile",
                                                 "\"\" is not a valid integer: the header has no "
                                                 "comma after the number of rows.");
    case Refusal::Kind::InvalidNumber:
        return QCoreApplication::translate("MazeFile", "\"%1\" is not a valid integer.")
            .arg(QString::fromStdString(Escaped(refusal.text, 80)));
    case Refusal::Kind::NegativeSize:
        return QCoreApplication::translate("MazeFile", "The maze size %1 x %2 is negative.")
            .arg(refusal.columns)
            .arg(refusal.rows);
    case Refusal::Kind::TooLarge:
        return QCoreApplication::translate("MazeFile",
                                           "The maze size %1 x %2 exceeds the limit of %3 cells.")
            .arg(refusal.columns)
            .arg(refusal.rows)
            .arg(Grid::MaxCells);
    }
    return {};
}

QStringList BadLineMessages(int badLineCount) {
    const QString message = QCoreApplication::translate("MazeFile", "Error reading MAZE file.");
    QStringList messages;
    for (int i = 0; i < std::min(badLineCount, BadLinesShownOneByOne); ++i) {
        messages.append(message);
    }
    if (badLineCount > BadLinesShownOneByOne) {
        messages.append(message + QLatin1Char(' ') +
                        QCoreApplication::translate("MazeFile", "%1 more lines could not be read.")
                            .arg(badLineCount - BadLinesShownOneByOne));
    }
    return messages;
}

QByteArray Write(const Grid& maze) {
    const int columns = maze.Columns();
    const int rows = maze.Rows();
    QByteArray bytes;
    // Most mazes hold only 0 and 1: two bytes a cell, one a line end.
    bytes.reserve(qsizetype(columns) * rows * 2 + rows + 32);
    char buffer[16];
    const auto appendValue = [&](qint32 value) {
        // An int32 always fits the buffer, so to_chars cannot fail.
        char* end = std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr;
        *end = ',';
        bytes.append(buffer, end + 1 - buffer);
    };
    appendValue(columns);
    appendValue(rows);
    bytes.append('\n');
    for (int r = 0; r < rows; ++r) {
        const qint32* row = maze.Row(r);
        for (int c = 0; c < columns; ++c) {
            appendValue(row[c]);
        }
        bytes.append('\n');
    }
    return bytes;
}

QString SaveFileNameFor(const QString& chosenPath) {
    const qsizetype nameStart = chosenPath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = chosenPath.lastIndexOf(QLatin1Char('.'));
    if (dot > nameStart) {
        return chosenPath.left(dot) + QStringLiteral(".txt");
    }
    return chosenPath + QStringLiteral(".txt");
}

QString EscapedText(const QString& text, qsizetype maxChars) {
    const QByteArray bytes = text.toUtf8();
    return QString::fromStdString(
        Escaped(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                maxChars < 0 ? std::string_view::npos : std::size_t(maxChars)));
}

QByteArray ReadFileBytes(const QString& path, FileKinds kinds) {
    const Place place = FindPlace(path);
    if (!place.refusedLink.isEmpty()) {
        throw FileError(path,
                        QT_TRANSLATE_NOOP("MazeFile",
                                          "The file \"%1\" cannot be opened: it leads through "
                                          "\"%2\", a link that another user made in a folder "
                                          "others may write to; such a link is not followed, so "
                                          "that no one can make you read another file, and "
                                          "nothing was read."),
                        FileName(QFile::decodeName(place.refusedLink)));
    }
    if (place.error != 0 || !place.Exists()) {
        throw CannotOpen(path, place.error != 0 ? place.error : ENOENT);
    }
    const struct stat& info = place.info;
    if (place.namesAFolder && !S_ISDIR(info.st_mode)) {
        throw CannotOpen(path, ENOTDIR);
    }
    const bool regular = S_ISREG(info.st_mode);
    // A socket cannot be read as a file at all.
    if (!regular &&
        (kinds == FileKinds::RegularOnly || S_ISDIR(info.st_mode) || S_ISSOCK(info.st_mode))) {
        throw FileError(path,
                        QT_TRANSLATE_NOOP("MazeFile", "The file \"%1\" is %2, not a regular "
                                                      "file; nothing was read from it."),
                        FileKindWords(info.st_mode).toStdString());
    }
    const FileDescriptor file(OpenFound(path, place));
    if (!regular) {
        QByteArray bytes(65536, Qt::Uninitialized);
        BoundedRead(path, file.Get(), S_ISFIFO(info.st_mode)).Into(bytes);
        return bytes;
    }
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    const auto tooLarge = [&](qint64 size) {
        return FileError(path,
                         QT_TRANSLATE_NOOP("MazeFile", "The file \"%1\" is %2 bytes long; a maze "
                                                       "file may have at most %3 bytes."),
                         std::to_string(size), std::to_string(MaxFileBytes));
    };
    const qint64 size = qint64(info.st_size);
    if (size > MaxFileBytes) {
        throw tooLarge(size);
    }
    // One byte more than the size, so that reaching the end takes no second allocation.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    AdviseLargePages(bytes.data(), bytes.size());
    qsizetype length = 0;
    for (;;) {
        if (length == bytes.size()) {
            // Longer than its size said: it is growing.
            if (length > MaxFileBytes) {
                throw tooLarge(length);
            }
            bytes.resize(length + (qsizetype(1) << 20));
        }
        const qsizetype got = ReadSome(file.Get(), bytes.data() + length, bytes.size() - length);
        if (got < 0) {
            throw CannotRead(path, errno);
        }
        if (got == 0) {
            break;
        }
        length += got;
    }
    if (length > MaxFileBytes) {
        throw tooLarge(length);
    }
    bytes.truncate(length);
    return bytes;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    const QString failure = WriteWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        throw Error(failure.toStdString());
    }
}

} // namespace MazeFile
