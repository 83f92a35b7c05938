// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/MazeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Registered so that Grid and Outcome can be columns in the QTest data tables below.
Q_DECLARE_METATYPE(Grid)
Q_DECLARE_METATYPE(MazeFile::ReadResult::Outcome)

// Lets QCOMPARE show the two grids when they differ.
char* toString(const Grid& grid) {
    // QTest calls this when a QCOMPARE of grids fails and takes ownership of the qstrdup copy. For
    // example, the 3 x 2 example grid prints as "Grid 3 x 2: [0,1,0] [0,0,1]".
    QByteArray text = "Grid " + QByteArray::number(grid.Columns()) + " x " +
                      QByteArray::number(grid.Rows()) + ":";
    for (int r = 0; r < grid.Rows(); ++r) {
        text += " [";
        for (int c = 0; c < grid.Columns(); ++c) {
            text += (c ? "," : "") + QByteArray::number(grid[c][r]);
        }
        text += "]";
    }
    return qstrdup(text.constData());
}

namespace {

using Outcome = MazeFile::ReadResult::Outcome;

// The header "3,2," gives 3 columns and 2 rows. Every line, the header included, ends with a comma
// and a line feed.
const QByteArray Example("3,2,\n0,1,0,\n0,0,1,\n");

// A grid from its rows, each row listing columns 0.. in order.
Grid MakeGrid(std::initializer_list<std::initializer_list<qint32>> rows) {
    // The column count comes from the first row, and an empty list gives a 0 x 0 grid. Cells are
    // indexed column first, as grid[c][r].
    const int rowCount = int(rows.size());
    const int columnCount = rowCount ? int(rows.begin()->size()) : 0;
    Grid grid(columnCount, rowCount);
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (qint32 value : row) {
            grid[c++][r] = value;
        }
        ++r;
    }
    return grid;
}

Grid ExampleGrid() {
    return MakeGrid({{0, 1, 0}, {0, 0, 1}});
}

// Row(r) is used as a pointer to `columns` consecutive cells, so each row is filled in one call.
Grid Filled(int columns, int rows, qint32 value) {
    Grid grid(columns, rows);
    for (int r = 0; r < rows; ++r) {
        std::fill_n(grid.Row(r), columns, value);
    }
    return grid;
}

QString Describe(const MazeFile::BadValue& bad) {
    return QStringLiteral("line %1, value %2, \"%3\"%4")
        .arg(bad.line)
        .arg(bad.value)
        .arg(QString::fromStdString(bad.text))
        .arg(bad.missingComma ? QStringLiteral(", missing comma") : QString());
}

QStringList Describe(const std::vector<MazeFile::BadValue>& badValues) {
    QStringList list;
    for (const auto& bad : badValues) {
        list << Describe(bad);
    }
    return list;
}

// Each euro sign is three bytes, so Euros(70) is 210 bytes.
QByteArray Euros(int count) {
    return QByteArray("\xE2\x82\xAC").repeated(count);
}

// Path of a fixture in the maze_files folder under QUENDRILL_TEST_DATA.
QString Fixture(const char* name) {
    return QStringLiteral(QUENDRILL_TEST_DATA "/maze_files/") + QLatin1String(name);
}

// The message of the MazeFile::Error that `action` throws; a null string when it throws nothing,
// and a message saying so when it throws anything else.
template <typename Action> QString ErrorOf(Action action) {
    // MazeFile::Error is caught before std::exception, so it is reported with its own message even
    // if it derives from std::exception. Exceptions of any other type are not caught here.
    try {
        action();
    } catch (const MazeFile::Error& e) {
        return QString::fromStdString(e.what());
    } catch (const std::exception& e) {
        return QStringLiteral("unexpected exception: ") + QString::fromStdString(e.what());
    }
    return {};
}

QStringList FolderEntries(const QString& folder) {
    // Hidden entries are listed too, so any extra file left beside the target by a write would
    // show up in the comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class MazeFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writeAllZeroGrid();
    void parseInteger_data();
    void parseInteger();
    void splitLines_data();
    void splitLines();
    void decodeText_data();
    void decodeText();
    void fixtures_data();
    void fixtures();
    void read_data();
    void read();
    void readRefuses_data();
    void readRefuses();
    void saveFileNameFor_data();
    void saveFileNameFor();
    void readFileBytes();
    void readFileBytesReadsPastTheStatedSize();
    void readFileBytesRefuses_data();
    void readFileBytesRefuses();
    void writeFileBytesReplaces();
    void writeFileBytesFailingPartWayKeepsOldFile();
    void writeFileBytesToMissingFolder();
    void floodOfBadLinesIsCountedWithBoundedMemory();
    void badLineMessages_data();
    void badLineMessages();
    void headerProblemsAreNamedAndEscaped_data();
    void headerProblemsAreNamedAndEscaped();
    void badHeaderIsRefusedBeforeTheLinesAreRead();
    void endlessDeviceIsOverTheLimit();
    void escaped_data();
    void escaped();
    void aNamedPipeIsNeverWaitedOn();
    void readingFollowsLinksAsSavingDoes_data();
    void readingFollowsLinksAsSavingDoes();
};

void MazeFileTest::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Grid>("grid");
    QTest::newRow("example") << Example << ExampleGrid();
    QTest::newRow("other values kept") << QByteArray("2,1,\n7,-3,\n") << MakeGrid({{7, -3}});
    // -2147483647 - 1 is written this way because 2147483648 does not fit in an int literal.
    QTest::newRow("int32 limits") << QByteArray("2,1,\n2147483647,-2147483648,\n")
                                  << MakeGrid({{2147483647, -2147483647 - 1}});
    QTest::newRow("no rows") << QByteArray("4,0,\n") << Grid(4, 0);
}

