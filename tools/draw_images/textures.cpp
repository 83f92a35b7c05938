// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "textures.h"

#include "common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace draw {

namespace {

// kT is the tile size as a double, for the floating-point geometry below.
constexpr double kT = kTile;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Vector layers are painted at 8 times the tile resolution through drawSupersampled.
constexpr int kLayerScale = 8;

// One random value per pixel, repeated with the tile.
class PixelRandom {
public:
    // The table holds one value per tile pixel and is drawn from the caller's rng. Constructing it
    // advances that stream, so the order in which noise objects are built within a texture changes
    // everything drawn after it.
    explicit PixelRandom(Rng& rng) : v_(kTile * kTile) {
        for (double& d : v_)
            d = rng.uniform();
    }
    // Coordinates are floored to a pixel and wrapped by the tile size, so the index stays in the
    // table only if wrap returns a value in [0, kT). For example, x = -0.5 floors to -1 and maps
    // to the last column.
    double at(double x, double y) const {
        const int i = static_cast<int>(wrap(std::floor(x), kT));
        const int j = static_cast<int>(wrap(std::floor(y), kT));
        return v_[static_cast<size_t>(j * kTile + i)];
    }

private:
    std::vector<double> v_;
};

// Shortest offset on the torus.
double torusDelta(double d) {
    // Shifting by half a tile before wrapping and back afterwards gives the shortest signed
    // offset, in [-kT/2, kT/2). A difference of kT - 1 becomes -1.
    return wrap(d + kT / 2, kT) - kT / 2;
}

QImage layer(const std::function<void(QPainter&)>& paint) {
    return drawSupersampled(kTile, kTile, kLayerScale, paint);
}

QPen pen(Rgb c, double width) {
    QPen p(toQColor(c), width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Random positions on the torus kept apart from each other.
std::vector<QPointF> scatter(Rng& rng, int count, double minDistance) {
    // Rejection sampling is capped at 2000 candidates, so a large minDistance can return fewer
    // than count points. Callers use pts.size(), not count.
    std::vector<QPointF> pts;
    for (int attempt = 0; attempt < 2000 && static_cast<int>(pts.size()) < count; ++attempt) {
        const QPointF p(rng.range(0, kT), rng.range(0, kT));
        bool ok = true;
        for (const QPointF& q : pts) {
            // Distances are measured across the wrapped edges, so points near opposite borders
            // count as close and the spacing holds when tiles repeat.
            const double dx = torusDelta(p.x() - q.x()), dy = torusDelta(p.y() - q.y());
            // Squared distances are compared, which avoids a square root per pair.
            if (dx * dx + dy * dy < minDistance * minDistance)
                ok = false;
        }
        if (ok)
            pts.push_back(p);
    }
    return pts;
}

// ---- shared grass ------------------------------------------------------------------------

struct GrassLook {
    // dark and light are the ends of the noise gradient, and speckDark and speckLight are the
    // colours of single-pixel specks.
    Rgb dark, light, speckDark, speckLight;
    // These are the fractions of pixels turned into dark and light specks.
    double darkShare = 0.12, lightShare = 0.06;
};

QImage grass(std::uint64_t seed, const GrassLook& look) {
    Rng rng(seed);
    // The fbm is built before the speck table, and both draw from rng, so swapping them changes
    // the output.
    const PeriodicFbm fbm(kT, rng, {3, 5, 10, 15});
    const PixelRandom speck(rng);
    return shadeTexture(kTile, 2, [&](double x, double y) {
        // smoothstep maps noise at or below 0.2 fully to dark and at or above 0.8 fully to light,
        // with a smooth ramp between.
        Rgb c = mix(look.dark, look.light, smoothstep(0.2, 0.8, fbm.at(x, y)));
        const double s = speck.at(x, y);
        // The speck value is drawn once per pixel. Values below darkShare (12% by default) darken
        // the pixel, and values above 1 - lightShare (6%) lighten it. The two ranges don't overlap
        // while the shares sum to at most 1.
        if (s < look.darkShare)
            c = mix(c, look.speckDark, 0.8);
        else if (s > 1 - look.lightShare)
            c = mix(c, look.speckLight, 0.7);
        return c;
    });
}

// Obstacle tiles share this look with the default speck shares of 0.12 and 0.06.
const GrassLook kObstacleGrass{{82, 148, 52}, {122, 190, 74}, {62, 122, 42}, {150, 206, 94}};

// The shadow is semi-transparent, so the grass shows through under each obstacle.
void shadow(QPainter& p, QPointF centre, double rx, double ry) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 50, 15, 90));
    p.drawEllipse(centre, rx, ry);
}

