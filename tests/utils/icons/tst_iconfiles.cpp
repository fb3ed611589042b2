/*
 * Loads asset files from disk and compares their sizes, formats and font names with fixed
 * expectations. asset() turns a path relative to the asset root into a file path, and init() makes
 * warnings fail the test before the test body loads anything. Equipment files are found through
 * EquipmentIcon, so the lookup table and the files are checked against each other; the other names
 * are listed here.
 */
#include "utils/types/EquipmentIcon.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

// The packaged pictures as the app loads them: every catalogued symbol with
// its view box, every thermostat picture the table can name, every weather
// picture the cloud can ask for, and the typeface.
class TestIconFiles : public QObject
{
    Q_OBJECT

private:
    // NORLET_ASSET_ROOT has to be a string literal, because it is joined with the slash at compile
    // time.
    static QString asset(const QString &relative)
    {
        return QStringLiteral(NORLET_ASSET_ROOT "/") + relative;
    }

private slots:
    // Qt Test forgets failOnWarning patterns when a test function ends, so this belongs in init()
    // and not in initTestCase().
    void init()
    {
        // QSvgRenderer warns about broken references and parts it cannot read;
        // every picture must load without a warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void symbols_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("viewBox");
        // Sizes are exact view boxes, fractions included: home is 24 by 21.168, and its default
        // size is then expected to be 24 by 21.
        const struct { const char *name; double w, h; } catalogue[] = {
            {"x", 24, 24}, {"left", 19, 24}, {"star", 72, 72}, {"checkmark", 442.792, 410.385},
            {"search", 24, 24}, {"gear", 24, 24}, {"refresh", 24, 24}, {"decorator", 10, 16},
            {"home", 24, 21.168}, {"share", 24, 20.1172}, {"right2", 10, 16}, {"left2", 10, 16},
            {"account", 45, 45}, {"signout", 45, 45}, {"up", 30, 19}, {"down", 30, 19},
            {"aux", 48, 48}, {"fan", 48, 48}, {"schedule", 48, 48}, {"vacation", 320, 320},
            {"energyuse", 48, 48}, {"messages", 48, 48}, {"sensors", 48, 48}, {"alerts", 320, 320},
        };
        for (const auto &c : catalogue)
            QTest::newRow(c.name) << QString::fromLatin1(c.name) << QSizeF(c.w, c.h);
    }
    void symbols()
    {
        QFETCH(QString, name);
        QFETCH(QSizeF, viewBox);
        QSvgRenderer renderer(asset("images/" + name + ".svg"));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF().topLeft(), QPointF(0, 0));
        QCOMPARE(renderer.viewBoxF().size(), viewBox);
        // Placed without a size, a picture takes its view box's size (in whole
        // units: the renderer drops the fraction).
        QCOMPARE(renderer.defaultSize(), QSize(int(viewBox.width()), int(viewBox.height())));
    }

    void equipmentPictures_data()
    {
        QTest::addColumn<QString>("url");
        // Eight codes times six states give 48 rows but fewer files, since dunes2 shares the dunes
        // set and -1 and 4 share the error picture.
        const char *codes[] = {"alder", "birch", "cedar", "dunes", "heron", "fjord", "grove", "dunes2"};
        for (const char *code : codes)
            for (int state = -1; state <= 4; ++state) {
                const QJsonObject equipment{{"icon", code}, {"state", state}};
                QTest::addRow("%s/%d", code, state) << EquipmentIcon::pictureSource(equipment);
            }
    }
    void equipmentPictures()
    {
        QFETCH(QString, url);
        const QString prefix = QStringLiteral("qrc:/com/norlet/");
        // A record without a picture gives an empty url and stops here. Otherwise the prefix is
        // cut off, so qrc:/com/norlet/images/equipment/alder_idle.svg is read from
        // images/equipment/alder_idle.svg under the asset root.
        QVERIFY2(url.startsWith(prefix), qPrintable(url));
        QSvgRenderer renderer(asset(url.mid(prefix.size())));
        QVERIFY2(renderer.isValid(), qPrintable(url));
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 300, 300));
        QCOMPARE(renderer.defaultSize(), QSize(300, 300));
    }

    void weatherPictures_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"clear", "partlycloudy", "cloudy", "rain", "showers", "snow",
                                 "thunder", "fog", "wind", "night"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void weatherPictures()
    {
        QFETCH(QString, code);
        const QImage image(asset("images/weather/weather-" + code + ".png"));
        // QImage reports a missing or unreadable file as a null image.
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(128, 128));
        QVERIFY(image.hasAlphaChannel());
    }

    void logoAndSplash()
    {
        QSvgRenderer logo(asset("images/logo.svg"));
        QVERIFY(logo.isValid());
        // A failed load has size 0 by 0, so this also proves the file was read.
        QCOMPARE(QImage(asset("images/splash.png")).size(), QSize(640, 960));
    }

    void typeface_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << QStringLiteral("texgyreheros-regular.otf") << false;
        QTest::newRow("bold") << QStringLiteral("texgyreheros-bold.otf") << true;
    }
    void typeface()
    {
        QFETCH(QString, file);
        QFETCH(bool, bold);
        const int id = QFontDatabase::addApplicationFont(asset("fonts/" + file));
        QVERIFY(id >= 0);
        // Asked by id, so the answer covers this file alone, even though a font added by an
        // earlier row stays registered.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QCOMPARE(families, QStringList{QStringLiteral("TeX Gyre Heros")});
        QCOMPARE(QFontDatabase::bold(families.first(), bold ? "Bold" : "Regular"), bold);
        QVERIFY(QFile::exists(asset("fonts/GUST-FONT-LICENSE.txt")));
    }
};

// QFontDatabase needs a GUI application object, which the guiless main does not create.
QTEST_MAIN(TestIconFiles)
#include "tst_iconfiles.moc"
