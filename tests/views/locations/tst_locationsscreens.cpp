// The locations screens through the real QML on the offscreen platform,
// against the stand-in cloud: sign in, see the rows, let a refresh land, see
// the offline overlay when the cloud fails, retry. Each look is saved as a
// PNG (build folder, renders/).

#include "ScreenHarness.h"
#include "StandinFixture.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "views/logic/locations/LocationsViewLogic.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The plugins are linked in statically and need a reference from the executable to stay in it.
// open() loads its views from the Norlet resources, and rowsGrowWithTheirText imports
// Norlet.Controls by name.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

// Narrows the general harness screen to the locations view, so that the tests need not repeat the
// page's type name or the logic's class.
struct Screen : ScreenHarness::Screen
{
    // A control of the pager's page for position `index`.
    QQuickItem *pageItem(int index, const QString &name) const
    {
        // The base class has to be named: this two-argument function hides the base's
        // three-argument one of the same name, and an unqualified call would not find it.
        return ScreenHarness::Screen::pageItem(QStringLiteral("LocationPage"), index, name);
    }
    LocationsViewLogic *logic() const { return logicOf<LocationsViewLogic>(QStringLiteral("LocationsView")); }
};

// An item faded to opacity 0 still counts as visible in Qt Quick, so both are asked. A null item
// counts as not shown. Only the item's own opacity is looked at, not that of its parents.
bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}
} // namespace