// The gradient is horizontal only, light at x0 and dark at x1. Qt pads it beyond both ends, so the
// whole shape is covered.
QBrush sideLit(Rgb light, Rgb dark, double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, toQColor(light));
    g.setColorAt(1, toQColor(dark));
    return g;
}

// ---- walls ------------------------------------------------------------------------------------

QImage road() {
    Rng rng(0x70AD);
    // A 4 by 4 grid of stones gives 16 Voronoi seeds, one per cell of width kT / 4.
    constexpr int n = 4;
    constexpr double cell = kT / n;
    std::vector<QPointF> seeds;
    std::vector<double> tone;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const double jx = rng.range(-0.28, 0.28), jy = rng.range(-0.28, 0.28);
            // Each seed is jittered by up to ±0.28 of a cell, and every odd row is shifted by half
            // a cell, giving staggered courses. A seed pushed past the edge still works because
            // distances use torusDelta.
            seeds.emplace_back((i + 0.5 + jx + (j % 2) * 0.5) * cell, (j + 0.5 + jy) * cell);
            // Each stone gets its own brightness factor between 0.82 and 1.1.
            tone.push_back(rng.range(0.82, 1.1));
        }
    }
    const PeriodicFbm grit(kT, rng, {6, 10, 15});
    const PixelRandom speck(rng);
    const Rgb stone{152, 108, 66}, mortar{72, 48, 30};
    return shadeTexture(kTile, 4, [&](double x, double y) {
        // The loop keeps the nearest and second-nearest seed. bx and by hold the offset from the
        // nearest seed, for the dome shading.
        double d1 = 1e9, d2 = 1e9;
        size_t best = 0, second = 0;
        double bx = 0, by = 0;
        for (size_t k = 0; k < seeds.size(); ++k) {
            const double dx = torusDelta(x - seeds[k].x()), dy = torusDelta(y - seeds[k].y());
            const double d = dx * dx + dy * dy;
            // When a new nearest seed is found, the old nearest one becomes the second.
            if (d < d1) {
                d2 = d1, second = best;
                d1 = d, best = k, bx = dx, by = dy;
            } else if (d < d2) {
                d2 = d, second = k;
            }
        }
        // Distance to the bisector between the two nearest seeds: the joint between stones.
        const double sx = torusDelta(seeds[second].x() - seeds[best].x());
        const double sy = torusDelta(seeds[second].y() - seeds[best].y());
        // d1 and d2 are squared distances, so (d2 - d1) / (2 |s|) is the distance to the bisector.
        // With seeds 10 apart and the pixel 4 from the first along the line: (36 - 16) / 20 = 1,
        // which is 1 unit from the joint at 5.
        const double edge = (d2 - d1) / (2 * std::sqrt(sx * sx + sy * sy));
        const double g = grit.at(x, y);
        // Pixels within 0.55 of the joint become mortar, tinted slightly by grit.
        if (edge < 0.55)
            return mix(mortar, Rgb{100, 72, 46}, g * 0.6);
        // The bevel darkens the stone to 0.7 at the joint and brightens back to full by 2.4 units
        // inward.
        const double bevel = 0.7 + 0.3 * smoothstep(0.55, 2.4, edge);
        // bx and by are the pixel minus the seed, so -bx - by is positive above and to the left of
        // the centre. That side is up to 22% brighter and the opposite side darker.
        const double dome = 1.0 + 0.22 * std::clamp((-bx - by) / cell, -1.0, 1.0);
        Rgb c = stone * (tone[best] * bevel * dome * (0.9 + 0.2 * g));
        const double s = speck.at(x, y);
        if (s < 0.07)
            c = c * 0.85;
        else if (s > 0.95)
            c = mix(c, Rgb{200, 160, 115}, 0.5);
        return c;
    });
}

QImage dungeon() {
    Rng rng(0xD0D6);
    // Bricks are 15 wide and 10 high in a cycle of three rows, shifted by 0, 10 and 5, so vertical
    // joints never line up in adjacent rows.
    const double offsets[3] = {0, 10, 5};
    double tone[3][2];
    for (auto& row : tone)
        for (double& t : row)
            t = rng.range(0.86, 1.1);
    const PeriodicFbm grime(kT, rng, {5, 10, 15});
    const PixelRandom speck(rng);
    const Rgb brick{132, 132, 140}, mortar{54, 54, 62};
    return shadeTexture(kTile, 1, [&](double x, double y) {
        // This picks which of the three rows, and so which offset, applies to the pixel.
        const int row = static_cast<int>(std::floor(y / 10)) % 3;
        const double bx = wrap(x + offsets[row], kT);
        // col indexes the two tone entries of its row, so bx / 15 must stay below 2.
        const int col = static_cast<int>(bx / 15);
        const double lx = bx - col * 15, ly = y - row * 10;
        // The first pixel row and column of each brick are mortar, which gives 1-pixel joints on
        // the top and left.
        if (lx < 1 || ly < 1)
            return mortar;
        double k = tone[row][col] * (0.88 + 0.24 * grime.at(x, y));
        // The top and left edges are lit by 18% and the bottom and right edges darkened by 22%, a
        // simple bevel.
        if (lx < 2 || ly < 2)
            k *= 1.18;
        else if (lx >= 14 || ly >= 9)
            k *= 0.78;
        Rgb c = brick * k;
        const double s = speck.at(x, y);
        if (s < 0.1)
            c = c * 0.86;
        else if (s > 0.94)
            c = c * 1.1;
        return c;
    });
}

