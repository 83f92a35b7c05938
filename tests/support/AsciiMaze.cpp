// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "support/AsciiMaze.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

Grid AsciiMaze(const QStringList& rows, int columns, int gridRows, qint32 wall) {
    int drawnColumns = 0;
    for (const QString& row : rows) {
        drawnColumns = std::max(drawnColumns, int(row.size()));
    }
    // Rows may differ in length, so the widest one sets the drawn width: rows "..#" and "." give 3
    // columns.
    Grid grid(columns > 0 ? columns : drawnColumns, gridRows > 0 ? gridRows : int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[r].size()); ++c) {
            const QChar cell = rows[r][c];
            // This is checked for each character, so a given size smaller than the drawing throws
            // at the first cell outside it.
            if (!grid.Contains(c, r)) {
                throw std::invalid_argument("the drawing is larger than the grid");
            }
            if (cell == u'#') {
                grid[c][r] = wall;
            } else if (cell.isDigit()) {
                // digitValue gives 0 to 9, so a drawing cannot hold a larger value.
                grid[c][r] = cell.digitValue();
            } else if (cell != u'.') {
                // Any other character stops the parse. A '.' falls through and writes nothing,
                // leaving the new grid's value.
                throw std::invalid_argument("a maze drawing holds '#', '.' and digits only");
            }
        }
    }
    return grid;
}
