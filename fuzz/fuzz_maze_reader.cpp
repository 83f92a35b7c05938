// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// libFuzzer entry for the maze file reader: any bytes must give an accepted maze, a row count
// mismatch or MazeFile::Error, and what comes back must agree with the file. The corpus replay
// test includes this file too, so the checks run in every build.
#include "maze/MazeFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace QuendrillFuzz {

// An independent conversion to compare ParseInteger with: the prefix and sign by hand, the
// digits by std::from_chars.
inline std::optional<qint32> ReferenceInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() &&
               (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '%') {
        base = 2;
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '&') {
        base = 8;
        text.remove_prefix(1);
    }
    // from_chars would take a sign of its own for a signed type, so read unsigned.
    quint64 magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, magnitude, base);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    if (magnitude > (negative ? quint64(1) << 31 : (quint64(1) << 31) - 1)) {
        return std::nullopt;
    }
    return qint32(negative ? -qint64(magnitude) : qint64(magnitude));
}

inline std::string CheckParseInteger(std::string_view text) {
    if (MazeFile::ParseInteger(text) != ReferenceInteger(text)) {
        return "ParseInteger differs from the reference on \"" + std::string(text) + "\"";
    }
    return {};
}

// The grid a read starts from: small, with a few walls and other values to be kept or dropped.
inline Grid StartingGrid() {
    Grid grid(4, 3);
    grid[1][0] = 1;
    grid[3][0] = 7;
    grid[0][2] = -1;
    grid[2][1] = 1;
    return grid;
}

// Reads `data` as a maze file and checks what comes back; returns what went wrong, or empty
// text when everything agrees.
inline std::string CheckMazeRead(const std::uint8_t* data, std::size_t size) {
    // Not copied, so that the sanitizer catches a read past the end of the input.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size <= 64) {
        if (std::string problem = CheckParseInteger({bytes.constData(), size}); !problem.empty()) {
            return problem;
        }
    }

    const Grid current = StartingGrid();
    MazeFile::ReadResult result;
    // Every bad value, as found: the result keeps only the first ones.
    std::vector<MazeFile::BadValue> badValues;
    try {
        result = MazeFile::Read(bytes, current,
                                [&](const MazeFile::BadValue& bad) { badValues.push_back(bad); });
    } catch (const MazeFile::Error& e) {
        return *e.what() ? std::string() : "an error without a message";
    } catch (const std::exception& e) {
        return std::string("an unexpected exception: ") + e.what();
    }
    if (!(current == StartingGrid())) {
        return "the current grid was changed";
    }

    const QByteArray text = MazeFile::DecodeText(bytes);
    const std::vector<std::string_view> lines =
        MazeFile::SplitLines({text.constData(), std::size_t(text.size())});
    if (std::size_t(result.lineCount) != lines.size()) {
        return "the line count differs from SplitLines";
    }
    const bool countMatches = qint64(lines.size()) == qint64(result.rows) + 1;
    if (result.outcome == MazeFile::ReadResult::Outcome::RowCountMismatch) {
        if (countMatches) {
            return "a row count mismatch with the right number of lines";
        }
        return result.grid == Grid() && badValues.empty() ? std::string()
                                                          : "a grid with a mismatch";
    }
    if (!countMatches) {
        return "accepted with the wrong number of lines";
    }
    if (std::size_t(result.badLineCount) != badValues.size() ||
        result.badValues.size() != std::min(badValues.size(), MazeFile::KeptBadValues)) {
        return "the bad values counted or kept differ from those found";
    }
    if (result.grid.Columns() != result.columns || result.grid.Rows() != result.rows) {
        return "the grid does not have the header's size";
    }

    // Every cell the file gave against its text; the cells kept from the re-sized copy of the
    // current grid up to a budget, since a header can ask for millions of them.
    qint64 keptBudget = qint64(1) << 16;
    std::size_t nextBad = 0;
    for (int r = 0; r < result.rows; ++r) {
        const std::string_view line = lines[std::size_t(r) + 1];
        const MazeFile::BadValue* bad = nullptr;
        if (nextBad < badValues.size() && badValues[nextBad].line == r + 2) {
            bad = &badValues[nextBad++];
            if (bad->value < 1 || bad->value > result.columns) {
                return "a bad value outside the row";
            }
        }
        const qint32* cells = result.grid.Row(r);
        const int given = bad ? bad->value - 1 : result.columns;
        std::size_t pos = 0;
        for (int c = 0; c < given; ++c) {
            const std::size_t comma = line.find(',', pos);
            const std::string_view token = comma == std::string_view::npos
                                               ? std::string_view()
                                               : line.substr(pos, comma - pos);
            const std::optional<qint32> expected = ReferenceInteger(token);
            if (!expected || *expected != cells[c]) {
                return "a cell differs from its text in the file";
            }
            pos = comma + 1;
        }
        if (bad) {
            const std::size_t comma = line.find(',', pos);
            const bool missingComma = comma == std::string_view::npos;
            const std::string_view token =
                missingComma ? line.substr(pos) : line.substr(pos, comma - pos);
            // The text kept is the token's beginning, all of it when it is short.
            const bool textKept =
                token.substr(0, bad->text.size()) == bad->text &&
                (bad->text.size() == token.size() || bad->text.size() + 4 > MazeFile::BadTextKept);
            if (bad->missingComma != missingComma || !textKept ||
                (!missingComma && ReferenceInteger(token))) {
                return "a bad value that does not match the file";
            }
        }
        for (int c = given; c < result.columns && keptBudget > 0; ++c, --keptBudget) {
            const qint32 old = current.Contains(c, r) ? current[c][r] : 0;
            if (cells[c] != old) {
                return "a cell at or right of a bad value lost its old value";
            }
        }
    }
    if (nextBad != badValues.size()) {
        return "bad values out of order or on lines that are not rows";
    }

    // What is written reads back unchanged.
    if (qint64(result.columns) * result.rows <= (qint64(1) << 18)) {
        const QByteArray written = MazeFile::Write(result.grid);
        const MazeFile::ReadResult again = MazeFile::Read(written, Grid());
        if (again.outcome != MazeFile::ReadResult::Outcome::Accepted || !again.badValues.empty() ||
            !(again.grid == result.grid) || MazeFile::Write(again.grid) != written) {
            return "the written maze does not read back the same";
        }
    }
    return {};
}

} // namespace QuendrillFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = QuendrillFuzz::CheckMazeRead(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
