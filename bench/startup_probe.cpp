// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Start-up to the first painted window, as its own process: with no argument the program's
// window, with "empty" a bare QWidget. Either quits right after its first paint.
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
    Application application(argc, argv);
    QuitAfterFirstPaint quitter;
    application.installEventFilter(&quitter);
    std::unique_ptr<QWidget> window;
    if (argc > 1 && std::strcmp(argv[1], "empty") == 0) {
        window = std::make_unique<QWidget>();
    } else {
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource())));
        window = std::make_unique<TPathFindingMainForm>();
    }
    window->show();
    return QApplication::exec();
}
