// The root window as the app starts it: the first frame is the splash alone,
// the navigator follows and the splash goes; the splash picture keeps its own
// size in the device's pixels on every density.

#include "TestSupport.h"

#include "NorletCloud.h"
#include "utils/DeviceProfile.h"
#include "utils/Platform.h"

#include <QGuiApplication>
#include <QImageReader>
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
