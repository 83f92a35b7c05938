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

enum class Bom { None, Utf8, Utf16Le, Utf16Be };

Bom DetectBom(const QByteArray& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        return Bom::Utf8;
    }
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        return Bom::Utf16Le;
    }
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        return Bom::Utf16Be;
    }
    return Bom::None;
}

std::string_view ViewOf(const QByteArray& bytes, qsizetype from = 0) {
    return {bytes.constData() + from, std::size_t(bytes.size() - from)};
}

// The text to parse, without copying unless the file is UTF-16; `storage` keeps decoded text.
std::string_view TextOf(const QByteArray& fileBytes, QByteArray& storage) {
    switch (DetectBom(fileBytes)) {
    case Bom::Utf8:
        return ViewOf(fileBytes, 3);
    case Bom::Utf16Le:
    case Bom::Utf16Be:
        storage = DecodeText(fileBytes);
        return ViewOf(storage);
    case Bom::None:
        break;
    }
    return ViewOf(fileBytes);
}

const char* Find(const char* from, const char* end, char c) {
    if (from == end) {
        return end;
    }
    const void* found = std::memchr(from, c, std::size_t(end - from));
    return found ? static_cast<const char*>(found) : end;
}

// Walks the lines of a text. The next LF and the next CR are each found with memchr and kept
// until passed, so LF-only and CR LF text both cost a couple of memchr calls per line.
class LineCursor {
public:
    explicit LineCursor(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()), nextLf_(Find(p_, end_, '\n')),
          nextCr_(Find(p_, end_, '\r')) {}

    bool Next(std::string_view& line) {
        if (p_ == end_) {
            return false;
        }
        if (nextLf_ < p_) {
            nextLf_ = Find(p_, end_, '\n');
        }
        if (nextCr_ < p_) {
            nextCr_ = Find(p_, end_, '\r');
        }
        const char* lineEnd = std::min(nextLf_, nextCr_);
        line = std::string_view(p_, std::size_t(lineEnd - p_));
        if (lineEnd == end_) {
            p_ = end_;
        } else if (*lineEnd == '\r' && lineEnd + 1 != end_ && lineEnd[1] == '\n') {
            p_ = lineEnd + 2;
        } else {
            p_ = lineEnd + 1;
        }
        return true;
    }

private:
    const char* p_;
    const char* end_;
    const char* nextLf_;
    const char* nextCr_;
};

qint64 CountLines(std::string_view text) {
    LineCursor cursor(text);
    std::string_view line;
    qint64 count = 0;
    while (cursor.Next(line)) {
        ++count;
    }
    return count;
}

// The first `limit` bytes of `text`, cut back to a character boundary.
std::string_view Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

// The length of the UTF-8 character at the start of `text`, or 0 when it does not start with one
// (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the second byte's range; the others are always 80..BF
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Whether `character` (one UTF-8 character) turns the direction of the text after it: the
// embeddings, overrides and isolates (U+202A..U+202E, U+2066..U+2069) and the marks (U+200E,
// U+200F, U+061C). Shown as they are, they make a line read in another order than it is.
bool IsBidiControl(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 2) {
        return byte(0) == 0xD8 && byte(1) == 0x9C; // U+061C
    }
    if (character.size() != 3 || byte(0) != 0xE2) {
        return false;
    }
    return (byte(1) == 0x80 &&
            (byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xAA && byte(2) <= 0xAE))) ||
           (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);
}

void AppendHex(std::string& out, std::string_view bytes) {
    constexpr char hex[] = "0123456789abcdef";
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
}

[[noreturn]] void ThrowInvalidInteger(std::string_view text) {
    throw Error("\"" + Escaped(text, 80) + "\" is not a valid integer.");
}

// The text up to the next comma from `pos`, or empty text when no comma follows; `pos` moves
// past the comma.
std::string_view NextToken(std::string_view line, std::size_t& pos) {
    const std::size_t comma = line.find(',', pos);
    if (comma == std::string_view::npos) {
        return {};
    }
    const std::string_view token = line.substr(pos, comma - pos);
    pos = comma + 1;
    return token;
}

qint32 HeaderNumber(std::string_view line, std::size_t& pos, const char* name) {
    if (line.find(',', pos) == std::string_view::npos) {
        // Without its comma the number reads as empty text; say which comma is missing.
        throw Error(std::string("\"\" is not a valid integer: the header has no comma after the "
                                "number of ") +
                    name + ".");
    }
    const std::string_view token = NextToken(line, pos);
    const std::optional<qint32> value = ParseInteger(token);
    if (!value) {
        ThrowInvalidInteger(token);
    }
    return *value;
}

unsigned DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return unsigned(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return unsigned(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return unsigned(c - 'A' + 10);
    }
    return 255;
}

std::string Kept(const char* begin, const char* end) {
    return std::string(Prefix(std::string_view(begin, std::size_t(end - begin)), BadTextKept));
}

