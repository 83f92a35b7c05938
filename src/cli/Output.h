// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/FileWriter.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>
#include <utility>

// What quendrill-maze says and how it ends: its exit codes, its two output streams, and the
// escaping that keeps file bytes and names from acting on a terminal.

// Exit codes shared by every command.
enum ExitCode : int {
    ExitOk = 0,
    ExitProblem =
        1, // a maze file has problems, there is no route, a file cannot be read or written
    ExitUsage = 2,
};

// The exit codes as every help text lists them.
QString ExitCodesHelp();

// What a command's start-up gives: what the command needs to run, or the exit code to end with
// at once (its help was shown, or a usage error or a refused file has been reported).
template <typename T> class Prepared {
public:
    Prepared(T value) : value_(std::move(value)) {}
    Prepared(ExitCode code) : code_(code) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    ExitCode Exit() const { return code_; }

private:
    std::optional<T> value_;
    ExitCode code_ = ExitOk;
};

// Standard input, output and error that were closed when the program started are opened on
// /dev/null, so that no file the program opens takes their number and receives its messages.
void KeepStandardStreamsOpen();

// One line of text, UTF-8, on stdout or stderr. Once standard output carries a file (-o -),
// the lines meant for it go to stderr.
void PrintOut(const QString& text);
void PrintErr(const QString& text);

// The exit code to end with: `exitCode`, or 1 when a write to stdout or stderr failed, which
// is then reported once.
int FinishOutput(int exitCode);

// "-" as an output file: standard output carries the file's bytes, and PrintOut's lines go to
// stderr from now on.
bool IsStandardOutput(const QString& output);
void ReserveStandardOutput();
// Writes `bytes` as the whole file `output` (WriteWholeFile), or to standard output for "-".
// Returns an empty text on success, else the reason, which does not repeat the file's name.
// `existing` and `written` as WriteWholeFile takes them.
QString WriteOutputFile(const QString& output, const QByteArray& bytes,
                        Existing existing = Existing::Replace,
                        std::pair<dev_t, ino_t>* written = nullptr);
// The writer's `failure` for `path` without the file's name, which the command line puts first.
QString WithoutFileName(const QString& path, QString failure);
// The same for a picture, as PNG.
QString WriteOutputPng(const QString& output, const QImage& image);
// Reports that `output` could not be written (`failure`, from WriteOutputFile), once: for
// standard output as any failed write to it is reported (FinishOutput).
void ReportWriteFailure(const QString& output, const QString& failure);
// How messages name an output file: escaped, or "standard output" for "-".
QString OutputName(const QString& output);

// Whether `text` is valid UTF-8.
bool IsUtf8(const char* text);
// Text from a file, a name or an argument, safe on one line of a terminal (MazeFile::Escaped),
// cut after `maxChars` characters if given.
QString Escaped(const QString& text, qsizetype maxChars = -1);
QString Escaped(const char* bytes);

// A cell as JSON, [column, row], and a list of them.
QJsonArray CellJson(QPoint cell);
QJsonArray CellsJson(const QList<QPoint>& cells);
