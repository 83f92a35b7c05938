// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "widgets/ImageControl.h"

#include "state/ImageList.h"
#include "widgets/ImageControlAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Fills a ring `thickness` wide inside the edge of `outer`.
void FillRing(QPainter& painter, const QRectF& outer, qreal thickness, const QColor& colour) {
    // The four bands share no pixels: top and bottom span the full width, the sides only the inner
    // height between them, so a translucent colour is never laid twice at the corners.
    const QRectF inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), thickness), colour);
    painter.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), thickness), colour);
    painter.fillRect(QRectF(outer.left(), inner.top(), thickness, inner.height()), colour);
    painter.fillRect(QRectF(inner.right(), inner.top(), thickness, inner.height()), colour);
}

bool IsActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPoint ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

// The way a key moves the cursor: one cell for an arrow; for Home and End (Ctrl: and Up or
// Down too) as far as the cells go, which JumpTarget gives.
QPoint KeyDirection(const QKeyEvent* event) {
    // With Ctrl, Home and End also carry a row component, so JumpTarget goes to the first or last
    // row as well; without Ctrl the row stays.
    const int rows = event->modifiers().testFlag(Qt::ControlModifier) ? 1 : 0;
    switch (event->key()) {
    case Qt::Key_Home:
        return {-1, -rows};
    case Qt::Key_End:
        return {1, rows};
    default:
        return ArrowStep(event->key());
    }
}

QPoint JumpTarget(const QKeyEvent* event, QPoint from, QSize shown) {
    const QPoint way = KeyDirection(event);
    // Example with 10 x 8 cells shown and the cursor at (4, 3): End gives (9, 3), Ctrl+End (9, 7),
    // Home (0, 3), Ctrl+Home (0, 0).
    return {way.x() < 0 ? 0 : shown.width() - 1,
            way.y() == 0 ? from.y() : (way.y() < 0 ? 0 : shown.height() - 1)};
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // A function-local static runs the lambda once, on the first control built, so the factory is
    // installed once per process.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ImageControlAccessible::Create);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ImageControl::SetCellCursor(int cellSize, int columns, int rows) {
    cellSize_ = cellSize;
    cells_ = QSize(columns, rows);
    // Tab focus only, so a click never takes the focus.
    setFocusPolicy(Qt::TabFocus);
    // Clamps the current cursor to the cells now shown.
    MoveCursorTo(cursor_);
}

void ImageControl::LinkAsGrid(const QList<ImageControl*>& grid, int columns) {
    for (ImageControl* image : grid) {
        // Each member keeps the whole list, and its position in it is its place in the grid, row
        // by row, so the list's order is the grid's layout.
        image->grid_ = grid;
        image->gridColumns_ = columns;
        image->setFocusPolicy(Qt::TabFocus);
    }
}

void ImageControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    // RestoreFrom compares this key with its base's to tell whether the base is still the image
    // this picture was copied from.
    baseKey_ = picture.cacheKey();
    // Nothing has been drawn on the fresh copy, so the record of drawn areas restarts.
    drawnCount_ = 0;
    drawnOverflow_ = false;
    update();
}

void ImageControl::RestoreFrom(const QImage& base) {
    // A full copy is made when the base is another image or has changed, when more frames were
    // drawn than drawn_ holds, or when size or format differ so the rows would not line up byte
    // for byte.
    if (base.cacheKey() != baseKey_ || drawnOverflow_ || picture_.size() != base.size() ||
        picture_.format() != base.format()) {
        SetPicture(base);
        return;
    }
    const QRect bounds = picture_.rect();
    // A 32-bit format gives 4 bytes, so a 30-pixel-wide area copies 120 bytes per line.
    const int bytesPerPixel = picture_.depth() / 8;
    for (int i = 0; i < drawnCount_; ++i) {
        // Clipped to the picture, as a frame may be drawn partly off its edge; an area wholly
        // outside is skipped.
        const QRect area = drawn_[i] & bounds;
        if (area.isEmpty()) {
            continue;
        }
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::memcpy(picture_.scanLine(y) + area.left() * bytesPerPixel,
                        base.constScanLine(y) + area.left() * bytesPerPixel,
                        std::size_t(area.width()) * bytesPerPixel);
        }
        // Only the restored area is repainted, not the whole control.
        RepaintPixels(area);
    }
    // The picture matches its base again, so the record starts over.
    drawnCount_ = 0;
}

