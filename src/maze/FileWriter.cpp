// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/FileWriter.h"

#include "maze/FileKind.h"
#include "maze/SaveTemporary.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString CannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("The file \"%1\" cannot be written: %2.").arg(path, reason);
}

const char* OrHere(const QByteArray& folder) {
    return folder.isEmpty() ? "." : folder.constData();
}

QByteArray Joined(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty()) {
        return name;
    }
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QList<QByteArray> Components(const QByteArray& path) {
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArray("."));
    return parts;
}

// The rule the kernel's protected_symlinks applies on open, kept here because links are
// followed by hand: in a sticky folder others may write to (/tmp, a class's shared folder),
// only a link of the user's own or of the folder's owner is followed.
bool MayFollow(const QByteArray& folder, const struct stat& link) {
    struct stat info {};
    if (::stat(OrHere(folder), &info) != 0) {
        return false;
    }
    const bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == info.st_uid;
}

// A link's target as the bytes it holds: a name need not be valid text to be a name.
bool ReadLink(const QByteArray& link, QByteArray& target) {
    QByteArray buffer(4096, '\0');
    const ssize_t size = ::readlink(link.constData(), buffer.data(), std::size_t(buffer.size()));
    if (size < 0) {
        return false;
    }
    if (size == buffer.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    target = buffer.left(size);
    return true;
}

// Where a save really goes: every link on the way is followed by hand, so that the temporary
// goes beside the file itself and the rename replaces the file, not the link.
struct Target {
    QByteArray folder; // empty for the working folder
    QByteArray name;
    QByteArray refusedLink; // a link not followed (see MayFollow)
    int error = 0;
};

Target Resolve(const QByteArray& path) {
    Target target;
    QByteArray done = path.startsWith('/') ? QByteArray("/") : QByteArray();
    QList<QByteArray> left = Components(path);
    for (int links = 0; !left.isEmpty();) {
        const QByteArray next = Joined(done, left.takeFirst());
        struct stat info {};
        const bool found = ::lstat(next.constData(), &info) == 0;
        if (found && S_ISLNK(info.st_mode)) {
            QByteArray destination;
            if (++links > 40) {
                target.error = ELOOP;
            } else if (!MayFollow(done, info)) {
                target.refusedLink = next;
            } else if (!ReadLink(next, destination)) {
                target.error = errno;
            } else {
                done = destination.startsWith('/') ? QByteArray("/") : done;
                left = Components(destination) + left;
                continue;
            }
            return target;
        }
        // A missing file is written new; a missing folder is the system's answer.
        if (!found && (errno != ENOENT || !left.isEmpty())) {
            target.error = errno;
            return target;
        }
        done = next;
    }
    const qsizetype slash = done.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray() : done.left(std::max<qsizetype>(slash, 1));
    target.name = done.mid(slash + 1);
    target.error = target.name.isEmpty() ? EISDIR : 0;
    return target;
}

QString RefusedLink(const QByteArray& path, const QByteArray& link) {
    const QString reason = QStringLiteral(
        "%1 a link that another user made in a folder others may write to; such a link is not "
        "followed, so that no one can send your save to another file, and nothing was written");
    return link == path
               ? reason.arg(QStringLiteral("it is"))
               : reason.arg(
                     QStringLiteral("it leads through \"%1\",").arg(QFile::decodeName(link)));
}

// The folder is opened for reading where allowed, so that it can be synced after the rename.
int OpenFolder(const QByteArray& folder) {
    const int fd = ::open(OrHere(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 || errno != EACCES ? fd
                                      : ::open(OrHere(folder), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

mode_t CurrentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                return ok ? mode_t(mask) : mode_t(022);
            }
        }
    }
    return 022;
}

// The mode a new file made with 0666 gets in `folder`: the umask, or the folder's default
// access list. An unnamed file shows it without a name anyone could open.
mode_t NewFileMode(int folder) {
    const int probe = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    struct stat info {};
    const bool probed = probe >= 0 && ::fstat(probe, &info) == 0;
    if (probe >= 0) {
        ::close(probe);
    }
    return probed ? info.st_mode & 07777 : 0666 & ~CurrentUmask();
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

// Owner and group are set one at a time: only root may keep the owner, but anyone in the
// file's group may keep the group, and losing the one must not lose the other.
QString KeepOwnerAndGroup(int fd, const struct stat& old, bool& groupKept) {
    if (::fchown(fd, old.st_uid, gid_t(-1)) != 0 && errno != EPERM) {
        return SystemReason(errno);
    }
    groupKept = ::fchown(fd, uid_t(-1), old.st_gid) == 0;
    return groupKept || errno == EPERM ? QString() : SystemReason(errno);
}

// A file whose group could not be kept now has the saver's group, which must gain nothing the
// old group had beyond what everyone else had.
mode_t GroupNoWiderThanOthers(mode_t mode) {
    return mode & ~(S_IRWXG & ~((mode & S_IRWXO) << 3));
}

std::vector<QByteArray> AttributeNames(const char* data, ssize_t size) {
    std::vector<QByteArray> names;
    for (ssize_t at = 0; at < size;) {
        names.emplace_back(data + at);
        at += names.back().size() + 1;
    }
    return names;
}

std::vector<QByteArray> ListAttributes(int fd, const QByteArray& path) {
    std::vector<char> list(65536);
    const ssize_t size = fd >= 0 ? ::flistxattr(fd, list.data(), list.size())
                                 : ::llistxattr(path.constData(), list.data(), list.size());
    return AttributeNames(list.data(), size);
}

// Attributes of security modules and of root may be out of a user's reach; those stay as the
// system makes them. Everything else, the access list first of all, is kept or the save fails.
bool MayGoWithout(const QByteArray& name) {
    return (errno == EPERM || errno == EACCES || errno == ENOTSUP) &&
           (name.startsWith("security.") || name.startsWith("trusted."));
}

bool CopyAttribute(int fd, const QByteArray& from, const QByteArray& name) {
    std::vector<char> value(65536);
    const ssize_t size =
        ::lgetxattr(from.constData(), name.constData(), value.data(), value.size());
    return (size >= 0 &&
            ::fsetxattr(fd, name.constData(), value.data(), std::size_t(size), 0) == 0) ||
           MayGoWithout(name);
}

// The old file's extended attributes, its access control list (system.posix_acl_access)
// included, and none that the folder gave the temporary (a default access list).
QString CopyAttributes(int fd, const QByteArray& from) {
    const std::vector<QByteArray> old = ListAttributes(-1, from);
    for (const QByteArray& name : old) {
        if (!CopyAttribute(fd, from, name)) {
            return QStringLiteral("its access lists cannot be kept: %1").arg(SystemReason(errno));
        }
    }
    for (const QByteArray& name : ListAttributes(fd, {})) {
        if (std::find(old.begin(), old.end(), name) == old.end() &&
            ::fremovexattr(fd, name.constData()) != 0 && !MayGoWithout(name)) {
            return QStringLiteral("its access lists cannot be kept: %1").arg(SystemReason(errno));
        }
    }
    return {};
}

// The old file's owner, group, attributes and mode, given to the new one once its contents are
// on the disk. The mode comes last: it opens the file to others, and it sets an access list's
// mask to the old group bits.
QString KeepMetadata(int fd, const QByteArray& oldPath, const struct stat* old, mode_t mode) {
    if (old != nullptr) {
        bool groupKept = false;
        QString failure = KeepOwnerAndGroup(fd, *old, groupKept);
        if (failure.isEmpty()) {
            failure = CopyAttributes(fd, oldPath);
        }
        if (!failure.isEmpty()) {
            return failure;
        }
        mode = groupKept ? mode : GroupNoWiderThanOthers(mode);
    }
    return ::fchmod(fd, mode) == 0 ? QString() : SystemReason(errno);
}

// Writes the temporary in full, syncs it (some file systems report a full disk only then),
// gives it the old file's metadata and renames it over `name`; the folder is synced last, so
// that after a power cut either the old or the new file is there.
QString SaveInFolder(int folder, const QByteArray& folderPath, const QByteArray& name,
                     const QByteArray& bytes) {
    struct stat old {};
    const bool exists = ::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) {
        return SystemReason(errno);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return QStringLiteral("it is %1, not a regular file; nothing was written to it")
            .arg(QLatin1String(FileKindName(old.st_mode)));
    }
    // A file the user may not write stays as it is, though its folder would allow replacing it.
    if (exists && ::faccessat(folder, name.constData(), W_OK, 0) != 0) {
        return SystemReason(errno);
    }
    const mode_t mode = exists ? old.st_mode & 07777 : NewFileMode(folder);
    SaveTemporary temporary(folder);
    if (!temporary.Create()) {
        return SystemReason(errno);
    }
    const int fd = temporary.Descriptor();
    if (!WriteAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        return SystemReason(errno);
    }
    const QString failure =
        KeepMetadata(fd, Joined(folderPath, name), exists ? &old : nullptr, mode);
    if (!failure.isEmpty()) {
        return failure;
    }
    if (!temporary.CloseAndRenameTo(name)) {
        return SystemReason(errno);
    }
    // The new file is in place; a folder that cannot be synced cannot undo that.
    [[maybe_unused]] const int synced = ::fsync(folder);
    return {};
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return QStringLiteral("No file name was given.");
    }
    const QByteArray encoded = QFile::encodeName(path);
    const Target target = Resolve(encoded);
    if (!target.refusedLink.isEmpty()) {
        return CannotWrite(path, RefusedLink(encoded, target.refusedLink));
    }
    if (target.error != 0) {
        return CannotWrite(path, SystemReason(target.error));
    }
    const int folder = OpenFolder(target.folder);
    if (folder < 0) {
        return CannotWrite(path, SystemReason(errno));
    }
    const QString failure = SaveInFolder(folder, target.folder, target.name, bytes);
    ::close(folder);
    return failure.isEmpty() ? failure : CannotWrite(path, failure);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

QString WritePngFile(const QString& path, const QImage& image) {
    const QByteArray bytes = PngBytes(image);
    if (bytes.isEmpty()) {
        return CannotWrite(path, QStringLiteral("the picture cannot be encoded as PNG"));
    }
    return WriteWholeFile(path, bytes);
}
