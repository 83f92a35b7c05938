// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/Grid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The maze text file's reader, in standard C++ alone: the window, the command line and the
// lesson page's WebAssembly module read a maze file with this one reader. It never throws; a
// file it cannot take is a Refusal, which each of them words in its own language.
namespace MazeFile {

// Files larger than this are refused before they are read.
inline constexpr long long MaxFileBytes = 1LL << 30; // the type Qt counts bytes in

// The strict integer conversion: leading spaces or tabs, an optional sign, then decimal digits,
// or hexadecimal after "$", "x" or "0x", binary after "%", octal after "&"; nothing else, not
// even a trailing space. Empty text and values outside the 32-bit signed range are invalid.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The file's text as UTF-8, after a byte-order mark (UTF-8, UTF-16 LE or BE) is recognised and
// the text decoded accordingly; without a mark the bytes are taken as they are. In UTF-16 text
// a second mark right after the first is dropped, a surrogate without its pair becomes "?" and
// an odd last byte is dropped.
std::string DecodedText(std::string_view fileBytes);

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

// Why a file cannot be taken at all, as data; the words are the caller's.
struct Refusal {
    enum class Kind {
        None,          // the file was read
        Empty,         // nothing in it, or only a byte-order mark
        NoComma,       // a header number without its comma: `number` says which
        InvalidNumber, // a header number that is not an integer: `text`
        NegativeSize,  // `columns` x `rows`, one of them negative
        TooLarge,      // `columns` x `rows` beyond Grid::MaxCells
    };
    enum class Number { Columns, Rows };

    Kind kind = Kind::None;
    Number number = Number::Columns;
    std::string text; // the number's text as read, its first RefusedTextKept bytes
    std::int64_t columns = 0;
    std::int64_t rows = 0;

    explicit operator bool() const { return kind != Kind::None; }
};

// How much of a refused header number's text is kept: more than any message shows of it.
inline constexpr std::size_t RefusedTextKept = 1024;

// Reads a maze from the file's bytes into `result`. The new grid starts as a re-sized copy of
// `current` (its cells keep their values, new cells are 0) and takes the file's values, so the
// cells of a bad value and right of it keep what they held. An empty file, a missing, invalid
// or negative header number and a size beyond Grid::MaxCells are refused before any grid is
// allocated and before the lines are counted. Every bad value goes to `onBadValue`, if given,
// as it is found.
Refusal ReadMaze(std::string_view fileBytes, const Grid& current, ReadResult& result,
                 const BadValueSink& onBadValue = {});

// Text from a file or an argument made safe to show on one line: a tab as \t, a quote and a
// backslash after a backslash, every other control character (C0, DEL, C1), every character
// that turns the text's direction (U+202A..U+202E, U+2066..U+2069, U+200E, U+200F, U+061C)
// and every byte that is not UTF-8 as \xNN (each byte of it); so a name or a value can
// neither act on a terminal nor forge a line, nor read in another order than it is written.
// Past `maxChars` characters it is cut and "..." follows.
std::string Escaped(std::string_view text, std::size_t maxChars = std::string_view::npos);

} // namespace MazeFile