class TestLocationsScreens : public StandinFixture
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;

    // The profile is chosen before the window is built, so the views come up for that device. The
    // result is null when the profile is refused, and callers check it before they go on.
    std::unique_ptr<Screen> start(const QString &profile, QSize size)
    {
        if (!ScreenHarness::useProfile(profile))
            return nullptr;
        return ScreenHarness::start<Screen>(ScreenHarness::StackRoot, size);
    }

    bool signIn()
    {
        return ScreenHarness::signIn(this);
    }

    void open(Screen &s, const QString &family)
    {
        // Functions written in QML take their arguments as QVariant, hence the wrapping. The
        // family picks the view: "Phone" gives qrc:/Norlet/Phone/LocationsView.qml. The call
        // itself fails if the window has no such function.
        QVERIFY(QMetaObject::invokeMethod(s.window, "pushScreen",
                                          Q_ARG(QVariant, QStringLiteral("qrc:/Norlet/%1/LocationsView.qml").arg(family))));
        // The waits build on each other: first the view must be the current one, then its logic
        // can be found, then the transition has to end, and last the logic must know that it is on
        // display.
        QTRY_VERIFY(s.current() && s.current()->objectName() == QLatin1String("LocationsView"));
        QTRY_VERIFY(s.logic());
        QTRY_VERIFY(s.idle());
        QTRY_VERIFY(s.logic()->screenActive());
    }

    // Lets animations finish and a frame draw, then saves the window.
    void render(Screen &s, const QString &name)
    {
        m_clock->advance(400); // the pager's own moves run on the clock
        // Moving the manual clock does not turn the event loop. This real wait does, so that Qt
        // Quick's own animations and the next frame can run.
        QTest::qWait(300);
        QTRY_VERIFY(s.idle());
        QVERIFY(ScreenHarness::saveRender(s, name));
    }

    int refreshRequests() const
    {
        int n = 0;
        // The comparison adds 1 for a refresh and 0 for any other request. Tests compare two
        // readings of this count.
        for (const auto &r : m_cloud.requests())
            n += r.op == QLatin1String("refresh");
        return n;
    }

    // Sends a real mouse click through the window to the middle of the item, so whatever lies on
    // top would get it. An item of 40 by 20 at (100, 50) is clicked at (120, 60).
    void click(Screen &s, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(s.window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ScreenHarness::loadFonts());
        QVERIFY(listenCloud());
    }

    void init()
    {
        QVERIFY(freshCloud());
        m_clock = std::make_unique<ManualClock>();
    }
    void cleanup() { m_clock.reset(); }

    // Rows grow with their text: a long name wraps onto more lines, a shared
    // location adds its owner line, and a thermostat's name wraps before it
    // reaches the temperature.
    void rowsGrowWithTheirText()
    {
        // No window is needed here: implicit heights follow from the text and the given width as
        // soon as the objects exist.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Norlet.Controls
Item {
    width: 320; height: 480
    LocationItemRendererSearch { objectName: "short"; width: 320; label: "Home" }
    LocationItemRendererSearch { objectName: "shared"; width: 320; label: "Home"; message: "Owner: ann" }
    LocationItemRendererSearch {
        objectName: "long"; width: 320
        label: "The cabin by the lake that grandmother built in the summer of 1962"
    }
    LocationsItemRendererPhone { objectName: "thermostat"; width: 320; label: "Thermostat"; temperature: "72°" }
    LocationsItemRendererPhone {
        objectName: "longThermostat"; width: 320; temperature: "72°"
        label: "The thermostat in the guest room upstairs"
    }
}
)", QUrl());
        std::unique_ptr<QObject> root(component.create());
        // create() returns null when the inline QML has an error; the component's own message then
        // tells which.
        QVERIFY2(root, qPrintable(component.errorString()));
        // The implicit height is what the content asks for. The rows get a width but no height, so
        // it grows as soon as the text wraps.
        auto height = [&](const char *name) {
            return root->findChild<QQuickItem *>(QString::fromLatin1(name))->implicitHeight();
        };
        // The heights are compared with one another and not with fixed numbers, which would tie
        // the test to the font.
        QVERIFY(height("shared") > height("short"));
        QVERIFY(height("long") > height("shared"));
        QVERIFY(height("longThermostat") > height("thermostat"));
        auto *row = root->findChild<QQuickItem *>(QStringLiteral("longThermostat"));
        auto *label = row->findChild<QQuickItem *>(QStringLiteral("labelDisplay"));
        auto *temperature = row->findChild<QQuickItem *>(QStringLiteral("temperatureDisplay"));
        // A taller row does not yet prove that the name keeps clear of the temperature, so the
        // edges are compared too.
        QVERIFY(label->x() + label->width() <= temperature->x());
    }

    void phoneRefreshOfflineRetry()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        QVERIFY(signIn());
        open(*s, QStringLiteral("Phone"));
        LocationsViewLogic *logic = s->logic();

        // The first location's thermostats, in the service's order.
        auto *list = s->item(QStringLiteral("equipmentList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 4);
        QVERIFY(!shown(s->item(QStringLiteral("offlineHUD"))));
        QCOMPARE(s->item(QStringLiteral("lastUpdateLabel"))->property("text").toString(),
                 QString("Last updated on Jan 1, 9:00 AM"));
        render(*s, QStringLiteral("phone-locations"));

        // Ten seconds on, a refresh runs; its answer lands a minute later.
        const int before = refreshRequests();
        // The render above has moved the clock 400 ms already, so these ten seconds carry it past
        // the moment the refresh is due.
        m_clock->advance(10000);
        QVERIFY(logic->refresh()->refreshing());
        // 400 ms, 10 s and 50 s make 60.4 s. The update time is taken when the answer lands, not
        // when the request left, so the label below reads 9:01.
        m_clock->advance(50000);
        QTRY_VERIFY(!logic->refresh()->refreshing());
        // One request for the whole minute: the loop sends no second one while the first is
        // unanswered.
        QCOMPARE(refreshRequests(), before + 1);
        QCOMPARE(s->item(QStringLiteral("lastUpdateLabel"))->property("text").toString(),
                 QString("Last updated on Jan 1, 9:01 AM"));

        // The cloud fails: the overlay covers the screen, and retry brings it back.
        m_cloud.injectFault(QStringLiteral("refresh"), StandinServer::Fault::Http500, 1);
        // The fault was set for one refresh. This round uses it up, and the retry below gets a
        // normal answer.
        m_clock->advance(10000);
        QTRY_VERIFY(shown(s->item(QStringLiteral("offlineHUD"))));
        render(*s, QStringLiteral("phone-offline"));
        auto *retry = s->item(QStringLiteral("offlineHUD"))->findChild<QQuickItem *>(QStringLiteral("btns_two_btn_two"));
        click(*s, retry);
        // Checked without a wait, before the event loop can bring the answer in: the click itself
        // must open the busy pop-up and send the request.
        QVERIFY(logic->popups()->loadingOpen());
        QVERIFY(logic->refresh()->refreshing());
        QTRY_VERIFY(!logic->refresh()->refreshing());
        QVERIFY(!logic->popups()->loadingOpen());
        QVERIFY(!shown(s->item(QStringLiteral("offlineHUD"))));
        // The failed refresh has not emptied the list; the rows are the same four as before.
        QCOMPARE(list->property("count").toInt(), 4);
    }

    void phoneLooks()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        QVERIFY(signIn());
        open(*s, QStringLiteral("Phone"));
        LocationsViewLogic *logic = s->logic();

        // A swipe to the left shows the next location; a tap on the arrow the one after.
        QTest::mousePress(s->window, Qt::LeftButton, {}, QPoint(260, 150));
        // Moves in ten steps of 20, from 240 to 60, with a short pause before each, so that the
        // view sees a drag and not a jump.
        for (int x = 240; x >= 60; x -= 20)
            QTest::mouseMove(s->window, QPoint(x, 150), 5);
        QTest::mouseRelease(s->window, Qt::LeftButton, {}, QPoint(60, 150));
        QCOMPARE(Locations::locationSelectedIndex(), 1);
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        // The selection has changed at the release already; the pager's index is checked after the
        // clock has moved.
        m_clock->advance(200);
        QCOMPARE(logic->pager()->index(), 1);
        // Goes back to the first location, so that the tap on the arrow ends at 1 by its own
        // effect and not by the swipe's.
        logic->leftNavClicked();
        click(*s, s->item(QStringLiteral("rightNav")));
        QCOMPARE(Locations::locationSelectedIndex(), 1);
        render(*s, QStringLiteral("phone-shared"));
        logic->rightNavClicked();
        render(*s, QStringLiteral("phone-office"));
        // The labels hold the values alone; a three-digit outdoor reading
        // takes the smaller type, lower down.
        QCOMPARE(s->pageItem(0, QStringLiteral("weatherHiLabel"))->property("text").toString(), QString("47°"));
        QCOMPARE(s->pageItem(0, QStringLiteral("weatherLoLabel"))->property("text").toString(), QString("33°"));
        QCOMPARE(s->pageItem(0, QStringLiteral("humidityLabel"))->property("text").toString(),
                 QString("Humidity is 62%"));
        QCOMPARE(s->pageItem(0, QStringLiteral("weatherOutLabel"))->y(), 44.0);
        QCOMPARE(s->pageItem(0, QStringLiteral("weatherOutLabel"))->property("font").value<QFont>().pixelSize(), 42);
        // The office's reading has three digits, so its label stands at 50 with 30 pixel type,
        // where the first page's two digits stand at 44 with 42.
        QCOMPARE(s->pageItem(2, QStringLiteral("weatherOutLabel"))->property("text").toString(), QString("101°"));
        QCOMPARE(s->pageItem(2, QStringLiteral("weatherOutLabel"))->y(), 50.0);
        QCOMPARE(s->pageItem(2, QStringLiteral("weatherOutLabel"))->property("font").value<QFont>().pixelSize(), 30);
        logic->rightNavClicked();
        render(*s, QStringLiteral("phone-noweather"));

        logic->searchButtonClicked();
        logic->search()->setQuery(QStringLiteral("g"));
        render(*s, QStringLiteral("phone-search"));
        // A tap on a result picks it: the pager moves to the shared location.
        auto *results = s->item(QStringLiteral("searchList"));
        QTRY_COMPARE(results->property("count").toInt(), 1);
        QQuickItem *first = nullptr;
        // itemAtIndex belongs to the QML list and is reached through the meta-object. If it yields
        // nothing, first stays null and click() reports it.
        QMetaObject::invokeMethod(results, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
        click(*s, first);
        QVERIFY(!logic->search()->open());
        QCOMPARE(Locations::locationSelectedIndex(), 1);
        m_clock->advance(100);
        QCOMPARE(logic->pager()->index(), 1);
        // Picking a result keeps the query, and this opening shows it. The cancel that follows
        // closes the panel again.
        logic->searchButtonClicked();
        QCOMPARE(logic->search()->query(), QString("g"));
        logic->searchCancelClicked();

        logic->actionButtonClicked();
        render(*s, QStringLiteral("phone-options"));
        logic->accountButtonClicked();
        render(*s, QStringLiteral("phone-account"));
        logic->actionAccepted();

        // A row opens the thermostat screen after the busy pop-up.
        logic->leftNavClicked();
        logic->leftNavClicked();
        logic->leftNavClicked();
        auto *list = s->item(QStringLiteral("equipmentList"));
        QTRY_COMPARE(list->property("count").toInt(), 4);
        logic->rowTapped(1);
        QVERIFY(logic->popups()->loadingOpen());
        // The thermostat screen is pushed 500 ms after the tap; until then the busy pop-up stands.
        m_clock->advance(500);
        QTRY_COMPARE(s->current()->objectName(), QString("ThermostatView"));
        QTRY_VERIFY(!logic->screenActive());
        QTRY_VERIFY(s->idle());
        render(*s, QStringLiteral("phone-thermostat-placeholder"));
    }

    void smallPhoneLooks()
    {
        auto s = start(QStringLiteral("smallphone"), QSize(284, 427));
        QVERIFY(s);
        QVERIFY(signIn());
        open(*s, QStringLiteral("Phone"));
        QTRY_COMPARE(s->item(QStringLiteral("equipmentList"))->property("count").toInt(), 4);
        render(*s, QStringLiteral("smallphone-locations"));
        s->logic()->rightNavClicked();
        render(*s, QStringLiteral("smallphone-shared"));
    }

    // A short tablet keeps the full pager, and the last update moves up into
    // its bottom edge.
    void shortTabletLooks()
    {
        // The profile states the same screen as the "QNX" row of tabletSizing_data: 1024 by 600 at
        // 170 dpi. That is why the expected 190 and 175 below agree with that row.
        auto s = start(QStringLiteral("1024x600@170:Norlet Tablet:QNX 2.1"), QSize(964, 565));
        QVERIFY(s);
        QVERIFY(signIn());
        open(*s, QStringLiteral("Tablet"));
        QTRY_COMPARE(s->item(QStringLiteral("equipmentList"))->property("count").toInt(), 4);
        QCOMPARE(s->logic()->sizing()->pagerHeight(), 190.0);
        QCOMPARE(s->logic()->sizing()->lastUpdateTop(), 175.0);
        QQuickItem *label = s->item(QStringLiteral("lastUpdateLabel"));
        QQuickItem *pager = s->item(QStringLiteral("pagerArea"));
        // Both rectangles are taken to scene coordinates, because the label and the pager can have
        // different parents.
        const QRectF onScreen = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        const QRectF pagerRect = pager->mapRectToScene(QRectF(0, 0, pager->width(), pager->height()));
        render(*s, QStringLiteral("tablet-short"));
        // The label starts at 175 and the pager ends at 190, which leaves 15 units. The whole
        // label must fit in them, or its text would run out over the list.
        QVERIFY2(pagerRect.contains(onScreen), "the last update sits on the pager's blue");
    }

    void tabletLooks()
    {
        auto s = start(QStringLiteral("tablet"), QSize(1024, 768));
        QVERIFY(s);
        QVERIFY(signIn());
        open(*s, QStringLiteral("Tablet"));
        LocationsViewLogic *logic = s->logic();
        auto *list = s->item(QStringLiteral("equipmentList"));
        QTRY_COMPARE(list->property("count").toInt(), 4);
        // A tap on the tablet only marks the row; the thermostat is shown beside the list and no
        // screen is pushed.
        logic->rowTapped(2);
        QCOMPARE(logic->rows()->selection(), 2);
        render(*s, QStringLiteral("tablet-locations"));
        QCOMPARE(s->pageItem(0, QStringLiteral("weatherHiLabel"))->property("text").toString(), QString("47°"));
        // The tablet's label holds the bare number, where the phone writes "Humidity is 62%".
        QCOMPARE(s->pageItem(0, QStringLiteral("humidityLabel"))->property("text").toString(), QString("62%"));
        logic->rightNavClicked();
        QVERIFY(logic->actionBar()->twoLineTitleVisible());
        render(*s, QStringLiteral("tablet-shared"));
        logic->rightNavClicked();
        logic->rightNavClicked();
        render(*s, QStringLiteral("tablet-noweather"));
        logic->searchButtonClicked();
        render(*s, QStringLiteral("tablet-search"));
        logic->searchCancelClicked();

        // Another kind of failure than the phone test's HTTP error. It has to lead to the same
        // overlay.
        m_cloud.injectFault(QStringLiteral("refresh"), StandinServer::Fault::ResultFalse, 1);
        logic->refreshTapped();
        QTRY_VERIFY(shown(s->item(QStringLiteral("offlineHUD"))));
        render(*s, QStringLiteral("tablet-offline"));

        // Sign-out from the overlay returns to the first screen and stops the loop.
        click(*s, s->item(QStringLiteral("offlineHUD"))->findChild<QQuickItem *>(QStringLiteral("btns_two_btn_one")));
        QTRY_COMPARE(s->current()->objectName(), QString("firstScreen"));
        QTRY_VERIFY(s->idle());
        QCOMPARE(Locations::locationSelectedIndex(), 0);
        const int requests = refreshRequests();
        // A minute covers several ten-second rounds. The real wait after it gives a request that
        // was sent by mistake time to reach the server and be counted.
        m_clock->advance(60000);
        QTest::qWait(50);
        QCOMPARE(refreshRequests(), requests);
    }
};

QTEST_MAIN(TestLocationsScreens)
#include "tst_locationsscreens.moc"