// Reading gives the grid, writing it gives the same bytes back.
void MazeFileTest::roundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(Grid, grid);
    // Starting from an empty current grid, reading must be accepted with no bad values. Writing
    // the grid must then reproduce the exact input bytes, so Write emits a header line followed by
    // one line per row, each value followed by a comma.
    const MazeFile::ReadResult result = MazeFile::Read(bytes, Grid());
    QCOMPARE(result.outcome, Outcome::Accepted);
    QCOMPARE(Describe(result.badValues), QStringList());
    QCOMPARE(result.grid, grid);
    QCOMPARE(MazeFile::Write(grid), bytes);
}

void MazeFileTest::writeAllZeroGrid() {
    const QByteArray written = MazeFile::Write(Grid(32, 32));
    // 32 rows of 32 "0," plus a line feed, after the header line: 33 line feeds in all.
    const QByteArray row = QByteArray("0,").repeated(32) + '\n';
    QCOMPARE(written, "32,32,\n" + row.repeated(32));
    QCOMPARE(written.count('\n'), qsizetype(33));
}

void MazeFileTest::parseInteger_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    const auto accepted = [](const char* text, int value) {
        QTest::addRow("\"%s\"", text) << QByteArray(text) << true << value;
    };
    const auto refused = [](const char* text) {
        QTest::addRow("\"%s\" refused", text) << QByteArray(text) << false << 0;
    };
    // Accepted forms include leading spaces or tabs, a sign, hexadecimal after $, x, X or 0x,
    // binary after %, and octal after &. Nothing may follow the digits, not even a space.
    // -$80000000 fits as -2147483648, while $80000000 is out of range.
    accepted("0", 0);
    accepted("1", 1);
    accepted("007", 7);
    accepted(" 1", 1);
    accepted(" \t 12", 12);
    accepted("\t-5", -5);
    accepted("+7", 7);
    accepted("-0", 0);
    accepted("$1F", 31);
    accepted("$1f", 31);
    accepted("x10", 16);
    accepted("X10", 16);
    accepted("0x10", 16);
    accepted("0XaB", 171);
    accepted("-$10", -16);
    accepted("%101", 5);
    accepted("&17", 15);
    accepted("2147483647", 2147483647);
    accepted("-2147483648", -2147483647 - 1);
    accepted("-$80000000", -2147483647 - 1);
    accepted("$7FFFFFFF", 2147483647);
    accepted("0000000000002147483647", 2147483647);
    refused("");
    refused(" ");
    refused("-");
    refused("1 ");
    refused("1 2");
    refused("- 1");
    refused("+-1");
    refused("--1");
    refused("12a");
    refused("a12");
    refused("0x");
    refused("$");
    refused("%");
    refused("&");
    refused("x");
    refused("%102");
    refused("&8");
    refused("$G");
    refused("1.0");
    refused("1,");
    refused("\n1");
    refused("00x10");
    refused("2147483648");
    refused("-2147483649");
    refused("$80000000");
    refused("99999999999999999999");
}

void MazeFileTest::parseInteger() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // The view carries an explicit length; a refused text gives an empty optional.
    const std::optional<qint32> parsed =
        MazeFile::ParseInteger(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, value);
    }
}

void MazeFileTest::splitLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    // LF, CR LF and lone CR each end a line, while LF then CR counts as two ends. A final line end
    // adds no empty line after it, but an empty line before it is kept.
    QTest::newRow("LF") << QByteArray("a\nbc\n") << L{"a", "bc"};
    QTest::newRow("CR LF") << QByteArray("a\r\nbc\r\n") << L{"a", "bc"};
    QTest::newRow("CR") << QByteArray("a\rbc\r") << L{"a", "bc"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << L{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << L{"a", "", "b"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
    QTest::newRow("no last line end") << QByteArray("a\nbc") << L{"a", "bc"};
    QTest::newRow("final empty line") << QByteArray("a\nb\n\n") << L{"a", "b", ""};
    QTest::newRow("empty lines inside") << QByteArray("\n\na") << L{"", "", "a"};
    QTest::newRow("empty text") << QByteArray() << L{};
    QTest::newRow("one line end") << QByteArray("\n") << L{""};
    QTest::newRow("one CR LF") << QByteArray("\r\n") << L{""};
    QTest::newRow("one line, no end") << QByteArray("a") << L{"a"};
}

void MazeFileTest::splitLines() {
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    const std::vector<std::string_view> split =
        MazeFile::SplitLines(std::string_view(text.constData(), std::size_t(text.size())));
    QList<QByteArray> got;
    for (std::string_view line : split) {
        // Every piece must point inside the input buffer, so SplitLines returns views into `text`
        // rather than copies, and those views are only valid while `text` lives.
        QVERIFY(line.data() >= text.constData() &&
                line.data() + line.size() <= text.constData() + text.size());
        got << QByteArray(line.data(), qsizetype(line.size()));
    }
    QCOMPARE(got, lines);
}

void MazeFileTest::decodeText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    // Without a mark, the bytes pass through untouched even when they are not UTF-8. A UTF-8 mark
    // is removed, and UTF-16 of either order becomes UTF-8, where a character beyond the BMP comes
    // out as four bytes. An incomplete mark is left as ordinary bytes.
    QTest::newRow("no mark: bytes as they are")
        << QByteArray("1,\xE9,\xC3\xA9\n") << QByteArray("1,\xE9,\xC3\xA9\n");
    const QByteArray decoded("1,\xC3\xA9\n"); // "1,é" and a line feed
    QTest::newRow("UTF-8") << QByteArray::fromHex("efbbbf312cc3a90a") << decoded;
    QTest::newRow("UTF-16 LE") << QByteArray::fromHex("fffe31002c00e9000a00") << decoded;
    QTest::newRow("UTF-16 BE") << QByteArray::fromHex("feff0031002c00e9000a") << decoded;
    QTest::newRow("UTF-16 LE beyond the BMP")
        << QByteArray::fromHex("fffe3dd800de") << QByteArray::fromHex("f09f9880");
    QTest::newRow("mark only") << QByteArray::fromHex("efbbbf") << QByteArray();
    QTest::newRow("UTF-8 mark cut short")
        << QByteArray::fromHex("efbb31") << QByteArray::fromHex("efbb31");
}

void MazeFileTest::decodeText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(MazeFile::DecodeText(bytes), text);
}

