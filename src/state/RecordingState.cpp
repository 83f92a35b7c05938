// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/RecordingState.h"

RecordingState::RecordingState(const QImage& wallTexture, const QImage& pathwayTexture) {
    // Starts the state as the window would at start-up, but with no window shown.
    StartWithoutWindow(wallTexture, pathwayTexture);
}

void RecordingState::ShowMessage(const QString& text) {
    // Appended in arrival order, so tests can check the exact sequence.
    messages.append(text);
}

void RecordingState::RequestTermination() {
    ++terminations;
}
