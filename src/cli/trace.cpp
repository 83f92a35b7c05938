// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace {

// Runs the trace command: it starts exactly as solve does through StartRouteCommand, then Trace
// runs Solve with a SearchRecorder attached to the state. Each recorded SearchEvent becomes both a
// JSON object (EventJson) and a numbered text line (EventText), and both carry the same step
// number. RunTrace prints one of the two forms and then solve's summary, a SolveJson object tagged
// "event":"summary" or PrintSolveText's lines. The exit code follows the same rule as solve.
QString TraceHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze trace FILE --from C,R --to C,R [--order ORDER]\n"
               "                            [--no-loop-elimination] [--format text|json]\n"
               "\n"
               "Runs the window's own search as solve does and writes every step of it, one\n"
               "event a line, numbered from 1: each cell entered (with its route entry and the\n"
               "directions in the order they are tried, with their squared distances to the\n"
               "destination when the nearest is tried first), each cell backed out of, the\n"
               "destination reached, the messages shown, and each pass of loop elimination with\n"
               "its cuts. It ends with the same summary as solve. FILE, the cells, the options\n"
               "and the checks are those of solve.\n"
               "\n"
               "Options:\n"
               "  --from C,R               the start cell\n"
               "  --to C,R                 the destination cell\n") +
           OrderOptionsHelp() +
           QStringLiteral(
               "  --no-loop-elimination    the route as found, without cutting loops\n"
               "  --format text|json       text (default), or JSON Lines: one object an event,\n"
               "                           then {\"event\":\"summary\", ...} with the fields of\n"
               "                           solve --format json (the README has the schema)\n"
               "  -h, --help               shows this help\n"
               "\n") +
           ExitCodesHelp() +
           QStringLiteral(
               "For trace, 1 means that the file is refused or that there is no route.\n");
}

// The name of a direction of the state's direction table.
QString DirectionName(const MainWindowState& state, int direction) {
    // The direction is named by the sign of the step alone: a horizontal step wins over a vertical
    // one, so (0,-1) is "up", (1,0) is "right", and a table entry of (0,0) would come out as
    // "down".
    const int dx = state.DirX[direction];
    const int dy = state.DirY[direction];
    return dx < 0   ? QStringLiteral("left")
           : dx > 0 ? QStringLiteral("right")
           : dy < 0 ? QStringLiteral("up")
                    : QStringLiteral("down");
}

// Turns one recorded event into its JSON Lines object, with the "event" field naming the kind.
// Enter lists the directions in the order they are tried; Reached and BackOut share one shape;
// Message carries the outcome; Pass, Cut and PassEnd describe loop elimination. PassEnd leaves the
// switch and is built by the return after it.
QJsonObject EventJson(const MainWindowState& state, const SearchEvent& event) {
    using Kind = SearchEvent::Kind;
    switch (event.kind) {
    case Kind::Enter: {
        QJsonArray tries;
        for (const SearchEvent::Try& attempt : event.tries) {
            QJsonObject entry{
                {QStringLiteral("direction"), DirectionName(state, attempt.direction)},
                {QStringLiteral("cell"), CellJson(attempt.cell)}};
            // The squared distance is included only when the event says distances were worked out,
            // and it is widened to qint64 for the JSON number.
            if (event.withDistances) {
                entry.insert(QStringLiteral("d2"), qint64(attempt.distance));
            }
            tries.append(entry);
        }
        return {{QStringLiteral("event"), QStringLiteral("enter")},
                {QStringLiteral("index"), event.index},
                {QStringLiteral("cell"), CellJson(event.cell)},
                {QStringLiteral("tries"), tries}};
    }
    case Kind::Reached:
    case Kind::BackOut:
        // Reached and BackOut differ only in the event name, so they share one branch.
        return {{QStringLiteral("event"), event.kind == Kind::Reached ? QStringLiteral("reached")
                                                                      : QStringLiteral("backOut")},
                {QStringLiteral("index"), event.index},
                {QStringLiteral("cell"), CellJson(event.cell)}};
    case Kind::Message:
        // The length is a number only for a Found outcome and null otherwise, just as solve's
        // "length" is.
        return {{QStringLiteral("event"), QStringLiteral("message")},
                {QStringLiteral("text"), event.text},
                {QStringLiteral("outcome"), OutcomeName(event.outcome)},
                {QStringLiteral("length"), event.outcome == SearchOutcome::Found
                                               ? QJsonValue(event.length)
                                               : QJsonValue(QJsonValue::Null)}};
    case Kind::Pass:
        return {{QStringLiteral("event"), QStringLiteral("pass")},
                {QStringLiteral("pass"), event.pass},
                {QStringLiteral("length"), event.length}};
    case Kind::Cut:
        return {{QStringLiteral("event"), QStringLiteral("cut")},
                {QStringLiteral("pass"), event.pass},
                {QStringLiteral("from"), event.from},
                {QStringLiteral("to"), event.to},
                {QStringLiteral("fromCell"), CellJson(event.cell)},
                {QStringLiteral("toCell"), CellJson(event.toCell)},
                {QStringLiteral("dropped"), CellsJson(event.cells)}};
    // Breaks out so that the passEnd object is built after the switch, with the route as it stands
    // at the end of that pass.
    case Kind::PassEnd:
        break;
    }
    return {{QStringLiteral("event"), QStringLiteral("passEnd")},
            {QStringLiteral("pass"), event.pass},
            {QStringLiteral("length"), event.length},
            {QStringLiteral("route"), CellsJson(event.cells)}};
}

