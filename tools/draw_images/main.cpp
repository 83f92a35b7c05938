// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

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

// The parent folders are created before writing. Either failure is reported on stderr and returns
// false, and the caller carries on with the other images.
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
    // Writing `save(...) && ok` calls save first, so every image is still written after an earlier
    // failure, while ok remembers that any write failed.
    for (const auto& [name, img] : drawTextures())
        ok = save(root, QStringLiteral("images/%1.png").arg(name), img) && ok;

    // The maze walker: its frame overhangs the cell at the top by the sprite's lift, soles on
    // the last row.
    const SpriteSheet& runner = SheetOf(Sprite::Runner);
    RabbitFrame small;
    small.width = runner.width;
    small.height = runner.height;
    // The soles sit on the bottom pixel row of each frame.
    small.groundY = runner.height - 1;
    for (int i = 0; i < runner.frames; ++i)
        ok = save(root, spritePath(Sprite::Runner, i), drawRabbit(runningPose(i), small)) && ok;

    // The arrival spin: one full turn, ending facing the viewer again.
    const SpriteSheet& arrival = SheetOf(Sprite::Arrival);
    RabbitFrame spin = small;
    spin.height = arrival.height;
    spin.groundY = arrival.height - 1;
    for (int i = 0; i < arrival.frames; ++i) {
        RabbitPose pose;
        // Dividing by frames - 1 puts the last frame at yaw 2π, so both the first and the last
        // frame face the viewer. With 5 frames the yaw steps by π/2. At least 2 frames are needed.
        pose.yaw = i * 2 * std::numbers::pi / (arrival.frames - 1);
        ok = save(root, spritePath(Sprite::Arrival, i), drawRabbit(pose, spin)) && ok;
    }

    const SpriteSheet& target = SheetOf(Sprite::Target);
    // Here the division is by frames, so the last frame stops one step short of a full turn and
    // the cycle loops without repeating the start.
    for (int i = 0; i < target.frames; ++i)
        ok = save(root, spritePath(Sprite::Target, i),
                  drawChili(i * 2 * std::numbers::pi / target.frames, target.width,
                            target.height)) &&
             ok;

    const SpriteSheet& about = SheetOf(Sprite::About);
    RabbitFrame large;
    large.width = about.width;
    large.height = about.height;
    // About-box frames are drawn at 2.25 pixels per model unit instead of the default 0.85, with
    // the soles on a fixed row.
    large.unit = 2.25;
    large.groundY = 93;
    large.outline = 1.8;
    large.detailed = true;
    for (int i = 0; i < about.frames; ++i)
        ok = save(root, spritePath(Sprite::About, i), drawRabbit(runningPose(i), large)) && ok;

    const QImage icon = drawIcon();
    ok = save(root, QStringLiteral("icons/MAINICON.png"), icon) && ok;
    // A size equal to the drawn width (256) reuses the image unscaled. Other sizes are
    // smooth-scaled from the 256-pixel master.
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
    // --check only verifies an existing tree. It exits with 0 on success and 1 on failure.
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        return checkImages(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    // Any other argument count, or a lone argument starting with '-', prints usage and exits with
    // 2.
    if (argc != 2 || argv[1][0] == '-')
        return usage();
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (!drawAll(root))
        return 1;
    // After drawing, the same check runs on the written tree, so a successful draw can still exit
    // with 1.
    return checkImages(root) ? 0 : 1;
}
