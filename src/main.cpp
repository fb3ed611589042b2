/*
 * Checks the command line before any GUI object exists, then builds the application and the root
 * object and runs the event loop. Exit code 2 means rejected arguments and 1 a failed start;
 * otherwise the loop's own code is returned.
 */
#include "NorletCloud.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QTextStream>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

int main(int argc, char *argv[])
{
    // Layouts are written for 160 dpi; the window is sized in those units.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString error = NorletCloud::configure(arguments);
    if (!error.isEmpty()) {
        QTextStream(stderr) << error << Qt::endl;
        return 2;
    }

    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Norlet"));
    app.setApplicationName(QStringLiteral("NorletCloud"));
    app.setApplicationVersion(QStringLiteral(NORLET_VERSION));

    // Declared after app, so it is destroyed first, while the application it refers to still
    // exists.
    NorletCloud root(app, QStringLiteral(NORLET_APP_ID));
    if (!root.start())
        return 1;
    return app.exec();
}
