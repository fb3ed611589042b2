#include "utils/DeviceProfile.h"
#include "utils/Platform.h"
#include "utils/types/DeviceType.h"

#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Platform::resetForTest();
        DeviceProfile::resetForTest();
    }

    void measures_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("screenSize");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("fullscreen");

        // 6.9 in exactly: 414 x 552 px at 100 dpi is 4.14 x 5.52 -> 6.9.
        QTest::newRow("exactly 6.9 is large") << QSize(414, 552) << 100.0 << 6.9 << DeviceType::LARGE << true;
        // 6.89 in: cut, not rounded.
        QTest::newRow("6.89 is cut to 6.8") << QSize(4134, 5512) << 1000.0 << 6.8 << DeviceType::SMALL << true;
        QTest::newRow("exactly 3.5 is fullscreen") << QSize(210, 280) << 100.0 << 3.5 << DeviceType::SMALL << true;
        QTest::newRow("3.49 is not fullscreen") << QSize(2094, 2792) << 1000.0 << 3.4 << DeviceType::SMALL << false;
        QTest::newRow("640x960 at 326 dpi") << QSize(640, 960) << 326.0 << 3.5 << DeviceType::SMALL << true;
        QTest::newRow("600x960 at 160 dpi") << QSize(600, 960) << 160.0 << 7.0 << DeviceType::LARGE << true;
        QTest::newRow("density 0 does not divide") << QSize(640, 960) << 0.0 << 7.2 << DeviceType::LARGE << true;
    }
    void measures()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, dpi);
        QFETCH(double, screenSize);
        QFETCH(QString, deviceType);
        QFETCH(bool, fullscreen);
        DeviceProfile::setCurrent({pixels, dpi, QStringLiteral("Acme"), QStringLiteral("Linux")});
        QCOMPARE(Platform::screenSize(), screenSize);
        QCOMPARE(Platform::deviceType(), deviceType);
        QCOMPARE(Platform::fullscreen(), fullscreen);
    }

    void ios7_data()
    {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("expected");
        QTest::newRow("iOS 7.0.4") << "Apple iOS" << "iPhone OS 7.0.4 iPhone5,2" << true;
        QTest::newRow("iOS 6.1.3") << "Apple iOS" << "iPhone OS 6.1.3" << false;
        QTest::newRow("iOS 10.3.1") << "Apple iOS" << "iPhone OS 10.3.1" << true;
        QTest::newRow("IOS capitals") << "Apple IOS" << "OS 8.1" << true;
        QTest::newRow("no iOS in manufacturer") << "Android" << "iPhone OS 7.0.4" << false;
        QTest::newRow("wrong letter case") << "Apple ios" << "iPhone OS 7.0.4" << false;
        QTest::newRow("no dotted piece") << "Apple iOS" << "iPhone OS 7" << false;
        QTest::newRow("not a number") << "Apple iOS" << "a.b.c" << false;
        QTest::newRow("one match is enough") << "Apple iOS" << "7.0 6.1" << true;
    }
    void ios7()
    {
        QFETCH(QString, manufacturer);
        QFETCH(QString, os);
        QFETCH(bool, expected);
        DeviceProfile::setCurrent({QSize(640, 960), 326, manufacturer, os});
        QCOMPARE(Platform::isIOS7Type(), expected);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("expected");
        QTest::newRow("universal 432 at 326") << "universal" << 432.0 << 326.0 << 213;
        QTest::newRow("universal 0") << "universal" << 0.0 << 326.0 << 0;
        QTest::newRow("device 1 at 240 rounds half up") << "device" << 1.0 << 240.0 << 2;
        QTest::newRow("device 10 at 160") << "device" << 10.0 << 160.0 << 10;
        QTest::newRow("universal at density 0") << "universal" << 50.0 << 0.0 << 50;
    }
    void conversions()
    {
        QFETCH(QString, which);
        QFETCH(double, value);
        QFETCH(double, dpi);
        QFETCH(int, expected);
        DeviceProfile::setCurrent({QSize(640, 960), dpi, {}, {}});
        const int got = which == QLatin1String("universal") ? Platform::universalPixels(value)
                                                            : Platform::devicePixels(value);
        QCOMPARE(got, expected);
        QCOMPARE(Platform::measureCount(), 0); // conversions never measure
    }

    void measuredOnce()
    {
        DeviceProfile::setCurrent({QSize(640, 960), 326, {}, {}});
        QVERIFY(Platform::fullscreen());
        QCOMPARE(Platform::measureCount(), 1);
        DeviceProfile::setCurrent({QSize(1024, 768), 160, {}, {}});
        QCOMPARE(Platform::deviceType(), DeviceType::SMALL);
        QCOMPARE(Platform::measureCount(), 1);
    }

    void profiles_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("fullscreen");
        QTest::newRow("phone") << "phone" << true << DeviceType::PHONE << true;
        QTest::newRow("small phone") << "smallphone" << true << DeviceType::PHONE << false;
        QTest::newRow("tablet") << "tablet" << true << DeviceType::TABLET << true;
        QTest::newRow("ipad") << "IPAD" << true << DeviceType::TABLET << true;
        QTest::newRow("explicit") << "600x960@160:Acme:Linux 6" << true << DeviceType::TABLET << true;
        QTest::newRow("unknown") << "toaster" << false << QString() << false;
        QTest::newRow("density zero") << "600x960@0" << false << QString() << false;
    }
    void profiles()
    {
        QFETCH(QString, profile);
        QFETCH(bool, valid);
        DeviceFacts f;
        QCOMPARE(DeviceProfile::parse(profile, &f), valid);
        if (!valid)
            return;
        QFETCH(QString, deviceType);
        QFETCH(bool, fullscreen);
        DeviceProfile::setCurrent(f);
        QCOMPARE(Platform::deviceType(), deviceType);
        QCOMPARE(Platform::fullscreen(), fullscreen);
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
