/*
 * Feeds made-up device facts to DeviceProfile and checks what Platform derives from them: the
 * diagonal in inches, the device type, fullscreen, the iOS 7 test and the pixel conversions. The
 * table-driven functions come in pairs, a _data table and a body that runs once per row and puts
 * the row's facts in place with DeviceProfile::setCurrent before it asks Platform. Platform keeps
 * its first measurement in process-wide state, so init() has to clear both classes ahead of each
 * row. The later tables turn to DeviceProfile::parse, its bounds and the wording of its refusals.
 */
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
        // Qt Test calls init() before each data row, not just each function. Without the reset the
        // second row of measures() would still read the first row's diagonal, and measureCount()
        // would not start from 0.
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
        // 210 x 280 px at 100 dpi is 2.1 x 2.8 in, a diagonal of exactly 3.5, so the edge itself
        // counts as fullscreen.
        QTest::newRow("exactly 3.5 is fullscreen") << QSize(210, 280) << 100.0 << 3.5 << DeviceType::SMALL << true;
        // The diagonal is 3490 px / 1000 dpi = 3.49, cut to 3.4. Rounding would give 3.5 and turn
        // fullscreen on.
        QTest::newRow("3.49 is not fullscreen") << QSize(2094, 2792) << 1000.0 << 3.4 << DeviceType::SMALL << false;
        QTest::newRow("640x960 at 326 dpi") << QSize(640, 960) << 326.0 << 3.5 << DeviceType::SMALL << true;
        // The diagonal is 1132.1 px / 160 dpi = 7.07, cut to 7.0, which is above the 6.9 where
        // LARGE begins.
        QTest::newRow("600x960 at 160 dpi") << QSize(600, 960) << 160.0 << 7.0 << DeviceType::LARGE << true;
        // The expected 7.2 is what 160 dpi would give: 1153.8 px / 160 = 7.21. A density of 0
        // therefore reads as 160 instead of yielding infinity.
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
        // Guards against comparing versions as text, where "10" sorts before "7".
        QTest::newRow("iOS 10.3.1") << "Apple iOS" << "iPhone OS 10.3.1" << true;
        QTest::newRow("IOS capitals") << "Apple IOS" << "OS 8.1" << true;
        QTest::newRow("no iOS in manufacturer") << "Android" << "iPhone OS 7.0.4" << false;
        QTest::newRow("wrong letter case") << "Apple ios" << "iPhone OS 7.0.4" << false;
        // A version is recognised by its dot, so a bare "7" is no version even though the number
        // would qualify.
        QTest::newRow("no dotted piece") << "Apple iOS" << "iPhone OS 7" << false;
        QTest::newRow("not a number") << "Apple iOS" << "a.b.c" << false;
        // The dotted pieces are tried one by one, and 7.0 suffices although 6.1 alone would fail.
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
        // 432 * 160 / 326 = 212.02, and 213 is expected: this direction rounds up, while
        // devicePixels rounds to the nearest.
        QTest::newRow("universal 432 at 326") << "universal" << 432.0 << 326.0 << 213;
        QTest::newRow("universal 0") << "universal" << 0.0 << 326.0 << 0;
        // 1 * 240 / 160 = 1.5, which becomes 2.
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
        // Asking for fullscreen measures 640 x 960 at 326 dpi, 3.5 in, and stores the type along
        // with it.
        QVERIFY(Platform::fullscreen());
        QCOMPARE(Platform::measureCount(), 1);
        DeviceProfile::setCurrent({QSize(1024, 768), 160, {}, {}});
        // The new facts would measure 1280 / 160 = 8.0 in and be LARGE. SMALL shows that the
        // stored result is used and that a later setCurrent does not undo it.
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
        // Preset names are matched without regard to letter case.
        QTest::newRow("ipad") << "IPAD" << true << DeviceType::TABLET << true;
        // The explicit form is width x height @ density, then optionally the manufacturer and the
        // system, parted by colons.
        QTest::newRow("explicit") << "600x960@160:Acme:Linux 6" << true << DeviceType::TABLET << true;
        QTest::newRow("unknown") << "toaster" << false << QString() << false;
        QTest::newRow("density zero") << "600x960@0" << false << QString() << false;
        // Real devices, from the largest tablet pixels to the densest phone.
        QTest::newRow("12.9-inch tablet") << "2732x2048@264" << true << DeviceType::TABLET << true;
        QTest::newRow("14.6-inch tablet") << "2960x1848@240" << true << DeviceType::TABLET << true;
        QTest::newRow("18.4-inch tablet") << "1920x1080@120" << true << DeviceType::TABLET << true;
        QTest::newRow("4K phone") << "2160x3840@806" << true << DeviceType::PHONE << true;
        QTest::newRow("2.5-inch phone") << "240x320@157" << true << DeviceType::PHONE << false;
        // 1186.8 px / 170 dpi = 6.98, cut to 6.9, so this one is a tablet by the narrowest step.
        QTest::newRow("7-inch tablet") << "1024x600@170:Norlet Tablet:QNX 2.1" << true << DeviceType::TABLET << true;
        // Each of these once made a window of gigabytes, or an absurd one.
        QTest::newRow("4000x4000 at 10 dpi") << "4000x4000@10" << false << QString() << false;
        QTest::newRow("99999x99999 at 10 dpi") << "99999x99999@10" << false << QString() << false;
        // The text parses as a number above zero, so a test for zero alone would let it through;
        // the lower density bound refuses it.
        QTest::newRow("a thousandth of a dpi") << "640x960@00.001" << false << QString() << false;
    }
    void profiles()
    {
        QFETCH(QString, profile);
        QFETCH(bool, valid);
        DeviceFacts f;
        QString error;
        QCOMPARE(DeviceProfile::parse(profile, &f, &error), valid);
        if (!valid) {
            // The refusal has to quote the profile as it was given.
            QVERIFY2(error.contains(QLatin1Char('"') + profile + QLatin1Char('"')), qPrintable(error));
            return;
        }
        QFETCH(QString, deviceType);
        QFETCH(bool, fullscreen);
        DeviceProfile::setCurrent(f);
        QCOMPARE(Platform::deviceType(), deviceType);
        QCOMPARE(Platform::fullscreen(), fullscreen);
    }

    // Each bound on both sides, and what the refusal says.
    void bounds_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("error");
        const QString pixels = QStringLiteral("each side must be 240 to 4096 pixels");
        const QString density = QStringLiteral("the density must be 100 to 1000 dpi");
        QTest::newRow("240 pixels") << "240x320@120" << "";
        QTest::newRow("239 pixels") << "239x320@120" << pixels;
        QTest::newRow("4096 pixels") << "2304x4096@400" << "";
        QTest::newRow("4097 pixels") << "2304x4097@400" << pixels;
        QTest::newRow("100 dpi") << "480x800@100" << "";
        QTest::newRow("99.9 dpi") << "480x800@99.9" << density;
        QTest::newRow("1000 dpi") << "4096x4096@1000" << "";
        QTest::newRow("1000.5 dpi") << "4096x4096@1000.5" << density;
        QTest::newRow("window of 160 units") << "300x600@300" << "";
        // A unit is 1/160 in, so 299 px at 300 dpi is 299 * 160 / 300 = 159.47 units, shown cut to
        // 159.
        QTest::newRow("window of 159.5 units")
            << "299x600@300" << "its window, 159 x 320 units, must be 160 to 2880 units a side";
        QTest::newRow("window of 2880 units") << "2880x1000@160" << "";
        QTest::newRow("window of 2881 units")
            << "2881x1000@160" << "its window, 2881 x 1000 units, must be 160 to 2880 units a side";
        QTest::newRow("diagonal of 2.01 in") << "240x240@169" << "";
        // 339.41 px / 170 dpi = 1.997. The message cuts it to 1.99, since a rounded 2.00 would
        // seem to satisfy the bound it names.
        QTest::newRow("diagonal of 1.99 in") << "240x240@170" << "its diagonal, 1.99 in, must be 2 to 20 in";
        QTest::newRow("diagonal of 19.99 in") << "2770x1600@160" << "";
        QTest::newRow("diagonal of 20.05 in") << "2780x1600@160" << "its diagonal, 20.04 in, must be 2 to 20 in";
    }
    void bounds()
    {
        QFETCH(QString, profile);
        QFETCH(QString, error);
        DeviceFacts f;
        QString message;
        // An empty error column means the profile must be accepted. The same facts must then pass
        // check() too, so both entry points agree on the bounds.
        QCOMPARE(DeviceProfile::parse(profile, &f, &message), error.isEmpty());
        if (error.isEmpty())
            QCOMPARE(DeviceProfile::check(f), QString());
        else
            QCOMPARE(message, QStringLiteral("The device profile \"%1\" is not a phone or a tablet: %2.").arg(profile, error));
    }

    // Every named profile lies within the bounds an explicit one must keep.
    void presetsWithinBounds()
    {
        for (const QString &name : DeviceProfile::presetNames()) {
            DeviceFacts f;
            QVERIFY(DeviceProfile::parse(name, &f));
            QVERIFY2(DeviceProfile::check(f).isEmpty(), qPrintable(name + QLatin1String(": ") + DeviceProfile::check(f)));
        }
    }
};

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
