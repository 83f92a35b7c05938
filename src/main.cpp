// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/Application.h"
#include "app/ErrorReport.h"
#include "app/TPathFindingMainForm.h"
#include "app/Translation.h"
#include "state/ImageResources.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <exception>

int main(int argc, char** argv) {
    Application::StayWithinReachOfScreenReaders();
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendrill"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quendrill"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUENDRILL_APP_ID));
    // In the user's language where the program has a translation, else in English.
    Translation::Install(application, Translation::FromEnvironment());
    try {
        // The icon is loaded inside the try, so an exception from loading it or from building the
        // form is reported instead of escaping main.
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource())));
        TPathFindingMainForm window;
        // Centres the window on its screen's available area: moving it to the difference of the
        // two centres, e.g. (960,520) minus (400,300), puts its top-left at (560,220).
        window.move(window.screen()->availableGeometry().center() - window.rect().center());
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // Any std::exception from setup or the event loop is shown to the user, and the process
        // exits with status 1.
        ReportError(QString::fromUtf8(error.what()));
        return 1;
    }
}