void MazeFileTest::fixtures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QStringList>("badValues");
    // Every line-ending and encoding variant must read to the same example grid with no bad
    // values.
    const auto example = [](const char* name) {
        QTest::newRow(name) << Fixture(name) << Outcome::Accepted << ExampleGrid() << QStringList();
    };
    example("example_lf.txt");
    example("example_crlf.txt");
    example("example_cr.txt");
    example("example_crlf_no_final_end.txt");
    example("example_utf8_bom.txt");
    example("example_utf16le.txt");
    example("example_utf16be.txt");
    QTest::newRow("number_forms.txt")
        << Fixture("number_forms.txt") << Outcome::Accepted
        << MakeGrid({{0, 1, 7, 31}, {-5, 7, 16, -2147483647 - 1}, {2147483647, 0, 0, 0}})
        << QStringList();
    // The current grid is empty, so a cell whose value is refused keeps the new grid's 0.
    QTest::newRow("bad_values.txt")
        << Fixture("bad_values.txt") << Outcome::Accepted
        << MakeGrid({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}})
        << QStringList{"line 2, value 2, \"1 \"", "line 3, value 3, \"1\", missing comma",
                       "line 4, value 2, \"12a\""};
    // On a row count mismatch, Read returns an empty grid.
    QTest::newRow("corrupted_rows.txt")
        << Fixture("corrupted_rows.txt") << Outcome::RowCountMismatch << Grid() << QStringList();
}

// The fixture files through ReadFileBytes and Read, as the program loads them.
void MazeFileTest::fixtures() {
    QFETCH(QString, path);
    QFETCH(Outcome, outcome);
    QFETCH(Grid, grid);
    QFETCH(QStringList, badValues);
    const MazeFile::ReadResult result = MazeFile::Read(MazeFile::ReadFileBytes(path), Grid());
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.grid, grid);
    QCOMPARE(Describe(result.badValues), badValues);
}