// Builds the text list of tried directions in trial order, each as its direction name, a space and
// the cell's text, with " (d² N)" added when distances were recorded, and joins them with ", ".
QString TriesText(const MainWindowState& state, const SearchEvent& event) {
    QStringList tries;
    for (const SearchEvent::Try& attempt : event.tries) {
        QString text =
            DirectionName(state, attempt.direction) + QLatin1Char(' ') + CellText(attempt.cell);
        if (event.withDistances) {
            text += QStringLiteral(" (d² %1)").arg(qint64(attempt.distance));
        }
        tries.append(text);
    }
    return tries.join(QStringLiteral(", "));
}

// Turns one recorded event into its text line, without the step number, which Trace adds in front.
QString EventText(const MainWindowState& state, const SearchEvent& event) {
    using Kind = SearchEvent::Kind;
    const QString cell = CellText(event.cell);
    switch (event.kind) {
    case Kind::Enter:
        // An Enter event with no tries is printed as entering the destination, because no
        // direction is tried from there.
        return event.tries.isEmpty() ? QStringLiteral("enter %1 (entry %2): the destination")
                                           .arg(cell)
                                           .arg(event.index)
                                     : QStringLiteral("enter %1 (entry %2); tries %3")
                                           .arg(cell)
                                           .arg(event.index)
                                           .arg(TriesText(state, event));
    case Kind::Reached:
        return QStringLiteral("reached the destination %1 (entry %2)").arg(cell).arg(event.index);
    case Kind::BackOut:
        return QStringLiteral("back out of %1 (entry %2): every direction tried")
            .arg(cell)
            .arg(event.index);
    case Kind::Message:
        return QStringLiteral("message: ") + event.text;
    case Kind::Pass:
        return QStringLiteral("pass %1: loop elimination on a route of length %2")
            .arg(event.pass)
            .arg(event.length);
    case Kind::Cut: {
        // The count chooses the noun's number: 1 gives "1 cell dropped" and 3 gives "3 cells
        // dropped".
        const qsizetype dropped = event.cells.size();
        // The two-argument arg fills %4 and %5 at once with the cut's first and last cells, after
        // pass, from and to have filled %1 to %3.
        return QStringLiteral("pass %1: cut entries %2–%3 (%4 is next to %5): %6 %7 dropped")
            .arg(event.pass)
            .arg(event.from)
            .arg(event.to)
            .arg(cell, CellText(event.toCell))
            .arg(dropped)
            .arg(dropped == 1 ? QStringLiteral("cell") : QStringLiteral("cells"));
    }
    case Kind::PassEnd:
        break;
    }
    return QStringLiteral("pass %1 done: length %2").arg(event.pass).arg(event.length);
}

} // namespace

// Runs the search with a recorder bound to `state`, so Solve fills `recorder.events` in the order
// the search acts. Steps are numbered from 1, and the same number goes into each JSON object's
// "step" field and into the text line's prefix, so the two forms stay line for line alike. A text
// line reads "STEP  TEXT" with two spaces.
TraceRun Trace(CliState& state, const RouteRequest& request) {
    SearchRecorder recorder(state);
    TraceRun run;
    run.report = Solve(state, request, &recorder);
    // Counts from 0 and is incremented before use, so the first event is step 1.
    int step = 0;
    for (const SearchEvent& event : recorder.events) {
        ++step;
        QJsonObject object = EventJson(state, event);
        object.insert(QStringLiteral("step"), step);
        run.events.append(object);
        run.lines.append(QStringLiteral("%1  %2").arg(step).arg(EventText(state, event)));
    }
    return run;
}

int RunTrace(const QStringList& arguments) {
    Prepared<RouteCommand> started =
        StartRouteCommand(QStringLiteral("trace"), arguments, TraceHelp());
    if (!started) {
        return started.Exit();
    }
    const RouteRequest& request = started->request;
    CliState& state = *started->state;
    // Builds both output forms and the report in one search, though only one form is printed.
    const TraceRun run = Trace(state, request);
    if (started->format == OutputFormat::Json) {
        // JSON Lines: each event object is printed compact on its own line, in step order.
        for (const QJsonValue& event : run.events) {
            PrintOut(
                QString::fromUtf8(QJsonDocument(event.toObject()).toJson(QJsonDocument::Compact)));
        }
        // The summary reuses solve's object and only adds the "event" key, so its fields match
        // solve --format json.
        QJsonObject summary = SolveJson(request, state, run.report);
        summary.insert(QStringLiteral("event"), QStringLiteral("summary"));
        PrintOut(QString::fromUtf8(QJsonDocument(summary).toJson(QJsonDocument::Compact)));
    } else {
        for (const QString& line : run.lines) {
            PrintOut(line);
        }
        // The text form ends with the same summary lines as solve.
        PrintSolveText(run.report, request.loopElimination);
    }
    // As in solve, a missing route makes the exit code ExitProblem.
    return run.report.found ? ExitOk : ExitProblem;
}