// Fills one row from its line; returns the bad value that ended it, if any.
std::optional<BadValue> FillRow(std::string_view line, qint32* cells, int columns, int lineNumber) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int c = 0; c < columns; ++c) {
        // Nearly every value is a few plain digits and a comma: take those without the general
        // conversion. Up to 9 digits cannot overflow.
        const char* q = p;
        if (q != end && unsigned(*q - '0') < 10) {
            qint32 value = *q++ - '0';
            while (q != end && unsigned(*q - '0') < 10 && q - p < 9) {
                value = value * 10 + (*q++ - '0');
            }
            if (q != end && *q == ',') {
                cells[c] = value;
                p = q + 1;
                continue;
            }
        }
        const char* comma = Find(p, end, ',');
        if (comma == end) {
            return BadValue{lineNumber, c + 1, Kept(p, end), true};
        }
        const std::optional<qint32> value =
            ParseInteger(std::string_view(p, std::size_t(comma - p)));
        if (!value) {
            return BadValue{lineNumber, c + 1, Kept(p, comma), false};
        }
        cells[c] = *value;
        p = comma + 1;
    }
    return std::nullopt;
}

std::string FileName(const QString& path) {
    return path.toStdString();
}

std::string SystemReason(int error) {
    return std::strerror(error);
}

// A failure of the file at `path`: the window's text names the file, the reason does not.
Error FileError(const QString& path, const std::string& what) {
    return Error("The file \"" + FileName(path) + "\" " + what, "The file " + what);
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
        throw FileError(path, "cannot be opened: " + SystemReason(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_dev != place.info.st_dev ||
        info.st_ino != place.info.st_ino) {
        ::close(fd);
        throw FileError(path, "was replaced while it was being opened; nothing was read from it.");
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
                throw FileError(path_, "is a named pipe with no writer; nothing was read from it.");
            }
            if (got == 0) {
                break;
            }
            if (got < 0 && errno == EAGAIN) {
                Wait();
                continue;
            }
            if (got < 0) {
                throw FileError(path_, "cannot be read: " + SystemReason(errno));
            }
            length += got;
            if (!headerRead) {
                headerRead = HeaderIn(bytes, length, limit);
            }
            if (length > limit) {
                throw FileError(path_, headerRead ? TooMuch(limit) : LongHeader());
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
                throw FileError(path_, "sent nothing for " + std::to_string(PipeWaitSeconds) +
                                           " seconds; it is given up, and nothing was read "
                                           "from it.");
            }
            if (errno != EINTR) {
                throw FileError(path_, "cannot be read: " + SystemReason(errno));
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
                throw FileError(path_, LongHeader());
            }
            return false;
        }
        const QByteArray header = bytes.left(qsizetype(end) + 1);
        const Bom bom = DetectBom(header);
        if (bom == Bom::Utf16Le || bom == Bom::Utf16Be) {
            limit = MaxFileBytes; // judged once it is decoded
        } else {
            const ReadResult sized = Read(header, Grid(1, 1));
            limit = PipeBytesFor(sized.columns, sized.rows);
        }
        return true;
    }

    static std::string LongHeader() {
        return "is a pipe or device whose first line goes on past " +
               std::to_string(MaxPipeHeaderBytes) +
               " bytes without a maze header; nothing more was read from it.";
    }

    static std::string TooMuch(qint64 limit) {
        return "is a pipe or device that sends more than its header's maze can hold (" +
               std::to_string(limit) + " bytes); nothing more was read from it.";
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

std::optional<qint32> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < n) {
        switch (text[i]) {
        case '$':
        case 'x':
        case 'X':
            base = 16;
            ++i;
            break;
        case '%':
            base = 2;
            ++i;
            break;
        case '&':
            base = 8;
            ++i;
            break;
        case '0':
            if (i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
                base = 16;
                i += 2;
            }
            break;
        default:
            break;
        }
    }
    if (i == n) {
        return std::nullopt;
    }
    const quint64 limit = negative ? quint64(1) << 31 : (quint64(1) << 31) - 1;
    quint64 value = 0;
    for (; i < n; ++i) {
        const unsigned digit = DigitValue(text[i]);
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * base + digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return negative ? qint32(-qint64(value)) : qint32(value);
}

QByteArray DecodeText(const QByteArray& fileBytes) {
    const Bom bom = DetectBom(fileBytes);
    switch (bom) {
    case Bom::None:
        return fileBytes;
    case Bom::Utf8:
        return fileBytes.sliced(3);
    case Bom::Utf16Le:
    case Bom::Utf16Be: {
        QStringDecoder decoder(bom == Bom::Utf16Le ? QStringConverter::Utf16LE
                                                   : QStringConverter::Utf16BE);
        const QString text = decoder.decode(QByteArrayView(fileBytes).sliced(2));
        return text.toUtf8();
    }
    }
    return fileBytes;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) {
        lines.push_back(line);
    }
    return lines;
}

