// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// WriteWholeFile against the least any whole-file save does (write a temporary, sync it, rename
// it over the target), alternating in one run, for a small maze file and a large one: what the
// safety steps (links walked, owner, attributes and mode kept, signal handlers, the folder
// synced) cost. Run it in a folder on the disk the program saves to (the default: /var/tmp).
#include "bench/Median.h"
#include "maze/FileWriter.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

void BareSave(const QByteArray& path, const QByteArray& bytes) {
    const QByteArray temporary = path + ".bare.tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    for (qsizetype done = 0; fd >= 0 && done < bytes.size();) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written <= 0) {
            break;
        }
        done += written;
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.constData(), path.constData());
}

void Compare(const QTemporaryDir& folder, const char* what, qsizetype size, int runs) {
    const QByteArray bytes(size, '0');
    const QString path = folder.filePath(QStringLiteral("maze.txt"));
    const QByteArray barePath = QFile::encodeName(folder.filePath(QStringLiteral("bare.txt")));
    WriteWholeFile(path, bytes);
    BareSave(barePath, bytes);
    std::vector<double> ours;
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(MedianMicroseconds(1, [&] { WriteWholeFile(path, bytes); }));
        bare.push_back(MedianMicroseconds(1, [&] { BareSave(barePath, bytes); }));
    }
    std::nth_element(ours.begin(), ours.begin() + runs / 2, ours.end());
    std::nth_element(bare.begin(), bare.begin() + runs / 2, bare.end());
    const double oursTime = ours[std::size_t(runs) / 2];
    const double bareTime = bare[std::size_t(runs) / 2];
    std::printf("%s: WriteWholeFile %9.0f us, bare save %9.0f us: %.2fx (medians of %d, "
                "alternating)\n",
                what, oursTime, bareTime, oursTime / bareTime, runs);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench-XXXXXX"
                                  : QStringLiteral("/var/tmp/bench-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a folder to save in\n");
        return 1;
    }
    Compare(folder, "maze file of 2 KB ", 2000, 41);
    Compare(folder, "file of 64 MB     ", 64 << 20, 11);
    return 0;
}
