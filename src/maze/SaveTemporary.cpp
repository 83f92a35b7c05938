// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/SaveTemporary.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

std::mutex saving;

// What a signal handler may read: plain static storage, written only while the signals below
// are blocked.
constexpr std::array<int, 3> Ending = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previousEnding[Ending.size()];
struct sigaction previousFileSize;
volatile sig_atomic_t trackedFolder = -1;
char trackedName[32];

// Blocks the ending signals for its lifetime, so a handler never sees a half-made record.
class EndingBlocked {
public:
    EndingBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : Ending) {
            sigaddset(&set, signal);
        }
        pthread_sigmask(SIG_BLOCK, &set, &previous);
    }
    ~EndingBlocked() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    EndingBlocked(const EndingBlocked&) = delete;
    EndingBlocked& operator=(const EndingBlocked&) = delete;

private:
    sigset_t previous;
};

// Async-signal-safe: removes the temporary, then lets the signal do what it did before the
// save (by default, end the program with the usual status for it).
void RemoveAndPassOn(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    if (trackedFolder >= 0) {
        unlinkat(trackedFolder, trackedName, 0);
        trackedFolder = -1;
    }
    std::size_t index = 0;
    while (index + 1 < Ending.size() && Ending[index] != signal) {
        ++index;
    }
    const struct sigaction& previous = previousEnding[index];
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
        previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
    } else {
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigaction(signal, &byDefault, nullptr);
        raise(signal); // delivered with the default action when this handler returns
    }
    errno = savedErrno;
}

void InstallHandlers() {
    struct sigaction handler {};
    handler.sa_sigaction = RemoveAndPassOn;
    handler.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (const int signal : Ending) {
        sigaddset(&handler.sa_mask, signal);
    }
    for (std::size_t i = 0; i < Ending.size(); ++i) {
        sigaction(Ending[i], nullptr, &previousEnding[i]);
        // A signal the program ignores (nohup, a background job) stays ignored.
        if ((previousEnding[i].sa_flags & SA_SIGINFO) != 0 ||
            previousEnding[i].sa_handler != SIG_IGN) {
            sigaction(Ending[i], &handler, nullptr);
        }
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousFileSize);
}

void RestoreHandlers() {
    for (std::size_t i = 0; i < Ending.size(); ++i) {
        sigaction(Ending[i], &previousEnding[i], nullptr);
    }
    sigaction(SIGXFSZ, &previousFileSize, nullptr);
}

} // namespace

SaveTemporary::SaveTemporary(int folder) : turn(saving), folder(folder) {
    InstallHandlers();
}

SaveTemporary::~SaveTemporary() {
    {
        const EndingBlocked blocked;
        if (trackedFolder >= 0) {
            unlinkat(trackedFolder, trackedName, 0);
            trackedFolder = -1;
        }
    }
    if (fd >= 0) {
        close(fd);
    }
    RestoreHandlers();
}

bool SaveTemporary::Create() {
    // A short name of its own, not the target's name plus a suffix: a target name may use up
    // all 255 bytes a name may have.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[sizeof trackedName];
        std::snprintf(name, sizeof name, ".quendrill-%08x.tmp",
                      QRandomGenerator::global()->generate());
        const EndingBlocked blocked;
        fd = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            std::copy(name, name + sizeof name, trackedName);
            trackedFolder = folder;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool SaveTemporary::CloseAndRenameTo(const QByteArray& name) {
    const int closing = fd;
    fd = -1;
    if (close(closing) != 0) {
        return false;
    }
    const EndingBlocked blocked;
    if (renameat(folder, trackedName, folder, name.constData()) != 0) {
        return false;
    }
    trackedFolder = -1;
    return true;
}
