// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "rabbit.h"

#include "figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

const Rgb kOutline{44, 38, 54};
const Rgb kPink{246, 160, 178};
const Rgb kInnerEar{247, 178, 192};
const Rgb kEye{30, 26, 38};

Material fur() {
    Material m;
    m.base = {255, 255, 255};
    m.shadow = {0.74, 0.76, 0.85};
    m.specular = 0.0;
    return m;
}

double lonOf(const Vec3& q) {
    return std::atan2(q.x, q.z);
}
double latOf(const Vec3& q) {
    return std::asin(std::clamp(-q.y, -1.0, 1.0));
}

} // namespace

RabbitPose runningPose(int frame) {
    // Frames 0 and 2 are the strides (one foot up), 1 and 3 the passing positions where the
    // body is highest. The ears flop out on the passing frames, trailing the lean.
    const double phase = frame * std::numbers::pi / 2;
    RabbitPose p;
    const double c = std::cos(phase);
    const double s = std::sin(phase);
    p.footLift = {std::max(0.0, c) * 3.6, std::max(0.0, -c) * 3.6};
    p.footKick = {std::max(0.0, c) * 55 * kDeg, std::max(0.0, -c) * 55 * kDeg};
    p.armSwing = {-c * 50 * kDeg, c * 50 * kDeg};
    p.bob = std::abs(s) * 1.2;
    p.lean = -c * 5 * kDeg;
    p.earSway = -s * 9 * kDeg + c * 3 * kDeg;
    return p;
}

QImage drawRabbit(const RabbitPose& pose, const RabbitFrame& frame) {
    Figure fig;
    const Material skin = fur();

    const Placement turn{yawMatrix(pose.yaw), {}};
    // The upper body leans about the hips and bobs; legs stay planted.
    const Vec3 hip{0, -3, 0};
    const Mat3 leanRot = rollMatrix(pose.lean);
    const Placement upper =
        Placement{leanRot, hip - leanRot * hip + Vec3{0, -pose.bob, 0}}.then(turn);

    // Body.
    const int body = fig.addGroup(kOutline);
    fig.add(body, upper, {0, -7.4, 0}, {7.7, 6.6, 5.8}, {}, skin);

    // Head with a muzzle that blends into it (same group) but shows in profile.
    const int head = fig.addGroup(kOutline);
    {
        Ellipsoid& e = fig.add(head, upper, {0, -18.0, 0.8}, {10.0, 7.7, 8.3}, {}, skin);
        for (int side : {-1, 1}) {
            e.decals.push_back(spotDecal(side * 0.6, 0.06, 0.12, 0.2, kEye));
            if (frame.detailed)
                e.decals.push_back(
                    spotDecal(side * 0.6 - 0.035, 0.12, 0.035, 0.05, {255, 255, 255}));
            e.decals.push_back(
                spotDecal(side * 0.88, -0.30, 0.17, 0.09, mix({255, 255, 255}, kPink, 0.75)));
        }
        Ellipsoid& m = fig.add(head, upper, {0, -15.2, 7.3}, {3.9, 2.8, 2.8}, {}, skin);
        m.decals.push_back(spotDecal(0, 0.55, 0.34, 0.24, {232, 118, 140}));
        if (frame.detailed) {
            // A small "w" mouth under the nose.
            m.decals.push_back([](const Vec3& q) -> std::optional<Rgb> {
                const double lon = lonOf(q), lat = latOf(q);
                for (int side : {-1, 1}) {
                    const double dx = (lon - side * 0.2) / 0.2, dy = (lat - 0.24) / 0.22;
                    if (dy < 0.15 && std::abs(std::sqrt(dx * dx + dy * dy) - 1) < 0.3)
                        return Rgb{96, 64, 80};
                }
                return std::nullopt;
            });
        }
    }

    // Ears: thin ellipsoids rising from the top of the head, tips leaning back a little.
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        const int ear = fig.addGroup(kOutline);
        const Mat3 rot = rollMatrix(side * 13 * kDeg + pose.earSway) * pitchMatrix(10 * kDeg);
        const Vec3 pivot{side * 3.8, -23.8, -0.6};
        Ellipsoid& e =
            fig.add(ear, upper, pivot + rot * Vec3{0, -5.9, 0}, {2.75, 7.0, 1.25}, rot, skin);
        e.decals.push_back([](const Vec3& q) -> std::optional<Rgb> {
            const double dx = q.x / 0.6, dy = (q.y - 0.04) / 0.86;
            if (q.z > 0 && dx * dx + dy * dy < 1)
                return kInnerEar;
            return std::nullopt;
        });
    }

    // Arms hang from the shoulders; a forward swing also lifts the paw outwards.
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        const double swing = pose.armSwing[static_cast<size_t>(i)];
        const int arm = fig.addGroup(kOutline);
        const Mat3 rot =
            rollMatrix(-side * (25 * kDeg + 0.35 * std::abs(swing))) * pitchMatrix(swing);
        const Vec3 shoulder{side * 6.7, -11.4, 1.2};
        fig.add(arm, upper, shoulder + rot * Vec3{0, 2.9, 0}, {2.2, 3.8, 2.2}, rot, skin);
    }

    // Tail.
    const int tail = fig.addGroup(kOutline);
    fig.add(tail, upper, {0, -5.6, -5.8}, {2.5, 2.5, 2.5}, {}, skin);

    // Legs and feet: short stubs with long, flat feet.
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        const double lift = pose.footLift[static_cast<size_t>(i)];
        const double kick = pose.footKick[static_cast<size_t>(i)];
        const int leg = fig.addGroup(kOutline);
        // A lifted foot also swings outwards so its sole shows beside the body.
        const double out = side * lift * 0.45;
        fig.add(leg, turn, {side * 3.9 + out * 0.5, -3.9 - lift * 0.6, 0.4}, {2.7, 2.9, 2.7}, {},
                skin);
        Ellipsoid& foot = fig.add(leg, turn, {side * 4.2 + out, -1.9 - lift, 2.8 - lift * 0.15},
                                  {3.0, 1.9, 4.0}, pitchMatrix(kick), skin);
        if (frame.detailed) {
            foot.decals.push_back([](const Vec3& q) -> std::optional<Rgb> {
                if (q.y < 0.45)
                    return std::nullopt;
                const double dx = q.x / 0.5, dz = (q.z - 0.05) / 0.55;
                if (dx * dx + dz * dz < 1)
                    return kPink;
                return std::nullopt;
            });
        }
    }

    RenderSettings s;
    s.width = frame.width;
    s.height = frame.height;
    s.originX = frame.width / 2.0;
    s.originY = frame.groundY;
    s.unit = frame.unit;
    s.outline = frame.outline;
    s.supersample = frame.detailed ? 5 : 8;
    return fig.render(s);
}

} // namespace draw
