/*
 * Checks which texts, images and sizes a LocationPageLogic derives from a location's JSON record,
 * and when it redraws. The first tests hand records straight to a page; the later ones bind pages
 * to a LocationPagesModel by index and replace the model's whole list. Counters and signal spies
 * then show that a change reaches the page of its own location and that data no page shows causes
 * no work. Two helpers support this: one edits a record at a path, the other collects the values a
 * page offers its view.
 */
#include "TestSupport.h"

#include "views/logic/locations/LocationPageLogic.h"
#include "views/logic/locations/LocationsModels.h"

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
    // Runs before each data row as well, so no row sees state left by the one before.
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
        // Images and high/low texts are lists of three slots, one per forecast day shown; an
        // unused slot holds an empty string.
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("hilos");

        // The icon code fills the gap, so "snow" ends in weather-snow.png.
        const QString img = "qrc:/com/norlet/images/weather/weather-%1.png";
        const QStringList blank{"", "", ""};
        // The font size 42 and top 44 are expected even when there is no weather to show.
        QTest::newRow("no weather") << QByteArray(R"({"name":"Workshop"})") << false << false << "" << ""
                                    << 42 << 44 << "" << blank << blank;
        // The cast list decides whether there is weather: without it, the icon and outdoor value
        // present here are ignored.
        QTest::newRow("weather without a cast")
            << QByteArray(R"({"name":"A","weather":{"icon":"snow","out":20}})") << false << false << "" << ""
            << 42 << 44 << "" << blank << blank;
        // An empty list is enough for the weather to show, with the three forecast slots left
        // blank.
        QTest::newRow("empty cast still counts")
            << QByteArray(R"({"name":"A","weather":{"icon":"snow","out":20,"hum":"85%","cast":[]}})") << false
            << true << img.arg("snow") << "20°" << 42 << 44 << "Humidity is 85%" << blank << blank;
        // Entry 0 of the cast is skipped, so Tuesday at position 1 fills the first slot and Monday
        // appears nowhere. The outdoor value 99 still has the normal size.
        QTest::newRow("cast of two fills slot 1")
            << QByteArray(R"({"name":"A","weather":{"icon":"rain","out":99,"hum":"40%","cast":[
                {"icon":"rain","name":"Mon","hi":1,"lo":0},{"icon":"clear","name":"Tue","hi":75,"lo":58}]}})")
            << false << true << img.arg("rain") << "99°" << 42 << 44 << "Humidity is 40%"
            << QStringList{img.arg("clear"), "", ""} << QStringList{"75° 58°", "", ""};
        // Three digits need more room: on a phone 100 drops the font from 42 to 30 and moves the
        // top from 44 to 50. The missing humidity reads "--" after its label.
        QTest::newRow("out 100 on a phone")
            << QByteArray(R"({"name":"A","weather":{"icon":"night","out":100,"cast":[]}})") << false << true
            << img.arg("night") << "100°" << 30 << 50 << "Humidity is --" << blank << blank;
        // A tablet keeps the normal size at 100 and shows the humidity without the words "Humidity
        // is".
        QTest::newRow("out 100 on a tablet, humidity alone")
            << QByteArray(R"({"name":"A","weather":{"icon":"night","out":100,"hum":"18%","cast":[]}})") << true
            << true << img.arg("night") << "100°" << 42 << 44 << "18%" << blank << blank;
        QTest::newRow("no humidity on a tablet")
            << QByteArray(R"({"name":"A","weather":{"icon":"fog","out":"--","hum":"","cast":[]}})") << true << true
            << img.arg("fog") << "--" << 42 << 44 << "--" << blank << blank;
        // A code such as "../x" gives no image but the day keeps its "3° 1°", whereas a day with
        // no icon field leaves both its image and its temperatures blank. Thursday at position 4
        // lies past the three slots, which take positions 1 to 3.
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
        // A percent sign is neither required nor added: the number 62 reads "62".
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
        // Exactly one of the weather and the error is visible at a time.
        QCOMPARE(page.errorVisible(), !weather);
        QTEST(page.mainImageSource(), "mainImage");
        QTEST(page.outText(), "out");
        QTEST(page.outFontSize(), "outFont");
        QTEST(page.outTop(), "outTop");
        QTEST(page.humidityText(), "humidity");
        QTEST(page.forecastImages(), "images");
        QTEST(page.forecastHiLos(), "hilos");
    }

    // Losing the weather switches the page to the error but does not clear the texts behind it, so
    // the outdoor value of the last good record is still there.
    void weatherGoneKeepsLastContents()
    {
        LocationPageLogic page;
        page.setRecord(parse(R"({"name":"A","weather":{"icon":"fog","out":50,"cast":[]}})"));
        page.setRecord(parse(R"({"name":"A"})"));
        QVERIFY(page.errorVisible());
        QCOMPARE(page.outText(), QString("50°"));
    }

    // Only local set to false gives the two-line form with the owner. A missing field counts like
    // true, and the owner is then left out even though the record has one.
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
        // The title has a different property in each form, so the row's first line is compared
        // with the one in use.
        QCOMPARE(twoLines ? page.name2Title() : page.nameText(), line1);
        QCOMPARE(page.name2SubTitle(), line2);
    }

    void unchangedRecordDoesNoWork()
    {
        LocationPageLogic page;
        QSignalSpy changed(&page, &LocationPageLogic::changed);
        const QJsonObject r = parse(R"({"name":"A","weather":{"icon":"fog","out":50,"cast":[]}})");
        page.setRecord(r);
        // The same record again must be recognised by its contents and cause no redraw.
        page.setRecord(r);
        QJsonObject other = r;
        other.insert("equipment", QJsonArray{QJsonObject{{"id", 1}}}); // nothing the page shows
        page.setRecord(other);
        // Three records were set, but only the first changed what is shown; the signal and the
        // redraw counter must agree on that.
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
        // Attached after the page has loaded Cabin, so the first load is not counted.
        QSignalSpy changed(&page, &LocationPageLogic::changed);

        QJsonObject warmer = home;
        warmer.insert("equipment", QJsonArray{QJsonObject{{"temp", 71}}});
        // The list is replaced as a whole, and the model has to find out by comparing that only a
        // thermostat of Home differs.
        pages.setLocations({warmer, cabin});
        QCOMPARE(pages.pagesUpdated(), 0);
        QCOMPARE(changed.count(), 0);

        QJsonObject colder = cabin;
        colder.insert("weather", parse(R"({"out":25,"cast":[]})"));
        // Cabin's outdoor value goes from 28 to 25, which updates one page; Home has the same
        // warmer record as before.
        pages.setLocations({warmer, colder});
        QCOMPARE(pages.pagesUpdated(), 1);
        QCOMPARE(page.outText(), QString("25°"));
        // One page was built for each of the two locations; the later lists updated those pages in
        // place.
        QCOMPARE(pages.pagesBuilt(), 2);
    }

    // Each value a page shows, changed in the middle location only, updates
    // that page alone and redraws it; a value no page shows updates none, and
    // a page made from the changed location shows exactly what it showed.
    void pagesFollowWhatTheyShow_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QJsonValue>("value");
        // True if the model must report the change, false if it must stay silent.
        QTest::addColumn<bool>("shown");

        QTest::newRow("name") << QStringList{"name"} << QJsonValue("Lake Cabin") << true;
        // The owner matters here because the base record has local set to false, the form that
        // shows an owner line.
        QTest::newRow("owner of a shared location") << QStringList{"owner"} << QJsonValue("b@example") << true;
        QTest::newRow("local flag") << QStringList{"local"} << QJsonValue(true) << true;
        QTest::newRow("outdoor") << QStringList{"weather", "out"} << QJsonValue(29) << true;
        QTest::newRow("icon") << QStringList{"weather", "icon"} << QJsonValue("snow") << true;
        QTest::newRow("conditions") << QStringList{"weather", "now"} << QJsonValue("Snow") << true;
        QTest::newRow("high") << QStringList{"weather", "hi"} << QJsonValue(40) << true;
        QTest::newRow("low") << QStringList{"weather", "lo"} << QJsonValue(10) << true;
        QTest::newRow("humidity") << QStringList{"weather", "hum"} << QJsonValue("70%") << true;
        QTest::newRow("first forecast day's icon")
            << QStringList{"weather", "cast", "1", "icon"} << QJsonValue("rain") << true;
        QTest::newRow("second forecast day's name")
            << QStringList{"weather", "cast", "2", "name"} << QJsonValue("Fri") << true;
        QTest::newRow("third forecast day's high")
            << QStringList{"weather", "cast", "3", "hi"} << QJsonValue(60) << true;
        QTest::newRow("third forecast day's low")
            << QStringList{"weather", "cast", "3", "lo"} << QJsonValue(20) << true;
        QTest::newRow("forecast shortened") << QStringList{"weather", "cast"} << QJsonValue(QJsonArray{}) << true;
        // Null replaces the list while the key stays in the record, so this covers a cast that is
        // present but not a list.
        QTest::newRow("forecast gone") << QStringList{"weather", "cast"} << QJsonValue(QJsonValue::Null) << true;
        QTest::newRow("weather gone") << QStringList{"weather"} << QJsonValue(QJsonValue::Null) << true;

        QTest::newRow("thermostat's set point")
            << QStringList{"equipment", "0", "heat"} << QJsonValue(72) << false;
        QTest::newRow("thermostat's reading") << QStringList{"equipment", "0", "temp"} << QJsonValue(71) << false;
        QTest::newRow("thermostat's alerts")
            << QStringList{"equipment", "0", "alerts"} << QJsonValue(QJsonArray{QJsonObject{{"text", "Filter"}}})
            << false;
        // The base record has one thermostat, at position 0, so position 1 is one past the end and
        // appends a second.
        QTest::newRow("thermostat added")
            << QStringList{"equipment", "1"} << QJsonValue(QJsonObject{{"id", 2}}) << false;
        // Position 0 is never drawn, so a new high there must not disturb the page.
        QTest::newRow("today in the forecast list")
            << QStringList{"weather", "cast", "0", "hi"} << QJsonValue(99) << false;
        // With four entries in the base record, position 4 appends a fifth, beyond the last
        // position a page draws.
        QTest::newRow("a fifth forecast day")
            << QStringList{"weather", "cast", "4"} << QJsonValue(QJsonObject{{"icon", "rain"}}) << false;
    }

    void pagesFollowWhatTheyShow()
    {
        QFETCH(QStringList, path);
        QFETCH(QJsonValue, value);
        QFETCH(bool, shown);

        // Has a value at the path of each row that edits one, four cast entries and one
        // thermostat; the rows that append rely on these lengths.
        const QJsonObject cabin = parse(R"({"name":"Cabin","owner":"a@example","local":false,
            "weather":{"icon":"fog","now":"Fog","out":28,"hi":35,"lo":19,"hum":"62%","cast":[
                {"icon":"fog","name":"Mon","hi":35,"lo":19},{"icon":"sunny","name":"Tue","hi":38,"lo":21},
                {"icon":"cloudy","name":"Wed","hi":33,"lo":18},{"icon":"snow","name":"Thu","hi":30,"lo":15}]},
            "equipment":[{"id":1,"temp":70,"heat":68,"alerts":[]}]})");
        const QJsonObject home = parse(R"({"name":"Home","weather":{"out":41,"cast":[]}})");
        const QJsonObject changed = withValue(cabin, path, value).toObject();
        // Guards the rows themselves: a new value equal to the old one would make the silent cases
        // pass without testing anything.
        QVERIFY(changed != cabin);

        LocationPagesModel pages;
        // The edited location sits between two equal neighbours, so an update sent to the wrong
        // row shows up in the row numbers checked below.
        pages.setLocations({home, cabin, home});
        LocationPageLogic phone;
        phone.setPages(&pages);
        phone.setIndex(1);
        LocationPageLogic tablet;
        tablet.setTablet(true);
        tablet.setPages(&pages);
        tablet.setIndex(1);
        // The spies start after the first list is in place, so they count only what the second one
        // causes.
        QSignalSpy told(&pages, &QAbstractItemModel::dataChanged);
        QSignalSpy phoneRedrawn(&phone, &LocationPageLogic::changed);
        QSignalSpy tabletRedrawn(&tablet, &LocationPageLogic::changed);

        pages.setLocations({home, changed, home});
        // Still the three pages of the first list: a change must not rebuild any of them.
        QCOMPARE(pages.pagesBuilt(), 3);
        QCOMPARE(pages.pagesUpdated(), shown ? 1 : 0);
        QCOMPARE(told.count(), shown ? 1 : 0);
        if (shown) {
            // The first and last index of the reported range are both row 1, so the report covers
            // the middle location alone.
            QCOMPARE(told.at(0).at(0).value<QModelIndex>().row(), 1);
            QCOMPARE(told.at(0).at(1).value<QModelIndex>().row(), 1);
            // Phone and tablet pages do not show quite the same, so a redraw of either one is
            // enough.
            QVERIFY(phoneRedrawn.count() + tabletRedrawn.count() > 0);
        } else {
            QCOMPARE(phoneRedrawn.count() + tabletRedrawn.count(), 0);
            // Not told is right only if a page made now shows the same.
            for (const bool onTablet : {false, true}) {
                // Both pages are new, so neither can carry contents over from an earlier record;
                // equal values mean the model lost nothing by staying silent.
                LocationPageLogic before, after;
                before.setTablet(onTablet);
                after.setTablet(onTablet);
                before.setRecord(cabin);
                after.setRecord(changed);
                QCOMPARE(shownValues(after), shownValues(before));
            }
        }
    }

