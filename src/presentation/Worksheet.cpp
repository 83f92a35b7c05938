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

SearchAnswers ReadAnswers(const std::vector<SearchEvent>& events) {
    SearchAnswers answers;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SearchEvent& event = events[i];
        if (event.kind == SearchEvent::Kind::Enter) {
            answers.visits.append(event.cell);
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
        .rulesFixed = QStringLiteral(
            "; from each cell it tries the neighbours in the order left, up, right, down."),
        .rulesBackOut = QStringLiteral(
            " When no neighbour is left to try, the cell is a dead end: the search backs out of it "
            "to the cell it came from and tries that cell's next neighbour."),
        .rulesLoops = QStringLiteral(
            " When it reaches D it shortens the route: wherever the route passes next to a later "
            "part of itself, it steps across and leaves out the loop between."),
        .tasksHeading = QStringLiteral("Tasks"),
        .answersHeading = QStringLiteral("Answers"),
        .itemLabel = QStringLiteral("%1."),
        .keyFirstLabel = QStringLiteral("1–2."),
        .taskNumbers = QStringLiteral(
            "Write 1, 2, 3, … in the first %1 cells the search enters after S, in the order it "
            "enters them."),
        .taskCross = QStringLiteral("Cross out each cell the search backs out of."),
        .taskRoute = QStringLiteral("Draw the route the search finds from S to D."),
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
        .keyRoute = QStringLiteral("The route is drawn in red."),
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
constexpr int NumberedCells = 15;
// The stack table's boxes: ten a row, at least three rows, so that its size gives nothing away.
constexpr int StackBoxesPerRow = 10;
constexpr int StackBoxesAtLeast = 30;

constexpr double ItemIndent = 9; // mm, room for "1–2."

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

// Where the maze lies on the page: the top-left corner of cell (0, 0) and the cells' side.
struct MazeBox {
    QPointF origin;
    double cell = 0;
    int columns = 0;
    int rows = 0;
    QRectF Cell(QPoint c) const {
        return {origin.x() + c.x() * cell, origin.y() + c.y() * cell, cell, cell};
    }
    double Height() const { return (rows + 1) * cell; } // with the column numbers
};

int StackBoxes(const WorksheetSheet& sheet) {
    const int depth = int(sheet.answers.firstBackOutStack.size());
    const int rounded = (depth + StackBoxesPerRow - 1) / StackBoxesPerRow * StackBoxesPerRow;
    return std::max(StackBoxesAtLeast, rounded);
}

// Draws one sheet, the student's page or its key; every length is in device pixels.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, const QRectF& page, const WorksheetTexts& texts)
        : p_(painter), page_(page), texts_(texts), mm_(painter.device()->logicalDpiX() / 25.4) {}

    void Draw(const WorksheetSheet& sheet, int number, bool key);

private:
    double TextHeight(const QString& text, const QFont& font, double width) const;
    double Paragraph(double y, const QString& text, const QFont& font, double indent = 0);
    double Item(double y, const QString& label, const QString& text);
    QString Rules(const WorksheetSheet& sheet) const;
    QStringList Tasks(const WorksheetSheet& sheet) const;
    QStringList Answers(const WorksheetSheet& sheet) const;
    double BelowMaze(const WorksheetSheet& sheet, bool key, double y, bool draw);
    double StackTable(double y, const WorksheetSheet& sheet, bool key, bool draw);
    MazeBox PlaceMaze(const WorksheetSheet& sheet, double top, double height) const;
    void DrawCells(const MazeBox& box, const Grid& maze);
    void DrawLabels(const MazeBox& box);
    void DrawAnswers(const MazeBox& box, const WorksheetSheet& sheet);
    void DrawRoute(const MazeBox& box, const QList<QPoint>& route);
    void DrawMark(const MazeBox& box, QPoint cell, const QString& mark);

    QPainter& p_;
    QRectF page_;
    const WorksheetTexts& texts_;
    double mm_;
};

double SheetPainter::TextHeight(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, p_.device());
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// A wrapped paragraph from `y`; the y below it.
double SheetPainter::Paragraph(double y, const QString& text, const QFont& font, double indent) {
    const double width = page_.width() - indent;
    const double height = TextHeight(text, font, width);
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(QRectF(page_.left() + indent, y, width, height),
                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return y + height;
}

// A numbered item with a hanging indent; the y below it.
double SheetPainter::Item(double y, const QString& label, const QString& text) {
    const QFont font = SheetFont(10);
    const double indent = ItemIndent * mm_;
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(QRectF(page_.left(), y, indent, 10 * mm_), Qt::AlignLeft | Qt::AlignTop, label);
    return Paragraph(y, text, font, indent) + 1.2 * mm_;
}

QString SheetPainter::Rules(const WorksheetSheet& sheet) const {
    return texts_.rulesMoves + (sheet.apriori ? texts_.rulesApriori : texts_.rulesFixed) +
           texts_.rulesBackOut + (sheet.loopElimination ? texts_.rulesLoops : QString());
}

QStringList SheetPainter::Tasks(const WorksheetSheet& sheet) const {
    const int numbered = std::min(NumberedCells, std::max(0, int(sheet.answers.visits.size()) - 1));
    return {texts_.taskNumbers.arg(numbered), texts_.taskCross,
            sheet.found ? texts_.taskRoute : texts_.taskRouteNone,
            sheet.loopElimination ? texts_.taskLengths : texts_.taskLength, texts_.taskStack};
}

QStringList SheetPainter::Answers(const WorksheetSheet& sheet) const {
    const QString entered = texts_.keyEntered.arg(sheet.answers.visits.size()) + QLatin1Char(' ') +
                            texts_.keyDeadEnds.arg(sheet.deadEnds);
    QString lengths;
    if (sheet.found) {
        lengths = (sheet.loopElimination
                       ? texts_.keyLengths.arg(sheet.lengthBefore).arg(sheet.lengthAfter)
                       : texts_.keyLength.arg(sheet.lengthBefore)) +
                  QLatin1Char(' ');
    }
    lengths += sheet.shortest ? texts_.keyShortest.arg(*sheet.shortest) : texts_.keyNoShortest;
    return {entered, sheet.found ? texts_.keyRoute : texts_.keyNoRoute, lengths,
            sheet.answers.firstBackOutStack.isEmpty() ? texts_.keyNoBackOut : texts_.keyStack};
}

// The rules, the tasks or answers and the stack table, from `y`; drawn only when `draw`, so that
// the same code measures them. The y below them.
double SheetPainter::BelowMaze(const WorksheetSheet& sheet, bool key, double y, bool draw) {
    const double start = y;
    const auto paragraph = [&](const QString& text, const QFont& font) {
        y = draw ? Paragraph(y, text, font) : y + TextHeight(text, font, page_.width());
    };
    const auto item = [&](const QString& label, const QString& text) {
        y = draw
                ? Item(y, label, text)
                : y + TextHeight(text, SheetFont(10), page_.width() - ItemIndent * mm_) + 1.2 * mm_;
    };
    paragraph(Rules(sheet), SheetFont(9.5));
    y += 2.5 * mm_;
    paragraph(key ? texts_.answersHeading : texts_.tasksHeading, SheetFont(11, true));
    y += 1 * mm_;
    if (key) {
        const QStringList answers = Answers(sheet);
        // The first answer serves the first two tasks.
        for (int i = 0; i < answers.size(); ++i) {
            item(i == 0 ? texts_.keyFirstLabel : texts_.itemLabel.arg(i + 2), answers[i]);
        }
    } else {
        const QStringList tasks = Tasks(sheet);
        for (int i = 0; i < tasks.size(); ++i) {
            item(texts_.itemLabel.arg(i + 1), tasks[i]);
        }
    }
    y = StackTable(y + 1 * mm_, sheet, key, draw);
    return draw ? y : y - start;
}

// The stack table: boxes numbered from 0 (the bottom, S), filled in on the key.
double SheetPainter::StackTable(double y, const WorksheetSheet& sheet, bool key, bool draw) {
    const int boxes = StackBoxes(sheet);
    const double width = page_.width() / StackBoxesPerRow;
    const double label = 3.2 * mm_;
    const double height = 6.5 * mm_;
    const int rows = (boxes + StackBoxesPerRow - 1) / StackBoxesPerRow;
    if (!draw) {
        return y + rows * (label + height);
    }
    const QList<QPoint>& stack = sheet.answers.firstBackOutStack;
    for (int i = 0; i < boxes; ++i) {
        const double x = page_.left() + (i % StackBoxesPerRow) * width;
        const double top = y + (i / StackBoxesPerRow) * (label + height);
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
    return y + rows * (label + height);
}

// The largest cells that fit the width and `height`, centred across the page.
MazeBox SheetPainter::PlaceMaze(const WorksheetSheet& sheet, double top, double height) const {
    MazeBox box;
    box.columns = sheet.maze.Columns();
    box.rows = sheet.maze.Rows();
    box.cell = std::min({page_.width() / (box.columns + 1), height / (box.rows + 1), 12 * mm_});
    const double width = (box.columns + 1) * box.cell;
    box.origin = QPointF(page_.left() + (page_.width() - width) / 2 + box.cell, top + box.cell);
    return box;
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
        p_.drawLine(QPointF(x, box.origin.y()), QPointF(x, box.origin.y() + box.rows * box.cell));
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

// The visit numbers in the cells' top-left corners and a cross on each backed-out cell.
void SheetPainter::DrawAnswers(const MazeBox& box, const WorksheetSheet& sheet) {
    QFont font = SheetFont(7);
    font.setPixelSize(std::max(1, int(box.cell * 0.3)));
    p_.setFont(font);
    p_.setPen(Qt::black);
    const QList<QPoint>& visits = sheet.answers.visits;
    for (int i = 1; i < visits.size(); ++i) {
        const QRectF cell = box.Cell(visits[i]);
        p_.drawText(cell.adjusted(0.06 * box.cell, 0.02 * box.cell, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop, QString::number(i));
    }
    p_.setPen(QPen(CrossColour, 0.3 * mm_, Qt::SolidLine, Qt::RoundCap));
    for (QPoint c : sheet.answers.backedOut) {
        const QRectF cell = box.Cell(c);
        const QRectF cross(cell.left() + 0.4 * box.cell, cell.top() + 0.4 * box.cell,
                           0.45 * box.cell, 0.45 * box.cell);
        p_.drawLine(cross.topLeft(), cross.bottomRight());
        p_.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void SheetPainter::DrawRoute(const MazeBox& box, const QList<QPoint>& route) {
    if (route.size() < 2) {
        return;
    }
    QPainterPath path(box.Cell(route.first()).center());
    for (int i = 1; i < route.size(); ++i) {
        path.lineTo(box.Cell(route[i]).center());
    }
    p_.setPen(QPen(QColor::fromRgba(RouteLook::Colour), 0.28 * box.cell, Qt::SolidLine,
                   Qt::RoundCap, Qt::RoundJoin));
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
    double y = page_.top();
    y = Paragraph(y,
                  key ? texts_.keyTitle.arg(number).arg(MazeFile::EscapedText(sheet.name))
                      : texts_.title.arg(number),
                  SheetFont(14, true));
    y += 2 * mm_;
    if (!key) {
        y = Paragraph(y, texts_.nameLine, SheetFont(10));
    }
    y += 3 * mm_;
    const double below = BelowMaze(sheet, key, 0, false);
    const MazeBox box = PlaceMaze(sheet, y, page_.bottom() - y - below - 4 * mm_);
    p_.setRenderHint(QPainter::Antialiasing);
    DrawCells(box, sheet.maze);
    DrawLabels(box);
    if (key) {
        DrawAnswers(box, sheet);
        DrawRoute(box, sheet.route);
    }
    DrawMark(box, sheet.start, texts_.startMark);
    DrawMark(box, sheet.destination, texts_.destinationMark);
    BelowMaze(sheet, key, box.origin.y() + box.rows * box.cell + 4 * mm_, true);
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
        SheetPainter sheetPainter(painter, page, texts);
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
