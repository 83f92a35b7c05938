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
// the file it points to is replaced.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The PNG bytes of `image`, written through WriteWholeFile.
QString WritePngFile(const QString& path, const QImage& image);
