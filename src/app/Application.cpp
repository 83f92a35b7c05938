// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/Application.h"

#include "app/ErrorReport.h"

#include <exception>
#include <new>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

void Application::StayWithinReachOfScreenReaders() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

// Each exception a handler throws ends here instead of crossing Qt's event code; the event then
// counts as unhandled (false) once ReportError has shown the text.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Caught before std::exception, which std::bad_alloc derives from, so running out of
        // memory gets this translated text instead of what().
        ReportError(tr("There is not enough memory to finish the last action."));
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(tr("An unexpected error stopped the last action."));
    }
    return false;
}
