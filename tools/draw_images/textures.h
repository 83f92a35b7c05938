// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace draw {

constexpr int kTile = 30;

// Every maze cell texture, by resource name. Each is kTile x kTile, opaque and periodic.
std::vector<std::pair<QString, QImage>> drawTextures();

} // namespace draw
