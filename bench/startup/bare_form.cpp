// The Qt Quick Controls reference of the start-up and memory benchmarks: a
// sign-in-like form in the Basic style, nothing of the app linked.
//
//   startup_bare_form --first-frame-exit [--size WxH]
//       prints "first-frame" and "ready-frame" at its first frame, as the app
//       does under --first-frame-exit, and ends;
//   startup_bare_form [width height]
//       prints "ready" a second after its first frame and stays up until its
//       standard input closes (the memory benchmark's protocol).

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>
#include <utility>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool exitAtFirstFrame = args.removeAll(QStringLiteral("--first-frame-exit")) > 0;
    int width = 320;
    int height = 480;
    const qsizetype sizeAt = args.indexOf(QStringLiteral("--size"));
    if (sizeAt > 0 && sizeAt + 1 < args.size()) {
        const QStringList wh = args[sizeAt + 1].split(QLatin1Char('x'));
        if (wh.size() == 2) {
            width = wh[0].toInt();
            height = wh[1].toInt();
        }
    } else if (args.size() > 2) {
        width = args[1].toInt();
        height = args[2].toInt();
    }

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"width", width}, {"height", height}});
    engine.load(QUrl(QStringLiteral("qrc:/Norlet/BareForm/BareForm.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [exitAtFirstFrame] {
        static bool once = false;
        if (std::exchange(once, true))
            return;
        if (exitAtFirstFrame) {
            std::printf("first-frame\nready-frame\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(1000, [] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (!exitAtFirstFrame)
        QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    else
        input.setEnabled(false);
    return app.exec();
}
