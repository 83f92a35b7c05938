// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "chili.h"

#include "figure.h"

#include <cmath>
#include <numbers>

namespace draw {

QImage drawChili(double yaw, int width, int height) {
    Figure fig;
    const Placement turn{yawMatrix(yaw), {}};

    Material red;
    red.base = {222, 30, 26};
    red.shadow = {0.42, 0.26, 0.28};
    red.specular = 0.95;
    red.shininess = 28;

    Material green;
    green.base = {78, 156, 44};
    green.shadow = {0.42, 0.52, 0.40};
    green.specular = 0.25;
    green.shininess = 14;

    const int body = fig.addGroup({70, 14, 16});
    const int stalk = fig.addGroup({22, 56, 18});

    // The pod is a chain of slightly flattened ellipsoids along a centre line that hooks
    // sideways near the tip; the flattening and the hook make every view different.
    const double top = -30.0, tip = -2.2, hook = 6.8, maxRadius = 6.4;
    const int steps = 56;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double x = hook * std::pow(t, 2.6);
        const double y = top + (tip - top) * t;
        const double shoulder = 0.74 + 0.26 * smoothstep(0.0, 0.14, t);
        const double r = maxRadius * shoulder * (1.0 - 0.86 * std::pow(t, 1.45));
        const double slope = hook * 2.6 * std::pow(t, 1.6) / (tip - top);
        Ellipsoid& e =
            fig.add(body, turn, {x, y, 0}, {r, r, r * 0.72}, rollMatrix(-std::atan(slope)), red);
        e.bumpLobes = 3;
        e.bumpDepth = 0.05;
    }

    // Calyx: a flat cap with sepals hanging over the shoulders.
    const double capY = top - maxRadius * 0.74 + 1.6;
    fig.add(stalk, turn, {0, capY, 0}, {4.4, 1.5, 3.5}, {}, green);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * std::numbers::pi / 5 + 0.3;
        fig.add(stalk, turn, {3.3 * std::sin(a), capY + 1.5, 2.5 * std::cos(a)}, {1.8, 1.4, 1.8},
                {}, green);
    }
    // Stem: rises, then bends away at an angle to the hook so it too swings round.
    Material cutEnd = green;
    cutEnd.base = {160, 176, 86};
    const Vec3 bend = normalized({-0.6, 0, 0.8});
    const int stemSteps = 16;
    for (int k = 0; k <= stemSteps; ++k) {
        const double t = static_cast<double>(k) / stemSteps;
        const Vec3 c = Vec3{0, capY - 1.0 - 4.0 * t, 0} + bend * (2.8 * t * t);
        fig.add(stalk, turn, c, {1.2, 1.2, 1.2}, {}, k == stemSteps ? cutEnd : green);
    }

    RenderSettings s;
    s.width = width;
    s.height = height;
    s.originX = width / 2.0;
    s.originY = height - 1.0;
    s.unit = 1.0;
    s.outline = 1.0;
    s.supersample = 8;
    return fig.render(s);
}

} // namespace draw
