// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace draw {

// The application icon: a small green maze on a rounded square, 256 x 256.
QImage drawIcon();

} // namespace draw