QImage forest() {
    // Each obstacle tile starts from a grass base with its own seed, and a painted layer is
    // composited over it.
    QImage img = grass(0xF0E5, kObstacleGrass);
    composite(img, layer([](QPainter& p) {
                  // The ground shadow is painted first so the trunk and tiers sit on top of it.
                  shadow(p, {16.5, 27.0}, 10.0, 2.4);
                  p.setPen(pen({60, 36, 20}, 0.8));
                  p.setBrush(toQColor({118, 74, 40}));
                  p.drawRect(QRectF(13.4, 22.0, 3.2, 5.6));
                  const Rgb outline{16, 48, 24};
                  struct Tier {
                      double apexY, baseY, halfWidth;
                  };
                  // Tiers run from bottom to top, each higher and narrower. They are drawn in this
                  // order so each upper tier overlaps the one below.
                  const Tier tiers[] = {{8.5, 23.6, 11.8}, {4.6, 17.6, 9.2}, {1.4, 11.6, 6.6}};
                  for (const Tier& t : tiers) {
                      QPainterPath path;
                      path.moveTo(15, t.apexY);
                      path.lineTo(15 + t.halfWidth, t.baseY);
                      // A scalloped lower edge reads as drooping branches.
                      const int lobes = 4;
                      for (int i = 0; i < lobes; ++i) {
                          // The lower edge is walked from right to left in four lobes, each 2 ×
                          // halfWidth / 4 wide. For halfWidth 11.8 that is 5.9 per lobe, from x =
                          // 26.8 down to 3.2.
                          const double x0 = 15 + t.halfWidth - i * 2 * t.halfWidth / lobes;
                          const double x1 = x0 - 2 * t.halfWidth / lobes;
                          // A control point 1.6 below the base makes each lobe sag downward.
                          path.quadTo((x0 + x1) / 2, t.baseY + 1.6, x1, t.baseY);
                      }
                      path.closeSubpath();
                      p.setPen(pen(outline, 0.9));
                      p.setBrush(
                          sideLit({70, 150, 66}, {26, 88, 44}, 15 - t.halfWidth, 15 + t.halfWidth));
                      p.drawPath(path);
                      // A light streak is drawn on the left, lit half of each tier.
                      p.setPen(pen({110, 186, 96}, 0.7));
                      p.drawLine(QPointF(15 - 0.6, t.apexY + 2.2),
                                 QPointF(15 - t.halfWidth * 0.55, t.baseY - 1.4));
                  }
              }));
    return img;
}