private:
    // `o` with the value at `path` (keys and list positions) set; a position
    // one past the end appends.
    static QJsonValue withValue(const QJsonValue &o, QStringList path, const QJsonValue &value)
    {
        // The path is used up, so the new value takes the place of whatever stood here.
        if (path.isEmpty())
            return value;
        // The path is passed by value, so taking its first step leaves the caller's list as it
        // was.
        const QString step = path.takeFirst();
        if (o.isArray()) {
            QJsonArray a = o.toArray();
            const int i = step.toInt();
            // A position equal to the size has nothing to edit yet, so the rest of the path is
            // built from a null value and appended.
            if (i == a.size())
                a.append(withValue(QJsonValue(), path, value));
            else
                a[i] = withValue(a.at(i), path, value);
            return a;
        }
        QJsonObject obj = o.toObject();
        // JSON values are copies, so each level must put the edited child back. For weather, cast,
        // 3, hi with 60, the day object gets hi 60, then goes back into position 3 of the list,
        // the list into weather, and weather into the record.
        obj.insert(step, withValue(obj.value(step), path, value));
        return obj;
    }

    // Every value the page offers its view.
    static QVariantMap shownValues(const LocationPageLogic &page)
    {
        QVariantMap values;
        const QMetaObject *meta = page.metaObject();
        // Starting at propertyOffset keeps to the properties declared by the page's own class and
        // leaves out inherited ones such as objectName. A property added there later is compared
        // without any change here.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            const QByteArray name = p.name();
            // These four are inputs and not shown values. The record differs between the two
            // compared pages by design, so including it would make the comparison fail.
            if (name != "record" && name != "tablet" && name != "pages" && name != "index")
                values.insert(QString::fromLatin1(name), p.read(&page));
        }
        return values;
    }
};

QTEST_GUILESS_MAIN(TestLocationPage)
#include "tst_locationpage.moc"
