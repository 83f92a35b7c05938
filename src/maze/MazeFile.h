// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/MazeReader.h"
#include "state/Grid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The maze text file: a header line "columns,rows," and one line per row of comma-terminated
// cell values, row 0 first.
namespace MazeFile {

// A file that cannot be taken at all: unreadable, empty, a bad header, a size beyond the limit.
// what() is the text shown to the user, in the user's language where the program has a
// translation.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // `shown` names the file, as the window says it; `reason` says the same without the name,
    // for a caller that puts the name in front itself.
    Error(const std::string& shown, std::string reason)
        : std::runtime_error(shown), reason_(std::move(reason)) {}
    const char* Reason() const noexcept { return reason_.empty() ? what() : reason_.c_str(); }

private:
    std::string reason_;
};

// The file's text as UTF-8, after a byte-order mark (UTF-8, UTF-16 LE or BE) is recognised and
// the text decoded accordingly; without a mark the bytes are taken as they are.
QByteArray DecodeText(const QByteArray& fileBytes);

// Reads a maze from the file's bytes with ReadMaze; throws Error with RefusalText for a file it
// refuses.
ReadResult Read(const QByteArray& fileBytes, const Grid& current,
                const BadValueSink& onBadValue = {});

// What a refusal says, in the user's language (English, without a translation).
QString RefusalText(const Refusal& refusal);

// File › Open shows "Error reading MAZE file." for each of the first BadLinesShownOneByOne lines
// with a bad value; past them, one more message counts the rest, so that a file of bad lines
// cannot bury the window under message boxes.
inline constexpr int BadLinesShownOneByOne = 10;
// The messages File › Open shows for `badLineCount` lines with a bad value, in order.
QStringList BadLineMessages(int badLineCount);

// The file's bytes for `maze`: "columns,rows," then each row, every value followed by ",",
// every line by a line feed.
QByteArray Write(const Grid& maze);

// The name a save writes to: the chosen path with its extension replaced by ".txt". The
// extension starts at the last dot of the file name, unless that dot is its first character.
QString SaveFileNameFor(const QString& chosenPath);

// Which files ReadFileBytes takes. The window reads regular files only, as it saves only to
// them; the command line also takes pipes, such as the shell's <(...).
enum class FileKinds { RegularOnly, PipesToo };

// How long a read from a pipe or device waits for its next bytes before it gives up.
inline constexpr int PipeWaitSeconds = 5;
// A pipe's or device's first line, the header, must end within this many bytes.
inline constexpr qint64 MaxPipeHeaderBytes = qint64(64) << 10;
// The most a pipe or device may send once its header says the maze is `columns` x `rows`: 40
// bytes a value (a binary value takes 33) and a line end each row, after the header.
constexpr qint64 PipeBytesFor(qint64 columns, qint64 rows) {
    const qint64 bytes = MaxPipeHeaderBytes + rows * (columns * 40 + 2);
    return bytes < MaxFileBytes ? bytes : MaxFileBytes;
}

// Reads a whole file; throws Error naming the file and the system's reason when it cannot, and
// for a file over MaxFileBytes. The file is found as a save finds it (FindPlace): a link another
// user planted in a shared sticky folder is not followed. It never waits on a named pipe that
// has no writer: that is refused, as is anything but a regular file (or a link to one) with
// FileKinds::RegularOnly, and a socket. A pipe or device is read within bounds: PipeWaitSeconds
// for each wait, its header within MaxPipeHeaderBytes, then at most PipeBytesFor its size.
QByteArray ReadFileBytes(const QString& path, FileKinds kinds = FileKinds::PipesToo);

// Escaped for text that is shown elsewhere (a printed sheet): every name from outside that a
// page shows goes through this.
QString EscapedText(const QString& text, qsizetype maxChars = -1);

// Writes a whole file with WriteWholeFile; throws Error with its reason when it cannot.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace MazeFile
