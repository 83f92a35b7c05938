// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/Worksheet.h"

#include "maze/MazeFile.h"
#include "maze/RouteLook.h"
#include "state/CellValue.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <utility>

SearchAnswers ReadAnswers(const std::vector<SearchEvent>& events) {
    SearchAnswers answers;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SearchEvent& event = events[i];
        if (event.kind == SearchEvent::Kind::Enter) {
            answers.visits.append(event.cell);
        } else if (event.kind == SearchEvent::Kind::Reached) {
            answers.walked = RouteAfter(events, i + 1);
        } else if (event.kind == SearchEvent::Kind::BackOut) {
            if (answers.backedOut.isEmpty()) {
                answers.firstBackOutStack = RouteAfter(events, i);
            }
            answers.backedOut.append(event.cell);
        }
    }
    return answers;
}

const WorksheetTexts& EnglishWorksheetTexts() {
    static const WorksheetTexts texts{
        .documentTitle = QStringLiteral("Route search by hand: worksheets"),
        .title = QStringLiteral("Route search by hand — sheet %1"),
        .keyTitle = QStringLiteral("Answer key — sheet %1 (%2)"),
        .nameLine = QStringLiteral("Name: ______________________________     Date: ______________"),
        .rulesMoves = QStringLiteral(
            "The search starts on S and steps one cell at a time left, up, right or down, never "
            "onto a wall or onto a cell it has entered before"),
        .rulesApriori = QStringLiteral(
            "; from each cell it first tries the neighbour nearest to D (as the crow flies), and "
            "of two equally near it tries down before right, right before up, and up before left."),
        .rulesFixed = QStringLiteral("; from each cell it tries the neighbours in the order %1."),
        .directions = {QStringLiteral("left"), QStringLiteral("up"), QStringLiteral("right"),
                       QStringLiteral("down")},
        .rulesBackOut = QStringLiteral(
            " When no neighbour is left to try, the cell is a dead end: the search backs out of it "
            "to the cell it came from and tries that cell's next neighbour."),
        .rulesStack = QStringLiteral(
            " The stack is the list of cells from S to the cell the search stands on: each cell it "
            "enters goes on top, and backing out of a dead end takes that cell off the top."),
        .rulesLoops = QStringLiteral(
            " When it reaches D it shortens the route: wherever the route passes next to a later "
            "part of itself, it steps across and leaves out the loop between."),
        .tasksHeading = QStringLiteral("Tasks"),
        .answersHeading = QStringLiteral("Answers"),
        .itemLabel = QStringLiteral("%1."),
        .keyFirstLabel = QStringLiteral("1–2."),
        .taskNumbers = QStringLiteral(
            "Write 1, 2, 3, … in the cells the search enters after S, in the order it enters "
            "them, up to %1 (or up to D, if the search reaches D sooner)."),
        .taskCross = QStringLiteral("Cross out each cell the search backs out of."),
        .taskRoute = QStringLiteral("Draw the route the search finds from S to D."),
        .taskRoutes = QStringLiteral(
            "Draw the route the search walks from S to D as a dashed line, then the route after "
            "loop elimination as a solid line."),
        .taskRouteNone = QStringLiteral(
            "Does the search reach D? If it does, draw the route it finds; if not, write “no”."),
        .taskLengths = QStringLiteral("How many moves is the route?   Before loop elimination: "
                                      "________ moves.   After: ________ moves."),
        .taskLength = QStringLiteral("How many moves is the route?   ________ moves."),
        .taskStack = QStringLiteral(
            "Fill in the stack at the moment of the first back-out, from S at the bottom (box 0) "
            "to the dead end on top, as (column,row). If the search never backs out, write "
            "“none”."),
        .stackBox = QStringLiteral("(%1,%2)"),
        .keyEntered =
            QStringLiteral("Cells entered, S included: %1. The numbers give the order after S."),
        .keyDeadEnds = QStringLiteral("Dead ends (cells backed out of, crossed out): %1."),
        .keyNumbered = QStringLiteral("The numbers task 1 asks for (up to %1) are ringed."),
        .keyRoute = QStringLiteral("The route is drawn in red."),
        .keyRoutes = QStringLiteral("The route as walked is dashed; after loop elimination it "
                                    "is drawn in red."),
        .keyNoRoute = QStringLiteral("The search does not reach D: there is no route."),
        .keyLengths = QStringLiteral("%1 moves before loop elimination, %2 after."),
        .keyLength = QStringLiteral("The route is %1 moves."),
        .keyShortest = QStringLiteral(
            "Shortest possible route: %1 moves (breadth-first search; the depth-first search "
            "need not find it)."),
        .keyNoShortest = QStringLiteral("No route from S to D exists at all."),
        .keyStack = QStringLiteral("The stack at the first back-out, bottom first:"),
        .keyNoBackOut = QStringLiteral("The search never backs out: write “none”."),
        .startMark = QStringLiteral("S"),
        .destinationMark = QStringLiteral("D"),
    };
    return texts;
}

