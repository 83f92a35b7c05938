// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>

class ImageControl;

// An image control as a screen reader meets it. A control with a cell cursor is a table whose
// cells are the cells the cursor reaches, named as the window words them, the cursor's cell the
// focused one, as spreadsheets show theirs; a picker image is a radio button, checked when it is
// its grid's chosen one; any other is a picture.
class ImageControlAccessible : public QAccessibleWidget {
public:
    explicit ImageControlAccessible(ImageControl* control);
    ~ImageControlAccessible() override;

    // The factory that QAccessible::installFactory takes.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Gives `cell` a new accessible object and returns its index: a screen reader takes a focus
    // on it as a move to another object, and reads its name afresh.
    int RenewCell(QPoint cell);

    ImageControl* Control() const;
    int IndexOf(QPoint cell) const;

private:
    QAccessibleInterface* CellAt(QPoint cell) const;

    // The cells a screen reader has asked for, by position; made on demand.
    mutable QHash<QPoint, QAccessible::Id> cells_;
};
