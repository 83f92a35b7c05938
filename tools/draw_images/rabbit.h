// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

#include <array>

namespace draw {

// Index 0 is the limb on the viewer's left when the rabbit faces the viewer.
struct RabbitPose {
    double yaw = 0;     // radians; 0 faces the viewer, +pi/2 faces screen-right
    double bob = 0;     // upper body lift, model units
    double lean = 0;    // sideways roll of the upper body, radians
    double earSway = 0; // both ears tilt this way, radians
    std::array<double, 2> footLift{0, 0};
    std::array<double, 2> footKick{0, 0}; // radians; lifts the sole towards the viewer
    std::array<double, 2> armSwing{0, 0}; // radians; positive swings the paw forward
};

struct RabbitFrame {
    int width = 30;
    int height = 36;
    double unit = 0.85;  // pixels per model unit (the rabbit is about 38 units tall)
    double groundY = 35; // pixel row of the soles
    double outline = 1.0;
    bool detailed = false; // eye glints, mouth, paw pads: only worth it at the large size
};

QImage drawRabbit(const RabbitPose& pose, const RabbitFrame& frame);

// The walking cycle used by both the maze walker and the About box.
RabbitPose runningPose(int frame); // frame 0..3

} // namespace draw