void MazeFileTest::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Grid>("current");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QStringList>("badValues");

    // The current grid is all 9s, so any cell the file leaves unset shows as 9. For accepted rows
    // the expected lineCount is the header plus one line per row.
    const Grid nines = Filled(3, 2, 9);
    const auto accepted = [](const char* name, const QByteArray& bytes, const Grid& current,
                             const Grid& grid, const QStringList& badValues = {}) {
        QTest::newRow(name) << bytes << current << Outcome::Accepted << grid.Rows() + 1 << grid
                            << badValues;
    };
    const auto mismatch = [](const char* name, const QByteArray& bytes, int lineCount) {
        QTest::newRow(name) << bytes << Filled(3, 2, 9) << Outcome::RowCountMismatch << lineCount
                            << Grid() << QStringList();
    };

    // A value counts only when a comma follows it. In "0,1,0" the third 0 has none, so it is
    // reported as a missing comma and its cell keeps 9.
    accepted("missing final comma", "3,2,\n0,1,0\n0,0,1,\n", nines,
             MakeGrid({{0, 1, 9}, {0, 0, 1}}), {"line 2, value 3, \"0\", missing comma"});
    // Reading a row stops at its first bad value, with one report per line. After "1 " is refused,
    // the following 0 is never read, so both cells keep 9.
    accepted("space before a comma", "3,2,\n0,1 ,0,\n0,0,1,\n", nines,
             MakeGrid({{0, 9, 9}, {0, 0, 1}}), {"line 2, value 2, \"1 \""});
    accepted("first value bad", "3,2,\n0,1,0,\nz,0,1,\n", nines, MakeGrid({{0, 1, 0}, {9, 9, 9}}),
             {"line 3, value 1, \"z\""});
    accepted("leading spaces and tabs", "3,2,\n 0,\t1, 0,\n0,0,1,\n", nines, ExampleGrid());
    accepted("too few values", "3,2,\n0,1,\n0,0,1,\n", nines, MakeGrid({{0, 1, 9}, {0, 0, 1}}),
             {"line 2, value 3, \"\", missing comma"});
    accepted("empty row line", "3,2,\n\n0,0,1,\n", nines, MakeGrid({{9, 9, 9}, {0, 0, 1}}),
             {"line 2, value 1, \"\", missing comma"});
    // Values beyond the column count, and any text after them, are ignored without a report.
    accepted("too many values", "3,2,\n0,1,0,1,1,\n0,0,1,5,\n", nines, ExampleGrid());
    accepted("text after the last value", "3,2,junk\n0,1,0,junk\n0,0,1, ,,x\n", nines,
             ExampleGrid());
    accepted("bad values on two lines", "3,2,\n0,,0,\n0,0,1 \n", nines,
             MakeGrid({{0, 9, 9}, {0, 0, 9}}),
             {"line 2, value 2, \"\"", "line 3, value 3, \"1 \", missing comma"});
    // A bad value's text is kept to its first 200 bytes, cut back to a character boundary: 66
    // euro signs (198 bytes) of 70, never a part of the 67th.
    accepted("long bad value of three-byte characters", "1,1,\n" + Euros(70) + "x,\n", Grid(),
             MakeGrid({{0}}), {"line 2, value 1, \"" + QString::fromUtf8(Euros(66)) + "\""});
    accepted("number forms in rows", "3,2,\n$0,%1,&0,\n0x0,+0,X1,\n", Grid(), ExampleGrid());
    accepted("long numbers", "2,1,\n0000000000001,-00000000002,\n", Grid(), MakeGrid({{1, -2}}));
    // 2147483648 is out of range, so it is refused, and the cell keeps the new grid's 0.
    accepted("number out of range", "2,1,\n3,2147483648,\n", Grid(), MakeGrid({{3, 0}}),
             {"line 2, value 2, \"2147483648\""});
    accepted("CR LF, no line end after the last row", "3,2,\r\n0,1,0,\r\n0,0,1,", Grid(),
             ExampleGrid());
    accepted("header numbers in other forms", " $3,%10,\n0,1,0,\n0,0,1,\n", Grid(), ExampleGrid());
    // An empty row line is fine when there are no columns. With "0,2," three lines still make rows
    // + 1.
    accepted("no rows", "3,0,\n", nines, Grid(3, 0));
    accepted("no columns", "0,2,\n\n1,\n", nines, Grid(0, 2));

    // The re-sized copy of the current grid: cells in both sizes keep their old values until
    // the file gives them new ones, new cells are 0.
    const Grid walls = MakeGrid({{1, 1, 1}, {1, 0, 1}});
    // The 3 x 2 walls grow to 4 x 3. In row 0, "?" stops the line after column 0, so column 1 and
    // column 2 keep their old 1s and the new column 3 is 0.
    accepted("grown copy keeps old cells", "4,3,\n5,?,5,5,\n2,2,2,2,\n3,3,3,3,\n", walls,
             MakeGrid({{5, 1, 1, 0}, {2, 2, 2, 2}, {3, 3, 3, 3}}), {"line 2, value 2, \"?\""});
    // Row 2 is new, and its first value is bad, so the whole row stays 0.
    accepted("new cells are 0", "4,3,\n5,5,5,5,\n2,2,2,-,\n?,3,3,3,\n", walls,
             MakeGrid({{5, 5, 5, 5}, {2, 2, 2, 0}, {0, 0, 0, 0}}),
             {"line 3, value 4, \"-\"", "line 4, value 1, \"?\""});
    // Shrinking 3 x 2 to 2 x 1 keeps the old 8 at column 1, row 0, because "?" leaves it unset.
    accepted("shrunk copy keeps old cells", "2,1,\n4,?,\n", MakeGrid({{7, 8, 9}, {1, 2, 3}}),
             MakeGrid({{4, 8}}), {"line 2, value 2, \"?\""});

    // A trailing empty line is a fourth line, so even the example then mismatches. lineCount
    // reports every line found, whatever the header says.
    mismatch("final empty line", Example + "\n", 4);
    mismatch("too many rows", "3,1,\n0,1,0,\n0,0,1,\n", 3);
    mismatch("too few rows", "3,3,\n0,1,0,\n0,0,1,\n", 3);
    mismatch("header only", "3,2,\n", 1);
    mismatch("huge size, few lines", "4096,4096,\n0,\n", 2);
}

void MazeFileTest::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(Grid, current);
    QFETCH(Outcome, outcome);
    QFETCH(int, lineCount);
    QFETCH(Grid, grid);
    QFETCH(QStringList, badValues);
    // Read takes the current grid as a starting copy; the caller's grid must come back unchanged.
    const Grid before = current;
    const MazeFile::ReadResult result = MazeFile::Read(bytes, current);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.lineCount, lineCount);
    QCOMPARE(result.grid, grid);
    QCOMPARE(Describe(result.badValues), badValues);
    QCOMPARE(current, before);
    if (outcome == Outcome::Accepted) {
        QCOMPARE(result.columns, grid.Columns());
        QCOMPARE(result.rows, grid.Rows());
    }
}

void MazeFileTest::readRefuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messageParts");
    // The size limit in these messages is 16777216 = 4096 * 4096. A size of 4097 x 4096 = 16781312
    // is just beyond it.
    const QStringList invalid12a{"\"12a\" is not a valid integer"};
    const QStringList invalidEmpty{"\"\" is not a valid integer"};
    QTest::newRow("empty file") << QByteArray() << QStringList{"empty"};
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{"empty"};
    QTest::newRow("UTF-16 mark only") << QByteArray("\xFF\xFE") << QStringList{"empty"};
    QTest::newRow("invalid columns") << QByteArray("12a,3,\n0,\n") << invalid12a;
    QTest::newRow("invalid rows") << QByteArray("3,12a,\n") << invalid12a;
    QTest::newRow("no comma at all") << QByteArray("3\n") << invalidEmpty;
    QTest::newRow("rows without comma") << QByteArray("3,2\n0,1,0,\n0,0,1,\n") << invalidEmpty;
    QTest::newRow("empty columns") << QByteArray(",2,\n\n\n") << invalidEmpty;
    QTest::newRow("empty header line") << QByteArray("\n0,\n") << invalidEmpty;
    QTest::newRow("header beyond int32")
        << QByteArray("2147483648,1,\n\n") << QStringList{"\"2147483648\" is not a valid"};
    QTest::newRow("negative columns") << QByteArray("-1,2,\n\n\n") << QStringList{"-1 x 2"};
    QTest::newRow("negative rows") << QByteArray("2,-1,\n") << QStringList{"2 x -1"};
    QTest::newRow("beyond the limit")
        << QByteArray("5000,5000,\n") << QStringList{"5000 x 5000", "16777216"};
    QTest::newRow("just beyond the limit")
        << QByteArray("4097,4096,\n") << QStringList{"4097 x 4096", "16777216"};
    // Allocating this would fail outright, so it shows the size is checked first.
    QTest::newRow("largest int32 sizes")
        << QByteArray("2147483647,2147483647,\n") << QStringList{"2147483647 x 2147483647"};
    // The 1000-byte bad text is shortened and marked with "...", and every refusal message must
    // stay under 200 characters.
    QTest::newRow("long invalid text is shortened") << QByteArray(1000, 'z') + ",1,\n"
                                                    << QStringList{"\"zzzzzzzzzz", "...\" is not"};
}

