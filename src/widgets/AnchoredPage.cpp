#include "widgets/AnchoredPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

AnchoredPage::AnchoredPage(QSize designedSize, QWidget* parent)
    : QWidget(parent), designedSize_(designedSize) {
    resize(designedSize);
}

void AnchoredPage::AddChild(QWidget* child, const QRect& geometry, Anchor anchor) {
    child->setParent(this);
    QRect fitted = geometry;
    // A caption is never cut off: fonts differ from desktop to desktop.
    if (qobject_cast<QLabel*>(child) != nullptr ||
        qobject_cast<QAbstractButton*>(child) != nullptr) {
        fitted.setWidth(std::max(geometry.width(), child->sizeHint().width()));
    }
    placed_.append({child, fitted, anchor});
    child->setGeometry(GeometryFor(placed_.last()));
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
