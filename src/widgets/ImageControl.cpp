#include "widgets/ImageControl.h"

#include "state/ImageList.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    baseKey_ = picture.cacheKey();
    drawnCount_ = 0;
    drawnOverflow_ = false;
    update();
}

void ImageControl::RestoreFrom(const QImage& base) {
    if (base.cacheKey() != baseKey_ || drawnOverflow_ || picture_.size() != base.size() ||
        picture_.format() != base.format()) {
        SetPicture(base);
        return;
    }
    const QRect bounds = picture_.rect();
    const int bytesPerPixel = picture_.depth() / 8;
    for (int i = 0; i < drawnCount_; ++i) {
        const QRect area = drawn_[i] & bounds;
        if (area.isEmpty()) {
            continue;
        }
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::memcpy(picture_.scanLine(y) + area.left() * bytesPerPixel,
                        base.constScanLine(y) + area.left() * bytesPerPixel,
                        std::size_t(area.width()) * bytesPerPixel);
        }
        RepaintPixels(area);
    }
    drawnCount_ = 0;
}

void ImageControl::DrawFrame(const ImageList& list, int frame, int x, int y) {
    {
        QPainter canvas(&picture_);
        list.Draw(canvas, x, y, frame);
    }
    const QRect area = list.FrameRect(x, y);
    if (drawnCount_ < int(drawn_.size())) {
        drawn_[drawnCount_++] = area;
    } else {
        drawnOverflow_ = true;
    }
    RepaintPixels(area & picture_.rect());
}

void ImageControl::RepaintPixels(const QRect& pixels) {
    if (pixels.isEmpty()) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        update(pixels);
        return;
    }
    const QRectF logical(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                         pixels.height() / ratio);
    update(logical.toAlignedRect());
}

void ImageControl::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        painter.drawImage(area.topLeft(), picture_, area);
        return;
    }
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), picture_, source);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QPointF at = event->position() * ratio;
    emit MouseDown(event->button(), event->modifiers(), int(std::floor(at.x())),
                   int(std::floor(at.y())));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
