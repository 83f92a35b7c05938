// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

#include <sys/stat.h>

class QImage;

// Every file the program writes goes through WriteWholeFile, so that a full disk, a size limit
// or an odd target is found and reported the same way everywhere; every file it reads is found
// by FindPlace, the same way a save finds it.

// A descriptor closed when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_ = -1;
};

// Where a name leads. It is found folder by folder, each opened relative to the one before
// (never by its whole name again), so that swapping a folder for a link between the finding
// and the use changes nothing: the use goes through the descriptors found here. A link is
// followed as the kernel's protected_symlinks follows one on open: in a sticky folder others
// may write to, only a link of the user's own or of the folder's owner.
struct Place {
    FileDescriptor folder;     // the folder the last name is in (O_PATH)
    QByteArray name;           // that name
    FileDescriptor file;       // the file itself when it exists (O_PATH; never a link)
    struct stat info {};       // the file's, when it exists
    int error = 0;             // the system's reason it cannot be reached; 0 for a missing file
    QByteArray refusedLink;    // a link that was not followed, as a path
    bool namesAFolder = false; // the name ends in "/", "/." or "/..", or is only folders

    bool Exists() const { return file.Get() >= 0; }
    // Whether both lead to one file, or to one new name in one folder.
    bool SameAs(const Place& other) const;
};
Place FindPlace(const QString& path);

// How a save treats a file that is there already.
enum class Existing { Replace, Keep };

// Writes `bytes` as the whole file `path`: into a temporary file beside the target, flushed to
// the disk and checked, then renamed over the target. Returns an empty text on success, else
// the reason in plain words with the system's cause (e.g. "No space left on device"); on any
// failure the old file stays byte for byte and no temporary is left behind. An existing target
// that is not a regular file, or a symbolic link to one, is refused untouched, as is a name
// ending in "/" (a folder's). A link is kept: the file it points to is replaced, unless another
// user planted it in a shared sticky folder. With Existing::Keep a file that is there already,
// or appears meanwhile, is never replaced.
// Safe where others share the machine: the temporary is private (0600) until its contents are
// on the disk; the new file keeps the old one's owner (or at least its group), extended
// attributes, access control list and mode, except that in a sticky folder others may write to
// another user's file is no model: the new file gets the saver's own defaults. A signal whose
// default ends the program removes the temporary before the program ends as usual, and
// SIGXFSZ fails the write ("File too large") instead of ending the program. `written`, if
// given, receives the new file's device and inode.
QString WriteWholeFile(const QString& path, const QByteArray& bytes,
                       Existing existing = Existing::Replace,
                       std::pair<dev_t, ino_t>* written = nullptr);

// Why nothing may be written at `path` (a text as WriteWholeFile gives it), or an empty text;
// `place` receives where it leads.
QString OutputRefusal(const QString& path, Place& place);

// Removes the file at `path` if it is still the one a save made (`written`): a run that fails
// half-way takes back the files it made new.
bool RemoveWrittenFile(const QString& path, std::pair<dev_t, ino_t> written);

// `image` encoded as PNG; empty when it cannot be encoded.
QByteArray PngBytes(const QImage& image);

// The PNG bytes of `image`, written through WriteWholeFile.
QString WritePngFile(const QString& path, const QImage& image);
