// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "common.h"

#include <QImage>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace draw {

// Model space: x to the right, y down (ground at y = 0, the figure at negative y),
// z towards the viewer. Views are orthographic along z.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 normalized(Vec3 v);

struct Mat3 {
    std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vec3 operator*(Vec3 v) const;
    Mat3 operator*(const Mat3& o) const;
    Mat3 transposed() const;
};

Mat3 yawMatrix(double a);   // about the vertical axis; +90 degrees turns the front to screen-right
Mat3 rollMatrix(double a);  // in the picture plane
Mat3 pitchMatrix(double a); // about the x axis; positive tips the local "down" towards the viewer

// A rigid placement: p -> rot * p + offset.
struct Placement {
    Mat3 rot;
    Vec3 offset;
    Placement then(const Placement& outer) const; // apply this, then outer
};

struct Material {
    Rgb base{255, 255, 255};
    Rgb shadow{0.75, 0.77, 0.84}; // colour factor in full shade
    double specular = 0.0;
    double shininess = 20.0;
};

// Surface paint, looked up by the unit direction q in the ellipsoid's own frame.
using Decal = std::function<std::optional<Rgb>(const Vec3& q)>;

// Decal helper: an ellipse in (longitude, latitude) around the ellipsoid, longitude 0 facing +z.
Decal spotDecal(double lon, double lat, double radiusLon, double radiusLat, Rgb colour);

struct Ellipsoid {
    Vec3 centre;
    Vec3 axes;
    Mat3 rot; // own frame -> model
    int group = 0;
    Material material;
    std::vector<Decal> decals;
    int bumpLobes = 0; // ridges around the vertical axis (shading only)
    double bumpDepth = 0.0;
};

struct RenderSettings {
    int width = 30;
    int height = 30;
    double originX = 15; // output pixel position of model (0, 0)
    double originY = 30;
    double unit = 1.0;    // output pixels per model unit
    double outline = 1.0; // outline width in output pixels
    int supersample = 8;
};

// A set of ellipsoids rendered with a depth buffer and a cartoon outline. Parts of different
// groups are separated by the outline; parts of one group blend into a single shape (so a
// muzzle merges with the head and a chain of ellipsoids makes one smooth pod).
class Figure {
public:
    int addGroup(Rgb outline);
    Ellipsoid& add(int group, const Placement& place, Vec3 centre, Vec3 axes, const Mat3& rot,
                   const Material& material);
    QImage render(const RenderSettings& s) const;

private:
    std::vector<Rgb> outlines_;
    std::vector<Ellipsoid> parts_;
};

} // namespace draw
