// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "support/WindowTestCase.h"

#include <QTest>

void WindowTestCase::init() {
    answerer = std::make_unique<MessageBoxAnswerer>();
    window = std::make_unique<TPathFindingMainForm>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTestCase::cleanup() {
    // The window goes first: its dialogs may still want an answer while it closes.
    window.reset();
    answerer.reset();
}
