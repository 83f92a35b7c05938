// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CliSupport.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The subcommands; each takes the arguments after its name and gives the exit code.
int RunCheck(const QStringList& arguments);
int RunSolve(const QStringList& arguments);
int RunRender(const QStringList& arguments);
int RunGenerate(const QStringList& arguments);
int RunLesson(const QStringList& arguments);
int RunWorksheet(int argc, char** argv); // all of main's arguments: it needs a QGuiApplication

// What solve and trace share: the arguments (FILE --from C,R --to C,R [--no-apriori]
// [--no-loop-elimination] [--format text|json]) read and checked, `help` printed for --help
// (nothing is returned then, with exit code 0); and the report's two forms.
std::optional<RouteRequest> ReadRouteCommand(const QString& command, const QStringList& arguments,
                                             const QString& help, QString& format, int& exitCode);
QJsonObject SolveJson(const RouteRequest& request, const MainWindowState& state,
                      const SolveReport& report);
void PrintSolveText(const SolveReport& report, bool loopElimination);

// The exit codes as every help text lists them.
inline QString ExitCodesHelp() {
    return QStringLiteral(
        "Exit codes:\n"
        "  0  all went well\n"
        "  1  a maze file has problems or is refused, there is no route, or a file\n"
        "     cannot be read or written\n"
        "  2  bad usage: unknown option, missing or invalid argument, a start or\n"
        "     destination outside the maze or not on a free cell\n");
}
