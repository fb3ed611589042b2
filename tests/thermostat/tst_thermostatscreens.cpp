// The thermostat screens through the real QML on the offscreen platform,
// against the stand-in cloud: open a thermostat from the locations screen,
// step its set point, confirm, and see the cloud receive the change. Each
// look is saved as a PNG (build folder, renders/).

#include "ThermostatScreenFixture.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "views/logic/ThermostatControlViewLogic.h"
#include "views/logic/ThermostatViewLogic.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

using ThermostatScreens::Screen;
using ThermostatScreens::shown;
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

class TestThermostatScreens : public ThermostatScreens::Fixture
{
    Q_OBJECT

    // Signs in and opens the thermostat at `row` of the first location.
    void openThermostat(Screen &s, int row)
    {
        QVERIFY(signIn());
        push(s, QStringLiteral("qrc:/Norlet/Phone/LocationsView.qml"), QStringLiteral("LocationsView"));
        auto *list = s.item(QStringLiteral("equipmentList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 4);
        QTest::qWait(50);
        QMetaObject::invokeMethod(s.current(), [&] {
            s.current()->property("logic").value<QObject *>()->metaObject()->invokeMethod(
                s.current()->property("logic").value<QObject *>(), "rowTapped", Q_ARG(int, row));
        });
        m_clock->advance(500);
        QTRY_VERIFY(s.current() && s.current()->objectName() == QLatin1String("ThermostatView"));
        QTRY_VERIFY(s.idle());
        QTRY_VERIFY(s.logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView")));
        QTRY_VERIFY(s.logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"))->screenActive());
    }

private slots:
    void initTestCase() { QVERIFY(startCloud()); }
    void init() { QVERIFY(freshState()); }
    void cleanup() { tearDown(); }

    // The road of a set-point change: two warmer taps, the panel, Send, and
    // the cloud receives the stepped set point.
    void phoneStepConfirmSend()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        openThermostat(*s, 1); // Upstairs: cooling to 75
        if (QTest::currentTestFailed())
            return;
        auto *control = s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"));
        QCOMPARE(control->title(), QString("Upstairs"));
        QTRY_VERIFY(s->pageItem(1, QStringLiteral("warmerButton")));
        render(*s, QStringLiteral("phone-thermostat-mode"));
        QTRY_VERIFY(shown(s->pageItem(1, QStringLiteral("warmerButton"))));

        auto *panel = s->item(QStringLiteral("hwConfirmationPanel"));
        QVERIFY(panel->y() < 0);
        click(*s, s->pageItem(1, QStringLiteral("warmerButton")));
        m_clock->advance(100);
        click(*s, s->pageItem(1, QStringLiteral("warmerButton")));
        QCOMPARE(s->pageItem(1, QStringLiteral("coolSPGroup"))->property("text").toString(), QString::fromUtf8("77°"));
        m_clock->advance(499);
        QCOMPARE(control->viewState(), QString("default"));
        m_clock->advance(1);
        QCOMPARE(control->viewState(), QString("edit"));
        QTRY_COMPARE(panel->y(), 0.0);
        render(*s, QStringLiteral("phone-thermostat-panel"));

        const qsizetype sentBefore = changes().size();
        click(*s, s->item(QStringLiteral("hwConfirmationPanelButton2")));
        QVERIFY(control->loadingOpen());
        QTRY_COMPARE(changes().size(), sentBefore + 1);
        const ReceivedRequest change = changes().last();
        QCOMPARE(field(change, QStringLiteral("csp")), QString("77"));
        QCOMPARE(field(change, QStringLiteral("hsp")), QString("66"));
        QCOMPARE(field(change, QStringLiteral("mode")), QString("2"));
        QCOMPARE(field(change, QStringLiteral("id")), QString("1002"));
        QTRY_VERIFY(!control->loadingOpen());
        QCOMPARE(control->viewState(), QString("default"));
        QTRY_VERIFY(panel->y() < 0);
        QCOMPARE(Locations::baseline().at(0)["equipment"][1]["cool"].toDouble(), 77.0);

        // A pick on the mode bar is a step too; the bar follows the record,
        // back to Cool when the pick is cancelled.
        QQuickItem *modeBar = s->pageItem(1, QStringLiteral("modeBar"));
        QCOMPARE(modeBar->property("selectedIndex").toInt(), 2);
        click(*s, s->pageItem(1, QStringLiteral("mode1")));
        QCOMPARE(Locations::equipmentObject().value("mode").toInt(), 1);
        QCOMPARE(modeBar->property("selectedIndex").toInt(), 1);
        m_clock->advance(500);
        QTRY_COMPARE(panel->y(), 0.0);
        click(*s, s->item(QStringLiteral("hwConfirmationPanelButton1")));
        QCOMPARE(Locations::equipmentObject().value("mode").toInt(), 2);
        QCOMPARE(modeBar->property("selectedIndex").toInt(), 2);
    }

    // Every display of the page, the switcher and the tabs, looked at.
    void phoneLooks()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        openThermostat(*s, 0);
        if (QTest::currentTestFailed())
            return;
        auto *frame = s->logicOf<ThermostatViewLogic>(QStringLiteral("ThermostatView"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QString("Home"));
        QVERIFY(shown(s->pageItem(0, QStringLiteral("programOffBar"))));
        render(*s, QStringLiteral("phone-thermostat-program"));

        // A held warmer button repeats every 250 ms; Cancel restores the set point.
        const qsizetype sentBefore = changes().size();
        QQuickItem *warmer = s->pageItem(0, QStringLiteral("warmerButton"));
        QVERIFY(warmer);
        const QPoint centre = warmer->mapToScene(QPointF(warmer->width() / 2, warmer->height() / 2)).toPoint();
        QTest::mousePress(s->window, Qt::LeftButton, {}, centre);
        m_clock->advance(1010);
        QTest::mouseRelease(s->window, Qt::LeftButton, {}, centre);
        QCOMPARE(s->pageItem(0, QStringLiteral("heatSPGroup"))->property("text").toString(), QString::fromUtf8("75°"));
        m_clock->advance(500);
        auto *panel = s->item(QStringLiteral("hwConfirmationPanel"));
        QTRY_COMPARE(panel->y(), 0.0);
        click(*s, s->item(QStringLiteral("hwConfirmationPanelButton1")));
        QCOMPARE(s->pageItem(0, QStringLiteral("heatSPGroup"))->property("text").toString(), QString::fromUtf8("70°"));
        QTRY_VERIFY(panel->y() < 0);
        QCOMPARE(changes().size(), sentBefore);

        Locations::setEquipmentSelectedIndex(2);
        m_clock->advance(400);
        QTRY_VERIFY(shown(s->pageItem(2, QStringLiteral("awayBar"))));
        QCOMPARE(s->pageItem(2, QStringLiteral("equipmentModeLabel"))->property("text").toString(),
                 QString("Away (Unoccupied)"));
        render(*s, QStringLiteral("phone-thermostat-away"));

        Locations::setEquipmentSelectedIndex(3);
        m_clock->advance(400);
        QTRY_VERIFY(shown(s->pageItem(3, QStringLiteral("equipmentOfflineLabel"))));
        QVERIFY(!frame->tabsEnabled());
        render(*s, QStringLiteral("phone-thermostat-offline"));

        // The switcher lists every location; a pick shows its first thermostat.
        click(*s, s->item(QStringLiteral("locationButton")));
        QTRY_VERIFY(frame->switcherOpen());
        render(*s, QStringLiteral("phone-thermostat-switcher"));
        frame->locationPicked(2);
        m_clock->advance(400);
        QTRY_VERIFY(!shown(s->item(QStringLiteral("locationsCallout"))));
        QCOMPARE(frame->title(), QString("Office"));
        QTRY_VERIFY(shown(s->pageItem(0, QStringLiteral("commercialBar"))));
        render(*s, QStringLiteral("phone-thermostat-commercial"));

        frame->tabClicked(1);
        render(*s, QStringLiteral("phone-thermostat-info"));
        // The composer's messages mode: close and send in the bar, the title in place of the switcher.
        AppEvents::events()->fire(QStringLiteral("show_messages"));
        QTRY_VERIFY(shown(s->item(QStringLiteral("closeButton"))));
        QVERIFY(!shown(s->item(QStringLiteral("homeButton"))));
        QVERIFY(!shown(s->item(QStringLiteral("locationButton"))));
        render(*s, QStringLiteral("phone-thermostat-messages"));
        click(*s, s->item(QStringLiteral("closeButton")));
        QTRY_VERIFY(shown(s->item(QStringLiteral("locationButton"))));
        frame->tabClicked(2);
        render(*s, QStringLiteral("phone-thermostat-configure"));
        frame->tabClicked(0);

        // Home goes back to the locations screen.
        click(*s, s->item(QStringLiteral("homeButton")));
        QTRY_VERIFY(s->current() && s->current()->objectName() == QLatin1String("LocationsView"));
    }

    // Below full-screen size the control screen has no weather block.
    void smallPhoneLooks()
    {
        auto s = start(QStringLiteral("smallphone"), QSize(284, 426));
        QVERIFY(s);
        openThermostat(*s, 1);
        if (QTest::currentTestFailed())
            return;
        QQuickItem *control = s->item(QStringLiteral("ThermostatControlView"));
        QVERIFY(!shown(Screen::findItem(control, QStringLiteral("weatherBlock"))));
        QVERIFY(shown(Screen::findItem(control, QStringLiteral("errorLabel"))));
        QTRY_VERIFY(shown(s->pageItem(1, QStringLiteral("modeBar"))));
        render(*s, QStringLiteral("smallphone-thermostat-mode"));

        // The override picker shrinks to the narrow screen, inside it.
        showOffice(*s, 1);
        click(*s, s->pageItem(1, QStringLiteral("overrideButton")));
        QQuickItem *picker = s->item(QStringLiteral("overrideNavigator"));
        QTRY_VERIFY(shown(picker));
        const QRectF onScreen = picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height()));
        QVERIFY2(onScreen.left() >= 0 && onScreen.right() <= s->window->width(), qPrintable(QString::number(onScreen.right())));
        render(*s, QStringLiteral("smallphone-override-callout"));
    }

    QList<ReceivedRequest> requestsOf(const QString &op) const
    {
        QList<ReceivedRequest> list;
        for (const auto &r : m_cloud.requests())
            if (r.op == op)
                list << r;
        return list;
    }
    // Shows the Office location's thermostat at `index` (3001 Lobby, 3002
    // Conference Room with a two-hour override).
    void showOffice(Screen &s, int index)
    {
        if (Locations::locationSelectedIndex() != 2) {
            Locations::setLocationSelectedIndex(2);
            // The phone's pager takes a new location's pages with the list.
            Locations::events()->fire(QStringLiteral("locations"));
        }
        Locations::setEquipmentSelectedIndex(index);
        m_clock->advance(400);
        QTRY_VERIFY(shown(s.pageItem(index, QStringLiteral("commercialBar"))));
        // The pager's move runs on the clock: the page comes fully into view.
        QQuickItem *page = s.pageItem(index, QStringLiteral("commercialBar"));
        QTRY_VERIFY_WITH_TIMEOUT((m_clock->advance(50), page->mapToScene(QPointF(0, 0)).x() >= 0
                                  && page->mapToScene(QPointF(page->width(), 0)).x() <= s.window->width()), 3000);
        m_clock->advance(400);
    }

    // The demo's office units all run a schedule or holidays, which lock
    // their mode; this one's schedule is taken off locally.
    void scheduleOff(Screen &s, int index)
    {
        Locations::setEquipmentField(QStringLiteral("schedule"), 0);
        Locations::events()->fire(QStringLiteral("equipment"));
        QTRY_VERIFY(s.pageItem(index, QStringLiteral("modeButton"))->isEnabled());
    }

    // A 90-minute override on a commercial thermostat reaches the cloud;
    // the unoccupied question and the mode callout are looked at on the way.
    void phoneOverrideAndMode()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        openThermostat(*s, 0);
        if (QTest::currentTestFailed())
            return;
        auto *control = s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"));
        showOffice(*s, 1);
        QCOMPARE(control->title(), QString("Conference Room"));

        click(*s, s->pageItem(1, QStringLiteral("overrideButton")));
        QVERIFY(control->overrideCalloutOpen());
        QQuickItem *callout = s->item(QStringLiteral("overrideNavigator"));
        QTRY_VERIFY(shown(callout));
        QCOMPARE(s->item(QStringLiteral("cancelButton"))->property("text").toString(), QString("Cancel Override (2h)"));
        QVERIFY(s->item(QStringLiteral("cancelButton"))->isEnabled());
        render(*s, QStringLiteral("phone-override-callout"));

        click(*s, s->item(QStringLiteral("duration90")));
        QVERIFY(control->loadingOpen());
        QTRY_COMPARE(requestsOf(QStringLiteral("overrideTime")).size(), 1);
        const ReceivedRequest sent = requestsOf(QStringLiteral("overrideTime")).first();
        QCOMPARE(field(sent, QStringLiteral("overrideTime")), QString("90"));
        QCOMPARE(field(sent, QStringLiteral("id")), QString("3002"));
        QTRY_VERIFY(!control->loadingOpen());
        QVERIFY(!control->alertOpen());
        QTRY_VERIFY(!shown(callout));
        QCOMPARE(Locations::baseline().at(2)["equipment"][1]["overrTimer"].toInt(), 90);
        QVERIFY(control->refreshTimerActive());

        // The lobby is in an occupied period: its override button asks first.
        showOffice(*s, 0);
        click(*s, s->pageItem(0, QStringLiteral("overrideButton")));
        QVERIFY(control->unoccOpen());
        render(*s, QStringLiteral("phone-unoccupied-question"));
        control->unoccDeclined();

        scheduleOff(*s, 0);
        click(*s, s->pageItem(0, QStringLiteral("modeButton")));
        QQuickItem *modes = s->item(QStringLiteral("modeNavigator"));
        QTRY_VERIFY(shown(modes));
        render(*s, QStringLiteral("phone-mode-callout"));
        const qsizetype changesBefore = requestsOf(QStringLiteral("change")).size();
        click(*s, Screen::findItem(modes, QStringLiteral("mode1")));
        QTRY_VERIFY(!shown(modes));
        QCOMPARE(Locations::equipmentObject().value("mode").toInt(), 1);
        m_clock->advance(500);
        QCOMPARE(control->viewState(), QString("edit"));
        QCOMPARE(requestsOf(QStringLiteral("change")).size(), changesBefore);
    }