QImage castle() {
    QImage img = grass(0xCA57, kObstacleGrass);
    composite(img, layer([](QPainter& p) {
                  shadow(p, {15.5, 27.4}, 13.5, 2.0);
                  const Rgb outline{46, 46, 56};
                  // One brush is shared by the wall and the keep, so the light falls on the left
                  // of both.
                  const QBrush stone = sideLit({186, 186, 194}, {118, 118, 130}, 3, 27);
                  auto battlement = [&](double left, double right, double top, double bodyTop,
                                        int merlons) {
                      QPainterPath path;
                      path.moveTo(left, 27.5);
                      path.lineTo(left, top);
                      // Merlons and gaps share one width w: merlons + (merlons - 1) slots span the
                      // wall. Five merlons over 25 units give w = 25 / 9 ≈ 2.78.
                      const double w = (right - left) / (2 * merlons - 1);
                      for (int i = 0; i < merlons; ++i) {
                          const double x = left + 2 * i * w;
                          path.lineTo(x + w, top);
                          // Gaps drop down to bodyTop between merlons. The last merlon runs
                          // straight to the right edge.
                          if (i + 1 < merlons) {
                              path.lineTo(x + w, bodyTop);
                              path.lineTo(x + 2 * w, bodyTop);
                              path.lineTo(x + 2 * w, top);
                          }
                      }
                      path.lineTo(right, 27.5);
                      path.closeSubpath();
                      p.setPen(pen(outline, 0.9));
                      p.setBrush(stone);
                      p.drawPath(path);
                  };
                  // The wide wall is drawn first and the taller, narrower keep over it.
                  battlement(2.5, 27.5, 13.0, 15.0, 5);
                  battlement(9.0, 21.0, 2.2, 4.6, 3);
                  // Courses of stone.
                  p.setPen(pen({100, 100, 112}, 0.45));
                  // The comma operator draws two course lines at each height, one on either side
                  // of the keep.
                  for (double y : {19.0, 23.0})
                      p.drawLine(QPointF(3.0, y), QPointF(8.6, y)),
                          p.drawLine(QPointF(21.4, y), QPointF(27.0, y));
                  for (double y : {8.0, 12.0, 16.0})
                      p.drawLine(QPointF(9.5, y), QPointF(20.5, y));
                  // Door and windows.
                  p.setPen(pen(outline, 0.7));
                  p.setBrush(toQColor({78, 50, 32}));
                  QPainterPath door;
                  door.moveTo(12.6, 27.5);
                  door.lineTo(12.6, 22.0);
                  // Sweeping from 180 to 0 degrees in the negative direction traces the arch over
                  // the top of the 4.8-wide box, which matches the door width.
                  door.arcTo(QRectF(12.6, 19.6, 4.8, 4.8), 180, -180);
                  door.lineTo(17.4, 27.5);
                  door.closeSubpath();
                  p.drawPath(door);
                  p.setBrush(toQColor({36, 34, 48}));
                  p.drawRoundedRect(QRectF(14.2, 8.8, 1.6, 4.0), 0.8, 0.8);
                  p.drawRoundedRect(QRectF(5.0, 18.2, 1.4, 3.0), 0.7, 0.7);
                  p.drawRoundedRect(QRectF(23.6, 18.2, 1.4, 3.0), 0.7, 0.7);
              }));
    return img;
}

QPainterPath mound(double left, double right, double peakX, double peakY, double baseY) {
    QPainterPath path;
    path.moveTo(left, baseY);
    // Rounded shoulders and a broad top: a mound, not a cone.
    const double h = baseY - peakY;
    path.cubicTo(left + (peakX - left) * 0.05, peakY + h * 0.3, peakX - (peakX - left) * 0.6, peakY,
                 peakX, peakY);
    path.cubicTo(peakX + (right - peakX) * 0.6, peakY, right - (right - peakX) * 0.05,
                 peakY + h * 0.3, right, baseY);
    path.closeSubpath();
    return path;
}

QImage hills() {
    QImage img = grass(0x4111, kObstacleGrass);
    composite(img, layer([](QPainter& p) {
                  shadow(p, {15.5, 27.2}, 14.0, 2.2);
                  const Rgb outline{72, 42, 20};
                  auto drawMound = [&](double left, double right, double peakX, double peakY,
                                       double baseY) {
                      const QPainterPath path = mound(left, right, peakX, peakY, baseY);
                      // The gradient centre is above and to the left of the peak, with a radius
                      // equal to the mound width, so the light side is paler.
                      QRadialGradient g(QPointF(peakX - (peakX - left) * 0.35, peakY + 3),
                                        right - left);
                      g.setColorAt(0, toQColor({204, 150, 92}));
                      g.setColorAt(0.55, toQColor({162, 110, 62}));
                      g.setColorAt(1, toQColor({110, 70, 38}));
                      p.setPen(pen(outline, 0.9));
                      p.setBrush(g);
                      p.drawPath(path);
                      // Contour strokes give the mound some bulk.
                      p.save();
                      p.setClipPath(path);
                      p.setPen(pen({126, 82, 44}, 0.6));
                      const double w = right - left;
                      p.drawArc(QRectF(peakX - w * 0.05, peakY + 4, w * 0.5, (baseY - peakY) * 1.2),
                                90 * 16, -70 * 16);
                      p.drawArc(QRectF(peakX - w * 0.3, peakY + 9, w * 0.55, (baseY - peakY)),
                                80 * 16, -60 * 16);
                      p.restore();
                  };
                  // The back mound is drawn first, and the lower front mound overlaps it.
                  drawMound(0.8, 21.6, 10.6, 4.4, 25.0);
                  drawMound(7.6, 29.2, 19.0, 11.0, 28.0);
              }));
    return img;
}

