// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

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

    // Keyboard use. Either kind makes the control reachable by Tab (never by a click, so that
    // the mouse moves no focus), and shows a frame over the picture only while the keyboard is
    // in use: from a Tab or an arrow key until the next mouse press.

    // A cursor over the cells of `cellSize` pixels, `columns` x `rows` of them, as far as the
    // control shows their centres. The arrow keys move it, Home and End to the row's first and
    // last cell, Ctrl+Home and Ctrl+End to the first and last cell; Space or Enter is a press at
    // the centre of its cell. A mouse press moves it to the cell pressed.
    void SetCellCursor(int cellSize, int columns, int rows);
    QPoint CursorCell() const { return cursor_; }
    // Moves the cursor to `cell` (kept on the cells shown) as a key does, its frame shown.
    void MoveCursorByKeyboard(QPoint cell);
    // Whether the cursor or focus frame is drawn (it is, when the control also has focus).
    bool KeyboardFrameShown() const { return keyboardShown_; }

    // A picker image among `grid` (laid out `columns` to a row): the arrow keys move the focus
    // through the grid, and Space or Enter is a click.
    static void LinkAsGrid(const QList<ImageControl*>& grid, int columns);

    // Screen readers. A control with a cell cursor is heard as a table of the cells it shows,
    // the cursor's cell focused; a picker image as one choice of its grid; any other as a
    // picture (widgets/ImageControlAccessible.h).
    bool HasCellCursor() const { return cellSize_ > 0; }
    // The cells the cursor can reach: those whose centres the control shows.
    QSize CursorCells() const { return ShownCells(); }
    // Where `cell` is shown, in the control's coordinates.
    QRect CellGeometry(QPoint cell) const;
    // What a screen reader says for a cell: the window words it.
    void SetCellNamer(std::function<QString(QPoint cell)> namer) { cellNamer_ = std::move(namer); }
    // With the cursor's note, if it has one, after the cursor's cell.
    QString CellName(QPoint cell) const;
    // Tells a screen reader that the cursor's cell changed, in place or in what it holds, when
    // what it says for it is new. A screen reader speaks a focus that moves to another object,
    // and nothing else that changes on the focus, so the cell is focused again as a new one.
    void AnnounceCursor();
    // Words said once after the cursor's cell, the next time it is announced (a press refused, an
    // edge reached), and again each time they are set; a move, a press or the focus leaving
    // drops them.
    void SetCursorNote(const QString& note);
    bool IsChoice() const { return !grid_.isEmpty(); }
    bool Chosen() const { return chosen_; }
    // Marks a picker image as its grid's chosen one, or not; a screen reader hears the change.
    void SetChosen(bool chosen);

signals:
    // A press of any mouse button, at picture pixel (x, y).
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // A press and release of the left button inside the control, or Space or Enter on a
    // picker image.
    void Clicked();
    // The cell cursor moved, by a key or a mouse press.
    void CursorMoved(int column, int row);
    // A key would take the cursor `step` beyond the cells shown; it stays.
    void CursorStopped(QPoint step);
    // The focus came into a control with a cell cursor from another control (not back from a
    // dialog or a menu); a screen reader hears the cell next.
    void FocusEntered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RepaintPixels(const QRect& pixels);
    // The cells whose centres the control shows: columns and rows, at least one of each.
    QSize ShownCells() const;
    QRect CursorPixels() const;
    void MoveCursorTo(QPoint cell);
    bool MoveFocusInGrid(int key);
    void FocusCursorCell();
    void ShowKeyboardFrame(bool shown);
    void PaintKeyboardFrame(QPainter& painter);

    QImage picture_;
    qint64 baseKey_ = 0;
    // What DrawFrame drew since the picture last matched its base.
    std::array<QRect, 4> drawn_;
    int drawnCount_ = 0;
    bool drawnOverflow_ = false;

    int cellSize_ = 0; // 0: no cell cursor
    QSize cells_;
    QPoint cursor_;
    QList<ImageControl*> grid_;
    int gridColumns_ = 0;
    bool keyboardShown_ = false;

    std::function<QString(QPoint)> cellNamer_;
    QString announced_; // what a screen reader last heard for the cursor's cell
    QString note_;      // said after the cursor's cell until it moves or is pressed
    bool chosen_ = false;
};