void ImageControl::DrawFrame(const ImageList& list, int frame, int x, int y) {
    {
        // The inner block ends the painter before the area is recorded and repainted.
        QPainter canvas(&picture_);
        list.Draw(canvas, x, y, frame);
    }
    // The unclipped frame area is recorded; RestoreFrom clips it when it copies back.
    const QRect area = list.FrameRect(x, y);
    // Four areas fit; a fifth sets drawnOverflow_, and the next RestoreFrom then copies the whole
    // base.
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
    // Picture pixels are device pixels while update takes logical coordinates, so an area is
    // divided by the ratio.
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        update(pixels);
        return;
    }
    const QRectF logical(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                         pixels.height() / ratio);
    // Rounded outward, so partly covered logical pixels are repainted too: at ratio 1.5, pixels
    // (31, 31, 30, 30) cover logical 20.67 to 40.67, repainted as (20, 20, 21, 21).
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
        // At ratio 1 logical and picture pixels coincide, so the dirty area is copied as it is.
        painter.drawImage(area.topLeft(), picture_, area);
    } else {
        // The dirty logical area is scaled up to picture pixels and drawn back into the logical
        // area, one picture pixel per device pixel.
        const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                            area.height() * ratio);
        painter.drawImage(QRectF(area), picture_, source);
    }
    if (keyboardShown_ && hasFocus()) {
        PaintKeyboardFrame(painter);
    }
}