    void tabletLooks()
    {
        auto s = start(QStringLiteral("tablet"), QSize(640, 560));
        QVERIFY(s);
        QVERIFY(signIn());
        push(*s, QStringLiteral("qrc:/Norlet/Tablet/ThermostatView.qml"), QStringLiteral("ThermostatView"));
        QTRY_VERIFY(s->pageItem(0, QStringLiteral("programOffBar")));
        render(*s, QStringLiteral("tablet-thermostat"));

        // The tablet tells its host of each step and carries out the host's
        // Send; this test stands in for the host.
        QStringList told;
        connect(AppEvents::events(), &EventChannel::fired, this, [&](const QString &name) {
            if (name.startsWith(QLatin1String("equipment_change_st")))
                told << name;
        });
        const qsizetype sentBefore = changes().size();
        click(*s, s->pageItem(0, QStringLiteral("warmerButton")));
        QCOMPARE(told, QStringList({"equipment_change_start"}));
        QCOMPARE(s->pageItem(0, QStringLiteral("heatSPGroup"))->property("text").toString(), QString::fromUtf8("71°"));
        AppEvents::events()->fire(QStringLiteral("equipment_change_accept"));
        QTRY_COMPARE(changes().size(), sentBefore + 1);
        QCOMPARE(field(changes().last(), QStringLiteral("hsp")), QString("71"));
        QTRY_COMPARE(told, QStringList({"equipment_change_start", "equipment_change_stop"}));
        QCOMPARE(Locations::baseline().at(0)["equipment"][0]["heat"].toDouble(), 71.0);

        // The override callout at tablet size; a duration goes out, the host
        // hears the pop-up begin and the result end it.
        showOffice(*s, 1);
        told.clear();
        click(*s, s->pageItem(1, QStringLiteral("overrideButton")));
        QTRY_VERIFY(shown(s->item(QStringLiteral("overrideNavigator"))));
        render(*s, QStringLiteral("tablet-override-callout"));
        click(*s, s->item(QStringLiteral("duration90")));
        QTRY_COMPARE(requestsOf(QStringLiteral("overrideTime")).size(), 1);
        QCOMPARE(field(requestsOf(QStringLiteral("overrideTime")).first(), QStringLiteral("overrideTime")), QString("90"));
        QTRY_COMPARE(told, QStringList({"equipment_change_start_only", "equipment_change_stop"}));
        QTRY_VERIFY(!shown(s->item(QStringLiteral("overrideNavigator"))));

        showOffice(*s, 0);
        scheduleOff(*s, 0);
        auto *control = s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"));
        click(*s, s->pageItem(0, QStringLiteral("modeButton")));
        QVERIFY(control->modeCalloutOpen());
        QTRY_VERIFY(shown(s->item(QStringLiteral("modeNavigator"))));
        render(*s, QStringLiteral("tablet-mode-callout"));
        click(*s, s->item(QStringLiteral("modeCloseButton")));
        QTRY_VERIFY(!shown(s->item(QStringLiteral("modeNavigator"))));
    }
};

QTEST_MAIN(TestThermostatScreens)
#include "tst_thermostatscreens.moc"