void MazeFileTest::readRefuses() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messageParts);
    const QString message = ErrorOf([&] { MazeFile::Read(bytes, Grid(3, 2)); });
    QVERIFY2(!message.isNull(), "no MazeFile::Error thrown");
    for (const QString& part : messageParts) {
        QVERIFY2(message.contains(part), qPrintable(message));
    }
    QVERIFY2(message.size() < 200, qPrintable(message));
}

void MazeFileTest::saveFileNameFor_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // Only the last extension of the file's own name is replaced. A dot in a folder name, or a
    // name's leading dot, is not treated as an extension.
    QTest::newRow("no extension") << "maze"
                                  << "maze.txt";
    QTest::newRow("other extension") << "maze.dat"
                                     << "maze.txt";
    QTest::newRow("already .txt") << "maze.txt"
                                  << "maze.txt";
    QTest::newRow("last dot only") << "my.maze.old"
                                   << "my.maze.txt";
    QTest::newRow("leading dot") << ".maze"
                                 << ".maze.txt";
    QTest::newRow("leading dot and extension") << ".maze.dat"
                                               << ".maze.txt";
    QTest::newRow("trailing dot") << "maze."
                                  << "maze.txt";
    QTest::newRow("dot in a folder") << "/a.b/maze"
                                     << "/a.b/maze.txt";
    QTest::newRow("folder and extension") << "/a.b/c/maze.dat"
                                          << "/a.b/c/maze.txt";
    QTest::newRow("leading dot in a folder") << "/home/u/.maze"
                                             << "/home/u/.maze.txt";
}

void MazeFileTest::saveFileNameFor() {
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(MazeFile::SaveFileNameFor(chosen), saved);
}

void MazeFileTest::readFileBytes() {
    QCOMPARE(MazeFile::ReadFileBytes(Fixture("example_lf.txt")), Example);
    // ReadFileBytes returns the bytes as stored, without decoding, so the UTF-16 file keeps its
    // own size.
    QCOMPARE(MazeFile::ReadFileBytes(Fixture("example_utf16le.txt")).size(), qsizetype(40));
}

// Files under /proc say they are empty and are not: reading goes on to the end regardless.
void MazeFileTest::readFileBytesReadsPastTheStatedSize() {
    const QString path = QStringLiteral("/proc/self/maps");
    QFile file(path);
    // The test is skipped unless the system reports a size of 0 for this file while it still has
    // contents.
    if (!file.open(QIODevice::ReadOnly) || file.size() != 0) {
        QSKIP("needs a file that gives a size of 0 but has contents");
    }
    const QByteArray bytes = MazeFile::ReadFileBytes(path);
    QVERIFY2(bytes.size() > 1000, qPrintable(QString::number(bytes.size())));
    QVERIFY(bytes.endsWith('\n'));
    // The process's maps list its own executable, whose name contains tst_maze_file.
    QVERIFY(bytes.contains("tst_maze_file"));
}

void MazeFileTest::readFileBytesRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("messageParts");
    // A size of -1 means no regular file is created by size. The limit MaxFileBytes is 1073741824,
    // so one byte more gives 1073741825, and 1 << 40 is 1099511627776.
    QTest::newRow("missing") << "missing.txt" << qint64(-1)
                             << QStringList{"missing.txt", "No such file"};
    QTest::newRow("folder") << "folder" << qint64(-1) << QStringList{"folder"};
    QTest::newRow("socket") << "socket" << qint64(-1)
                            << QStringList{"is a socket, not a regular file"};
    QTest::newRow("over the limit") << "huge.txt" << MazeFile::MaxFileBytes + 1
                                    << QStringList{"huge.txt", "1073741825", "1073741824"};
    // Far too large to be read at all, so refusing it shows the size is checked first.
    QTest::newRow("refused before reading")
        << "vast.txt" << (qint64(1) << 40) << QStringList{"vast.txt", "1099511627776"};
}

void MazeFileTest::readFileBytesRefuses() {
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QStringList, messageParts);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (name == QLatin1String("socket")) {
        // bind creates the socket file at the path, and closing the descriptor leaves that file
        // behind. The zeroed address plus the strict < check keep a terminating zero in sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        QVERIFY(std::size_t(encoded.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
        const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QCOMPARE(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(listening);
    } else if (size >= 0) {
        // A sparse file: its size without its bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing a new, empty file makes it sparse, so even 1 << 40 bytes cost no disk space.
        QVERIFY(file.resize(size));
    }
    const QString message = ErrorOf([&] { MazeFile::ReadFileBytes(path); });
    QVERIFY2(!message.isNull(), "no MazeFile::Error thrown");
    for (const QString& part : messageParts) {
        QVERIFY2(message.contains(part), qPrintable(message));
    }
}

