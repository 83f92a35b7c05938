// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "widgets/ImageControlAccessible.h"

#include "widgets/ImageControl.h"

#include <QPointer>
#include <QWidget>

namespace {

// One cell of the table, at a fixed position; its name is asked of the control each time.
class CellAccessible : public QAccessibleInterface {
public:
    // The QPointer turns null when the control is destroyed, so a cell that a screen reader still
    // holds reports itself invalid instead of reaching a freed widget.
    CellAccessible(ImageControl* control, QPoint cell) : control_(control), cell_(cell) {}

    // A cell is valid only while the control lives, shows a cell cursor, and the cursor grid still
    // holds the position: (3, 0) turns invalid once the grid shrinks to 3 columns, since 3 < 3
    // fails.
    bool isValid() const override {
        if (control_.isNull() || !control_->HasCellCursor()) {
            return false;
        }
        const QSize cells = control_->CursorCells();
        return cell_.x() < cells.width() && cell_.y() < cells.height();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return control_.isNull() ? nullptr : control_->window()->windowHandle();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is looked up in Qt's registry on each call, so the cell keeps no pointer to the
    // control's interface.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(control_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The name is asked of the control on every call, so a renamed cell reads its current text.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? control_->CellName(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // CellGeometry is in the control's coordinates. Accessibility rectangles are in screen
    // coordinates, so the corner is mapped to the screen and the size is kept.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = control_->CellGeometry(cell_);
        return {control_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // The cursor's cell is selected whether or not the control has keyboard focus, and it is
    // focused only while the control has it.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        const bool current = control_->CursorCell() == cell_;
        state.focused = current && control_->hasFocus();
        state.selected = current;
        return state;
    }

private:
    QPointer<ImageControl> control_;
    QPoint cell_;
};

} // namespace

ImageControlAccessible::ImageControlAccessible(ImageControl* control)
    : QAccessibleWidget(control, QAccessible::Graphic) {}

// Qt's registry keeps each registered interface until it is deleted, so the table deletes every
// cell object that CellAt made.
ImageControlAccessible::~ImageControlAccessible() {
    for (QAccessible::Id id : std::as_const(cells_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// Any other object gets nullptr, which leaves it to Qt's other factories.
QAccessibleInterface* ImageControlAccessible::Create(const QString& className, QObject* object) {
    if (className == QLatin1String("ImageControl") && object->isWidgetType()) {
        return new ImageControlAccessible(static_cast<ImageControl*>(object));
    }
    return nullptr;
}

ImageControl* ImageControlAccessible::Control() const {
    return static_cast<ImageControl*>(widget());
}

// The cursor is tested first, so a choice control that has a cell cursor shows as a table.
QAccessible::Role ImageControlAccessible::role() const {
    if (Control()->HasCellCursor()) {
        return QAccessible::Table;
    }
    return Control()->IsChoice() ? QAccessible::RadioButton : QAccessible::Graphic;
}

QAccessible::State ImageControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Control()->IsChoice()) {
        state.checkable = true;
        state.checked = Control()->Chosen();
    }
    return state;
}

// A 3 x 2 cursor grid gives 6 children, and a control with no cursor has none.
int ImageControlAccessible::childCount() const {
    if (!Control()->HasCellCursor()) {
        return 0;
    }
    const QSize cells = Control()->CursorCells();
    return cells.width() * cells.height();
}

// Cells are numbered row by row: in 3 columns, (2, 1) has index 1 * 3 + 2 = 5.
int ImageControlAccessible::IndexOf(QPoint cell) const {
    return cell.y() * Control()->CursorCells().width() + cell.x();
}

// This is the inverse of IndexOf: index 5 in 3 columns is (5 % 3, 5 / 3) = (2, 1).
QAccessibleInterface* ImageControlAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const int columns = Control()->CursorCells().width();
    return CellAt(QPoint(index % columns, index / columns));
}

// Returns the cell's cached object when it has one, so a screen reader meets one object per cell.
// cells_ is mutable so that const queries can fill it.
QAccessibleInterface* ImageControlAccessible::CellAt(QPoint cell) const {
    const auto known = cells_.constFind(cell);
    if (known != cells_.constEnd()) {
        return QAccessible::accessibleInterface(*known);
    }
    auto* face = new CellAccessible(Control(), cell);
    cells_.insert(cell, QAccessible::registerAccessibleInterface(face));
    return face;
}

int ImageControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The id is searched for among the cached cells, and an object this table did not make gives
    // -1.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto cell = cells_.constBegin(); cell != cells_.constEnd(); ++cell) {
        if (cell.value() == id) {
            return IndexOf(cell.key());
        }
    }
    return -1;
}

// The screen point is mapped into the control, the cells are tried row by row, and only the cell
// that is hit gets an object.
QAccessibleInterface* ImageControlAccessible::childAt(int x, int y) const {
    if (!Control()->HasCellCursor()) {
        return nullptr;
    }
    const QPoint local = Control()->mapFromGlobal(QPoint(x, y));
    const QSize cells = Control()->CursorCells();
    for (int index = 0; index < cells.width() * cells.height(); ++index) {
        const QPoint cell(index % cells.width(), index / cells.width());
        if (Control()->CellGeometry(cell).contains(local)) {
            return CellAt(cell);
        }
    }
    return nullptr;
}

QAccessibleInterface* ImageControlAccessible::focusChild() const {
    return Control()->HasCellCursor() && Control()->hasFocus() ? CellAt(Control()->CursorCell())
                                                               : nullptr;
}

// Erasing first makes CellAt register a new object with a new id, while the index stays the same.
int ImageControlAccessible::RenewCell(QPoint cell) {
    const auto known = cells_.constFind(cell);
    if (known != cells_.constEnd()) {
        QAccessible::deleteAccessibleInterface(*known);
        cells_.erase(known);
    }
    CellAt(cell);
    return IndexOf(cell);
}
