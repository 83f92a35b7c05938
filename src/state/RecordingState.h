// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/MainWindowState.h"

#include <QImage>
#include <QString>
#include <QStringList>

// A state without a window, started as the window starts, that keeps what it would have shown:
// the command line reports its messages, the tests check them.
class RecordingState : public MainWindowState {
public:
    explicit RecordingState(const QImage& wallTexture = QImage(),
                            const QImage& pathwayTexture = QImage());

    // Every message shown, in order, and how often termination was asked for.
    QStringList messages;
    int terminations = 0;

protected:
    void ShowMessage(const QString& text) override;
    void RequestTermination() override;
};
