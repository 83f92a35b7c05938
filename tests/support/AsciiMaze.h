// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/Grid.h"

#include <QStringList>

// A maze drawn as text, one string a row: '#' a wall (value `wall`, 1 unless told), '.' a free
// cell, a digit that value. The grid is `columns` x `rows` when given, the drawing in its top
// left corner and the rest free; otherwise it is the drawing's size. Rows may differ in length:
// missing cells are free.
Grid AsciiMaze(const QStringList& rows, int columns = 0, int gridRows = 0, qint32 wall = 1);