QImage jungle() {
    QImage img = grass(0x1A61, {{66, 140, 46}, {110, 182, 66}, {50, 114, 38}, {140, 198, 86}});
    composite(
        img, layer([](QPainter& p) {
            const Rgb outline{14, 56, 20};
            // The Rng is taken by value, so each tree's leaf jitter depends only on its own seed
            // and not on the other tree or on the drawing order.
            auto tree = [&](QPointF base, double trunkTop, QPointF crown, double size, Rng rng) {
                shadow(p, {base.x() + 1.0, base.y() - 0.2}, size * 0.95, 1.8);
                p.setPen(pen({62, 36, 18}, 0.8));
                p.setBrush(toQColor({126, 80, 42}));
                QPainterPath trunk;
                trunk.moveTo(base.x() - 1.8, base.y());
                trunk.quadTo(base.x() - 0.9, (base.y() + trunkTop) / 2, base.x() - 0.9, trunkTop);
                trunk.lineTo(base.x() + 0.9, trunkTop);
                trunk.quadTo(base.x() + 0.9, (base.y() + trunkTop) / 2, base.x() + 1.8, base.y());
                trunk.closeSubpath();
                p.drawPath(trunk);
                // Crown: a ring of leaf clumps around a centre clump.
                std::vector<std::pair<QPointF, double>> clumps{{crown, size * 0.55}};
                // Seven clumps ring the centre clump. Their angles are jittered by ±0.2 rad and
                // their vertical offsets squashed to 0.85.
                for (int i = 0; i < 7; ++i) {
                    const double a = i * kTwoPi / 7 + rng.range(-0.2, 0.2);
                    const double d = size * rng.range(0.5, 0.6);
                    clumps.push_back({crown + QPointF(std::cos(a) * d, std::sin(a) * d * 0.85),
                                      size * rng.range(0.36, 0.44)});
                }
                QPainterPath shape;
                for (auto& [c, r] : clumps) {
                    QPainterPath blob;
                    blob.addEllipse(c, r, r);
                    // Uniting the clumps makes the outline trace only the outer silhouette, not
                    // every circle.
                    shape = shape.united(blob);
                }
                QRadialGradient g(crown - QPointF(size * 0.35, size * 0.4), size * 1.5);
                g.setColorAt(0, toQColor({132, 214, 70}));
                g.setColorAt(0.5, toQColor({54, 160, 44}));
                g.setColorAt(1, toQColor({20, 92, 32}));
                p.setPen(pen(outline, 0.9));
                p.setBrush(g);
                p.drawPath(shape);
                // Shadowed lower edges of the clumps give the crown its leafy layers.
                p.save();
                p.setClipPath(shape);
                p.setBrush(Qt::NoBrush);
                p.setPen(pen({24, 100, 32}, 0.6));
                // Index 0, the centre clump, is skipped. The arc runs from 200 to 340 degrees, the
                // lower part of each clump, in a box 0.8 of its radius.
                for (size_t i = 1; i < clumps.size(); ++i) {
                    const auto& [c, r] = clumps[i];
                    const QRectF box(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6);
                    p.drawArc(box, 200 * 16, 140 * 16);
                }
                p.restore();
                // Leaf highlights on the clumps facing the light.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(170, 230, 100, 150));
                // Only clumps left of and above the crown centre, with 0.5 of slack, get a
                // highlight: the side facing the light.
                for (auto& [c, r] : clumps)
                    if (c.x() <= crown.x() + 0.5 && c.y() <= crown.y() + 0.5)
                        p.drawEllipse(c - QPointF(r * 0.3, r * 0.3), r * 0.35, r * 0.28);
            };
            tree({9.0, 21.5}, 12.0, {9.4, 8.2}, 8.2, Rng(11));
            tree({21.2, 28.2}, 19.0, {20.4, 15.6}, 8.4, Rng(23));
        }));
    return img;
}

