// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The dialog's owner: the parent given, or else the application's active window; when no window is
// active that is null and the box opens without an owner.
QWidget* DialogParent(QWidget* parent) {
    return parent != nullptr ? parent : QApplication::activeWindow();
}
} // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("ErrorReport", "Quendrill"),
                    text, QMessageBox::Ok, DialogParent(parent));
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("ErrorReport", "Quendrill"),
                    text, QMessageBox::Yes | QMessageBox::No, DialogParent(parent));
    box.setObjectName(QStringLiteral("Question"));
    // No is both the default and the escape button, so Enter and Escape both give false; only a
    // press on Yes gives true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ReportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorReport", "Quendrill"),
                    text, QMessageBox::NoButton, DialogParent(nullptr));
    box.setObjectName(QStringLiteral("ErrorReport"));
    // Both buttons are added by hand, so exec's return value is not used; which button closed the
    // box is read afterwards from clickedButton.
    QPushButton* keepGoing = box.addButton(QCoreApplication::translate("ErrorReport", "Continue"),
                                           QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(QCoreApplication::translate("ErrorReport", "Quit"),
                                      QMessageBox::DestructiveRole);
    // Continue answers both Enter and Escape, so only a press on Quit ends the program.
    box.setDefaultButton(keepGoing);
    box.setEscapeButton(keepGoing);
    box.exec();
    if (box.clickedButton() == quit) {
        // exit asks the event loop to stop with code 1; this function still returns to its caller
        // first.
        QApplication::exit(1);
    }
}
