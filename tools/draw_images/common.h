// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <vector>

namespace draw {

// xorshift64*: small, fast and identical on every platform, so the images never change.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {
        for (int i = 0; i < 4; ++i)
            next();
    }
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::uint64_t state_;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rgb mul(Rgb a, Rgb k) {
    return {a.r * k.r, a.g * k.g, a.b * k.b};
}
inline Rgb mix(Rgb a, Rgb b, double t) {
    return a * (1.0 - t) + b * t;
}
QRgb toQRgb(Rgb c, double alpha = 1.0);
QColor toQColor(Rgb c, double alpha = 1.0);

double clamp01(double v);
double smoothstep(double e0, double e1, double x);
double wrap(double v, double period);

// Value noise on a lattice that repeats every `period` pixels in x and y.
class PeriodicNoise {
public:
    PeriodicNoise(int cells, double period, Rng& rng);
    double at(double x, double y) const; // in [0, 1]

private:
    int cells_;
    double period_;
    std::vector<double> values_;
};

// A few periodic octaves summed; the result stays roughly in [0, 1].
class PeriodicFbm {
public:
    PeriodicFbm(double period, Rng& rng, std::vector<int> cellsPerOctave);
    double at(double x, double y) const;

private:
    std::vector<PeriodicNoise> octaves_;
};

// Opaque square texture whose colour is a function of the continuous position; each pixel
// averages ss x ss samples so hard edges come out antialiased.
QImage shadeTexture(int size, int ss, const std::function<Rgb(double x, double y)>& colour);

// Draws at `factor` times the size and box-filters down: cleaner edges than QPainter's own
// antialiasing at these tiny sizes. The painter is already scaled to output pixels.
QImage drawSupersampled(int w, int h, int factor, const std::function<void(QPainter&)>& paint);

// Box-filters a premultiplied image down by an integer factor.
QImage downsample(const QImage& src, int factor);

// Paints `paint` nine times, shifted by +-period, so anything crossing an edge reappears on the
// opposite edge and the tile repeats without seams.
void paintWrapped(QPainter& p, double period, const std::function<void(QPainter&)>& paint);

// Source-over of a premultiplied layer onto an opaque texture.
void composite(QImage& base, const QImage& layer);

} // namespace draw
