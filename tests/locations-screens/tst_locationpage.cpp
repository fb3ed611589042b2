#include "TestSupport.h"

#include "views/logic/LocationPageLogic.h"
#include "views/logic/LocationsModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// What a location page shows of its record's weather and name.
class TestLocationPage : public QObject
{
    Q_OBJECT

    static QJsonObject parse(const char *json) { return QJsonDocument::fromJson(json).object(); }

private slots:
    void init() { TestSupport::resetAll(); }

    void weather_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("weather");
        QTest::addColumn<QString>("mainImage");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("outFont");
        QTest::addColumn<int>("outTop");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("hilos");

        const QString img = "qrc:/com/norlet/images/weather/weather-%1.png";
        const QStringList blank{"", "", ""};
        QTest::newRow("no weather") << QByteArray(R"({"name":"Workshop"})") << false << false << "" << ""
                                    << 42 << 44 << "" << blank << blank;
        QTest::newRow("weather without a cast")
            << QByteArray(R"({"name":"A","weather":{"icon":"snow","out":20}})") << false << false << "" << ""
            << 42 << 44 << "" << blank << blank;
        QTest::newRow("empty cast still counts")
            << QByteArray(R"({"name":"A","weather":{"icon":"snow","out":20,"hum":"85%","cast":[]}})") << false
            << true << img.arg("snow") << "20°" << 42 << 44 << "Humidity is 85%" << blank << blank;
        QTest::newRow("cast of two fills slot 1")
            << QByteArray(R"({"name":"A","weather":{"icon":"rain","out":99,"hum":"40%","cast":[
                {"icon":"rain","name":"Mon","hi":1,"lo":0},{"icon":"clear","name":"Tue","hi":75,"lo":58}]}})")
            << false << true << img.arg("rain") << "99°" << 42 << 44 << "Humidity is 40%"
            << QStringList{img.arg("clear"), "", ""} << QStringList{"75° 58°", "", ""};
        QTest::newRow("out 100 on a phone")
            << QByteArray(R"({"name":"A","weather":{"icon":"night","out":100,"cast":[]}})") << false << true
            << img.arg("night") << "100°" << 30 << 50 << "Humidity is --" << blank << blank;
        QTest::newRow("out 100 on a tablet, humidity alone")
            << QByteArray(R"({"name":"A","weather":{"icon":"night","out":100,"hum":"18%","cast":[]}})") << true
            << true << img.arg("night") << "100°" << 42 << 44 << "18%" << blank << blank;
        QTest::newRow("no humidity on a tablet")
            << QByteArray(R"({"name":"A","weather":{"icon":"fog","out":"--","hum":"","cast":[]}})") << true << true
            << img.arg("fog") << "--" << 42 << 44 << "--" << blank << blank;
        QTest::newRow("no icon, bad codes and a day without one")
            << QByteArray(R"({"name":"A","weather":{"out":50,"cast":[{},
                {"icon":"../x","name":"Mon","hi":3,"lo":1},{"name":"Tue","hi":5,"lo":2},
                {"icon":"fog","name":"Wed","hi":4,"lo":2},{"icon":"wind","name":"Thu"}]}})")
            << false << true << "" << "50°" << 42 << 44 << "Humidity is --"
            << QStringList{"", "", img.arg("fog")} << QStringList{"3° 1°", "", "4° 2°"};
        // Text from the server where a number belongs reads "--", wherever it stands.
        QTest::newRow("not numbers read --")
            << QByteArray(R"({"name":"A","weather":{"icon":"fog","out":"NaN","hum":"abc%","cast":[{},
                {"icon":"fog","name":"Mon","hi":"Infinity","lo":"abc"},{"icon":"fog","name":"Tue","hi":"NaN","lo":58}]}})")
            << false << true << img.arg("fog") << "--" << 42 << 44 << "Humidity is --"
            << QStringList{img.arg("fog"), img.arg("fog"), ""} << QStringList{"-- --", "-- 58°", ""};
        QTest::newRow("humidity as a bare number") << QByteArray(R"({"name":"A","weather":{"out":50,"hum":62,"cast":[]}})")
                                                   << true << true << "" << "50°" << 42 << 44 << "62" << blank << blank;
        QTest::newRow("humidity NaN") << QByteArray(R"({"name":"A","weather":{"out":50,"hum":"NaN","cast":[]}})")
                                      << true << true << "" << "50°" << 42 << 44 << "--" << blank << blank;
    }
    void weather()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, tablet);
        QFETCH(bool, weather);
        LocationPageLogic page;
        page.setTablet(tablet);
        page.setRecord(QJsonDocument::fromJson(record).object());
        QCOMPARE(page.weatherVisible(), weather);
        QCOMPARE(page.errorVisible(), !weather);
        QTEST(page.mainImageSource(), "mainImage");
        QTEST(page.outText(), "out");
        QTEST(page.outFontSize(), "outFont");
        QTEST(page.outTop(), "outTop");
        QTEST(page.humidityText(), "humidity");
        QTEST(page.forecastImages(), "images");
        QTEST(page.forecastHiLos(), "hilos");
    }

    void weatherGoneKeepsLastContents()
    {
        LocationPageLogic page;
        page.setRecord(parse(R"({"name":"A","weather":{"icon":"fog","out":50,"cast":[]}})"));
        page.setRecord(parse(R"({"name":"A"})"));
        QVERIFY(page.errorVisible());
        QCOMPARE(page.outText(), QString("50°"));
    }

    void name_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::newRow("plain") << QByteArray(R"({"name":"Home","owner":"me@example","local":true})") << false
                               << "Home" << "";
        QTest::newRow("no local field") << QByteArray(R"({"name":"Office","owner":"me@example"})") << false
                                        << "Office" << "";
        QTest::newRow("shared") << QByteArray(R"({"name":"Lake Cabin","owner":"grandma@example","local":false})")
                                << true << "Lake Cabin" << "Owner: grandma@example";
    }
    void name()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, twoLines);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        LocationPageLogic page;
        page.setRecord(QJsonDocument::fromJson(record).object());
        QCOMPARE(page.name2Visible(), twoLines);
        QCOMPARE(page.nameVisible(), !twoLines);
        QCOMPARE(twoLines ? page.name2Title() : page.nameText(), line1);
        QCOMPARE(page.name2SubTitle(), line2);
    }

    void unchangedRecordDoesNoWork()
    {
        LocationPageLogic page;
        QSignalSpy changed(&page, &LocationPageLogic::changed);
        const QJsonObject r = parse(R"({"name":"A","weather":{"icon":"fog","out":50,"cast":[]}})");
        page.setRecord(r);
        page.setRecord(r);
        QJsonObject other = r;
        other.insert("equipment", QJsonArray{QJsonObject{{"id", 1}}}); // nothing the page shows
        page.setRecord(other);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.redrawCount(), 1);
    }

    // A page bound to the pager's model follows its own location only, and a
    // thermostat's new reading leaves every page alone.
    void followsThePagersModel()
    {
        const QJsonObject home = parse(R"({"name":"Home","weather":{"out":41,"cast":[]},"equipment":[{"temp":70}]})");
        const QJsonObject cabin = parse(R"({"name":"Cabin","weather":{"out":28,"cast":[]}})");
        LocationPagesModel pages;
        pages.setLocations({home, cabin});
        LocationPageLogic page;
        page.setPages(&pages);
        page.setIndex(1);
        QCOMPARE(page.nameText(), QString("Cabin"));
        QSignalSpy changed(&page, &LocationPageLogic::changed);

        QJsonObject warmer = home;
        warmer.insert("equipment", QJsonArray{QJsonObject{{"temp", 71}}});
        pages.setLocations({warmer, cabin});
        QCOMPARE(pages.pagesUpdated(), 0);
        QCOMPARE(changed.count(), 0);

        QJsonObject colder = cabin;
        colder.insert("weather", parse(R"({"out":25,"cast":[]})"));
        pages.setLocations({warmer, colder});
        QCOMPARE(pages.pagesUpdated(), 1);
        QCOMPARE(page.outText(), QString("25°"));
        QCOMPARE(pages.pagesBuilt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestLocationPage)
#include "tst_locationpage.moc"
