// The reference: a bare Qt Quick program showing one Window with one Text.
// Prints "ready" once its first frame is drawn and a second has passed, then
// waits to be ended.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window { width: 320; height: 480; visible: true; Text { anchors.centerIn: parent; text: "Hello" } })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        static bool once = false;
        if (std::exchange(once, true))
            return;
        QTimer::singleShot(1000, [] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
    });
    // Ends when the driver closes our input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}
