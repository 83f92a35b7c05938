#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>

class ImageList;

// An image control: owns a picture, paints it unscaled from its top-left corner, one picture
// pixel to one screen pixel whatever the screen's scaling, and reports presses in picture pixels.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }

    // Replaces the picture by a copy of `picture` and repaints.
    void SetPicture(const QImage& picture);

    // Brings the picture back to `base`. When the picture was last set from `base` and `base`
    // has not changed since, only what DrawFrame drew is restored and repainted.
    void RestoreFrom(const QImage& base);

    // Draws one frame of `list` on the picture at (x, y) and repaints what it covered.
    void DrawFrame(const ImageList& list, int frame, int x, int y);

signals:
    // A press of any mouse button, at picture pixel (x, y).
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // A press and release inside the control.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RepaintPixels(const QRect& pixels);

    QImage picture_;
    qint64 baseKey_ = 0;
    // What DrawFrame drew since the picture last matched its base.
    std::array<QRect, 4> drawn_;
    int drawnCount_ = 0;
    bool drawnOverflow_ = false;
};
