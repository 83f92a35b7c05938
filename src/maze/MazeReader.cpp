// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/MazeReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace MazeFile {

namespace {

enum class Bom { None, Utf8, Utf16Le, Utf16Be };

Bom DetectBom(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t n = bytes.size();
    if (n >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        return Bom::Utf8;
    }
    if (n >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        return Bom::Utf16Le;
    }
    if (n >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        return Bom::Utf16Be;
    }
    return Bom::None;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// UTF-16 text after its byte-order mark as UTF-8.
std::string FromUtf16(std::string_view bytes, bool littleEndian) {
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return littleEndian ? std::uint32_t(first | second << 8)
                            : std::uint32_t(first << 8 | second);
    };
    std::string out;
    out.reserve(units * 3 / 2);
    std::size_t i = units > 0 && unit(0) == 0xFEFF ? 1 : 0;
    for (; i < units; ++i) {
        const std::uint32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            out += '?';
        } else {
            AppendUtf8(out, code);
        }
    }
    return out;
}

// The text to parse, without copying unless the file is UTF-16; `storage` keeps decoded text.
std::string_view TextOf(std::string_view fileBytes, std::string& storage) {
    switch (DetectBom(fileBytes)) {
    case Bom::Utf8:
        return fileBytes.substr(3);
    case Bom::Utf16Le:
    case Bom::Utf16Be:
        storage = DecodedText(fileBytes);
        return storage;
    case Bom::None:
        break;
    }
    return fileBytes;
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

std::int64_t CountLines(std::string_view text) {
    LineCursor cursor(text);
    std::string_view line;
    std::int64_t count = 0;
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

// One of the header's numbers at `pos`; false, with `refusal` filled in, when it is not one.
bool HeaderNumber(std::string_view line, std::size_t& pos, Refusal::Number number,
                  std::int32_t& value, Refusal& refusal) {
    if (line.find(',', pos) == std::string_view::npos) {
        refusal.kind = Refusal::Kind::NoComma;
        refusal.number = number;
        return false;
    }
    const std::string_view token = NextToken(line, pos);
    const std::optional<std::int32_t> parsed = ParseInteger(token);
    if (!parsed) {
        refusal.kind = Refusal::Kind::InvalidNumber;
        refusal.number = number;
        refusal.text = std::string(Prefix(token, RefusedTextKept));
        return false;
    }
    value = *parsed;
    return true;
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
std::optional<BadValue> FillRow(std::string_view line, std::int32_t* cells, int columns,
                                int lineNumber) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int c = 0; c < columns; ++c) {
        // Nearly every value is a few plain digits and a comma: take those without the general
        // conversion. Up to 9 digits cannot overflow.
        const char* q = p;
        if (q != end && unsigned(*q - '0') < 10) {
            std::int32_t value = *q++ - '0';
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
        const std::optional<std::int32_t> value =
            ParseInteger(std::string_view(p, std::size_t(comma - p)));
        if (!value) {
            return BadValue{lineNumber, c + 1, Kept(p, comma), false};
        }
        cells[c] = *value;
        p = comma + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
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
    const std::uint64_t limit = negative ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
    std::uint64_t value = 0;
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
    return negative ? std::int32_t(-std::int64_t(value)) : std::int32_t(value);
}

std::string DecodedText(std::string_view fileBytes) {
    const Bom bom = DetectBom(fileBytes);
    switch (bom) {
    case Bom::None:
        break;
    case Bom::Utf8:
        return std::string(fileBytes.substr(3));
    case Bom::Utf16Le:
    case Bom::Utf16Be:
        return FromUtf16(fileBytes.substr(2), bom == Bom::Utf16Le);
    }
    return std::string(fileBytes);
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

Refusal ReadMaze(std::string_view fileBytes, const Grid& current, ReadResult& result,
                 const BadValueSink& onBadValue) {
    result = ReadResult();
    std::string decoded;
    const std::string_view text = TextOf(fileBytes, decoded);
    Refusal refusal;
    if (text.empty()) {
        refusal.kind = Refusal::Kind::Empty;
        return refusal;
    }

    // The header is checked first: a bad one is refused without reading the rest of the file.
    std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
    std::size_t pos = 0;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    if (!HeaderNumber(line, pos, Refusal::Number::Columns, columns, refusal) ||
        !HeaderNumber(line, pos, Refusal::Number::Rows, rows, refusal)) {
        return refusal;
    }
    if (columns < 0 || rows < 0 || std::int64_t(columns) * rows > Grid::MaxCells) {
        refusal.kind =
            columns < 0 || rows < 0 ? Refusal::Kind::NegativeSize : Refusal::Kind::TooLarge;
        refusal.columns = columns;
        refusal.rows = rows;
        return refusal;
    }

    // Counted before anything is allocated: a file with the wrong number of lines is refused
    // without a grid.
    const std::int64_t lineCount = CountLines(text);
    result.columns = columns;
    result.rows = rows;
    result.lineCount = int(std::min<std::int64_t>(lineCount, std::numeric_limits<int>::max()));
    if (lineCount != std::int64_t(rows) + 1) {
        result.outcome = ReadResult::Outcome::RowCountMismatch;
        return refusal;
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
    return refusal;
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

} // namespace MazeFile
