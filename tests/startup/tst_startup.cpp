// The root window as the app starts it: the first frame is the splash alone,
// the navigator follows and the splash goes; the splash picture keeps its own
// size in the device's pixels on every density. Settings it cannot run with
// stop the program before any window, with a message.

#include "TestSupport.h"

#include "NorletCloud.h"
#include "utils/DeviceProfile.h"
#include "utils/Platform.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<NorletCloud> m_app;

    QQuickWindow *start(const QString &profile)
    {
        DeviceFacts facts;
        if (!DeviceProfile::parse(profile, &facts))
            return nullptr;
        DeviceProfile::setCurrent(facts);
        Platform::resetForTest();
        m_app = std::make_unique<NorletCloud>(*qGuiApp, QStringLiteral("com.norlet.cloud"));
        return m_app->start() ? m_app->window() : nullptr;
    }
    static QQuickItem *find(QQuickWindow *w, const char *name)
    {
        return w->findChild<QQuickItem *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        TestSupport::resetAll();
    }
    void cleanup()
    {
        m_app.reset();
    }

    void splashFirstThenNavigator()
    {
        QQuickWindow *w = start(QStringLiteral("phone"));
        QVERIFY(w);
        QQuickItem *navigatorLoader = find(w, "navigatorLoader");
        QVERIFY(navigatorLoader);
        // Nothing of the navigator is made before the splash is on screen.
        QVERIFY(!navigatorLoader->property("item").value<QQuickItem *>());

        QSignalSpy swapped(w, &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(5000));
        const QImage first = w->grabWindow();
        QVERIFY(find(w, "splashPicture"));
        // The brand colour at the corner, the white picture in the middle.
        QCOMPARE(first.pixelColor(4, 4), QColor("#1565C0"));
        const QPoint centre(first.width() / 2, first.height() / 2);
        bool white = false;
        for (int dx = -60; dx <= 60 && !white; ++dx)
            white = first.pixelColor(centre + QPoint(dx, 0)) == QColor(Qt::white);
        QVERIFY(white);

        QTRY_VERIFY(navigatorLoader->property("item").value<QQuickItem *>());
        QTRY_VERIFY(!find(w, "splashPicture"));
        QVERIFY(!find(w, "splashLoader")->property("item").value<QQuickItem *>());
    }

    void splashPictureUnscaled_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        // Its 372 x 80 pixels at the device's density: pixels * 160 / dpi.
        QTest::newRow("phone, 320 dpi") << "phone" << QSize(186, 40);
        QTest::newRow("tablet, 160 dpi") << "tablet" << QSize(372, 80);
        QTest::newRow("ipad, 264 dpi") << "ipad" << QSize(225, 48);
        // 320 pixels across are fewer than the picture's 372: fitted within the margins.
        QTest::newRow("small phone, narrower than the picture") << "smallphone" << QSize(252, 54);
    }
    void splashPictureUnscaled()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        QQuickWindow *w = start(profile);
        QVERIFY(w);
        // Measured on the first frame, the one the splash is shown in.
        QSignalSpy swapped(w, &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(5000));
        QQuickItem *picture = find(w, "splashPicture");
        QVERIFY(picture);
        QCOMPARE(QSize(qRound(picture->width()), qRound(picture->height())), size);
        const QRectF onScreen = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
        QVERIFY(QRectF(0, 0, w->width(), w->height()).contains(onScreen));
    }

    // A setting the app cannot run with ends the program with status 2 and
    // a message on the error output, before any window is made.
    void refusedSettings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        const QString huge = QStringLiteral(
            "The device profile \"4000x4000@10\" is not a phone or a tablet: the density must be 100 to 1000 dpi.");
        QTest::newRow("--device of a huge window") << QStringList{"--device", "4000x4000@10"} << QString()
                                                   << QByteArray() << huge;
        QTest::newRow("NORLET_DEVICE of a huge window")
            << QStringList{} << "NORLET_DEVICE" << QByteArray("4000x4000@10") << huge;
        QTest::newRow("--device of huge pixels")
            << QStringList{"--device", "99999x99999@10"} << QString() << QByteArray()
            << "The device profile \"99999x99999@10\" is not a phone or a tablet: each side must be 240 to 4096 pixels.";
        QTest::newRow("--device malformed") << QStringList{"--device", "toaster"} << QString() << QByteArray()
                                            << "Unknown device profile \"toaster\".";
        const QString timeLimit = QStringLiteral(
            "NORLET_REQUEST_TIMEOUT_MS must be a positive number of milliseconds, at most 600000 (ten minutes).");
        QTest::newRow("time limit not a number")
            << QStringList{} << "NORLET_REQUEST_TIMEOUT_MS" << QByteArray("abc") << timeLimit;
        QTest::newRow("time limit of 24 days")
            << QStringList{} << "NORLET_REQUEST_TIMEOUT_MS" << QByteArray("2147483647") << timeLimit;
    }
    void refusedSettings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"NORLET_DEVICE", "NORLET_REQUEST_TIMEOUT_MS", "NORLET_MAX_ANSWER_BYTES",
                                 "NORLET_STORE", "NORLET_MOBILE_HOST", "NORLET_WEB_HOST"})
            env.remove(QLatin1String(name));
        if (!variable.isEmpty())
            env.insert(variable, QString::fromLatin1(value));
        // The refusal is what is under test, not what the sanitizer says at exit.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(NORLET_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), message);
    }

    // The splash knows the picture's size up front: it must be the file's.
    void splashPictureSizeIsTheFiles()
    {
        QQuickWindow *w = start(QStringLiteral("tablet"));
        QVERIFY(w);
        QQuickItem *picture = find(w, "splashPicture");
        QVERIFY(picture);
        QQuickItem *splash = picture->parentItem();
        QCOMPARE(splash->property("pictureSize").toSize(),
                 QImageReader(QStringLiteral(":/com/norlet/images/logo-white.svg")).size());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
