// The tablet locations screen with the thermostat screen beside its list:
// two warmer taps, the host's panel 500 ms later, Send, and the stand-in
// receives the change; and the screens' action bars at each device profile.
// Each look is saved as a PNG (build folder, renders/).

#include "ThermostatScreenFixture.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "views/logic/locations/LocationsViewLogic.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The QML modules are linked in statically, so each plugin has to be named here. Without the
// reference the linker may drop a module, and views that import it would fail to load at run time.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

using ThermostatScreens::Screen;
using ThermostatScreens::shown;
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

// Holds test slots alone; the app start, the sign-in, the hand-moved m_clock and the m_cloud that
// records requests come from the fixture. Qt Test calls init() and cleanup() around each test, and
// around each data row of actionBars().
class TestTabletHost : public ThermostatScreens::Fixture
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. A failed check here keeps the tests from running at all,
    // whereas a failed init() costs just the test it was preparing.
    void initTestCase() { QVERIFY(startCloud()); }
    void init() { QVERIFY(freshState()); }
    void cleanup() { tearDown(); }

    void stepConfirmSend()
    {
        auto s = start(QStringLiteral("tablet"), QSize(1024, 768));
        QVERIFY(s);
        QVERIFY(signIn());
        push(*s, QStringLiteral("qrc:/Norlet/Tablet/LocationsView.qml"), QStringLiteral("LocationsView"));
        auto *host = s->logicOf<LocationsViewLogic>(QStringLiteral("LocationsView"));
        QVERIFY(host);
        host->rowTapped(1); // Upstairs: cooling to 75
        // The thermostat view is loaded after the tap returns, so its logic is polled for first
        // and fetched into a pointer on the next line.
        QTRY_VERIFY(s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView")));
        auto *control = s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"));
        QTRY_VERIFY(control->screenActive());
        // The frame's pager moves to the selected thermostat on the clock.
        for (int i = 0; i < 50 && !shown(s->pageItem(1, QStringLiteral("warmerButton"))); ++i) {
            // Each round moves the manual clock 100 ms and lets the real event loop run for 20 ms.
            // After 50 rounds, 5000 ms on the manual clock, the loop gives up and the check below
            // it reports the failure.
            m_clock->advance(100);
            QTest::qWait(20);
        }
        QVERIFY(shown(s->pageItem(1, QStringLiteral("warmerButton"))));
        // Manual and real time both get another 400 ms, so that motion driven by either can settle
        // before the button is tapped.
        m_clock->advance(400);
        QTest::qWait(400);

        auto *panel = s->item(QStringLiteral("hwConfirmationPanel"));
        QVERIFY(panel);
        // A hidden panel is parked above the top edge with a negative y; shown, it rests at 0.
        QVERIFY(panel->y() < 0);
        click(*s, s->pageItem(1, QStringLiteral("warmerButton")));
        // The gap between the taps shows which one the delay counts from. The edit state comes 500
        // ms after the second tap, which is 600 ms after the first, so the second tap restarts the
        // wait.
        m_clock->advance(100);
        click(*s, s->pageItem(1, QStringLiteral("warmerButton")));
        // Two taps take 75 to 77 on the page at once, before anything is sent.
        QCOMPARE(s->pageItem(1, QStringLiteral("coolSPGroup"))->property("text").toString(), QString::fromUtf8("77°"));
        m_clock->advance(499);
        QCOMPARE(host->changeHost()->viewState(), QString("default"));
        m_clock->advance(1);
        QCOMPARE(host->changeHost()->viewState(), QString("edit"));
        // The state changes at once, but the panel reaches its place later, so its position is
        // polled.
        QTRY_COMPARE(panel->y(), 0.0);
        render(*s, QStringLiteral("tablet-host-panel"));

        // The list's refresh is held while the panel shows.
        const int refreshes = int(m_cloud.requests().size());
        // The request count is taken just before 30 seconds pass on the manual clock. The short
        // real wait gives a request, had one gone out, time to reach the cloud and be counted.
        m_clock->advance(30000);
        QTest::qWait(50);
        QCOMPARE(int(m_cloud.requests().size()), refreshes);

        click(*s, s->item(QStringLiteral("editAccept")));
        // Both taps must arrive as one change that carries the final value, 77, and the id of the
        // second row's thermostat.
        QTRY_COMPARE(changes().size(), 1);
        const ReceivedRequest change = changes().first();
        QCOMPARE(field(change, QStringLiteral("csp")), QString("77"));
        QCOMPARE(field(change, QStringLiteral("id")), QString("1002"));
        QTRY_COMPARE(host->changeHost()->viewState(), QString("default"));
        QTRY_VERIFY(panel->y() < 0);
        // The baseline takes the accepted value too. The indexes are location 0, thermostat 1, the
        // same row that was tapped.
        QCOMPARE(Locations::baseline().at(0)["equipment"][1]["cool"].toDouble(), 77.0);
    }

    // A bar the thermostat's page never showed is made when the record first
    // asks for it: Program Off on the Living Room brings the mode bar, which
    // shows the record's mode and takes a pick as a step.
    void barMadeWhenFirstShown()
    {
        auto s = start(QStringLiteral("tablet"), QSize(1024, 768));
        QVERIFY(s);
        QVERIFY(signIn());
        push(*s, QStringLiteral("qrc:/Norlet/Tablet/LocationsView.qml"), QStringLiteral("LocationsView"));
        QTRY_VERIFY(s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView")));
        QTRY_VERIFY(s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"))->screenActive());
        QTRY_VERIFY(shown(s->pageItem(0, QStringLiteral("programOffBar"))));
        // pageItem() gives null here because the bar does not exist yet, which is more than being
        // hidden.
        QVERIFY(!s->pageItem(0, QStringLiteral("modeBar")));

        click(*s, s->pageItem(0, QStringLiteral("programButton")));
        QCOMPARE(Locations::equipmentObject().value("schedule").toInt(), 0);
        QTRY_VERIFY(shown(s->pageItem(0, QStringLiteral("modeBar"))));
        QQuickItem *modeBar = s->pageItem(0, QStringLiteral("modeBar"));
        QVERIFY(!shown(s->pageItem(0, QStringLiteral("programOffBar"))));
        // The busy pop-up of the schedule change has to be gone before the next tap on the page.
        QTRY_VERIFY(!s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"))->alert()->loadingOpen());
        auto *page = s->pageItem(0, QStringLiteral("ThermostatControlPage"));
        QVERIFY(page);
        // The page hands out its logic and that logic its mode bar as plain QObject properties, so
        // the test reads the index by name and needs no header for either type.
        QObject *pageModes = page->property("logic").value<QObject *>()->property("modeBar").value<QObject *>();
        const int heat = pageModes->property("modeSelectedIndex").toInt();
        // Rules out an index of -1, with which the comparison on the next line could pass although
        // no mode is selected.
        QVERIFY(heat >= 0);
        QCOMPARE(modeBar->property("selectedIndex").toInt(), heat);

        QTRY_VERIFY(s->idle());
        // The search starts inside this bar, so an item of the same name elsewhere in the window
        // cannot be tapped by mistake.
        click(*s, Screen::findItem(modeBar, QStringLiteral("mode2")));
        QCOMPARE(Locations::equipmentObject().value("mode").toInt(), 2);
        QCOMPARE(modeBar->property("selectedIndex").toInt(), pageModes->property("modeSelectedIndex").toInt());
        // Without this check the test would also pass if both indexes had stayed where they were.
        QVERIFY(modeBar->property("selectedIndex").toInt() != heat);
    }

    // The action bar of every landed screen family at each profile: 20 more
    // at the top on the iOS 7 profiles.
    void actionBars_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("barHeight");
        // The family picks the QML module and the expected title, while the profile decides the
        // bar height: 67 for iphone and ipad, 50 for the other three.
        QTest::newRow("phone") << "phone" << QSize(320, 480) << "Phone" << 50;
        QTest::newRow("iphone") << "iphone" << QSize(320, 480) << "Phone" << 67;
        QTest::newRow("smallphone") << "smallphone" << QSize(284, 427) << "Phone" << 50;
        QTest::newRow("tablet") << "tablet" << QSize(1024, 768) << "Tablet" << 50;
        QTest::newRow("ipad") << "ipad" << QSize(1024, 768) << "Tablet" << 67;
    }
    void actionBars()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        QFETCH(QString, family);
        QFETCH(int, barHeight);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn());
        // For the family "Phone" this becomes qrc:/Norlet/Phone/LocationsView.qml.
        push(*s, QStringLiteral("qrc:/Norlet/%1/LocationsView.qml").arg(family), QStringLiteral("LocationsView"));
        QTRY_VERIFY(s->item(QStringLiteral("actionBar")));
        QCOMPARE(s->item(QStringLiteral("actionBar"))->height(), qreal(barHeight));
        QCOMPARE(s->item(QStringLiteral("titleDisplay"))->property("text").toString(),
                 family == "Phone" ? QString("My Locations") : QString("Home"));
        QVERIFY(!s->item(QStringLiteral("titleDisplay"))->property("isTruncated").toBool());
        if (family == "Tablet") {
            // The thermostat screen's bar beside the list is not under the
            // status bar.
            QTRY_VERIFY(Screen::findItem(s->item(QStringLiteral("thermostatArea")), QStringLiteral("actionBar")));
            // The search is limited to the thermostat area, since a search of the whole window is
            // what found the list's bar above. On ipad the two heights therefore differ, 67 and
            // 50.
            QCOMPARE(Screen::findItem(s->item(QStringLiteral("thermostatArea")), QStringLiteral("actionBar"))->height(), 50.0);
        }
        // The profile is part of the picture's name, so the rows do not overwrite each other's
        // files.
        render(*s, QStringLiteral("%1-locations-bar").arg(profile));
        push(*s, QStringLiteral("qrc:/Norlet/%1/TermsView.qml").arg(family), QStringLiteral("TermsView"));
        render(*s, QStringLiteral("%1-terms-bar").arg(profile));
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestTabletHost)
#include "tst_tablethost.moc"
