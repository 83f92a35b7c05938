// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Start-up to the first painted window, as its own process: with no argument the program's
// window as the program starts it, with "unreachable" the same without staying within reach of
// screen readers started later (as before it did), with "empty" a bare QWidget. Each quits right
// after its first paint.
#include "app/Application.h"
#include "app/TPathFindingMainForm.h"
#include "state/ImageResources.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {
// Quits the application once the first paint of any widget has been delivered.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool quitting_ = false;
};
} // namespace

int main(int argc, char** argv) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    if (!empty && (argc < 2 || std::strcmp(argv[1], "unreachable") != 0)) {
        Application::StayWithinReachOfScreenReaders();
    }
    Application application(argc, argv);
    QuitAfterFirstPaint quitter;
    application.installEventFilter(&quitter);
    std::unique_ptr<QWidget> window;
    if (empty) {
        window = std::make_unique<QWidget>();
    } else {
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource())));
        window = std::make_unique<TPathFindingMainForm>();
    }
    window->show();
    return QApplication::exec();
}
