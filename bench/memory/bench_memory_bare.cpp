// The reference: a bare Qt Quick program showing one Window with one Text,
// 320 x 480 unless given another size.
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
    // `bench_memory_bare [width height]`: the window of the screens it stands
    // beside (a window's backing store grows with its size).
    const QStringList args = app.arguments();
    const int width = args.size() > 2 ? args[1].toInt() : 320;
    const int height = args.size() > 2 ? args[2].toInt() : 480;
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"width", width}, {"height", height}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window { visible: true; Text { anchors.centerIn: parent; text: "Hello" } })");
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
