// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

// A page whose children sit at fixed positions, laid out for a designed size, and follow the
// page's edges when it is resized as their anchoring says.
class AnchoredPage : public QWidget {
    Q_OBJECT
public:
    enum class Anchor {
        LeftTop,    // stays where it was placed
        LeftBottom, // keeps its distance to the left and bottom edges
        Top,        // aligned to the top: full width, its own height
        Client,     // fills the page
    };

    AnchoredPage(QSize designedSize, QWidget* parent = nullptr);

    // Places `child` on the page at `geometry` (in the designed size) with `anchor`.
    template <typename Child>
    Child* Place(Child* child, const QRect& geometry, Anchor anchor = Anchor::LeftTop) {
        AddChild(child, geometry, anchor);
        return child;
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QWidget* widget;
        QRect geometry;
        Anchor anchor;
    };

    void AddChild(QWidget* child, const QRect& geometry, Anchor anchor);
    void MakeRoom();
    QRect GeometryFor(const Placed& placed) const;

    QSize designedSize_;
    QList<Placed> placed_;
};
