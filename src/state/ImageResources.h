// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/ImageList.h"
#include "state/SpriteTable.h"

#include <QImage>
#include <QString>

// The images built into the program, by name ("ROAD", "MASHIMARO_RUNNING_SMALL_1", …).
// Throws std::runtime_error if there is no image of that name.
QImage LoadImageResource(const QString& name);

// A texture, converted once to the opaque format that draws fastest.
QImage LoadTextureResource(const QString& name);

// The frames of `sprite`, in frame order, each decoded through `scratch`.
ImageList LoadSpriteList(Sprite sprite, QImage& scratch);

// The program's icon.
QImage LoadIconResource();