QImage mountain() {
    QImage img = grass(0x3007, kObstacleGrass);
    composite(img, layer([](QPainter& p) {
                  shadow(p, {15.5, 27.4}, 14.2, 2.0);
                  const Rgb outline{44, 44, 54};
                  QPainterPath rock;
                  rock.moveTo(1.2, 27.6);
                  rock.lineTo(6.0, 17.5);
                  rock.lineTo(8.4, 15.2);
                  rock.lineTo(10.2, 16.0);
                  rock.lineTo(15.2, 2.2);
                  rock.lineTo(20.0, 10.6);
                  rock.lineTo(22.6, 9.4);
                  rock.lineTo(28.8, 27.6);
                  rock.closeSubpath();
                  // The rock is filled without a pen here. Its outline is stroked last, so it
                  // stays crisp over the dark face and the snow.
                  p.setPen(Qt::NoPen);
                  p.setBrush(toQColor({160, 158, 166}));
                  p.drawPath(rock);
                  // The face away from the light, split along the ridge.
                  QPainterPath dark;
                  dark.moveTo(15.2, 2.2);
                  dark.lineTo(20.0, 10.6);
                  dark.lineTo(22.6, 9.4);
                  dark.lineTo(28.8, 27.6);
                  dark.lineTo(17.5, 27.6);
                  dark.lineTo(16.6, 18.0);
                  dark.lineTo(17.2, 10.0);
                  dark.closeSubpath();
                  p.setBrush(toQColor({108, 106, 118}));
                  p.drawPath(dark);
                  p.setPen(pen({92, 90, 102}, 0.55));
                  p.drawLine(QPointF(9.0, 20.0), QPointF(12.2, 17.0));
                  p.drawLine(QPointF(5.4, 24.4), QPointF(9.6, 22.6));
                  p.drawLine(QPointF(20.8, 20.0), QPointF(23.4, 16.4));
                  // Snow caps.
                  QPainterPath snow;
                  snow.moveTo(11.8, 11.8);
                  snow.lineTo(15.2, 2.2);
                  snow.lineTo(19.0, 8.9);
                  snow.lineTo(17.6, 10.6);
                  snow.lineTo(16.2, 9.2);
                  snow.lineTo(14.6, 11.8);
                  snow.lineTo(13.4, 10.6);
                  snow.closeSubpath();
                  p.setPen(Qt::NoPen);
                  p.setBrush(sideLit({255, 255, 255}, {206, 216, 236}, 13.5, 17.5));
                  p.drawPath(snow);
                  QPainterPath snow2;
                  snow2.moveTo(21.2, 11.6);
                  snow2.lineTo(22.6, 9.4);
                  snow2.lineTo(23.9, 13.2);
                  snow2.lineTo(22.8, 12.4);
                  snow2.closeSubpath();
                  p.setBrush(toQColor({222, 230, 244}));
                  p.drawPath(snow2);
                  p.setBrush(Qt::NoBrush);
                  p.setPen(pen(outline, 0.9));
                  p.drawPath(rock);
              }));
    return img;
}

QImage snow() {
    Rng rng(0x5404);
    const PeriodicFbm drift(kT, rng, {2, 3, 5, 10});
    const PixelRandom speck(rng);
    return shadeTexture(kTile, 2, [&](double x, double y) {
        const double d = drift.at(x, y);
        Rgb c = mix(Rgb{206, 216, 234}, Rgb{246, 248, 252}, smoothstep(0.25, 0.7, d));
        const double s = speck.at(x, y);
        // About 3.5% of pixels become pure white glints, and 5% a bluish shade.
        if (s > 0.965)
            c = Rgb{255, 255, 255};
        else if (s < 0.05)
            c = mix(c, Rgb{190, 202, 224}, 0.5);
        return c;
    });
}

QImage water() {
    Rng rng(0x3A7E);
    const PeriodicFbm swell(kT, rng, {3, 5, 6});
    return shadeTexture(kTile, 4, [&](double x, double y) {
        // Integer frequencies keep every term periodic over the tile.
        const double u = x / kT * kTwoPi, v = y / kT * kTwoPi;
        // Each wave is a sine whose phase is bent by another sine, which wobbles the crests
        // instead of leaving them straight.
        const double w1 = std::sin(3 * v + u + 1.1 * std::sin(2 * u - v));
        const double w2 = std::sin(2 * v - 2 * u + 0.9 * std::sin(u + 2 * v));
        const double s = swell.at(x, y);
        Rgb c = mix(Rgb{24, 84, 176}, Rgb{52, 132, 218},
                    clamp01(0.5 + 0.22 * w1 + 0.2 * w2 + 0.3 * (s - 0.5)));
        // White crests appear only where w1 exceeds 0.84, reaching full strength at 0.97. Dark
        // troughs appear where w2 falls below -0.8.
        c = mix(c, Rgb{176, 220, 252}, 0.85 * smoothstep(0.84, 0.97, w1));
        c = mix(c, Rgb{18, 62, 146}, 0.6 * smoothstep(0.8, 0.97, -w2));
        return c;
    });
}

// ---- pathways ---------------------------------------------------------------------------------

QImage flatGreen(std::uint64_t seed, Rgb base, double variation) {
    Rng rng(seed);
    const PeriodicFbm fbm(kT, rng, {2, 3, 5});
    return shadeTexture(kTile, 2, [&](double x, double y) {
        // Brightness varies by ±variation / 2 around base. GRASSLAND_2's 0.05 gives ±2.5%.
        return base * (1.0 + variation * (fbm.at(x, y) - 0.5));
    });
}

