// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/FileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString CannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("The file \"%1\" cannot be written: %2.").arg(path, reason);
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a named pipe");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("a device");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("a special file");
}

// Follows symbolic links from `path` to the name the file really has, so that the temporary
// goes beside it and the rename replaces it, not the link. Returns the errno of a failure.
int ResolveLinks(QByteArray& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(path.constData(), &info) != 0) {
            // A missing file is written new; anything else is the system's answer.
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(info.st_mode)) {
            return 0;
        }
        // Qt reads the link and makes its target absolute, relative targets included.
        const QString target = QFile::symLinkTarget(QFile::decodeName(path));
        if (target.isEmpty()) {
            return EINVAL;
        }
        path = QFile::encodeName(target);
    }
    return ELOOP;
}

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return QStringLiteral("No file name was given.");
    }
    QByteArray target = QFile::encodeName(path);
    if (const int error = ResolveLinks(target)) {
        return CannotWrite(path, SystemReason(error));
    }
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return CannotWrite(path, QStringLiteral("it is %1, not a regular file; nothing was "
                                                "written to it")
                                     .arg(KindOf(old.st_mode)));
    }

    // A file the user may not write stays as it is, though its folder would allow replacing it.
    if (exists && ::access(target.constData(), W_OK) != 0) {
        return CannotWrite(path, SystemReason(errno));
    }

    // The temporary sits in the target's folder, so that the rename stays on one file system.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary =
            target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return CannotWrite(path, SystemReason(errno));
    }
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return CannotWrite(path, SystemReason(error));
    };
    if (exists) {
        // The new file keeps the old one's permissions (and owner, where allowed).
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            return fail(errno);
        }
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    // Written, then forced to the disk: some file systems report a full disk only then.
    if (!WriteAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        return fail(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return CannotWrite(path, SystemReason(error));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return CannotWrite(path, SystemReason(error));
    }
    return {};
}

QString WritePngFile(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return CannotWrite(path, QStringLiteral("the picture cannot be encoded as PNG"));
    }
    buffer.close();
    return WriteWholeFile(path, bytes);
}
