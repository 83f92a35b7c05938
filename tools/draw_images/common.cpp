// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "common.h"

#include <algorithm>
#include <cmath>

namespace draw {

// Rounds to the nearest integer before clamping, so 255.6 gives 255 and -0.4 gives 0.
static int channel(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Alpha in 0..1 is scaled to 0..255; colour channels are stored as given, not multiplied by alpha.
QRgb toQRgb(Rgb c, double alpha) {
    return qRgba(channel(c.r), channel(c.g), channel(c.b), channel(alpha * 255.0));
}

QColor toQColor(Rgb c, double alpha) {
    return QColor::fromRgba(toQRgb(c, alpha));
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Clamps to 0..1 then applies 3t^2 - 2t^3; smoothstep(0, 0.14, 0.07) gives t = 0.5 and returns
// 0.5.
double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

// fmod keeps the sign of v, so the negative case is shifted up: wrap(-3, 30) gives 27.
double wrap(double v, double period) {
    const double r = std::fmod(v, period);
    return r < 0 ? r + period : r;
}

// Fills a cells x cells lattice row by row, one draw per cell in order, so the same seed gives the
// same lattice.
PeriodicNoise::PeriodicNoise(int cells, double period, Rng& rng)
    : cells_(cells), period_(period), values_(static_cast<size_t>(cells * cells)) {
    for (double& v : values_)
        v = rng.uniform();
}

double PeriodicNoise::at(double x, double y) const {
    // Positions are wrapped into one period and scaled to lattice units; the % cells_ catches a
    // value landing exactly on cells_ after rounding.
    const double fx = wrap(x, period_) / period_ * cells_;
    const double fy = wrap(y, period_) / period_ * cells_;
    const int x0 = static_cast<int>(std::floor(fx)) % cells_;
    const int y0 = static_cast<int>(std::floor(fy)) % cells_;
    // The last cell blends with cell 0, which makes the noise repeat without a seam.
    const int x1 = (x0 + 1) % cells_;
    const int y1 = (y0 + 1) % cells_;
    // Easing the fractional parts removes visible creases along lattice lines.
    const double tx = smoothstep(0, 1, fx - std::floor(fx));
    const double ty = smoothstep(0, 1, fy - std::floor(fy));
    auto v = [&](int i, int j) { return values_[static_cast<size_t>(j * cells_ + i)]; };
    const double top = v(x0, y0) * (1 - tx) + v(x1, y0) * tx;
    const double bottom = v(x0, y1) * (1 - tx) + v(x1, y1) * tx;
    return top * (1 - ty) + bottom * ty;
}

PeriodicFbm::PeriodicFbm(double period, Rng& rng, std::vector<int> cellsPerOctave) {
    for (int cells : cellsPerOctave)
        octaves_.emplace_back(cells, period, rng);
}

// Octave weights are 1, 0.55, 0.3025 and so on, and dividing by their sum keeps the result in the
// range of a single octave; no octaves gives 0.5.
double PeriodicFbm::at(double x, double y) const {
    double sum = 0, weight = 0, amp = 1;
    for (const PeriodicNoise& n : octaves_) {
        sum += n.at(x, y) * amp;
        weight += amp;
        amp *= 0.55;
    }
    return weight > 0 ? sum / weight : 0.5;
}

// Samples sit at sub-pixel centres: with ss = 2, pixel 0 is sampled at 0.25 and 0.75.
QImage shadeTexture(int size, int ss, const std::function<Rgb(double x, double y)>& colour) {
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgb sum;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i)
                    sum = sum + colour(x + (i + 0.5) / ss, y + (j + 0.5) / ss);
            img.setPixel(x, y, toQRgb(sum * (1.0 / (ss * ss))));
        }
    }
    return img;
}

// Integer division drops any right or bottom pixels beyond a multiple of `factor`.
QImage downsample(const QImage& src, int factor) {
    const QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = in.width() / factor;
    const int h = in.height() / factor;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int n = factor * factor;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer sums hold up to factor * factor * 255, e.g. 64 * 255 for factor 8.
            int a = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < factor; ++j) {
                const QRgb* line = reinterpret_cast<const QRgb*>(in.constScanLine(y * factor + j));
                for (int i = 0; i < factor; ++i) {
                    const QRgb p = line[x * factor + i];
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Rounded averages of premultiplied values stay premultiplied-valid.
            const int aa = (a + n / 2) / n;
            out.setPixel(x, y,
                         qRgba(std::min(aa, (r + n / 2) / n), std::min(aa, (g + n / 2) / n),
                               std::min(aa, (b + n / 2) / n), aa));
        }
    }
    return out;
}

QImage drawSupersampled(int w, int h, int factor, const std::function<void(QPainter&)>& paint) {
    QImage big(w * factor, h * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(factor, factor);
        paint(p);
    }
    return downsample(big, factor);
}

// Each of the nine offsets is painted between save and restore, so the translations never add up.
void paintWrapped(QPainter& p, double period, const std::function<void(QPainter&)>& paint) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * period, dy * period);
            paint(p);
            p.restore();
        }
    }
}

// The painter ends when the function returns, leaving the result in `base`.
void composite(QImage& base, const QImage& layer) {
    QPainter p(&base);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, layer);
}

} // namespace draw