ReadResult Read(const QByteArray& fileBytes, const Grid& current, const BadValueSink& onBadValue) {
    QByteArray decoded;
    const std::string_view text = TextOf(fileBytes, decoded);
    if (text.empty()) {
        throw Error("The maze file is empty.");
    }

    // The header is checked first: a bad one is refused without reading the rest of the file.
    std::string_view line =
        text.substr(0, std::size_t(std::find_if(text.begin(), text.end(),
                                                [](char c) { return c == '\n' || c == '\r'; }) -
                                   text.begin()));
    std::size_t pos = 0;
    const qint32 columns = HeaderNumber(line, pos, "columns");
    const qint32 rows = HeaderNumber(line, pos, "rows");
    try {
        Grid::CheckSize(columns, rows);
    } catch (const std::exception& e) {
        throw Error(e.what());
    }

    // Counted before anything is allocated: a file with the wrong number of lines is refused
    // without a grid.
    const qint64 lineCount = CountLines(text);
    ReadResult result;
    result.columns = columns;
    result.rows = rows;
    result.lineCount = int(std::min<qint64>(lineCount, std::numeric_limits<int>::max()));
    if (lineCount != qint64(rows) + 1) {
        result.outcome = ReadResult::Outcome::RowCountMismatch;
        return result;
    }

    LineCursor cursor(text);
    cursor.Next(line); // the header, read above

    // The re-sized copy of `current`, built at the new size directly.
    result.grid = Grid(columns, rows);
    const int keptColumns = std::min(columns, current.Columns());
    const int keptRows = std::min(rows, current.Rows());
    for (int r = 0; r < keptRows; ++r) {
        std::copy_n(current.Row(r), keptColumns, result.grid.Row(r));
    }

    for (int r = 0; r < rows; ++r) {
        cursor.Next(line);
        if (auto bad = FillRow(line, result.grid.Row(r), columns, r + 2)) {
            ++result.badLineCount;
            if (onBadValue) {
                onBadValue(*bad);
            }
            if (result.badValues.size() < KeptBadValues) {
                result.badValues.push_back(std::move(*bad));
            }
        }
    }
    return result;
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

std::string Escaped(std::string_view text, std::size_t maxChars) {
    std::string result;
    std::size_t chars = 0;
    std::size_t i = 0;
    for (; i < text.size() && chars < maxChars; ++chars) {
        const char ch = text[i];
        const std::size_t length = Utf8Length(text.substr(i));
        const auto byte = static_cast<unsigned char>(ch);
        const bool c1 =
            length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        const bool bidi = length > 1 && IsBidiControl(text.substr(i, length));
        if (ch == '\t') {
            result += "\\t";
        } else if (ch == '"' || ch == '\\') {
            result += '\\';
            result += ch;
        } else if (length == 0 || byte < 0x20 || byte == 0x7F || c1 || bidi) {
            AppendHex(result, text.substr(i, std::max<std::size_t>(length, 1)));
        } else {
            result += text.substr(i, length);
        }
        i += std::max<std::size_t>(length, 1);
    }
    if (i < text.size()) {
        result += "...";
    }
    return result;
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
        throw FileError(path, "cannot be opened: it leads through \"" +
                                  FileName(QFile::decodeName(place.refusedLink)) +
                                  "\", a link that another user made in a folder others may "
                                  "write to; such a link is not followed, so that no one can "
                                  "make you read another file, and nothing was read.");
    }
    if (place.error != 0 || !place.Exists()) {
        throw FileError(path, "cannot be opened: " +
                                  SystemReason(place.error != 0 ? place.error : ENOENT));
    }
    const struct stat& info = place.info;
    if (place.namesAFolder && !S_ISDIR(info.st_mode)) {
        throw FileError(path, "cannot be opened: " + SystemReason(ENOTDIR));
    }
    const bool regular = S_ISREG(info.st_mode);
    // A socket cannot be read as a file at all.
    if (!regular &&
        (kinds == FileKinds::RegularOnly || S_ISDIR(info.st_mode) || S_ISSOCK(info.st_mode))) {
        throw FileError(path, "is " + std::string(FileKindName(info.st_mode)) +
                                  ", not a regular file; nothing was read from it.");
    }
    const FileDescriptor file(OpenFound(path, place));
    if (!regular) {
        QByteArray bytes(65536, Qt::Uninitialized);
        BoundedRead(path, file.Get(), S_ISFIFO(info.st_mode)).Into(bytes);
        return bytes;
    }
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    const auto tooLarge = [&](qint64 size) {
        return FileError(path, "is " + std::to_string(size) +
                                   " bytes long; a maze file may have at most " +
                                   std::to_string(MaxFileBytes) + " bytes.");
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
            throw FileError(path, "cannot be read: " + SystemReason(errno));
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
