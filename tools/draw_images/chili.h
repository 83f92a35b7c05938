// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace draw {

// The destination marker: an upright chili turned `yaw` radians about its vertical axis.
QImage drawChili(double yaw, int width, int height);

} // namespace draw
