// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "app/TPathFindingMainForm.h"
#include "support/MessageBoxAnswerer.h"

#include <QObject>

#include <memory>

// A suite whose every test gets a fresh, shown main window and an answerer for the modal
// dialogs it opens.
class WindowTestCase : public QObject {
    Q_OBJECT
protected:
    TPathFindingMainForm& w() { return *window; }

    std::unique_ptr<MessageBoxAnswerer> answerer;
    std::unique_ptr<TPathFindingMainForm> window;

private slots:
    void init();
    void cleanup();
};