void MazeFileTest::writeFileBytesReplaces() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("maze.txt");
    // The longer contents are written first, so a replacement that kept the old tail would show in
    // the comparison. Only maze.txt may remain in the folder.
    MazeFile::WriteFileBytes(path, QByteArray("old contents, longer than the new ones\n"));
    MazeFile::WriteFileBytes(path, Example);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Example);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"maze.txt"});
}

// Root ignores folder permissions, so the failure comes from a file size limit, set in a child
// process that then reports whether the write threw MazeFile::Error.
void MazeFileTest::writeFileBytesFailingPartWayKeepsOldFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("maze.txt");
    // The old file is 20 rows of 41 bytes plus the 7-byte header, 827 bytes, which is under the
    // limit. The larger file is 200 rows of 401 bytes plus 9, 80209 bytes, which is far over it.
    const QByteArray old = MazeFile::Write(Filled(20, 20, 1));
    MazeFile::WriteFileBytes(path, old);

    const QByteArray larger = MazeFile::Write(Filled(200, 200, 0));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The 16384-byte file size limit makes the write fail part way. Ignoring SIGXFSZ turns
        // that into a write error instead of killing the child. _exit skips the parent's cleanup,
        // and the exit codes mean: 0 for MazeFile::Error, 2 for any other exception, 1 when
        // nothing was thrown.
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        try {
            MazeFile::WriteFileBytes(path, larger);
        } catch (const MazeFile::Error&) {
            _exit(0);
        } catch (...) {
            _exit(2);
        }
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The failed write must leave the old file byte for byte, with no other file beside it.
    QCOMPARE(file.readAll(), old);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"maze.txt"});
}

void MazeFileTest::writeFileBytesToMissingFolder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The subfolder does not exist. The error must name the path, and nothing may be created
    // there.
    const QString path = folder.filePath("missing/maze.txt");
    const QString message = ErrorOf([&] { MazeFile::WriteFileBytes(path, Example); });
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY(!QFile::exists(path));
}

// Every bad line is counted and reported, in order, but only the first ones are kept, each
// with the beginning of its text: a file of long bad lines costs no memory out of proportion.
void MazeFileTest::floodOfBadLinesIsCountedWithBoundedMemory() {
    // Odd rows hold a second value of 600 two-byte characters plus an x, so value 2 is bad. Even
    // rows "1," lack the second value, giving a missing comma with empty text. That makes every
    // row bad, with 500 more of them than are kept.
    const int rows = int(MazeFile::KeptBadValues) + 500;
    const QByteArray longText = QByteArray("\xC3\xA9").repeated(600) + 'x';
    QByteArray file = "2," + QByteArray::number(rows) + ",\n";
    for (int r = 0; r < rows; ++r) {
        file += r % 2 ? "1," + longText + ",\n" : QByteArray("1,\n");
    }
    std::vector<MazeFile::BadValue> reported;
    // The callback receives every bad value in order. The result keeps only the first
    // KeptBadValues of them but counts them all in badLineCount.
    const MazeFile::ReadResult result = MazeFile::Read(
        file, Grid(), [&](const MazeFile::BadValue& bad) { reported.push_back(bad); });
    QCOMPARE(result.outcome, Outcome::Accepted);
    QCOMPARE(result.badLineCount, rows);
    QCOMPARE(int(reported.size()), rows);
    QCOMPARE(result.badValues.size(), MazeFile::KeptBadValues);
    for (int i = 0; i < rows; ++i) {
        const MazeFile::BadValue& bad = reported[std::size_t(i)];
        QCOMPARE(bad.line, i + 2);
        QCOMPARE(bad.value, 2);
        QCOMPARE(bad.missingComma, i % 2 == 0);
        if (i % 2) {
            // Cut at a character boundary, never inside the two bytes of an é.
            QVERIFY(bad.text.size() <= MazeFile::BadTextKept);
            // Because each character is two bytes, cutting at a character boundary leaves an even
            // length within 2 bytes of BadTextKept.
            QVERIFY(bad.text.size() + 2 > MazeFile::BadTextKept);
            QVERIFY(longText.startsWith(QByteArray::fromStdString(bad.text)));
            QCOMPARE(bad.text.size() % 2, std::size_t(0));
        } else {
            QVERIFY(bad.text.empty());
        }
        if (std::size_t(i) < MazeFile::KeptBadValues) {
            QCOMPARE(result.badValues[std::size_t(i)].line, bad.line);
            QCOMPARE(result.badValues[std::size_t(i)].text, bad.text);
        }
        // The first value of every row is read before its bad second value.
        QCOMPARE(result.grid[0][i], 1);
    }
}

void MazeFileTest::badLineMessages_data() {
    QTest::addColumn<int>("badLines");
    QTest::addColumn<int>("oneByOne");
    QTest::addColumn<QString>("last"); // the counting message, if any
    // Up to 10 bad lines each get a message of their own; beyond that, one message counts the
    // rest. For example, 25 gives 10 messages and then "15 more", and 16777216 gives 10 and then
    // 16777216 - 10 = 16777206 more.
    QTest::newRow("none") << 0 << 0 << QString();
    QTest::newRow("one") << 1 << 1 << QString();
    QTest::newRow("ten") << 10 << 10 << QString();
    QTest::newRow("eleven") << 11 << 10
                            << "Error reading MAZE file. 1 more lines could not be read.";
    QTest::newRow("twenty-five") << 25 << 10
                                 << "Error reading MAZE file. 15 more lines could not be read.";
    QTest::newRow("a header's worth") << 16777216 << 10
                                      << "Error reading MAZE file. 16777206 more lines could not "
                                         "be read.";
}