void ImageControl::PaintKeyboardFrame(QPainter& painter) {
    // Drawn over the picture on the screen only; the picture itself never holds it.
    const qreal ratio = devicePixelRatioF();
    // Around the cursor's cell when there is a cell cursor, otherwise around the whole control,
    // both in device pixels.
    const QRect pixels = cellSize_ > 0 ? CursorPixels() : QRect(QPoint(0, 0), size() * ratio);
    const QRectF frame(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                       pixels.height() / ratio);
    // A band in the style's highlight colour between two dark lines stands out on light and
    // dark textures alike.
    const qreal pixel = 1 / ratio;
    const QColor dark(0, 0, 0, 180);
    // A 1-pixel dark line, a 2-pixel highlight band and another 1-pixel dark line, 4 device pixels
    // inward in all; pixel is one device pixel in logical units.
    FillRing(painter, frame, pixel, dark);
    FillRing(painter, frame.adjusted(pixel, pixel, -pixel, -pixel), 2 * pixel,
             palette().color(QPalette::Highlight));
    FillRing(painter, frame.adjusted(3 * pixel, 3 * pixel, -3 * pixel, -3 * pixel), pixel, dark);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    const qreal ratio = devicePixelRatioF();
    // Scaled to picture pixels and floored: a press at logical x 10.4 at ratio 2 gives pixel 20.
    const QPointF at = event->position() * ratio;
    const int x = int(std::floor(at.x()));
    const int y = int(std::floor(at.y()));
    // The mouse user sees the control as it always was; the keyboard picks up where it left.
    ShowKeyboardFrame(false);
    note_.clear();
    // A negative coordinate would divide toward zero into cell 0, so such a press leaves the
    // cursor where it is.
    if (cellSize_ > 0 && x >= 0 && y >= 0) {
        MoveCursorTo(QPoint(x / cellSize_, y / cellSize_));
    }
    // Sent for any button, after the cursor has moved, so CursorMoved comes before MouseDown.
    emit MouseDown(event->button(), event->modifiers(), x, y);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the control is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const QPoint step = ArrowStep(key);
    const bool jump = key == Qt::Key_Home || key == Qt::Key_End;
    // Arrows and Home or End move the cell cursor when there is one; on a picker image the arrows
    // move the focus instead.
    if (cellSize_ > 0 && (!step.isNull() || jump)) {
        const QPoint from = cursor_;
        MoveCursorByKeyboard(jump ? JumpTarget(event, cursor_, ShownCells()) : cursor_ + step);
        // MoveCursorTo clamps, so an unchanged cursor means the key met the edge: Right on the
        // last column reports (1, 0).
        if (cursor_ == from) {
            emit CursorStopped(KeyDirection(event));
        }
    } else if (cellSize_ > 0 && IsActivationKey(key)) {
        ShowKeyboardFrame(true);
        note_.clear();
        // The centre of the cursor's cell in picture pixels: cell (2, 1) with 30-pixel cells gives
        // (75, 45).
        const QPoint centre = cursor_ * cellSize_ + QPoint(cellSize_ / 2, cellSize_ / 2);
        // Sent as a plain left press, so the same handler serves keyboard and mouse.
        emit MouseDown(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    } else if (!grid_.isEmpty() && !step.isNull()) {
        ShowKeyboardFrame(true);
        MoveFocusInGrid(key);
    } else if (!grid_.isEmpty() && IsActivationKey(key)) {
        ShowKeyboardFrame(true);
        emit Clicked();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void ImageControl::focusInEvent(QFocusEvent* event) {
    // Only a Tab or Backtab arrival shows the frame; a focus set by code leaves it as it was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        ShowKeyboardFrame(true);
    }
    QWidget::focusInEvent(event);
    // Back from a dialog or a menu is no coming in.
    if (cellSize_ > 0 && event->reason() != Qt::ActiveWindowFocusReason &&
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason) {
        emit FocusEntered();
    }
    // Queued so the cell is announced after the toolkit's own focus event; clearing announced_
    // lets it be heard even when its words are unchanged.
    if (cellSize_ > 0 && QAccessible::isActive()) {
        // The toolkit tells of the control's own focus after this handler; the cell follows.
        announced_.clear();
        QMetaObject::invokeMethod(this, &ImageControl::AnnounceCursor, Qt::QueuedConnection);
    }
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The frame is drawn only with focus, so a repaint removes it.
    note_.clear();
    update();
}

void ImageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can change the cells shown; MoveCursorTo pulls the cursor back inside them.
    if (cellSize_ > 0) {
        MoveCursorTo(cursor_);
    }
}

QSize ImageControl::ShownCells() const {
    // A cell is shown when its centre lies in the picture and in the control.
    const qreal ratio = devicePixelRatioF();
    const int shownWidth = std::min(picture_.width(), int(width() * ratio));
    const int shownHeight = std::min(picture_.height(), int(height() * ratio));
    const auto count = [this](int pixels, int cells) {
        // Counts cells whose centre lies within the pixels: 640 pixels of 30-pixel cells give (640
        // - 15 + 29) / 30 = 21, as cell 20's centre at 615 fits and cell 21's at 645 does not.
        const int centred = (pixels - cellSize_ / 2 + cellSize_ - 1) / cellSize_;
        // At least one cell and at most the cell count given, so a tiny control still has a cursor
        // cell.
        return std::clamp(centred, 1, std::max(cells, 1));
    };
    return {count(shownWidth, cells_.width()), count(shownHeight, cells_.height())};
}

QRect ImageControl::CursorPixels() const {
    return {cursor_ * cellSize_, QSize(cellSize_, cellSize_)};
}

void ImageControl::MoveCursorByKeyboard(QPoint cell) {
    ShowKeyboardFrame(true);
    MoveCursorTo(cell);
}

void ImageControl::MoveCursorTo(QPoint cell) {
    const QSize shown = ShownCells();
    cell = QPoint(std::clamp(cell.x(), 0, shown.width() - 1),
                  std::clamp(cell.y(), 0, shown.height() - 1));
    // An unchanged cell sends no signal and keeps the note.
    if (cell == cursor_) {
        return;
    }
    note_.clear();
    if (keyboardShown_) {
        // The old cell and then the new one are repainted so the frame moves with the cursor.
        RepaintPixels(CursorPixels());
    }
    cursor_ = cell;
    if (keyboardShown_) {
        RepaintPixels(CursorPixels());
    }
    emit CursorMoved(cursor_.x(), cursor_.y());
}

bool ImageControl::MoveFocusInGrid(int key) {
    const int index = int(grid_.indexOf(this));
    // Row-major: index 7 of a 3-column grid is column 1, so Left gives 6, Up 4, and Down 10 only
    // when the grid has more than 10 images.
    const int column = index % gridColumns_;
    int next = index;
    switch (key) {
    case Qt::Key_Left:
        next = column > 0 ? index - 1 : index;
        break;
    case Qt::Key_Right:
        // Right stops at the row's end and at the last image of a short last row.
        next = column + 1 < gridColumns_ && index + 1 < grid_.size() ? index + 1 : index;
        break;
    case Qt::Key_Up:
        next = index >= gridColumns_ ? index - gridColumns_ : index;
        break;
    case Qt::Key_Down:
        next = index + gridColumns_ < grid_.size() ? index + gridColumns_ : index;
        break;
    default:
        break;
    }
    if (next == index) {
        return false;
    }
    // Set directly, as an OtherFocusReason arrival does not show the frame in focusInEvent.
    grid_[next]->keyboardShown_ = true;
    grid_[next]->setFocus(Qt::OtherFocusReason);
    return true;
}

void ImageControl::ShowKeyboardFrame(bool shown) {
    if (keyboardShown_ == shown) {
        return;
    }
    keyboardShown_ = shown;
    // Only a focused control draws the frame, so an unfocused one needs no repaint.
    if (hasFocus()) {
        update();
    }
}

QRect ImageControl::CellGeometry(QPoint cell) const {
    const qreal ratio = devicePixelRatioF();
    const QRectF pixels(cell * cellSize_, QSizeF(cellSize_, cellSize_));
    // Picture pixels to logical coordinates, rounded outward: cell (1, 0) of 30 pixels at ratio 2
    // is (15, 0, 15, 15).
    return QRectF(pixels.topLeft() / ratio, pixels.size() / ratio).toAlignedRect();
}

QString ImageControl::CellName(QPoint cell) const {
    const QString name = cellNamer_ ? cellNamer_(cell) : QString();
    // The note, after ". ", is added only to the cursor's cell's name.
    return cell == cursor_ && !note_.isEmpty() ? name + QStringLiteral(". ") + note_ : name;
}

void ImageControl::SetCursorNote(const QString& note) {
    note_ = note;
    // Said again when it is set again: the same refusal twice is two answers.
    announced_.clear();
}

void ImageControl::AnnounceCursor() {
    if (cellSize_ == 0 || !QAccessible::isActive()) {
        return;
    }
    const QString name = CellName(cursor_);
    // The same words are not announced twice in a row.
    if (name == announced_) {
        return;
    }
    announced_ = name;
    if (hasFocus()) {
        FocusCursorCell();
    }
}

void ImageControl::FocusCursorCell() {
    // Without an ImageControlAccessible interface there is no cell to focus.
    auto* face = dynamic_cast<ImageControlAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (face == nullptr) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The focus event names the cursor's cell as its child.
    focus.setChild(face->RenewCell(cursor_));
    QAccessible::updateAccessibility(&focus);
}

void ImageControl::SetChosen(bool chosen) {
    if (chosen_ == chosen) {
        return;
    }
    chosen_ = chosen;
    if (QAccessible::isActive()) {
        // The event tells only that the checked state changed; its new value is read from the
        // interface.
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent change(this, checked);
        QAccessible::updateAccessibility(&change);
    }
}
