// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/FileWriter.h"

#include "maze/FileKind.h"
#include "maze/SaveTemporary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString CannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("FileWriter", "The file \"%1\" cannot be written: %2.")
        .arg(path, reason);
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

// Whether a name, as written, can only mean a folder: it ends in "/", "/." or "/..", or is
// "." or "..". The system drops such endings when it looks the name up, so they are seen here.
bool NamesAFolder(const QByteArray& path) {
    return path.endsWith('/') || path == "." || path == ".." || path.endsWith("/.") ||
           path.endsWith("/..");
}

// The rule the kernel's protected_symlinks applies on open, kept here because links are
// followed by hand: in a sticky folder others may write to (/tmp, a class's shared folder),
// only a link of the user's own or of the folder's owner is followed.
bool IsShared(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool MayFollow(int folder, const struct stat& link) {
    struct stat info {};
    if (::fstat(folder, &info) != 0) {
        return false;
    }
    return !IsShared(info) || link.st_uid == ::geteuid() || link.st_uid == info.st_uid;
}

// Whether `folder` is in the process file system, whose links are no names.
bool IsProcess(int folder) {
    struct statfs system {};
    return ::fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// A link's target as the bytes it holds: a name need not be valid text to be a name.
bool ReadLink(int link, QByteArray& target) {
    QByteArray buffer(4096, '\0');
    const ssize_t size = ::readlinkat(link, "", buffer.data(), std::size_t(buffer.size()));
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

} // namespace

Place FindPlace(const QString& path) {
    Place place;
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty()) {
        place.error = ENOENT;
        return place;
    }
    place.namesAFolder = NamesAFolder(encoded);
    const bool absolute = encoded.startsWith('/');
    place.folder = FileDescriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QByteArray shown = absolute ? QByteArray("/") : QByteArray();
    QList<QByteArray> left = Components(encoded);
    if (place.folder.Get() < 0) {
        place.error = errno;
        return place;
    }
    for (int links = 0; !left.isEmpty();) {
        const QByteArray name = left.takeFirst();
        FileDescriptor next(
            ::openat(place.folder.Get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (next.Get() < 0 || ::fstat(next.Get(), &info) != 0) {
            // A missing file is written new; a missing folder is the system's answer.
            place.error = errno == ENOENT && left.isEmpty() && name != ".." ? 0 : errno;
            place.name = name;
            return place;
        }
        if (S_ISLNK(info.st_mode) && IsProcess(place.folder.Get())) {
            // /dev/fd/N and /proc/self/fd/N lead to what a descriptor holds, a pipe the shell
            // made for <(...) perhaps, which has no name to follow: the system follows them.
            next =
                FileDescriptor(::openat(place.folder.Get(), name.constData(), O_PATH | O_CLOEXEC));
            if (next.Get() < 0 || ::fstat(next.Get(), &info) != 0) {
                place.error = errno;
                return place;
            }
            if (left.isEmpty()) {
                place.name = name;
                place.file = std::move(next);
                place.info = info;
                return place;
            }
        } else if (S_ISLNK(info.st_mode)) {
            QByteArray target;
            if (++links > 40) {
                place.error = ELOOP;
            } else if (!MayFollow(place.folder.Get(), info)) {
                place.refusedLink = Joined(shown, name);
            } else if (!ReadLink(next.Get(), target)) {
                place.error = errno;
            } else {
                if (left.isEmpty() && NamesAFolder(target)) {
                    place.namesAFolder = true;
                }
                if (target.startsWith('/')) {
                    place.folder = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                    shown = "/";
                }
                left = Components(target) + left;
                if (left.isEmpty()) {
                    place.namesAFolder = true;
                    place.error = EISDIR;
                    return place;
                }
                continue;
            }
            return place;
        }
        if (left.isEmpty() && name != "..") {
            place.name = name;
            place.file = std::move(next);
            place.info = info;
            return place;
        }
        if (!S_ISDIR(info.st_mode)) {
            place.error = ENOTDIR;
            return place;
        }
        place.folder = std::move(next);
        shown = Joined(shown, name);
    }
    // Only folders on the way: "/", ".", "a/..".
    place.namesAFolder = true;
    place.error = EISDIR;
    return place;
}

namespace {

// The same file or the same name in the same folder.
bool SameObject(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString RefusedLink(const QByteArray& path, const QByteArray& link) {
    if (link == path) {
        return QCoreApplication::translate(
            "FileWriter",
            "it is a link that another user made in a folder others may write to; such a "
            "link is not followed, so that no one can send your save to another file, and "
            "nothing was written");
    }
    return QCoreApplication::translate(
               "FileWriter",
               "it leads through \"%1\", a link that another user made in a folder others may "
               "write to; such a link is not followed, so that no one can send your save to "
               "another file, and nothing was written")
        .arg(QFile::decodeName(link));
}

// Why nothing may be written at `place`, or an empty text.
QString WriteRefusal(const QString& path, const Place& place) {
    if (!place.refusedLink.isEmpty()) {
        return RefusedLink(QFile::encodeName(path), place.refusedLink);
    }
    if (place.namesAFolder) {
        return QCoreApplication::translate(
            "FileWriter",
            "a name that ends in \"/\" or \"/.\" names a folder, not a file; give the "
            "file's own name. Nothing was written");
    }
    if (place.error != 0) {
        return SystemReason(place.error);
    }
    if (place.Exists() && !S_ISREG(place.info.st_mode)) {
        return QCoreApplication::translate(
                   "FileWriter", "it is %1, not a regular file; nothing was written to it")
            .arg(FileKindWords(place.info.st_mode));
    }
    return {};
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

// A name that reaches the file an O_PATH descriptor holds, for the calls that take no such
// descriptor.
QByteArray ThroughDescriptor(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

std::vector<QByteArray> ListAttributes(int fd, bool pathOnly) {
    std::vector<char> list(65536);
    const ssize_t size =
        pathOnly ? ::listxattr(ThroughDescriptor(fd).constData(), list.data(), list.size())
                 : ::flistxattr(fd, list.data(), list.size());
    return AttributeNames(list.data(), size);
}

// Attributes of security modules and of root may be out of a user's reach; those stay as the
// system makes them. Everything else, the access list first of all, is kept or the save fails.
bool MayGoWithout(const QByteArray& name) {
    return (errno == EPERM || errno == EACCES || errno == ENOTSUP) &&
           (name.startsWith("security.") || name.startsWith("trusted."));
}

bool CopyAttribute(int fd, int from, const QByteArray& name) {
    std::vector<char> value(65536);
    const ssize_t size = ::getxattr(ThroughDescriptor(from).constData(), name.constData(),
                                    value.data(), value.size());
    return (size >= 0 &&
            ::fsetxattr(fd, name.constData(), value.data(), std::size_t(size), 0) == 0) ||
           MayGoWithout(name);
}

// The old file's extended attributes, its access control list (system.posix_acl_access)
// included, and none that the folder gave the temporary (a default access list).
QString CopyAttributes(int fd, int from) {
    const std::vector<QByteArray> old = ListAttributes(from, true);
    for (const QByteArray& name : old) {
        if (!CopyAttribute(fd, from, name)) {
            return QCoreApplication::translate("FileWriter", "its access lists cannot be kept: %1")
                .arg(SystemReason(errno));
        }
    }
    for (const QByteArray& name : ListAttributes(fd, false)) {
        if (std::find(old.begin(), old.end(), name) == old.end() &&
            ::fremovexattr(fd, name.constData()) != 0 && !MayGoWithout(name)) {
            return QCoreApplication::translate("FileWriter", "its access lists cannot be kept: %1")
                .arg(SystemReason(errno));
        }
    }
    return {};
}

// The old file's owner, group, attributes and mode, given to the new one once its contents are
// on the disk. The mode comes last: it opens the file to others, and it sets an access list's
// mask to the old group bits.
QString KeepMetadata(int fd, const Place* model, mode_t mode) {
    if (model != nullptr) {
        bool groupKept = false;
        QString failure = KeepOwnerAndGroup(fd, model->info, groupKept);
        if (failure.isEmpty()) {
            failure = CopyAttributes(fd, model->file.Get());
        }
        if (!failure.isEmpty()) {
            return failure;
        }
        mode = groupKept ? mode : GroupNoWiderThanOthers(mode);
    }
    return ::fchmod(fd, mode) == 0 ? QString() : SystemReason(errno);
}

// Whether the file at `place` may serve as the model of the new one: not when another user
// owns it in a sticky folder others may write to, where anyone may leave a file ready with
// the mode and access list they like.
bool IsModel(const Place& place, int folder) {
    struct stat info {};
    return place.Exists() &&
           (place.info.st_uid == ::geteuid() || (::fstat(folder, &info) == 0 && !IsShared(info)));
}

// Why another user's file in a sticky folder could not be replaced.
QString NotTheOwner() {
    return QCoreApplication::translate(
        "FileWriter",
        "it belongs to another user, and in this folder (others may write to it, and it is "
        "sticky) only a file's owner or the folder's owner may replace it; nothing was written. "
        "Save under another name, or ask the file's owner to remove it");
}

// The temporary renamed to `name`; with Existing::Keep a file of that name is never replaced.
bool RenameInto(SaveTemporary& temporary, const QByteArray& name, Existing existing) {
    return existing == Existing::Replace ? temporary.CloseAndRenameTo(name)
                                         : temporary.CloseAndRenameNewTo(name);
}

// Writes the temporary in full, syncs it (some file systems report a full disk only then),
// gives it the old file's metadata and renames it over the place's name; the folder is synced
// last, so that after a power cut either the old or the new file is there.
QString SaveInFolder(int folder, const Place& place, const QByteArray& bytes, Existing existing,
                     std::pair<dev_t, ino_t>* written) {
    if (place.Exists() && existing == Existing::Keep) {
        return SystemReason(EEXIST);
    }
    // A file the user may not write stays as it is, though its folder would allow replacing it.
    if (place.Exists() && ::access(ThroughDescriptor(place.file.Get()).constData(), W_OK) != 0) {
        return SystemReason(errno);
    }
    const bool model = IsModel(place, folder);
    const mode_t mode = model ? place.info.st_mode & 07777 : NewFileMode(folder);
    SaveTemporary temporary(folder);
    if (!temporary.Create()) {
        return SystemReason(errno);
    }
    const int fd = temporary.Descriptor();
    if (!WriteAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        return SystemReason(errno);
    }
    const QString failure = KeepMetadata(fd, model ? &place : nullptr, mode);
    if (!failure.isEmpty()) {
        return failure;
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return SystemReason(errno);
    }
    if (!RenameInto(temporary, place.name, existing)) {
        return errno == EPERM && place.Exists() && place.info.st_uid != ::geteuid()
                   ? NotTheOwner()
                   : SystemReason(errno);
    }
    if (written != nullptr) {
        *written = {made.st_dev, made.st_ino};
    }
    // The new file is in place; a folder that cannot be synced cannot undo that.
    [[maybe_unused]] const int synced = ::fsync(folder);
    return {};
}

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool Place::SameAs(const Place& other) const {
    if (Exists() || other.Exists()) {
        return Exists() && other.Exists() && info.st_dev == other.info.st_dev &&
               info.st_ino == other.info.st_ino;
    }
    return folder.Get() >= 0 && other.folder.Get() >= 0 && name == other.name &&
           SameObject(folder.Get(), other.folder.Get());
}

QString OutputRefusal(const QString& path, Place& place) {
    if (path.isEmpty()) {
        return QCoreApplication::translate("FileWriter", "No file name was given.");
    }
    place = FindPlace(path);
    const QString refusal = WriteRefusal(path, place);
    return refusal.isEmpty() ? refusal : CannotWrite(path, refusal);
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes, Existing existing,
                       std::pair<dev_t, ino_t>* written) {
    Place place;
    if (const QString refusal = OutputRefusal(path, place); !refusal.isEmpty()) {
        return refusal;
    }
    // The folder is opened for reading where allowed, so that it can be synced after the
    // rename; it is the very folder found above, not one found by its name again.
    const FileDescriptor readable(
        ::openat(place.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int folder = readable.Get() >= 0 ? readable.Get() : place.folder.Get();
    const QString failure = SaveInFolder(folder, place, bytes, existing, written);
    return failure.isEmpty() ? failure : CannotWrite(path, failure);
}

bool RemoveWrittenFile(const QString& path, std::pair<dev_t, ino_t> written) {
    const Place place = FindPlace(path);
    return place.Exists() && place.info.st_dev == written.first &&
           place.info.st_ino == written.second &&
           ::unlinkat(place.folder.Get(), place.name.constData(), 0) == 0;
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
        return CannotWrite(path, QCoreApplication::translate(
                                     "FileWriter", "the picture cannot be encoded as PNG"));
    }
    return WriteWholeFile(path, bytes);
}
