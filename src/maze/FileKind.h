// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

#include <sys/stat.h>

// What a file that is not a regular file is, in the words the reader's and the writer's
// refusals use ("is a named pipe, not a regular file"), in the user's language.
inline QString FileKindWords(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("FileKind", "a folder");
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("FileKind", "a named pipe");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("FileKind", "a device");
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("FileKind", "a socket");
    }
    return QCoreApplication::translate("FileKind", "a special file");
}
