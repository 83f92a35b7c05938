// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace draw {

// A zero-length vector comes back unchanged instead of dividing by zero.
Vec3 normalized(Vec3 v) {
    const double len = std::sqrt(dot(v, v));
    return len > 0 ? v * (1.0 / len) : v;
}

// Row-major matrix times a column vector.
Vec3 Mat3::operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat3 Mat3::operator*(const Mat3& o) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

// For the rotation matrices built here the transpose is the inverse; render uses it to take points
// into an ellipsoid's local frame.
Mat3 Mat3::transposed() const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

// Yaw turns about the y axis, roll about z and pitch about x.
Mat3 yawMatrix(double a) {
    const double c = std::cos(a), s = std::sin(a);
    Mat3 r;
    r.m = {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    return r;
}

Mat3 rollMatrix(double a) {
    const double c = std::cos(a), s = std::sin(a);
    Mat3 r;
    r.m = {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
    return r;
}

Mat3 pitchMatrix(double a) {
    const double c = std::cos(a), s = std::sin(a);
    Mat3 r;
    r.m = {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    return r;
}

// Applies this placement first and `outer` second: rotations compose as outer * inner, and this
// offset is rotated by outer before outer's offset is added.
Placement Placement::then(const Placement& outer) const {
    return {outer.rot * rot, outer.rot * offset + outer.offset};
}

// `q` is a point on the unit sphere in local space; longitude runs from +z towards +x, and
// latitude grows towards -y, the top of the figure because screen y points down. The spot is an
// ellipse in longitude/latitude space, and longitude does not wrap at plus or minus pi.
Decal spotDecal(double lon, double lat, double radiusLon, double radiusLat, Rgb colour) {
    return [=](const Vec3& q) -> std::optional<Rgb> {
        const double qlon = std::atan2(q.x, q.z);
        const double qlat = std::asin(std::clamp(-q.y, -1.0, 1.0));
        const double dx = (qlon - lon) / radiusLon;
        const double dy = (qlat - lat) / radiusLat;
        if (dx * dx + dy * dy <= 1.0)
            return colour;
        return std::nullopt;
    };
}

// A group's id is its index in outlines_, which render uses to pick the outline colour.
int Figure::addGroup(Rgb outline) {
    outlines_.push_back(outline);
    return static_cast<int>(outlines_.size()) - 1;
}

// The placement is applied to both centre and rotation. The returned reference points into parts_
// and is invalidated by the next add if the vector grows, so fields must be set before adding
// another part.
Ellipsoid& Figure::add(int group, const Placement& place, Vec3 centre, Vec3 axes, const Mat3& rot,
                       const Material& material) {
    Ellipsoid e;
    e.centre = place.rot * centre + place.offset;
    e.axes = axes;
    e.rot = place.rot * rot;
    e.group = group;
    e.material = material;
    parts_.push_back(e);
    return parts_.back();
}

namespace {

// The default depth of minus infinity and group -1 mark background, so any surface hit is nearer.
struct Hit {
    double depth = -std::numeric_limits<double>::infinity();
    int group = -1;
    Rgb colour;
};

// Light from the upper left, in front.
const Vec3 kLight = normalized({-0.5, -0.65, 0.75});
// Half-vector between the light and the +z view direction, used for the specular highlight.
const Vec3 kHalf = normalized(kLight + Vec3{0, 0, 1});

struct Prepared {
    const Ellipsoid* e;
    Mat3 toLocal;
    Vec3 inv; // 1 / axes
    Vec3 qd;  // local step per unit of depth
    double a; // |qd|^2
    double reach;
};

// Scaling the unit-sphere point by the inverse axes gives the ellipsoid's normal direction in
// local space; bumps tilt it along the tangent around y, giving bumpLobes ridges.
Rgb shade(const Prepared& p, const Vec3& q) {
    const Ellipsoid& e = *p.e;
    Vec3 nl = {q.x * p.inv.x, q.y * p.inv.y, q.z * p.inv.z};
    if (e.bumpLobes > 0) {
        const double lon = std::atan2(q.x, q.z);
        const Vec3 tangent{std::cos(lon), 0, -std::sin(lon)};
        nl = normalized(nl) + tangent * (e.bumpDepth * e.bumpLobes * std::sin(e.bumpLobes * lon));
    }
    const Vec3 n = normalized(e.rot * nl);
    Rgb colour = e.material.base;
    // Later decals overwrite earlier ones where they overlap.
    for (const Decal& d : e.decals)
        if (auto c = d(q))
            colour = *c;
    // Shadow gives, per channel, the fraction of base colour left in the dark: with diffuse 0, lit
    // is 0.25 and a shadow of 0.42 yields a factor of 0.42 + 0.58 * 0.25 = 0.565.
    const double diffuse = std::max(0.0, dot(n, kLight));
    const double lit = clamp01(0.25 + 0.95 * diffuse);
    const Rgb& s = e.material.shadow;
    const Rgb factor{s.r + (1 - s.r) * lit, s.g + (1 - s.g) * lit, s.b + (1 - s.b) * lit};
    Rgb out = mul(colour, factor);
    // The highlight blends towards white instead of adding, so channels never exceed 255.
    if (e.material.specular > 0) {
        const double specular =
            e.material.specular * std::pow(std::max(0.0, dot(n, kHalf)), e.material.shininess);
        out = mix(out, Rgb{255, 255, 255}, clamp01(specular));
    }
    return out;
}

} // namespace

// One pass finds the nearest ellipsoid under each supersampled pixel, a second draws outlines and
// colours, and the result is box-filtered down.
QImage Figure::render(const RenderSettings& s) const {
    const int ss = s.supersample;
    const int W = s.width * ss;
    const int H = s.height * ss;
    // One Hit per supersampled pixel.
    std::vector<Hit> hits(static_cast<size_t>(W * H));

    std::vector<Prepared> prepared;
    for (const Ellipsoid& e : parts_) {
        Prepared p;
        p.e = &e;
        p.toLocal = e.rot.transposed();
        p.inv = {1 / e.axes.x, 1 / e.axes.y, 1 / e.axes.z};
        // The +z view direction expressed in local unit-sphere space, so a ray becomes q0 + qd * z
        // and a is the quadratic's leading coefficient.
        const Vec3 d = p.toLocal * Vec3{0, 0, 1};
        p.qd = {d.x * p.inv.x, d.y * p.inv.y, d.z * p.inv.z};
        p.a = dot(p.qd, p.qd);
        // The largest semi-axis bounds the ellipsoid in every direction, which gives a cheap
        // square rejection test.
        p.reach = std::max({e.axes.x, e.axes.y, e.axes.z});
        prepared.push_back(p);
    }

    for (int Y = 0; Y < H; ++Y) {
        // Pixel centres are mapped to model units around the origin: with originX = width / 2, the
        // middle column maps to x near 0.
        const double my = ((Y + 0.5) / ss - s.originY) / s.unit;
        for (int X = 0; X < W; ++X) {
            const double mx = ((X + 0.5) / ss - s.originX) / s.unit;
            Hit& hit = hits[static_cast<size_t>(Y * W + X)];
            for (const Prepared& p : prepared) {
                const Vec3& c = p.e->centre;
                if (std::abs(mx - c.x) > p.reach || std::abs(my - c.y) > p.reach)
                    continue;
                // The ray point at depth 0 in local space; solving |q0 + qd z|^2 = 1 gives where
                // the ray meets the surface.
                const Vec3 l = p.toLocal * Vec3{mx - c.x, my - c.y, -c.z};
                const Vec3 q0{l.x * p.inv.x, l.y * p.inv.y, l.z * p.inv.z};
                const double b = 2 * dot(q0, p.qd);
                const double cc = dot(q0, q0) - 1;
                const double disc = b * b - 4 * p.a * cc;
                if (disc < 0)
                    continue;
                // The larger root is the surface facing the viewer, since greater depth counts as
                // nearer here.
                const double z = (-b + std::sqrt(disc)) / (2 * p.a);
                if (z <= hit.depth)
                    continue;
                // Normalizing removes rounding drift so shading sees an exact unit-sphere point.
                const Vec3 q = normalized(q0 + p.qd * z);
                hit.depth = z;
                hit.group = p.e->group;
                hit.colour = shade(p, q);
            }
        }
    }

    // Outline: a pixel turns dark when a nearer pixel of another group lies within the
    // outline radius. Background counts as a group of its own, so silhouettes get it too.
    const double radius = s.outline * ss;
    // Offsets within the radius, excluding the centre: an outline of 1.0 at supersample 8 gives
    // radius 8.
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> disc;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            if ((i * i + j * j) <= radius * radius && (i || j))
                disc.emplace_back(i, j);

    QImage big(W, H, QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < H; ++Y) {
        QRgb* line = reinterpret_cast<QRgb*>(big.scanLine(Y));
        for (int X = 0; X < W; ++X) {
            const Hit& h = hits[static_cast<size_t>(Y * W + X)];
            // Only neighbours nearer than the pixel and in a different group mark an edge, and the
            // nearest of these chooses the colour. A background pixel has depth minus infinity, so
            // any figure within reach draws the dark rim outside the silhouette.
            int edgeGroup = -1;
            double nearest = h.depth;
            for (auto [i, j] : disc) {
                const int x = X + i, y = Y + j;
                if (x < 0 || y < 0 || x >= W || y >= H)
                    continue;
                const Hit& o = hits[static_cast<size_t>(y * W + x)];
                // Background neighbours never cause an outline, and a nearer neighbour of the same
                // group leaves `nearest` unchanged.
                if (o.group < 0 || o.depth <= nearest)
                    continue;
                if (o.group != h.group) {
                    nearest = o.depth;
                    edgeGroup = o.group;
                }
            }
            if (edgeGroup >= 0)
                line[X] = toQRgb(outlines_[static_cast<size_t>(edgeGroup)]);
            else if (h.group >= 0)
                line[X] = toQRgb(h.colour);
            else
                line[X] = 0;
        }
    }
    // Averages each ss x ss block, then converts to non-premultiplied ARGB32.
    return downsample(big, ss).convertToFormat(QImage::Format_ARGB32);
}

} // namespace draw