void MazeFileTest::badLineMessages() {
    QFETCH(int, badLines);
    QFETCH(int, oneByOne);
    QFETCH(QString, last);
    QStringList expected;
    for (int i = 0; i < oneByOne; ++i) {
        expected << QStringLiteral("Error reading MAZE file.");
    }
    if (!last.isEmpty()) {
        expected << last;
    }
    QCOMPARE(MazeFile::BadLineMessages(badLines), expected);
}

// A header's text is shown escaped, as bad row values are: bytes of the file cannot retitle or
// clear a terminal, nor cut a message short. A missing comma is named.
void MazeFileTest::headerProblemsAreNamedAndEscaped_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Control bytes are shown as lowercase \xNN, a tab as \t, and a quote and a backslash are
    // escaped.
    QTest::newRow("escape and bell") << QByteArray("\x1b]0;title\x07\x1b[2J,2,\n")
                                     << "\"\\x1b]0;title\\x07\\x1b[2J\" is not a valid integer.";
    // The explicit length of 8 keeps the NUL and the bytes after it in the array.
    QTest::newRow("NUL") << QByteArray("3\0zz,2,\n", 8) << "\"3\\x00zz\" is not a valid integer.";
    QTest::newRow("tab, quote, backslash, DEL")
        << QByteArray("1\t\"\\\x7f,2,\n") << "\"1\\t\\\"\\\\\\x7f\" is not a valid integer.";
    // When a header comma is missing, the message names which one: the comma after the columns or
    // the one after the rows.
    QTest::newRow("no comma at all")
        << QByteArray("3\n")
        << "\"\" is not a valid integer: the header has no comma after the number of columns.";
    QTest::newRow("no second comma")
        << QByteArray("3,2\n0,1,0,\n0,0,1,\n")
        << "\"\" is not a valid integer: the header has no comma after the number of rows.";
}

void MazeFileTest::headerProblemsAreNamedAndEscaped() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(ErrorOf([&] { MazeFile::Read(bytes, Grid(3, 2)); }), message);
}

// The bytes after the header are unreadable memory: counting the lines first would crash, so
// passing shows the header is refused before the rest of the file is touched.
void MazeFileTest::badHeaderIsRefusedBeforeTheLinesAreRead() {
    // Two pages are mapped: the first holds the header followed by line feeds, and the second is
    // made unreadable. Any read into the second page would crash, so the refusal must come from
    // the header alone. Unmapping happens before the check.
    const long page = sysconf(_SC_PAGESIZE);
    void* memory = mmap(nullptr, std::size_t(page) * 2, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(memory != MAP_FAILED);
    char* bytes = static_cast<char*>(memory);
    const QByteArray header("12a,2,\n");
    std::memset(bytes, '\n', std::size_t(page));
    std::memcpy(bytes, header.constData(), std::size_t(header.size()));
    QCOMPARE(mprotect(bytes + page, std::size_t(page), PROT_NONE), 0);
    const QString message = ErrorOf(
        [&] { MazeFile::Read(QByteArray::fromRawData(bytes, qsizetype(page) * 2), Grid()); });
    munmap(memory, std::size_t(page) * 2);
    QCOMPARE(message, QStringLiteral("\"12a\" is not a valid integer."));
}

// A device without end is given up once its first line is longer than a header can be.
void MazeFileTest::endlessDeviceIsOverTheLimit() {
    // /dev/zero never ends and has no line feed, so its first line passes 65536 bytes and the read
    // stops there.
    if (!QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        QSKIP("needs /dev/zero");
    }
    const QString message = ErrorOf([] { MazeFile::ReadFileBytes(QStringLiteral("/dev/zero")); });
    QCOMPARE(message, QStringLiteral("The file \"/dev/zero\" is a pipe or device whose first line "
                                     "goes on past 65536 bytes without a maze header; nothing "
                                     "more was read from it."));
}

// The one escaper for text from files and for names: what acts on a terminal or breaks a line is
// shown as \xNN, text (any language) stays as it is.
void MazeFileTest::escaped_data() {
    QTest::addColumn<QByteArray>("text");
    // A value of -1 selects the Escaped overload that takes no limit.
    QTest::addColumn<int>("maxChars"); // -1: no limit
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("maze 1.txt") << -1 << "maze 1.txt";
    QTest::newRow("letters of other scripts")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x87") << -1 << "é€🐇";
    QTest::newRow("tab, quote, backslash") << QByteArray("a\t\"\\") << -1 << "a\\t\\\"\\\\";
    QTest::newRow("line breaks") << QByteArray("a\nb\rc") << -1 << "a\\x0ab\\x0dc";
    QTest::newRow("escape sequence") << QByteArray("\x1b[2J") << -1 << "\\x1b[2J";
    QTest::newRow("DEL") << QByteArray("a\x7f") << -1 << "a\\x7f";
    // The C1 control U+009B and any byte that is not valid UTF-8 (overlong, surrogate, cut short
    // or stray) are shown byte by byte, while U+00A0 just past the C1 range stays as it is. The
    // limit counts characters rather than bytes: € and a fill a limit of 2, so "..." follows, and
    // text exactly at the limit gets no dots.
    QTest::newRow("C1 control (CSI)") << QByteArray("a\xC2\x9B"
                                                    "2J")
                                      << -1 << "a\\xc2\\x9b2J";
    QTest::newRow("first letter past C1") << QByteArray("\xC2\xA0") << -1 << "\u00a0";
    QTest::newRow("byte that is not UTF-8") << QByteArray("maze\xFF.txt") << -1 << "maze\\xff.txt";
    QTest::newRow("lone continuation byte") << QByteArray("\x82") << -1 << "\\x82";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << -1 << "\\xc0\\xaf";
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << -1 << "\\xed\\xa0\\x80";
    QTest::newRow("cut character") << QByteArray("\xE2\x82") << -1 << "\\xe2\\x82";
    QTest::newRow("cut after two characters") << QByteArray("\xE2\x82\xAC"
                                                            "ab")
                                              << 2 << "€a...";
    QTest::newRow("exactly the limit") << QByteArray("ab") << 2 << "ab";
    // Direction overrides, isolates and marks are escaped byte by byte, while an arrow next to
    // them in the code table stays as it is.
    QTest::newRow("right-to-left override") << QByteArray("a\xE2\x80\xAE"
                                                          "cba")
                                            << -1 << "a\\xe2\\x80\\xaecba";
    QTest::newRow("isolate and mark")
        << QByteArray("\xE2\x81\xA6x\xE2\x80\x8F") << -1 << "\\xe2\\x81\\xa6x\\xe2\\x80\\x8f";
    QTest::newRow("arrow next to the controls stays")
        << QByteArray("\xE2\x86\x92") << -1 << "\u2192";
}

void MazeFileTest::escaped() {
    QFETCH(QByteArray, text);
    QFETCH(int, maxChars);
    QFETCH(QString, shown);
    const std::string_view view(text.constData(), std::size_t(text.size()));
    const std::string escaped =
        maxChars < 0 ? MazeFile::Escaped(view) : MazeFile::Escaped(view, std::size_t(maxChars));
    QCOMPARE(QString::fromStdString(escaped), shown);
}

// Reading a named pipe that has no writer would wait for ever: it is refused at once, and the
// window, which reads regular files only, refuses it for what it is.
void MazeFileTest::aNamedPipeIsNeverWaitedOn() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath("pipe.txt");
    // A FIFO with no writer: the default read refuses it as such, while RegularOnly refuses it by
    // its kind. Reason() gives the same explanation without the file name.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(ErrorOf([&] { MazeFile::ReadFileBytes(pipe); }),
             "The file \"" + pipe + "\" is a named pipe with no writer; nothing was read from it.");
    QCOMPARE(ErrorOf([&] { MazeFile::ReadFileBytes(pipe, MazeFile::FileKinds::RegularOnly); }),
             "The file \"" + pipe +
                 "\" is a named pipe, not a regular file; nothing was read from "
                 "it.");
    try {
        MazeFile::ReadFileBytes(pipe);
    } catch (const MazeFile::Error& error) {
        // The command line names the file itself, once.
        QCOMPARE(QString::fromUtf8(error.Reason()),
                 "The file is a named pipe with no writer; nothing was read from it.");
    }
}

