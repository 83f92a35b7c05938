// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

// The application object: a last-resort net so that no exception crosses Qt's event code; what
// escapes a handler reaches the error report and the program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Puts the program on the accessibility bus whether or not a screen reader runs yet, so
    // that one started later still finds it: the toolkit looks only once, at start-up. A switch
    // the user set is left as it is. Called before the application object is made.
    static void StayWithinReachOfScreenReaders();

    bool notify(QObject* receiver, QEvent* event) override;
};