namespace {

// How many cells the student numbers at most: enough to see the order, few enough to be quick.
// The same on every sheet, so that it never tells how far away D is.
constexpr int NumberedCells = 15;
// The stack table's boxes: ten a row, at least three rows.
constexpr int StackBoxesPerRow = 10;
constexpr int StackBoxesAtLeast = 30;

constexpr double ItemIndent = 9;  // mm, room for "1–2."
constexpr double ItemGap = 1.2;   // mm under each task or answer
constexpr double MazeGap = 4;     // mm between the maze and the text under it
constexpr double BoxLabel = 3.2;  // mm, a stack box's number
constexpr double BoxHeight = 6.5; // mm, a stack box

const QColor WallColour(0x55, 0x55, 0x55);
const QColor GridColour(0xa0, 0xa0, 0xa0);
const QColor LabelColour(0x40, 0x40, 0x40);
const QColor CrossColour(0x30, 0x30, 0x30);

QFont SheetFont(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Letter spacing, however small, turns ligatures off: "fi" stays two letters that a
    // teacher can copy and a screen reader can read from the PDF.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}
QFont TitleFont() {
    return SheetFont(14, true);
}
QFont NameLineFont() {
    return SheetFont(10);
}
QFont RulesFont() {
    return SheetFont(9.5);
}
QFont HeadingFont() {
    return SheetFont(11, true);
}
QFont ItemFont() {
    return SheetFont(10);
}

// The stack table's boxes for a whole set: the same on every sheet and always at least one more
// than the deepest stack of the set needs, so that the table's size gives no sheet's answer away.
int StackBoxes(const QList<WorksheetSheet>& sheets) {
    qsizetype deepest = 0;
    for (const WorksheetSheet& sheet : sheets) {
        deepest = std::max(deepest, sheet.answers.firstBackOutStack.size());
    }
    const int rows = int(deepest) / StackBoxesPerRow + 1;
    return std::max(StackBoxesAtLeast, rows * StackBoxesPerRow);
}

// Where the maze lies on the page: the top-left corner of cell (0, 0) and the cells' side.
struct MazeBox {
    QPointF origin;
    double cell = 0;
    int columns = 0;
    int rows = 0;
    QRectF Cell(QPoint c) const {
        return {origin.x() + c.x() * cell, origin.y() + c.y() * cell, cell, cell};
    }
    double Bottom() const { return origin.y() + rows * cell; }
};

// What one page says, in words, before anything is measured.
struct PageWords {
    QString title;
    QString nameLine; // empty on a key
    QString rules;
    QString heading;
    QList<std::pair<QString, QString>> items; // each task's or answer's label and text
};

// The rules, the tasks or answers and the stack table, one under the other.
struct TextColumn {
    QRectF rules;
    QRectF heading;
    QList<QRectF> items; // label and text together
    QRectF table;
    double Height() const { return table.bottom() - rules.top(); }
    void MoveBy(QPointF by) {
        for (QRectF* box : {&rules, &heading, &table}) {
            box->translate(by);
        }
        for (QRectF& item : items) {
            item.translate(by);
        }
    }
};

// Where each part of a page lies: measured once, and the drawing reads these figures only.
struct SheetLayout {
    QRectF title;
    QRectF nameLine;
    MazeBox maze;
    TextColumn column;
};

// Draws one sheet, the student's page or its key; every length is in device pixels.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, const QRectF& page, const WorksheetTexts& texts, int stackBoxes)
        : p_(painter), page_(page), texts_(texts), mm_(painter.device()->logicalDpiX() / 25.4),
          stackBoxes_(stackBoxes) {}

    void Draw(const WorksheetSheet& sheet, int number, bool key);

private:
    PageWords Words(const WorksheetSheet& sheet, int number, bool key) const;
    QString KeyTitle(int number, const QString& name) const;
    QString Rules(const WorksheetSheet& sheet) const;
    QList<std::pair<QString, QString>> Tasks(const WorksheetSheet& sheet) const;
    QList<std::pair<QString, QString>> Answers(const WorksheetSheet& sheet) const;

    double TextHeight(const QString& text, const QFont& font, double width) const;
    TextColumn MeasureColumn(const PageWords& words, double width) const;
    MazeBox PlaceMaze(const WorksheetSheet& sheet, const QRectF& area) const;
    SheetLayout LayOut(const PageWords& words, const WorksheetSheet& sheet) const;

    void DrawText(const QRectF& box, const QString& text, const QFont& font);
    void DrawColumn(const TextColumn& column, const PageWords& words, const WorksheetSheet& sheet,
                    bool key);
    void DrawStackTable(const QRectF& table, const WorksheetSheet& sheet, bool key);
    void DrawCells(const MazeBox& box, const Grid& maze);
    void DrawLabels(const MazeBox& box);
    void DrawNumbers(const MazeBox& box, const WorksheetSheet& sheet);
    void DrawCrosses(const MazeBox& box, const WorksheetSheet& sheet);
    void DrawRoute(const MazeBox& box, const QList<QPoint>& route, const QPen& pen);
    void DrawMark(const MazeBox& box, QPoint cell, const QString& mark);

    QPainter& p_;
    QRectF page_;
    const WorksheetTexts& texts_;
    double mm_;
    int stackBoxes_;
};

// The key's title on one line: a name too long for it loses its middle to an ellipsis.
QString SheetPainter::KeyTitle(int number, const QString& fileName) const {
    // The name as the terminal shows it: control and bidirectional characters escaped, so that
    // nothing in it can turn the title round or hide part of it.
    const QString name = MazeFile::EscapedText(fileName);
    const QFontMetricsF metrics(TitleFont(), p_.device());
    const QString title = texts_.keyTitle.arg(number).arg(name);
    if (metrics.horizontalAdvance(title) <= page_.width()) {
        return title;
    }
    const double room =
        page_.width() - metrics.horizontalAdvance(texts_.keyTitle.arg(number).arg(QString()));
    return texts_.keyTitle.arg(number).arg(
        metrics.elidedText(name, Qt::ElideMiddle, std::max(0.0, room)));
}

QString SheetPainter::Rules(const WorksheetSheet& sheet) const {
    QStringList listed;
    for (int d : sheet.ordering.directions) {
        listed.append(texts_.directions[d]);
    }
    const QString order = sheet.ordering.ruleText == "nearest"
                              ? texts_.rulesApriori
                              : texts_.rulesFixed.arg(listed.join(QStringLiteral(", ")));
    return texts_.rulesMoves + order + texts_.rulesBackOut + texts_.rulesStack +
           (sheet.loopElimination ? texts_.rulesLoops : QString());
}

// The tasks that apply to the sheet: a search that never reaches D has no route to measure.
QList<std::pair<QString, QString>> SheetPainter::Tasks(const WorksheetSheet& sheet) const {
    QStringList tasks{texts_.taskNumbers.arg(NumberedCells), texts_.taskCross};
    if (!sheet.found) {
        tasks.append(texts_.taskRouteNone);
    } else {
        tasks.append(sheet.loopElimination ? texts_.taskRoutes : texts_.taskRoute);
        tasks.append(sheet.loopElimination ? texts_.taskLengths : texts_.taskLength);
    }
    tasks.append(texts_.taskStack);
    QList<std::pair<QString, QString>> items;
    for (int i = 0; i < tasks.size(); ++i) {
        items.append({texts_.itemLabel.arg(i + 1), tasks[i]});
    }
    return items;
}

// The answers, task by task as Tasks() asks them; the first serves the first two tasks.
QList<std::pair<QString, QString>> SheetPainter::Answers(const WorksheetSheet& sheet) const {
    const QString entered = texts_.keyEntered.arg(sheet.answers.visits.size()) + QLatin1Char(' ') +
                            texts_.keyNumbered.arg(NumberedCells) + QLatin1Char(' ') +
                            texts_.keyDeadEnds.arg(sheet.deadEnds);
    QStringList answers{entered};
    if (!sheet.found) {
        answers.append(
            texts_.keyNoRoute + QLatin1Char(' ') +
            (sheet.shortest ? texts_.keyShortest.arg(*sheet.shortest) : texts_.keyNoShortest));
    } else {
        answers.append(sheet.loopElimination ? texts_.keyRoutes : texts_.keyRoute);
        answers.append(
            (sheet.loopElimination
                 ? texts_.keyLengths.arg(sheet.lengthBefore).arg(sheet.lengthAfter)
                 : texts_.keyLength.arg(sheet.lengthBefore)) +
            QLatin1Char(' ') +
            (sheet.shortest ? texts_.keyShortest.arg(*sheet.shortest) : texts_.keyNoShortest));
    }
    answers.append(sheet.answers.firstBackOutStack.isEmpty() ? texts_.keyNoBackOut
                                                             : texts_.keyStack);
    QList<std::pair<QString, QString>> items{{texts_.keyFirstLabel, answers.first()}};
    for (int i = 1; i < answers.size(); ++i) {
        items.append({texts_.itemLabel.arg(i + 2), answers[i]});
    }
    return items;
}

PageWords SheetPainter::Words(const WorksheetSheet& sheet, int number, bool key) const {
    PageWords words;
    words.title = key ? KeyTitle(number, sheet.name) : texts_.title.arg(number);
    words.nameLine = key ? QString() : texts_.nameLine;
    words.rules = Rules(sheet);
    words.heading = key ? texts_.answersHeading : texts_.tasksHeading;
    words.items = key ? Answers(sheet) : Tasks(sheet);
    return words;
}

double SheetPainter::TextHeight(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, p_.device());
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// The text column measured at `width`, its top-left corner at (0, 0).
TextColumn SheetPainter::MeasureColumn(const PageWords& words, double width) const {
    TextColumn column;
    double y = 0;
    const auto next = [&](double height, double gap) {
        const QRectF box(0, y, width, height);
        y += height + gap * mm_;
        return box;
    };
    column.rules = next(TextHeight(words.rules, RulesFont(), width), 2.5);
    column.heading = next(TextHeight(words.heading, HeadingFont(), width), 1);
    for (const auto& [label, text] : words.items) {
        column.items.append(next(TextHeight(text, ItemFont(), width - ItemIndent * mm_), ItemGap));
    }
    y += 1 * mm_;
    const int rows = (stackBoxes_ + StackBoxesPerRow - 1) / StackBoxesPerRow;
    column.table = next(rows * (BoxLabel + BoxHeight) * mm_, 0);
    return column;
}

// The largest cells that fit `area` (the column numbers above and the row numbers left of the
// maze included) up to 12 mm, centred across it.
MazeBox SheetPainter::PlaceMaze(const WorksheetSheet& sheet, const QRectF& area) const {
    MazeBox box;
    box.columns = sheet.maze.Columns();
    box.rows = sheet.maze.Rows();
    box.cell =
        std::min({area.width() / (box.columns + 1), area.height() / (box.rows + 1), 12 * mm_});
    const double width = (box.columns + 1) * box.cell;
    box.origin =
        QPointF(area.left() + (area.width() - width) / 2 + box.cell, area.top() + box.cell);
    return box;
}

// The page's arrangement: the title and the name line across the top, the maze under them as
// large as the rest leaves room for, and the text column under the maze, all the page's width.
SheetLayout SheetPainter::LayOut(const PageWords& words, const WorksheetSheet& sheet) const {
    SheetLayout layout;
    double y = page_.top();
    layout.title =
        QRectF(page_.left(), y, page_.width(), TextHeight(words.title, TitleFont(), 1e6));
    y = layout.title.bottom() + 2 * mm_;
    if (!words.nameLine.isEmpty()) {
        layout.nameLine = QRectF(page_.left(), y, page_.width(),
                                 TextHeight(words.nameLine, NameLineFont(), page_.width()));
        y = layout.nameLine.bottom();
    }
    y += 3 * mm_;
    layout.column = MeasureColumn(words, page_.width());
    const double below = layout.column.Height() + MazeGap * mm_;
    layout.maze =
        PlaceMaze(sheet, QRectF(page_.left(), y, page_.width(), page_.bottom() - y - below));
    layout.column.MoveBy(QPointF(page_.left(), layout.maze.Bottom() + MazeGap * mm_));
    return layout;
}

void SheetPainter::DrawText(const QRectF& box, const QString& text, const QFont& font) {
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void SheetPainter::DrawColumn(const TextColumn& column, const PageWords& words,
                              const WorksheetSheet& sheet, bool key) {
    DrawText(column.rules, words.rules, RulesFont());
    DrawText(column.heading, words.heading, HeadingFont());
    for (int i = 0; i < words.items.size(); ++i) {
        const QRectF& item = column.items[i];
        const double indent = ItemIndent * mm_;
        DrawText(QRectF(item.left(), item.top(), indent, item.height()), words.items[i].first,
                 ItemFont());
        DrawText(item.adjusted(indent, 0, 0, 0), words.items[i].second, ItemFont());
    }
    DrawStackTable(column.table, sheet, key);
}

// The stack table: boxes numbered from 0 (the bottom, S), filled in on the key.
void SheetPainter::DrawStackTable(const QRectF& table, const WorksheetSheet& sheet, bool key) {
    const double width = table.width() / StackBoxesPerRow;
    const double label = BoxLabel * mm_;
    const double height = BoxHeight * mm_;
    const QList<QPoint>& stack = sheet.answers.firstBackOutStack;
    for (int i = 0; i < stackBoxes_; ++i) {
        const double x = table.left() + (i % StackBoxesPerRow) * width;
        const double top = table.top() + (i / StackBoxesPerRow) * (label + height);
        p_.setPen(LabelColour);
        p_.setFont(SheetFont(7));
        p_.drawText(QRectF(x, top, width, label), Qt::AlignCenter, QString::number(i));
        const QRectF box(x + 0.5 * mm_, top + label, width - 1 * mm_, height);
        p_.setPen(QPen(Qt::black, 0.25 * mm_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(box);
        if (key && i < stack.size()) {
            p_.setFont(SheetFont(9));
            p_.drawText(box, Qt::AlignCenter, texts_.stackBox.arg(stack[i].x()).arg(stack[i].y()));
        }
    }
}

void SheetPainter::DrawCells(const MazeBox& box, const Grid& maze) {
    p_.setPen(Qt::NoPen);
    for (int r = 0; r < box.rows; ++r) {
        for (int c = 0; c < box.columns; ++c) {
            // Every cell the search cannot enter is printed as wall: a student sees where the
            // search may go, whatever value the file holds there.
            p_.setBrush(Cell::Enterable(maze[c][r]) ? QColor(Qt::white) : WallColour);
            p_.drawRect(box.Cell(QPoint(c, r)));
        }
    }
    p_.setPen(QPen(GridColour, 0.15 * mm_));
    for (int c = 0; c <= box.columns; ++c) {
        const double x = box.origin.x() + c * box.cell;
        p_.drawLine(QPointF(x, box.origin.y()), QPointF(x, box.Bottom()));
    }
    for (int r = 0; r <= box.rows; ++r) {
        const double y = box.origin.y() + r * box.cell;
        p_.drawLine(QPointF(box.origin.x(), y),
                    QPointF(box.origin.x() + box.columns * box.cell, y));
    }
}

void SheetPainter::DrawLabels(const MazeBox& box) {
    QFont font = SheetFont(8);
    font.setPixelSize(std::max(1, int(box.cell * 0.4)));
    p_.setFont(font);
    p_.setPen(LabelColour);
    for (int c = 0; c < box.columns; ++c) {
        p_.drawText(box.Cell(QPoint(c, -1)), Qt::AlignCenter, QString::number(c));
    }
    for (int r = 0; r < box.rows; ++r) {
        p_.drawText(box.Cell(QPoint(-1, r)), Qt::AlignCenter, QString::number(r));
    }
}

// The visit numbers in the cells' top-left corners; those task 1 asks for are ringed.
void SheetPainter::DrawNumbers(const MazeBox& box, const WorksheetSheet& sheet) {
    QFont font = SheetFont(7);
    font.setPixelSize(std::max(1, int(box.cell * 0.3)));
    p_.setFont(font);
    const QList<QPoint>& visits = sheet.answers.visits;
    for (int i = 1; i < visits.size(); ++i) {
        const QRectF cell = box.Cell(visits[i]);
        const QRectF corner(cell.left() + 0.04 * box.cell, cell.top() + 0.02 * box.cell,
                            0.36 * box.cell, 0.34 * box.cell);
        if (i <= NumberedCells) {
            p_.setPen(QPen(Qt::black, 0.15 * mm_));
            p_.setBrush(Qt::white);
            p_.drawEllipse(corner);
        }
        p_.setPen(Qt::black);
        p_.drawText(corner, Qt::AlignCenter, QString::number(i));
    }
}

// A cross on each backed-out cell, over the marks, so that a backed-out S shows its cross too.
void SheetPainter::DrawCrosses(const MazeBox& box, const WorksheetSheet& sheet) {
    p_.setPen(QPen(CrossColour, 0.3 * mm_, Qt::SolidLine, Qt::RoundCap));
    for (QPoint c : sheet.answers.backedOut) {
        const QRectF cell = box.Cell(c);
        const QRectF cross(cell.left() + 0.4 * box.cell, cell.top() + 0.4 * box.cell,
                           0.45 * box.cell, 0.45 * box.cell);
        p_.drawLine(cross.topLeft(), cross.bottomRight());
        p_.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void SheetPainter::DrawRoute(const MazeBox& box, const QList<QPoint>& route, const QPen& pen) {
    if (route.size() < 2) {
        return;
    }
    QPainterPath path(box.Cell(route.first()).center());
    for (int i = 1; i < route.size(); ++i) {
        path.lineTo(box.Cell(route[i]).center());
    }
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

// S or D on a white disc, so that it reads above the route.
void SheetPainter::DrawMark(const MazeBox& box, QPoint cell, const QString& mark) {
    const QRectF rect = box.Cell(cell);
    const double radius = 0.3 * box.cell;
    p_.setPen(QPen(Qt::black, 0.25 * mm_));
    p_.setBrush(Qt::white);
    p_.drawEllipse(rect.center(), radius, radius);
    QFont font = SheetFont(8, true);
    font.setPixelSize(std::max(1, int(box.cell * 0.38)));
    p_.setFont(font);
    p_.drawText(rect, Qt::AlignCenter, mark);
}

void SheetPainter::Draw(const WorksheetSheet& sheet, int number, bool key) {
    const PageWords words = Words(sheet, number, key);
    const SheetLayout layout = LayOut(words, sheet);
    DrawText(layout.title, words.title, TitleFont());
    if (!words.nameLine.isEmpty()) {
        DrawText(layout.nameLine, words.nameLine, NameLineFont());
    }
    const MazeBox& box = layout.maze;
    p_.setRenderHint(QPainter::Antialiasing);
    DrawCells(box, sheet.maze);
    DrawLabels(box);
    if (key) {
        DrawRoute(box, sheet.route,
                  QPen(QColor::fromRgba(RouteLook::Colour), 0.28 * box.cell, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
        if (sheet.loopElimination) {
            DrawRoute(box, sheet.answers.walked,
                      QPen(Qt::black, 0.07 * box.cell, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
        }
        DrawNumbers(box, sheet);
    }
    DrawMark(box, sheet.start, texts_.startMark);
    DrawMark(box, sheet.destination, texts_.destinationMark);
    if (key) {
        DrawCrosses(box, sheet);
    }
    DrawColumn(layout.column, words, sheet, key);
}

QPageSize PageSize(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

QByteArray WorksheetPdf(const QList<WorksheetSheet>& sheets, Paper paper, bool students, bool keys,
                        const WorksheetTexts& texts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quendrill"));
        writer.setTitle(texts.documentTitle);
        // Inside every printer's printable area, on A4 and on Letter alike.
        writer.setPageLayout(QPageLayout(PageSize(paper), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(600);
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        const QRectF page(0, 0, writer.width(), writer.height());
        SheetPainter sheetPainter(painter, page, texts, StackBoxes(sheets));
        bool first = true;
        for (bool key : {false, true}) {
            if ((key && !keys) || (!key && !students)) {
                continue;
            }
            for (int i = 0; i < sheets.size(); ++i) {
                if (!first) {
                    writer.newPage();
                }
                first = false;
                sheetPainter.Draw(sheets[i], i + 1, key);
            }
        }
        painter.end();
    }
    return bytes;
}
