// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <mutex>

// The temporary file of one save, beside its target in `folder` (a descriptor): made under a
// short name with no access for anyone else, and removed again when the save fails or when a
// signal whose default ends the program comes meanwhile (the signal then ends it as usual).
// While it exists SIGXFSZ is ignored, so a size limit fails the write with "File too large"
// instead of ending the program. Saves take turns: the signal handlers know one temporary.
class SaveTemporary {
public:
    explicit SaveTemporary(int folder);
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    // Creates the file (mode 0600); false with errno set when it cannot.
    bool Create();
    int Descriptor() const { return fd; }
    // Closes the file and renames it to `name` in the folder; false with errno set when either
    // fails, and the destructor then removes it.
    bool CloseAndRenameTo(const QByteArray& name);
    // The same, but a file already called `name` is never replaced: false with EEXIST.
    bool CloseAndRenameNewTo(const QByteArray& name);

private:
    std::unique_lock<std::mutex> turn;
    int folder;
    int fd = -1;
};
