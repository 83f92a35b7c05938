// Draws every bitmap Quendrill ships into a resources folder:
//   quendrill-draw-images <resources-dir>          draw, save and verify
//   quendrill-draw-images --check <resources-dir>  only verify
#include "catalogue.h"
#include "chili.h"
#include "icon.h"
#include "rabbit.h"
#include "textures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>
#include <numbers>

using namespace draw;

namespace {

bool save(const QString& root, const QString& relative, const QImage& img) {
    const QString file = root + QLatin1Char('/') + relative;
    if (!QDir().mkpath(QFileInfo(file).path()) || !img.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

bool drawAll(const QString& root) {
    bool ok = true;
    for (const auto& [name, img] : drawTextures())
        ok = save(root, QStringLiteral("images/%1.png").arg(name), img) && ok;

    // The maze walker: its frame overhangs the cell by 6 px at the top, soles on the last row.
    RabbitFrame small;
    small.width = 30;
    small.height = 36;
    small.groundY = 35;
    for (int i = 0; i < 4; ++i)
        ok = save(root, QStringLiteral("images/MASHIMARO_RUNNING_SMALL_%1.png").arg(i + 1),
                  drawRabbit(runningPose(i), small)) &&
             ok;

    // The arrival spin: one full turn in eight steps, ending facing the viewer again.
    RabbitFrame spin = small;
    spin.height = 42;
    spin.groundY = 41;
    for (int i = 0; i < 9; ++i) {
        RabbitPose pose;
        pose.yaw = i * std::numbers::pi / 4;
        ok = save(root, QStringLiteral("images/MASHIMARO_SPINNING_SMALL_%1.png").arg(i + 1),
                  drawRabbit(pose, spin)) &&
             ok;
    }

    for (int i = 0; i < 7; ++i)
        ok = save(root, QStringLiteral("images/CHILI_PEPPER_SPINNING_SMALL_%1.png").arg(i + 1),
                  drawChili(i * 2 * std::numbers::pi / 7, 30, 43)) &&
             ok;

    RabbitFrame large;
    large.width = 80;
    large.height = 96;
    large.unit = 2.25;
    large.groundY = 93;
    large.outline = 1.8;
    large.detailed = true;
    for (int i = 0; i < 4; ++i)
        ok = save(root, QStringLiteral("images/MASHIMARO_RUNNING_%1.png").arg(i + 1),
                  drawRabbit(runningPose(i), large)) &&
             ok;

    const QImage icon = drawIcon();
    ok = save(root, QStringLiteral("icons/MAINICON.png"), icon) && ok;
    for (int size : iconSizes()) {
        const QImage scaled = size == icon.width() ? icon
                                                   : icon.scaled(size, size, Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation);
        ok = save(root, hicolorPath(size), scaled) && ok;
    }
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: quendrill-draw-images <resources-dir>\n"
                         "       quendrill-draw-images --check <resources-dir>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        return checkImages(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 2 || argv[1][0] == '-')
        return usage();
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (!drawAll(root))
        return 1;
    return checkImages(root) ? 0 : 1;
}
