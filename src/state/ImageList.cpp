// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/ImageList.h"

#include <QPainter>

#include <stdexcept>

// QSize comparison needs both width and height equal; a list built with the default constructor
// holds an invalid size, so every Append to it throws.
void ImageList::Append(const QImage& frame) {
    if (frame.size() != frameSize_) {
        throw std::invalid_argument("An image of " + std::to_string(frame.width()) + " x " +
                                    std::to_string(frame.height()) +
                                    " pixels does not fit an image list of " +
                                    std::to_string(frameSize_.width()) + " x " +
                                    std::to_string(frameSize_.height()) + " frames.");
    }
    frames_.append(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ImageList::Draw(QPainter& painter, int x, int y, int index) const {
    // Drawn unscaled, through the painter's own clip and composition mode.
    painter.drawImage(QPoint(x, y), frames_.at(index));
}