QImage grassland1() {
    QImage img = grass(
        0x6A01, {{138, 196, 84}, {166, 216, 102}, {120, 180, 72}, {184, 228, 122}, 0.06, 0.05});
    Rng rng(0x7F01);
    // This asks for up to 11 tufts at least 6 units apart. Fewer can come back.
    const std::vector<QPointF> tufts = scatter(rng, 11, 6.0);
    composite(img, layer([&](QPainter& p) {
                  p.setPen(pen({82, 146, 48}, 0.75));
                  for (const QPointF& t : tufts) {
                      paintWrapped(p, kT, [&](QPainter& q) {
                          // Each tuft is three strokes fanning upward from its root.
                          q.drawLine(t, t + QPointF(-1.5, -2.4));
                          q.drawLine(t, t + QPointF(0.1, -3.1));
                          q.drawLine(t, t + QPointF(1.5, -2.3));
                      });
                  }
              }));
    return img;
}

QImage desert() {
    Rng rng(0xDE5E);
    const PeriodicFbm dunes(kT, rng, {2, 3, 6});
    const PixelRandom grain(rng);
    return shadeTexture(kTile, 2, [&](double x, double y) {
        const double u = x / kT * kTwoPi, v = y / kT * kTwoPi;
        const double ripple = std::sin(4 * v + u + 0.7 * std::sin(2 * u + v));
        Rgb c = Rgb{230, 198, 120} * (1.0 + 0.05 * ripple + 0.12 * (dunes.at(x, y) - 0.5));
        const double g = grain.at(x, y);
        if (g < 0.1)
            c = mix(c, Rgb{196, 160, 92}, 0.6);
        else if (g > 0.92)
            c = mix(c, Rgb{248, 226, 168}, 0.7);
        return c;
    });
}

QImage flowers() {
    QImage img =
        grass(0x6A03, {{86, 160, 58}, {110, 182, 72}, {72, 140, 48}, {130, 196, 88}, 0.08, 0.04});
    Rng rng(0x7F03);
    const std::vector<QPointF> spots = scatter(rng, 9, 7.0);
    // Spots cycle red, white and blue by index.
    const Rgb petals[] = {{226, 38, 44}, {252, 252, 252}, {72, 104, 236}};
    composite(img, layer([&](QPainter& p) {
                  for (size_t i = 0; i < spots.size(); ++i) {
                      const Rgb colour = petals[i % 3];
                      paintWrapped(p, kT, [&](QPainter& q) {
                          q.setPen(Qt::NoPen);
                          // Darker, larger petals go down first and lighter, smaller ones on top,
                          // leaving a shaded rim. The yellow centre is drawn last.
                          q.setBrush(toQColor(colour * 0.8));
                          for (int k = 0; k < 4; ++k) {
                              // Four petals sit 90 degrees apart, turned 0.4 rad.
                              const double a = k * kTwoPi / 4 + 0.4;
                              q.drawEllipse(spots[i] + QPointF(std::cos(a), std::sin(a)) * 0.95,
                                            0.95, 0.95);
                          }
                          q.setBrush(toQColor(colour));
                          for (int k = 0; k < 4; ++k) {
                              const double a = k * kTwoPi / 4 + 0.4;
                              q.drawEllipse(spots[i] + QPointF(std::cos(a), std::sin(a)) * 0.85,
                                            0.7, 0.7);
                          }
                          q.setBrush(toQColor({250, 214, 60}));
                          q.drawEllipse(spots[i], 0.55, 0.55);
                      });
                  }
              }));
    return img;
}

QImage speckled(std::uint64_t seed, const std::vector<Rgb>& palette,
                const std::vector<double>& weights, double blotch) {
    Rng rng(seed);
    const PeriodicFbm fbm(kT, rng, {3, 5, 10});
    const PixelRandom pick(rng);
    const PixelRandom jitter(rng);
    // The weights needn't sum to 1, because r is scaled by their total.
    double total = 0;
    for (double w : weights)
        total += w;
    return shadeTexture(kTile, 1, [&](double x, double y) {
        // Low-frequency noise biases the pick so the speckles clump a little.
        double r = std::fmod(pick.at(x, y) + blotch * (fbm.at(x, y) - 0.5) + 1.0, 1.0) * total;
        size_t k = 0;
        // This walks the cumulative weights. With {0.34, 0.26, 0.24, 0.16} and r = 0.5, the first
        // weight leaves 0.16, which is within 0.26, so palette[1] is picked. Any leftover falls to
        // the last entry, so k never passes the palette end.
        while (k + 1 < palette.size() && r > weights[k])
            r -= weights[k++];
        // Each speck's brightness is jittered between 0.94 and 1.06.
        return palette[k] * (0.94 + 0.12 * jitter.at(x, y));
    });
}

