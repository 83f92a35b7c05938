// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "widgets/AnchoredPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// The width a push button needs to show its caption whole: the caption and the style's margins
// round it, without the least width some styles give every push button (Fusion's is 80), so a
// button laid out narrower for a short caption keeps its width.
int CaptionWidth(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // Asked about contents wider than any least width, the style adds only its margins.
    constexpr int Wide = 1000;
    const QSize framed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                                           QSize(Wide, caption.height()), button);
    return caption.width() + framed.width() - Wide;
}

// The width `child` needs for its caption, or 0 if it has none.
int CaptionWidth(const QWidget* child) {
    if (const auto* button = qobject_cast<const QPushButton*>(child)) {
        return CaptionWidth(button);
    }
    if (qobject_cast<const QLabel*>(child) != nullptr ||
        qobject_cast<const QAbstractButton*>(child) != nullptr) {
        return child->sizeHint().width();
    }
    return 0;
}

} // namespace

AnchoredPage::AnchoredPage(QSize designedSize, QWidget* parent)
    : QWidget(parent), designedSize_(designedSize) {
    resize(designedSize);
}

void AnchoredPage::AddChild(QWidget* child, const QRect& geometry, Anchor anchor) {
    child->setParent(this);
    QRect fitted = geometry;
    // A caption is never cut off: fonts differ from desktop to desktop.
    fitted.setWidth(std::max(geometry.width(), CaptionWidth(child)));
    placed_.append({child, fitted, anchor});
    MakeRoom();
    for (const Placed& placed : placed_) {
        placed.widget->setGeometry(GeometryFor(placed));
    }
}

void AnchoredPage::MakeRoom() {
    // A control widened for its caption (a longer word, a wider font, another language) pushes
    // the controls it would cover on its row to the right, left to right, so that each keeps
    // clear of its neighbour. Controls that already stand apart do not move.
    constexpr int Gap = 6;
    QList<Placed*> row;
    for (Placed& placed : placed_) {
        if (placed.anchor == Anchor::LeftTop || placed.anchor == Anchor::LeftBottom) {
            row.append(&placed);
        }
    }
    std::stable_sort(row.begin(), row.end(), [](const Placed* a, const Placed* b) {
        return a->geometry.x() < b->geometry.x();
    });
    for (qsizetype i = 0; i < row.size(); ++i) {
        for (qsizetype j = i + 1; j < row.size(); ++j) {
            const QRect& left = row[i]->geometry;
            QRect& right = row[j]->geometry;
            const bool sameRow = row[i]->anchor == row[j]->anchor && left.top() <= right.bottom() &&
                                 right.top() <= left.bottom();
            if (sameRow && left.intersects(right)) {
                right.moveLeft(left.right() + 1 + Gap);
            }
        }
    }
}

QRect AnchoredPage::GeometryFor(const Placed& placed) const {
    const QRect& g = placed.geometry;
    switch (placed.anchor) {
    case Anchor::LeftTop:
        return g;
    case Anchor::LeftBottom: {
        const int bottomDistance = designedSize_.height() - (g.y() + g.height());
        return {g.x(), height() - bottomDistance - g.height(), g.width(), g.height()};
    }
    case Anchor::Top:
        return {0, 0, width(), g.height()};
    case Anchor::Client:
        return rect();
    }
    return g;
}

void AnchoredPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Placed& placed : placed_) {
        placed.widget->setGeometry(GeometryFor(placed));
    }
}
