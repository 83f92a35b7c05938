// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// What one run of quendrill-maze left: its exit code and both outputs.
struct CliRun {
    int exitCode = -1;
    QByteArray outBytes; // standard output as written
    QString out;         // the same, as UTF-8 text
    QString err;
};

// Runs quendrill-maze with `arguments` and waits for it; `setUpChild` runs in the child just
// before the program starts (limits, signal dispositions). A run that does not finish normally
// has exit code -1 and says so in `err`.
CliRun RunCli(const QStringList& arguments, const std::function<void()>& setUpChild = {});
