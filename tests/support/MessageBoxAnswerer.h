// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

// Answers the program's modal dialogs while a test drives the window: every message box is
// recorded and closed with its default button; a file dialog is handed to `fileDialogAnswer`.
class MessageBoxAnswerer : public QObject {
    Q_OBJECT
public:
    MessageBoxAnswerer();

    // The texts of the message boxes answered so far, in order.
    QStringList texts;
    // Titles of those boxes.
    QStringList titles;
    // Called with each message while its box is still open.
    std::function<void(const QString&)> onMessage;
    // The button that answers a box that has it (a question's Yes); any other box, or when
    // unset, gets its default button.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // Called with each file dialog that opens; by default the dialog is cancelled.
    std::function<void(QDialog*)> fileDialogAnswer;

    // Takes the texts answered so far and forgets them.
    QStringList Take();

private:
    void Poll();

    QTimer timer_;
};