QImage daisies() {
    QImage img = grass(
        0x6A06, {{126, 146, 112}, {150, 168, 134}, {108, 128, 96}, {170, 186, 156}, 0.1, 0.05});
    Rng rng(0x7F06);
    // Five daisies are placed at least 10 units apart, or fewer if placement fails.
    const std::vector<QPointF> spots = scatter(rng, 5, 10.0);
    composite(img, layer([&](QPainter& p) {
                  for (const QPointF& c : spots) {
                      paintWrapped(p, kT, [&](QPainter& q) {
                          q.setPen(Qt::NoPen);
                          q.setBrush(toQColor({200, 204, 196}));
                          // There are eight petals 45 degrees apart. Each is a grey ellipse with a
                          // smaller white one over it, and the brush is reset to grey before the
                          // next petal.
                          for (int k = 0; k < 8; ++k) {
                              q.save();
                              q.translate(c);
                              q.rotate(k * 45.0 + 10);
                              q.drawEllipse(QPointF(1.55, 0.15), 1.2, 0.62);
                              q.setBrush(toQColor({255, 255, 255}));
                              q.drawEllipse(QPointF(1.45, 0), 1.05, 0.5);
                              q.setBrush(toQColor({200, 204, 196}));
                              q.restore();
                          }
                          q.setBrush(toQColor({236, 190, 40}));
                          q.drawEllipse(c, 0.85, 0.85);
                      });
                  }
              }));
    return img;
}

QImage bladed(std::uint64_t seed, Rgb base, Rgb dark, Rgb light) {
    QImage img = flatGreen(seed, base, 0.16);
    // XOR with a constant gives the blades a stream distinct from the one flatGreen seeds with the
    // same value.
    Rng rng(seed ^ 0xB1AD);
    struct Blade {
        QPointF root;
        double lean, length;
        bool lightBlade;
    };
    std::vector<Blade> blades;
    // There are 46 blades, with a lean of ±0.8, a length of 1.8–3.2 and about a 40% chance of the
    // light colour.
    for (int i = 0; i < 46; ++i)
        blades.push_back({{rng.range(0, kT), rng.range(0, kT)},
                          rng.range(-0.8, 0.8),
                          rng.range(1.8, 3.2),
                          rng.uniform() < 0.4});
    composite(img, layer([&](QPainter& p) {
                  for (const Blade& b : blades) {
                      p.setPen(pen(b.lightBlade ? light : dark, 0.6));
                      paintWrapped(p, kT, [&](QPainter& q) {
                          // Blades rise from their roots because screen y points downward.
                          q.drawLine(b.root, b.root + QPointF(b.lean, -b.length));
                      });
                  }
              }));
    return img;
}

} // namespace

std::vector<std::pair<QString, QImage>> drawTextures() {
    std::vector<std::pair<QString, QImage>> out;
    // drawAll saves each entry as images/NAME.png, so these names are the file names.
    out.emplace_back("ROAD", road());
    out.emplace_back("DUNGEON", dungeon());
    out.emplace_back("FOREST", forest());
    out.emplace_back("CASTLE", castle());
    out.emplace_back("HILLS", hills());
    out.emplace_back("JUNGLE", jungle());
    out.emplace_back("MOUNTAIN", mountain());
    out.emplace_back("SNOW", snow());
    out.emplace_back("WATER", water());
    out.emplace_back("GRASSLAND_1", grassland1());
    out.emplace_back("DESERT", desert());
    out.emplace_back("GRASSLAND_2", flatGreen(0x6A02, {104, 182, 70}, 0.05));
    out.emplace_back("GRASSLAND_3", flowers());
    out.emplace_back("GRASSLAND_4",
                     speckled(0x6A04,
                              {{92, 150, 58}, {112, 168, 66}, {138, 104, 58}, {112, 84, 46}},
                              {0.34, 0.26, 0.24, 0.16}, 0.35));
    out.emplace_back("GRASSLAND_5",
                     speckled(0x6A05,
                              {{128, 136, 58}, {112, 120, 48}, {150, 156, 78}, {92, 100, 40}},
                              {0.4, 0.3, 0.18, 0.12}, 0.25));
    out.emplace_back("GRASSLAND_6", daisies());
    out.emplace_back("GRASSLAND_7", bladed(0x6A07, {52, 120, 42}, {34, 92, 30}, {78, 148, 58}));
    out.emplace_back("GRASSLAND_8", bladed(0x6A08, {30, 86, 56}, {18, 62, 40}, {50, 112, 74}));
    // Every tile is converted to RGB32, which stores the pixels as fully opaque.
    for (auto& [name, img] : out)
        img = img.convertToFormat(QImage::Format_RGB32);
    return out;
}

} // namespace draw
