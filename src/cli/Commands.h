#pragma once

#include <QString>
#include <QStringList>

// The subcommands; each takes the arguments after its name and gives the exit code.
int RunCheck(const QStringList& arguments);
int RunSolve(const QStringList& arguments);
int RunRender(const QStringList& arguments);
int RunGenerate(const QStringList& arguments);
int RunLesson(const QStringList& arguments);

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
