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

// Every signal whose default action ends the program and that a handler may catch; SIGKILL
// and SIGSTOP cannot be caught, so a temporary may outlive them. The real-time signals are
// added in AllEnding.
constexpr int Ending[] = {SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                          SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                          SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// What a signal handler may read: plain static storage, written only while the signals below
// are blocked.
struct sigaction previousAction[NSIG];
struct sigaction previousFileSize;
volatile sig_atomic_t trackedFolder = -1;
char trackedName[32];

sigset_t AllEnding() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : Ending) {
        sigaddset(&set, signal);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        sigaddset(&set, signal);
    }
    return set;
}

// Blocks the ending signals for its lifetime, so a handler never sees a half-made record.
class EndingBlocked {
public:
    EndingBlocked() {
        const sigset_t set = AllEnding();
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
    const struct sigaction& previous = previousAction[signal];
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

// Calls `action` with each ending signal.
template <typename Action> void ForEachEnding(Action action) {
    for (const int signal : Ending) {
        action(signal);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        action(signal);
    }
}

void InstallHandlers() {
    struct sigaction handler {};
    handler.sa_sigaction = RemoveAndPassOn;
    handler.sa_flags = SA_SIGINFO | SA_RESTART;
    handler.sa_mask = AllEnding();
    ForEachEnding([&](int signal) {
        sigaction(signal, nullptr, &previousAction[signal]);
        // A signal the program ignores (nohup, a background job) stays ignored.
        if ((previousAction[signal].sa_flags & SA_SIGINFO) != 0 ||
            previousAction[signal].sa_handler != SIG_IGN) {
            sigaction(signal, &handler, nullptr);
        }
    });
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousFileSize);
}

void RestoreHandlers() {
    ForEachEnding([](int signal) { sigaction(signal, &previousAction[signal], nullptr); });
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

bool SaveTemporary::CloseAndRenameNewTo(const QByteArray& name) {
    const int closing = fd;
    fd = -1;
    if (close(closing) != 0) {
        return false;
    }
    const EndingBlocked blocked;
    if (renameat2(folder, trackedName, folder, name.constData(), RENAME_NOREPLACE) != 0) {
        // A file system without the flag: a second name for the file is made only when the
        // name is free, then the temporary's name goes.
        if (errno != EINVAL || linkat(folder, trackedName, folder, name.constData(), 0) != 0) {
            return false;
        }
        unlinkat(folder, trackedName, 0);
    }
    trackedFolder = -1;
    return true;
}
