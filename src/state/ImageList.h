// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QList>
#include <QSize>

class QPainter;

// A list of equally sized frames, drawn by index with alpha blending.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(QSize frameSize) : frameSize_(frameSize) {}

    QSize FrameSize() const { return frameSize_; }
    int Count() const { return int(frames_.size()); }
    const QImage& Frame(int index) const { return frames_.at(index); }

    // Appends a frame of exactly the list's frame size, kept premultiplied so that drawing it
    // needs no conversion. Throws std::invalid_argument for a frame of another size.
    void Append(const QImage& frame);

    // Draws frame `index` with its top-left corner at (x, y); whatever falls outside is clipped.
    void Draw(QPainter& painter, int x, int y, int index) const;

    // The rectangle that Draw(…, x, y, …) covers.
    QRect FrameRect(int x, int y) const { return {QPoint(x, y), frameSize_}; }

private:
    QSize frameSize_;
    QList<QImage> frames_;
};
