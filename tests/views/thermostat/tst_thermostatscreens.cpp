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
#include "views/logic/thermostat/ThermostatControlViewLogic.h"
#include "views/logic/thermostat/ThermostatViewLogic.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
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
        QVERIFY(control->alert()->loadingOpen());
        QTRY_COMPARE(changes().size(), sentBefore + 1);
        const ReceivedRequest change = changes().last();
        QCOMPARE(field(change, QStringLiteral("csp")), QString("77"));
        QCOMPARE(field(change, QStringLiteral("hsp")), QString("66"));
        QCOMPARE(field(change, QStringLiteral("mode")), QString("2"));
        QCOMPARE(field(change, QStringLiteral("id")), QString("1002"));
        QTRY_VERIFY(!control->alert()->loadingOpen());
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

    // The refresh mark of the phone's control screen: its spinner is made the
    // first time a refresh is out, shown while it is, and the arrow after.
    void phoneRefreshMark()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        openThermostat(*s, 0);
        if (QTest::currentTestFailed())
            return;
        auto *control = s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"));
        auto *mark = s->item(QStringLiteral("refreshButtonGroup"));
        QVERIFY(mark);
        QVERIFY(!Screen::findItem(mark, QStringLiteral("refreshSpinner")));
        QVERIFY(shown(Screen::findItem(mark, QStringLiteral("refreshButton"))));

        click(*s, mark);
        QVERIFY(control->refreshing());
        auto *spinner = Screen::findItem(mark, QStringLiteral("refreshSpinner"));
        QVERIFY(shown(spinner));
        QVERIFY(!shown(Screen::findItem(mark, QStringLiteral("refreshButton"))));
        QTRY_VERIFY(!control->refreshing());
        QVERIFY(!shown(spinner));
        QVERIFY(shown(Screen::findItem(mark, QStringLiteral("refreshButton"))));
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
        QVERIFY(!frame->tabs()->enabled());
        render(*s, QStringLiteral("phone-thermostat-offline"));

        // The switcher lists every location; a pick shows its first thermostat.
        click(*s, s->item(QStringLiteral("locationButton")));
        QTRY_VERIFY(frame->popups()->switcherOpen());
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
        QVERIFY(control->popups()->overrideCalloutOpen());
        QQuickItem *callout = s->item(QStringLiteral("overrideNavigator"));
        QTRY_VERIFY(shown(callout));
        QCOMPARE(s->item(QStringLiteral("cancelButton"))->property("text").toString(), QString("Cancel Override (2h)"));
        QVERIFY(s->item(QStringLiteral("cancelButton"))->isEnabled());
        render(*s, QStringLiteral("phone-override-callout"));

        click(*s, s->item(QStringLiteral("duration90")));
        QVERIFY(control->alert()->loadingOpen());
        QTRY_COMPARE(requestsOf(QStringLiteral("overrideTime")).size(), 1);
        const ReceivedRequest sent = requestsOf(QStringLiteral("overrideTime")).first();
        QCOMPARE(field(sent, QStringLiteral("overrideTime")), QString("90"));
        QCOMPARE(field(sent, QStringLiteral("id")), QString("3002"));
        QTRY_VERIFY(!control->alert()->loadingOpen());
        QVERIFY(!control->alert()->open());
        QTRY_VERIFY(!shown(callout));
        QCOMPARE(Locations::baseline().at(2)["equipment"][1]["overrTimer"].toInt(), 90);
        QVERIFY(control->refreshTimerActive());

        // The lobby is in an occupied period: its override button asks first.
        showOffice(*s, 0);
        click(*s, s->pageItem(0, QStringLiteral("overrideButton")));
        QVERIFY(control->popups()->unoccOpen());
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

    // Opens the control screen of `profile`: the phone's through the
    // locations screen, the tablet's frame pushed on its own.
    std::unique_ptr<Screen> openControl(const QString &profile, QSize size)
    {
        auto s = start(profile, size);
        if (!s)
            return s;
        if (profile == QLatin1String("tablet")) {
            if (!signIn())
                return nullptr;
            push(*s, QStringLiteral("qrc:/Norlet/Tablet/ThermostatView.qml"), QStringLiteral("ThermostatView"));
            if (!QTest::qWaitFor([&] { return s->pageItem(0, QStringLiteral("indoorTempLabel")); }, 5000))
                return nullptr;
        } else {
            openThermostat(*s, 0);
        }
        return QTest::currentTestFailed() ? nullptr : std::move(s);
    }
    // Shows the thermostat at `index` of the Home location.
    void showHome(Screen &s, int index)
    {
        Locations::setEquipmentSelectedIndex(index);
        m_clock->advance(400);
        QTRY_VERIFY(shown(s.pageItem(index, QStringLiteral("equipmentGroup"))));
    }
    // The top of a page's control within the page's content, which is the
    // whole page on a phone and what the panel holds on a tablet.
    static qreal topInPage(Screen &s, int index, const QString &name)
    {
        QQuickItem *item = s.pageItem(index, name);
        return item ? item->mapToItem(s.pageItem(index, QStringLiteral("pageContent")), QPointF()).y() : -1;
    }
    static int pixelSize(QQuickItem *text) { return text->property("font").value<QFont>().pixelSize(); }

    // The page's lines stand at their offsets from the top, and in auto the
    // set points 7 from the top and bottom of their area, at the same sizes
    // on both families: the tablet's page adds only its panel around them.
    void controlPageGeometry_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "phone" << QSize(320, 480);
        QTest::newRow("small phone") << "smallphone" << QSize(284, 426);
        QTest::newRow("tablet") << "tablet" << QSize(640, 560);
    }
    void controlPageGeometry()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        auto s = openControl(profile, size);
        QVERIFY(s);
        struct Display
        {
            const char *name;
            const char *key;
            int location, index;
            qreal tempTop, stateTop;
            bool bothSetPoints;
        };
        const Display displays[] = {
            {"program on, heat", "program", 0, 0, 26, 94, false},
            {"away, auto", "away-auto", 0, 2, 26, 86, true},
            {"commercial, auto", "commercial-auto", 2, 0, 22, 86, true},
        };
        for (const Display &d : displays) {
            const QByteArray what = QByteArray(d.name);
            if (d.location == 2)
                showOffice(*s, d.index);
            else
                showHome(*s, d.index);
            if (QTest::currentTestFailed())
                return;
            QQuickItem *content = s->pageItem(d.index, QStringLiteral("pageContent"));
            QQuickItem *page = s->pageItem(d.index, QStringLiteral("ThermostatControlPage"));
            QVERIFY(content && page);
            const QRectF inPage = content->mapRectToItem(page, QRectF(0, 0, content->width(), content->height()));
            if (QQuickItem *panel = s->pageItem(d.index, QStringLiteral("bgPanel"))) {
                QVERIFY2(profile == QLatin1String("tablet"), "only the tablet's page has a panel");
                const QRectF p = panel->mapRectToItem(page, QRectF(0, 0, panel->width(), panel->height()));
                QVERIFY2(p.contains(inPage) && inPage.top() >= p.top() + 8 && inPage.bottom() <= p.bottom() - 8,
                         "the panel holds the content with room around it");
            } else {
                QVERIFY2(profile != QLatin1String("tablet"), "the tablet's page has its panel");
                QCOMPARE(inPage, QRectF(0, 0, page->width(), page->height()));
            }
            QCOMPARE(topInPage(*s, d.index, QStringLiteral("indoorTempLabel")), d.tempTop);
            QCOMPARE(topInPage(*s, d.index, QStringLiteral("equipmentStateLabel")), d.stateTop);
            QVERIFY2(pixelSize(s->pageItem(d.index, QStringLiteral("indoorTempLabel"))) == 58, what);
            QQuickItem *heat = s->pageItem(d.index, QStringLiteral("heatSPGroup"));
            QQuickItem *cool = s->pageItem(d.index, QStringLiteral("coolSPGroup"));
            QVERIFY2(heat && shown(heat), what);
            QVERIFY2(shown(cool) == d.bothSetPoints, what);
            if (d.bothSetPoints) {
                QCOMPARE(cool->y(), 7.0);
                QCOMPARE(heat->parentItem()->height() - heat->y() - heat->height(), 7.0);
            }
            // The value under the caption: 24 for a whole number.
            QQuickItem *value = heat->childItems().last();
            QVERIFY2(pixelSize(value) == 24, what);
            render(*s, profile + QStringLiteral("-page-") + QLatin1String(d.key));
        }
    }

    // The control screen's ground, and where its pager and weather sit.
    void controlScreenLooks_data() { controlPageGeometry_data(); }
    void controlScreenLooks()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        auto s = openControl(profile, size);
        QVERIFY(s);
        QQuickItem *view = s->item(QStringLiteral("ThermostatControlView"));
        QVERIFY(view);
        QQuickItem *ground = Screen::findItem(view, QStringLiteral("controlBackground"));
        QVERIFY(ground);
        QCOMPARE(ground->property("color").value<QColor>(), QColor(0xDA, 0xDA, 0xDA));
        QCOMPARE(ground->size(), view->size());
        QQuickItem *scroller = Screen::findItem(view, QStringLiteral("scroller"));
        QVERIFY(scroller);
        QQuickItem *errorLabel = Screen::findItem(view, QStringLiteral("errorLabel"));
        if (profile == QLatin1String("tablet")) {
            // Left 0, right 0, top 0, bottom 12.
            const QRectF r = scroller->mapRectToItem(view, QRectF(0, 0, scroller->width(), scroller->height()));
            QCOMPARE(r, QRectF(0, 0, view->width(), view->height() - 12));
            return;
        }
        if (profile == QLatin1String("smallphone")) {
            // The compact layout: no weather although the location has some.
            QVERIFY(Locations::locationObject().value("weather").toObject().contains("cast"));
            QVERIFY(shown(errorLabel));
            QCOMPARE(errorLabel->property("text").toString(), QString("The weather is on the locations screen"));
            QCOMPARE(scroller->y(), 30.0);
            QCOMPARE(s->item(QStringLiteral("hwConfirmationPanel"))->height(), 56.0);
            QCOMPARE(s->item(QStringLiteral("hwConfirmationPanelButton1"))->y(), 10.0);
            return;
        }
        QVERIFY(!shown(errorLabel));
        // The outdoor temperature's top within its place, by its font.
        QQuickItem *out = Screen::findItem(view, QStringLiteral("weatherOutLabel"));
        QVERIFY(out);
        QCOMPARE(out->property("text").toString(), QString::fromUtf8("41°"));
        QCOMPARE(pixelSize(out), 42);
        QCOMPARE(out->y(), 4.0);
        showOffice(*s, 0);
        QTRY_COMPARE(out->property("text").toString(), QString::fromUtf8("101°"));
        QCOMPARE(pixelSize(out), 30);
        QCOMPARE(out->y(), 10.0);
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
        QVERIFY(control->popups()->modeCalloutOpen());
        QTRY_VERIFY(shown(s->item(QStringLiteral("modeNavigator"))));
        render(*s, QStringLiteral("tablet-mode-callout"));
        click(*s, s->item(QStringLiteral("modeCloseButton")));
        QTRY_VERIFY(!shown(s->item(QStringLiteral("modeNavigator"))));
    }
};

QTEST_MAIN(TestThermostatScreens)
#include "tst_thermostatscreens.moc"
