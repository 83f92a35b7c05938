// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Every file the program writes goes through WriteWholeFile, so that a full disk, a size limit
// or an odd target is found and reported the same way everywhere.

// Writes `bytes` as the whole file `path`: into a temporary file beside the target, flushed to
// the disk and checked, then renamed over the target. Returns an empty text on success, else
// the reason in plain words with the system's cause (e.g. "No space left on device"); on any
// failure the old file stays byte for byte and no temporary is left behind. An existing target
// that is not a regular file, or a symbolic link to one, is refused untouched. A link is kept:
// the file it points to is replaced, unless another user planted it in a shared sticky folder.
// Safe where others share the machine: the temporary is private (0600) until its contents are
// on the disk; the new file keeps the old one's owner (or at least its group), extended
// attributes, access control list and mode; SIGTERM, SIGINT or SIGHUP during the save removes
// the temporary before the program ends as usual, and SIGXFSZ fails the write ("File too
// large") instead of ending the program.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// `image` encoded as PNG; empty when it cannot be encoded.
QByteArray PngBytes(const QImage& image);

// The PNG bytes of `image`, written through WriteWholeFile.
QString WritePngFile(const QString& path, const QImage& image);
