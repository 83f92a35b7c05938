// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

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
// what() is the text shown to the user.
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

// Files larger than this are refused before they are read.
inline constexpr qint64 MaxFileBytes = qint64(1) << 30;

// The strict integer conversion: leading spaces or tabs, an optional sign, then decimal digits,
// or hexadecimal after "$", "x" or "0x", binary after "%", octal after "&"; nothing else, not
// even a trailing space. Empty text and values outside the 32-bit signed range are invalid.
std::optional<qint32> ParseInteger(std::string_view text);

// The file's text as UTF-8, after a byte-order mark (UTF-8, UTF-16 LE or BE) is recognised and
// the text decoded accordingly; without a mark the bytes are taken as they are.
QByteArray DecodeText(const QByteArray& fileBytes);

// Splits text into lines at LF, CR LF and a lone CR. An empty line counts as a line; a final
// line end adds no line. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// How much of a bad value's text is kept: enough for any message, cut at a character boundary,
// so that a file of long bad values takes no memory out of proportion to it.
inline constexpr std::size_t BadTextKept = 200;

// A row value that did not convert; the rest of its line was skipped.
struct BadValue {
    int line = 0;              // line number in the file, from 1 (the header is line 1)
    int value = 0;             // which value of the row, from 1
    std::string text;          // the text that did not convert, its first BadTextKept bytes
    bool missingComma = false; // the value had no comma after it, so it was read as empty text
};

// How many bad values a ReadResult keeps; the count goes on past them.
inline constexpr std::size_t KeptBadValues = 1000;

// Called with each bad value as it is found, in line order.
using BadValueSink = std::function<void(const BadValue&)>;

struct ReadResult {
    enum class Outcome {
        Accepted,         // the grid below is the file's maze
        RowCountMismatch, // the number of lines is not rows + 1: nothing may be taken
    };
    Outcome outcome = Outcome::Accepted;
    int columns = 0; // the header's numbers
    int rows = 0;
    int lineCount = 0;               // lines in the file
    Grid grid;                       // Accepted: the current grid re-sized and filled from the file
    std::vector<BadValue> badValues; // one per line that had a bad value, in line order, the
                                     // first KeptBadValues of them
    int badLineCount = 0;            // every line that had a bad value
};

// Reads a maze from the file's bytes. The new grid starts as a re-sized copy of `current` (its
// cells keep their values, new cells are 0) and takes the file's values, so the cells of a bad
// value and right of it keep what they held. Throws Error for an empty file, a missing, invalid
// or negative header number and a size beyond Grid::MaxCells, before any grid is allocated and
// before the lines are counted. Every bad value goes to `onBadValue`, if given, as it is found.
ReadResult Read(const QByteArray& fileBytes, const Grid& current,
                const BadValueSink& onBadValue = {});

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

// Text from a file or an argument made safe to show on one line: a tab as \t, a quote and a
// backslash after a backslash, every other control character (C0, DEL, C1), every character
// that turns the text's direction (U+202A..U+202E, U+2066..U+2069, U+200E, U+200F, U+061C)
// and every byte that is not UTF-8 as \xNN (each byte of it); so a name or a value can
// neither act on a terminal nor forge a line, nor read in another order than it is written.
// Past `maxChars` characters it is cut and "..." follows.
std::string Escaped(std::string_view text, std::size_t maxChars = std::string_view::npos);
// The same for text that is shown elsewhere (a printed sheet): every name from outside that
// a page shows goes through this.
QString EscapedText(const QString& text, qsizetype maxChars = -1);

// Writes a whole file with WriteWholeFile; throws Error with its reason when it cannot.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace MazeFile