// A link in a shared sticky folder is read only when a save would follow it: the user's own or
// the folder owner's. Another user's link to a private file is not, so its text can reach no
// page or message that user can read. The file the link leads to is the reader's own.
void MazeFileTest::readingFollowsLinksAsSavingDoes_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<bool>("followed");
    // The shared folder belongs to uid 4000; uid 4001 is another user, and uid 0 is the reader,
    // since the test runs as root. Mode 01000 is the sticky bit.
    QTest::newRow("another user's link, sticky folder open to all") << 01777 << 4001 << false;
    QTest::newRow("another user's link, sticky folder open to its group") << 01770 << 4001 << false;
    QTest::newRow("the reader's own link") << 01777 << 0 << true;
    QTest::newRow("the folder owner's link") << 01777 << 4000 << true;
    QTest::newRow("another user's link, folder not sticky") << 0777 << 4001 << true;
}

void MazeFileTest::readingFollowsLinksAsSavingDoes() {
    // Only root can change the owners of the folder and the link.
    if (geteuid() != 0) {
        QSKIP("making links of other users needs root");
    }
    QFETCH(int, folderMode);
    QFETCH(int, linkOwner);
    QFETCH(bool, followed);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString shared = top.filePath("shared");
    QVERIFY(QDir(top.path()).mkdir("shared"));
    const QByteArray sharedName = QFile::encodeName(shared);
    QCOMPARE(chown(sharedName.constData(), 4000, 4000), 0);
    QCOMPARE(chmod(sharedName.constData(), mode_t(folderMode)), 0);
    const QString secret = top.filePath("private.txt");
    // Root writes the target file, so it belongs to the reader.
    MazeFile::WriteFileBytes(secret, Example);
    const QByteArray link = sharedName + "/pupil.txt";
    QCOMPARE(symlink(QFile::encodeName(secret).constData(), link.constData()), 0);
    // lchown changes the owner of the link itself, not of the file it points to.
    QCOMPARE(lchown(link.constData(), uid_t(linkOwner), gid_t(linkOwner)), 0);

    const QString path = QFile::decodeName(link);
    if (followed) {
        QCOMPARE(MazeFile::ReadFileBytes(path), Example);
    } else {
        const QString message = ErrorOf([&] { MazeFile::ReadFileBytes(path); });
        QVERIFY2(message.contains(QStringLiteral("a link that another user made")),
                 qPrintable(message));
    }
}

// There is no application object, as these tests use neither events nor widgets.
QTEST_APPLESS_MAIN(MazeFileTest)
#include "tst_maze_file.moc"
