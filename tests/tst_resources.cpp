// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/TextureCatalogue.h"
#include "state/ImageResources.h"

#include <QTest>

namespace {

// Builds the sheet's frame resource names by calling SpriteFrameName for indices 0 to frames - 1,
// in order; a sheet with no frames gives an empty list.
QStringList FrameNames(const SpriteSheet& sheet) {
    QStringList names;
    for (int i = 0; i < sheet.frames; ++i) {
        names.append(SpriteFrameName(sheet, i));
    }
    return names;
}

// Stops at the first pixel whose alpha is not 255; an image with no pixels counts as opaque.
bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) {
                return false;
            }
        }
    }
    return true;
}

// The share of pixels along the frame's edge that are fully transparent, and whether the
// figure itself is there (some opaque pixels).
struct Transparency {
    double edge = 0;
    bool hasFigure = false;
};

// Makes one pass over all pixels: any alpha of 255 sets hasFigure, while only pixels on the left,
// top and right borders count towards the edge share.
Transparency Measure(const QImage& image) {
    int edge = 0;
    int clear = 0;
    Transparency result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            result.hasFigure |= alpha == 255;
            // The bottom row is left out except for its two corners, so a figure standing on the
            // ground line does not lower the share. For a 30 x 30 frame, 30 top pixels plus 29
            // left and 29 right pixels make 88 counted.
            if (x == 0 || y == 0 || x == image.width() - 1) {
                ++edge;
                clear += alpha == 0;
            }
        }
    }
    // For example, 80 clear pixels out of 88 give about 0.91, which passes the 0.8 limit in the
    // sprite test.
    result.edge = double(clear) / edge;
    return result;
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    // Adds one row per texture name, walls first and then pathways, each row named after the
    // texture itself.
    void texturesAreOpaqueCells_data() {
        QTest::addColumn<QString>("name");
        for (TextureKind kind : {TextureKind::Wall, TextureKind::Pathway}) {
            for (const char* name : TextureNames(kind)) {
                QTest::newRow(name) << QString::fromLatin1(name);
            }
        }
    }
    void texturesAreOpaqueCells() {
        QFETCH(QString, name);
        const QImage texture = LoadImageResource(name);
        // Each texture is a single 30 x 30 maze cell with no see-through pixels.
        QCOMPARE(texture.size(), QSize(30, 30));
        QVERIFY(IsOpaque(texture));
        // The texture loader returns the image without an alpha channel.
        QCOMPARE(LoadTextureResource(name).format(), QImage::Format_RGB32);
    }

    void spritesStandOnTransparentGround_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QSize>("size");
        for (const SpriteSheet& sheet : SpriteTable) {
            // Adds one row per sheet, carrying all its frame names and the frame size that every
            // frame must have.
            QTest::newRow(sheet.stem) << FrameNames(sheet) << QSize(sheet.width, sheet.height);
        }
    }
    void spritesStandOnTransparentGround() {
        QFETCH(QStringList, names);
        QFETCH(QSize, size);
        for (const QString& name : names) {
            const QImage frame = LoadImageResource(name);
            QCOMPARE(frame.size(), size);
            QVERIFY2(frame.hasAlphaChannel(), qPrintable(name));
            const Transparency measured = Measure(frame);
            QVERIFY2(measured.hasFigure, qPrintable(name));
            // Left, top and right edges clear but for a figure touching them here and there.
            QVERIFY2(measured.edge > 0.8, qPrintable(name));
            // Both top corners must be fully clear, on top of the 80 percent share.
            QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(frame.pixel(size.width() - 1, 0)), 0);
        }
    }

    void aboutFramesKeepTheirBackgroundCornerClear() {
        for (const QString& name : FrameNames(SheetOf(Sprite::About))) {
            const QImage frame = LoadImageResource(name);
            // The bottom-left corner, which Measure does not count, is checked only for the About
            // sheet.
            QCOMPARE(qAlpha(frame.pixel(0, frame.height() - 1)), 0);
        }
    }

    void iconIsLarge() { QCOMPARE(LoadIconResource().size(), QSize(256, 256)); }

    // Loading a name that no resource has throws std::runtime_error instead of returning an empty
    // image.
    void anUnknownNameIsAnError() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, LoadImageResource(QStringLiteral("NOPE")));
    }

    void spriteListsHoldTheirFramesInOrder() {
        for (Sprite sprite : {Sprite::Runner, Sprite::Arrival, Sprite::Target, Sprite::About}) {
            const SpriteSheet& sheet = SheetOf(sprite);
            QImage scratch;
            // LoadSpriteList fills scratch as a side effect of decoding the frames.
            const ImageList list = LoadSpriteList(sprite, scratch);
            QCOMPARE(list.FrameSize(), QSize(sheet.width, sheet.height));
            const QStringList names = FrameNames(sheet);
            QCOMPARE(list.Count(), names.size());
            for (int i = 0; i < list.Count(); ++i) {
                // List frames are stored premultiplied, so each is compared with its resource
                // converted to that format.
                QCOMPARE(list.Frame(i), LoadImageResource(names[i]).convertToFormat(
                                            QImage::Format_ARGB32_Premultiplied));
            }
            // The scratch image is what was decoded last.
            QCOMPARE(scratch, LoadImageResource(names.constLast()));
        }
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "tst_resources.moc"
