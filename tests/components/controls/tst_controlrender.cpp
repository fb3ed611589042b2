/*
 * Loads QML scenes from disk, each row in its own engine, and saves the window's picture as a PNG.
 * The table crosses a list of scene and shot pairs with three window sizes, and the test body runs
 * once per row. The shot name reaches the scene twice: as a context property set before loading,
 * and as the argument of the scene's own show function once the window is up. The pictures are
 * checked for their size alone and not compared with stored ones.
 */
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)

// Every control in its states, drawn offscreen at phone and tablet sizes; the
// pictures land in the build folder for a look. Each scene must load and
// render without a single QML warning.
class TestControlRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *f : {"regular", "bold"})
            QVERIFY(QFontDatabase::addApplicationFont(
                        QStringLiteral(":/com/norlet/fonts/texgyreheros-%1.otf").arg(QLatin1String(f))) >= 0);
        QVERIFY(QDir().mkpath(QStringLiteral(NORLET_RENDER_DIR)));
    }

    void render_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QSize>("size");
        const QSize phone(320, 480), smallPhone(284, 427), tablet(1024, 768);
        const struct { const char *scene; const char *shot; } shots[] = {
            {"Alerts", "two"}, {"Alerts", "one"}, {"Alerts", "long"}, {"Alerts", "content"},
            {"Alerts", "pressed"}, {"Alerts", "none"}, {"Alerts", "loading"}, {"Alerts", "offline"},
            {"Alerts", "options"},
            {"Pickers", "up"}, {"Pickers", "disabled"},
            {"Skins", "up"}, {"Skins", "down"}, {"Skins", "disabled"},
            {"Pager", "first"}, {"Pager", "second"}, {"Pager", "dragging"}, {"Pager", "resisted"},
        };
        // 18 pairs at 3 sizes give 54 rows, named like "Alerts-two-phone".
        for (const auto &s : shots) {
            for (const auto &[family, size] : {std::pair{"phone", phone}, std::pair{"small", smallPhone},
                                               std::pair{"tablet", tablet}})
                QTest::addRow("%s-%s-%s", s.scene, s.shot, family)
                    << QString::fromLatin1(s.scene) << QString::fromLatin1(s.shot) << size;
        }
    }
    void render()
    {
        QFETCH(QString, scene);
        QFETCH(QString, shot);
        QFETCH(QSize, size);
        // Set before the engine exists, so that warnings raised while loading fail the row too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty(QStringLiteral("shot"), shot);
        engine.load(QUrl::fromLocalFile(QStringLiteral(NORLET_SCENE_DIR "/") + scene + ".qml"));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(size);
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->show();
        // wait() sees only signals that come after it starts; a frame already swapped during
        // show() is found by the second test.
        QVERIFY(swapped.wait(5000) || !swapped.isEmpty());
        QCOMPARE(window->contentItem()->size(), QSizeF(size));
        // This is a function the scene defines, which takes the shot; QWindow's own show() takes
        // no argument.
        QVERIFY(QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, shot)));
        // Let transitions finish before the picture is taken.
        QTest::qWait(300);
        window->update();
        swapped.clear();
        QVERIFY(swapped.wait(5000) || !swapped.isEmpty());
        const QImage image = window->grabWindow();
        QCOMPARE(image.size(), size);
        // The width alone picks the name: 1024 is over 500, 284 is under 300, and 320 falls
        // between. Another size in the same band would overwrite a picture.
        const QString name = QStringLiteral(NORLET_RENDER_DIR "/%1-%2-%3.png")
                                 .arg(scene.toLower(), shot, size.width() > 500 ? "tablet" : size.width() < 300 ? "small" : "phone");
        QVERIFY(image.save(name));
    }
};

QTEST_MAIN(TestControlRender)
#include "tst_controlrender.moc"
