// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

// A modal message with one OK button, titled "Quendrill".
void ShowMessage(QWidget* parent, const QString& text);

// A modal question titled "Quendrill" with the buttons Yes and No; No is the default and the
// answer to Escape. True for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

// The top-level error report: shows what went wrong and lets the user continue (the default)
// or quit the program.
void ReportError(const QString& text);
