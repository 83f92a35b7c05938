// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/TextureCatalogue.h"

#include <QCommandLineParser>
#include <QImage>
#include <QString>

#include <optional>

// -o/--output (shown as `outputName`), --wall and --pathway: the options of a command that
// draws the maze picture.
void AddPictureOptions(QCommandLineParser& parser, const QString& outputName);

// The catalogue number an option (--wall, --pathway) gives: 1 when it is not given, nothing
// when it is not 1..9.
std::optional<int> TextureNumber(const QCommandLineParser& parser, const QString& name);

// The texture the window's texture settings apply for catalogue number `number`.
QImage CatalogueTexture(TextureKind kind, int number);

// "1 ROAD, 2 DUNGEON, ..." for one kind of texture, wrapped to the help's option column.
QString CatalogueList(TextureKind kind);
