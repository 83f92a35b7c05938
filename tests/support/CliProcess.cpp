// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "support/CliProcess.h"

#include <QProcess>

CliRun RunCli(const QStringList& arguments, const std::function<void()>& setUpChild) {
    QProcess process;
    if (setUpChild) {
        // Qt runs the modifier in the child after fork and before exec, so limits set there bind
        // only the program under test.
        process.setChildProcessModifier(setUpChild);
    }
    process.start(QStringLiteral(QUENDRILL_MAZE_BIN), arguments);
    CliRun run;
    // A run that times out after two minutes or crashes returns at once, with exitCode -1 and
    // stdout left empty.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("the program did not finish normally");
        return run;
    }
    run.exitCode = process.exitCode();
    run.outBytes = process.readAllStandardOutput();
    // outBytes keeps binary output, such as a PNG or PDF sent to stdout, exactly as it was
    // written.
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
