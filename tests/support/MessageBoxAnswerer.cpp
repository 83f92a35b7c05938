// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "support/MessageBoxAnswerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

MessageBoxAnswerer::MessageBoxAnswerer() {
    // Modal dialogs run their own event loop, in which this timer keeps firing.
    connect(&timer_, &QTimer::timeout, this, &MessageBoxAnswerer::Poll);
    // Ticks every 5 ms, so each box stays open only briefly before Poll answers it.
    timer_.start(5);
}

QStringList MessageBoxAnswerer::Take() {
    QStringList taken;
    // swap hands out the texts and leaves the list empty. titles is cleared too, so the two lists
    // stay index for index.
    taken.swap(texts);
    titles.clear();
    return taken;
}

void MessageBoxAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A modal that is not yet shown is left for a later tick.
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts.append(box->text());
        titles.append(box->windowTitle());
        if (onMessage) {
            onMessage(box->text());
        }
        // The chosen answer wins when the box has that button. With NoButton, button() finds none,
        // so the box is closed by its default button, or failing that by accept().
        if (QAbstractButton* chosen = box->button(answer); chosen != nullptr) {
            chosen->click();
        } else if (QAbstractButton* button = box->defaultButton()) {
            button->click();
        } else {
            box->accept();
        }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        // File dialogs are not recorded in texts. Modal dialogs of other kinds are left open.
        if (fileDialogAnswer) {
            fileDialogAnswer(dialog);
        } else {
            dialog->reject();
        }
    }
}
