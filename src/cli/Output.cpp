// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Output.h"

#include "maze/FileWriter.h"
#include "maze/MazeFile.h"

#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The first failed write to stdout or stderr: its stream and errno.
std::FILE* failedStream = nullptr;
int failedError = 0;

// Where PrintOut's lines go: stdout, or stderr once stdout carries a file.
std::FILE* messageStream = stdout;

// Only the first failure is kept, so FinishOutput names one stream once. errno is read here, right
// after the failed write; when it is 0, EIO is used so that strerror still gives a reason.
void NoteFailure(std::FILE* stream) {
    if (failedStream == nullptr) {
        failedStream = stream;
        failedError = errno != 0 ? errno : EIO;
    }
}

// fflush is called first in the expression, so it runs even after a short fwrite; the bytes count
// as written only when fwrite took them all and the flush succeeded.
bool WriteBytes(std::FILE* stream, const QByteArray& bytes) {
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                         std::size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// A failure is noted, not returned; the program goes on and only the exit code changes.
void Print(std::FILE* stream, const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    // Line by line, so that stdout and stderr sent to one file keep their order.
    if (!WriteBytes(stream, bytes)) {
        NoteFailure(stream);
    }
}

} // namespace

QString ExitCodesHelp() {
    return QStringLiteral(
        "Exit codes:\n"
        "  0  all went well\n"
        "  1  a maze file has problems or is refused, there is no route, or a file\n"
        "     cannot be read or written\n"
        "  2  bad usage: unknown option, missing or invalid argument, a start or\n"
        "     destination outside the maze or not on a free cell\n");
}

void KeepStandardStreamsOpen() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // F_GETFD failing with EBADF means the number is not open. Going from 0 to 2, every lower
        // number is open by the time a closed one is reached: with 0 and 2 closed, the first
        // open() gives 0 and the second gives 2.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // open() takes the lowest free number: this very one.
            const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            // A descriptor landing on another number is closed again; a negative result means open
            // failed and there is nothing to close.
            if (opened != fd && opened >= 0) {
                ::close(opened);
            }
        }
    }
}

void PrintOut(const QString& text) {
    Print(messageStream, text);
}

void PrintErr(const QString& text) {
    Print(stderr, text);
}

int FinishOutput(int exitCode) {
    if (failedStream == nullptr) {
        return exitCode;
    }
    // Said once, on stderr unless that is what failed; then there is only the exit code.
    const char* name = failedStream == stdout ? "standard output" : "standard error";
    // Written with fprintf rather than Print, so that a failing stderr does not go through
    // NoteFailure again.
    std::fprintf(stderr, "quendrill-maze: cannot write to %s: %s\n", name,
                 std::strerror(failedError));
    std::fflush(stderr);
    // ExitOk becomes ExitProblem; any other code, such as ExitUsage, is kept.
    return exitCode == ExitOk ? ExitProblem : exitCode;
}

bool IsStandardOutput(const QString& output) {
    return output == QLatin1String("-");
}

// Call before the file's bytes go to stdout, so that no PrintOut line lands among them; nothing
// switches it back.
void ReserveStandardOutput() {
    messageStream = stderr;
}

QString WithoutFileName(const QString& path, QString failure) {
    const QString named = QStringLiteral("The file \"%1\" ").arg(path);
    // Only an exact leading `The file "PATH" ` is shortened: for a.maze, a failure starting `The
    // file "a.maze" ` then starts `The file `, and any other text is returned unchanged.
    if (failure.startsWith(named)) {
        failure.replace(0, named.size(), QStringLiteral("The file "));
    }
    return failure;
}

QString WriteOutputFile(const QString& output, const QByteArray& bytes, Existing existing,
                        std::pair<dev_t, ino_t>* written) {
    if (!IsStandardOutput(output)) {
        // The writer names the file, as the window shows it; the command line names it first.
        return WithoutFileName(output, WriteWholeFile(output, bytes, existing, written));
    }
    if (!WriteBytes(stdout, bytes)) {
        const int error = errno != 0 ? errno : EIO;
        // Noted as well, so that FinishOutput reports it and ReportWriteFailure does not repeat
        // it.
        NoteFailure(stdout);
        return QStringLiteral("cannot write to standard output: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    return {};
}

void ReportWriteFailure(const QString& output, const QString& failure) {
    // A failed write to standard output is already noted and FinishOutput names it. A file, or
    // standard output when stderr failed first, is reported here.
    if (!IsStandardOutput(output) || failedStream != stdout) {
        PrintErr(QStringLiteral("%1: %2").arg(OutputName(output), failure));
    }
}

QString WriteOutputPng(const QString& output, const QImage& image) {
    const QByteArray bytes = PngBytes(image);
    // An empty result is taken as a failed encoding, and nothing is written.
    if (bytes.isEmpty()) {
        return QStringLiteral("The picture cannot be encoded as PNG.");
    }
    return WriteOutputFile(output, bytes);
}

QString OutputName(const QString& output) {
    return IsStandardOutput(output) ? QStringLiteral("standard output") : Escaped(output);
}

bool IsUtf8(const char* text) {
    // Stateless, so a sequence cut off at the end of the text counts as an error instead of being
    // kept for a later call; only the error flag is used.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder(QByteArrayView(text));
    return !decoder.hasError();
}

QString Escaped(const QString& text, qsizetype maxChars) {
    return MazeFile::EscapedText(text, maxChars);
}

QString Escaped(const char* bytes) {
    return QString::fromStdString(MazeFile::Escaped(bytes));
}

QJsonArray CellJson(QPoint cell) {
    return QJsonArray{cell.x(), cell.y()};
}

QJsonArray CellsJson(const QList<QPoint>& cells) {
    QJsonArray array;
    for (QPoint cell : cells) {
        array.append(CellJson(cell));
    }
    return array;
}
