// The information and configuration screens through the real QML on the
// offscreen platform, against the stand-in cloud: the sensors dialog polls
// every five seconds, a changed choice reaches the cloud and lands in the
// record, and each look is saved as a PNG (build folder, renders/).

#include "ScreenHarness.h"
#include "StandinFixture.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "views/logic/thermostat/ThermostatConfigureViewLogic.h"
#include "views/logic/thermostat/ThermostatInfoViewLogic.h"
#include "views/logic/thermostat/ThermostatViewLogic.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Loads the real screens in a QML engine, works them with mouse and keys, and checks three things:
// the screen's logic object, the cloud's request log and the record held by Locations. The screen
// tests sign in, select a thermostat by name, and only then load a view, alone through start or
// inside its tabbed frame through startFrame. The engine, window and manual clock are shared
// members, renewed around each test row. Time on the manual clock moves only when a test advances
// it, while network replies and drawing need real waiting through the QTRY macros and qWait.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

// The tab's area: the screen fills the window as it fills its tab.
const char *RootQml = R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Norlet.Controls
Window {
    visible: true
    color: Theme.background
    property string screenUrl
    Loader {
        id: loader
        objectName: "loader"
        anchors.fill: parent
        source: screenUrl
    }
}
)";

using ScreenHarness::Screen;
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    return Screen::findItem(root, name);
}

// Visibility takes the parents into account, but opacity is the item's own value, so a faded
// parent does not make this return false. A null item counts as not shown, which lets callers pass
// a lookup result straight in.
bool shown(QQuickItem *item)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return false;
    return true;
}
} // namespace

class TestThermostatInfoScreens : public StandinFixture
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    // Owns the window and everything in it; replacing or resetting it invalidates each item and
    // logic pointer a test has taken.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Borrowed from the engine's root objects, so it is valid only while m_engine lives. The
    // lookup and click helpers use it unchecked and need a successful start or startFrame first.
    QQuickWindow *m_window = nullptr;

    // Shows one screen without its frame. An empty url leaves the Loader empty, which tileSkins
    // uses to get a bare window for its own grid. Returns false if the profile is refused, the QML
    // gives no root window, or no frame is drawn within five seconds.
    bool start(const QString &profile, QSize size, const QString &url)
    {
        if (!ScreenHarness::useProfile(profile))
            return false;
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // Initial properties are applied while the root object is created, so they must be set
        // before loadData. The window then starts at its final size, and the Loader's source
        // already has its url.
        m_engine->setInitialProperties({{QStringLiteral("width"), size.width()},
                                        {QStringLiteral("height"), size.height()},
                                        {QStringLiteral("screenUrl"), url}});
        m_engine->loadData(RootQml);
        if (m_engine->rootObjects().isEmpty())
            return false;
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        return m_window && swapped.wait(5000);
    }
    QQuickItem *item(const QString &name) const { return findItem(m_window->contentItem(), name); }
    QQuickItem *overlayItem(const QString &name) const
    {
        // Dialog contents live in the window's overlay.
        return findItem(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem()
                                                             : m_window->contentItem(),
                        name);
    }
    // Reads the logic property of the body item with this name. It gives null while the body is
    // not there or the property holds no object, so tests can poll infoLogic and configureLogic
    // while a tab is still loading.
    QObject *bodyLogic(const char *body) const
    {
        auto *b = item(QLatin1String(body));
        return b ? b->property("logic").value<QObject *>() : nullptr;
    }
    ThermostatInfoViewLogic *infoLogic() const
    {
        return qobject_cast<ThermostatInfoViewLogic *>(bodyLogic("thermostatInfoBody"));
    }
    ThermostatConfigureViewLogic *configureLogic() const
    {
        return qobject_cast<ThermostatConfigureViewLogic *>(bodyLogic("thermostatConfigureBody"));
    }

    // The thermostat frame of a family pushed on a navigator, as the app does.
    ThermostatViewLogic *startFrame(const QString &profile, QSize size, const QString &family)
    {
        const QString root = QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Norlet.Controls
Window {
    visible: true
    StackView {
        objectName: "navigator"
        anchors.fill: parent
        initialItem: Item {}
        Component.onCompleted: push("qrc:/Norlet/%1/ThermostatView.qml")
    }
}
)").arg(family);
        if (!ScreenHarness::useProfile(profile))
            return nullptr;
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->setInitialProperties({{"width", size.width()}, {"height", size.height()}});
        m_engine->loadData(root.toUtf8());
        if (m_engine->rootObjects().isEmpty())
            return nullptr;
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        // The view is pushed when the StackView completes, and its logic becomes active later
        // still, so the two are waited for in turn: first the item, then screenActive.
        if (!QTest::qWaitFor([this] { return item("ThermostatView") != nullptr; }, 5000))
            return nullptr;
        auto *frame = qobject_cast<ThermostatViewLogic *>(item("ThermostatView")->property("logic").value<QObject *>());
        if (!frame || !QTest::qWaitFor([frame] { return frame->screenActive(); }, 5000))
            return nullptr;
        // Gives whatever is scheduled on the manual clock within 400 ms its turn before the test
        // touches the frame.
        m_clock->advance(400);
        return frame;
    }

    bool signIn()
    {
        return ScreenHarness::signIn(this);
    }

    // Selects the first thermostat whose name contains `name`.
    bool select(const QString &name)
    {
        // The match is a case-sensitive substring, so "Living" would also find "Living Room".
        // Without a match the selection stays as it was and the result is false.
        const QJsonArray list = Locations::locations();
        for (int li = 0; li < list.size(); ++li) {
            const QJsonArray eq = list.at(li).toObject().value("equipment").toArray();
            for (int ei = 0; ei < eq.size(); ++ei) {
                if (eq.at(ei).toObject().value("name").toString().contains(name)) {
                    // The equipment index counts within its own location, so both have to be set
                    // together. A match on the first device of the second location gives 1 and 0.
                    Locations::setLocationSelectedIndex(li);
                    Locations::setEquipmentSelectedIndex(ei);
                    return true;
                }
            }
        }
        return false;
    }

    // Counts the logged requests with this operation since the log was last cleared; each
    // comparison adds 0 or 1. Tests clear the log just before the action they measure, so requests
    // made while loading do not count.
    int requestsOf(const QString &op) const
    {
        int n = 0;
        for (const auto &r : m_cloud.requests())
            n += r.op == op;
        return n;
    }

    void render(const QString &name)
    {
        // Real time, not the manual clock: the event loop has to run for pending changes to be
        // drawn before the picture is taken.
        QTest::qWait(150);
        QVERIFY(ScreenHarness::saveRender(m_window, name));
    }

    void click(QQuickItem *target)
    {
        // A failed QVERIFY in a helper marks the test as failed but returns only from the helper,
        // so the calling test carries on with its next line.
        QVERIFY(target);
        // The click is aimed at the item's centre in scene coordinates, which are the window's
        // own. Whatever lies on top at that point receives it, so the target must not be covered.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ScreenHarness::loadFonts());
        QVERIFY(listenCloud());
    }

    // Runs before each test and each data row, so no request, injected fault or clock time is
    // carried from one row to the next.
    void init()
    {
        QVERIFY(freshCloud());
        m_clock = std::make_unique<ManualClock>();
    }
    void cleanup()
    {
        // The engine goes first, taking the window and the screens with it, so that they are gone
        // before the clock is.
        m_engine.reset();
        m_window = nullptr;
        m_clock.reset();
    }

    // The eight skins: the 60 x 60 picture on screens under 3.5 inches (but
    // the auxiliary one), the pressed look on every tile, and the disabled
    // look only on the tiles that dim themselves.
    void tileSkins_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("smallScreen");
        QTest::newRow("phone") << "phone" << false;
        QTest::newRow("small phone") << "smallphone" << true;
    }
    void tileSkins()
    {
        QFETCH(QString, profile);
        QFETCH(bool, smallScreen);
        QVERIFY(start(profile, QSize(320, 480), QString()));
        QQmlComponent component(m_engine.get());
        component.setData(R"(
import QtQuick
import Norlet.Controls
Grid {
    columns: 4
    spacing: 4
    ButtonConfigureAuxiliarySkin { objectName: "aux"; width: 78; height: 110 }
    ButtonConfigureFanSkin { objectName: "fan"; width: 78; height: 110 }
    ButtonConfigureScheduleSkin { objectName: "schedule"; width: 78; height: 110 }
    ButtonConfigureVacationSkin { objectName: "vacation"; width: 78; height: 110; text: "Home / Away" }
    ButtonInfoEnergyUseSkin { objectName: "energyuse"; width: 78; height: 110 }
    ButtonInfoMessagesSkin { objectName: "messages"; width: 78; height: 110 }
    ButtonInfoSensorsSkin { objectName: "sensors"; width: 78; height: 110 }
    ButtonInfoAlertsSkin { objectName: "alerts"; width: 78; height: 110 }
}
)", QUrl());
        // Owns the grid. Setting the parent item below only places it in the window's scene, so
        // the grid is deleted at the end of this test, before cleanup destroys the engine.
        std::unique_ptr<QObject> made(component.create());
        auto *grid = qobject_cast<QQuickItem *>(made.get());
        // A component that fails to compile creates nothing, and the error string then tells which
        // line of the QML was at fault.
        QVERIFY2(grid, qPrintable(component.errorString()));
        grid->setParentItem(m_window->contentItem());

        const QStringList dims{"aux", "fan", "messages"};
        for (const QString &name : QStringList{"aux", "fan", "schedule", "vacation", "energyuse", "messages", "sensors", "alerts"}) {
            auto *tile = findItem(grid, name);
            QVERIFY2(tile, qPrintable(name));
            auto *icon = findItem(tile, "tileIcon");
            // The shorter side counts: 78 x 110 gives 78 * 0.42 = 32.76, rounded to 33. On the
            // small phone the expected side is 60 instead, except for the auxiliary tile, which
            // stays at 33.
            const qreal laidOut = qRound(qMin(tile->width(), tile->height()) * 0.42);
            const qreal side = smallScreen && name != QLatin1String("aux") ? 60 : laidOut;
            QCOMPARE(icon->width(), side);
            QCOMPARE(icon->height(), side);

            auto *background = findItem(tile, "tileBackground");
            auto *shadow = findItem(tile, "tileShadow");
            auto *caption = findItem(tile, "tileCaption");
            QCOMPARE(background->opacity(), 1.0);

            const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
            QTest::mousePress(m_window, Qt::LeftButton, {}, centre);
            // The background is polled until it reaches its pressed value; the shadow is then
            // compared once, so it must have arrived by that time.
            QTRY_COMPARE(background->opacity(), 0.3);
            QCOMPARE(shadow->opacity(), 0.8);
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, centre);
            // The tile has to be back at full opacity before it is disabled, or the checks below
            // would mix the pressed look with the disabled one.
            QTRY_COMPARE(background->opacity(), 1.0);

            tile->setEnabled(false);
            const bool dimmed = dims.contains(name);
            // Compared without polling, so the disabled look has to apply at once. The tiles
            // outside the dims list keep a full background, icon and caption and a shadow of 0.35
            // even while disabled.
            QCOMPARE(background->opacity(), dimmed ? 0.0 : 1.0);
            QCOMPARE(icon->opacity(), dimmed ? 0.5 : 1.0);
            QCOMPARE(caption->opacity(), dimmed ? 0.5 : 1.0);
            QCOMPARE(shadow->opacity(), dimmed ? 0.5 : 0.35);
        }
        // Each tile has been disabled by now, so the picture shows the disabled looks side by
        // side.
        render(QStringLiteral("thermostat-tiles-%1").arg(profile));
    }

    void sensorsPollEveryFiveSeconds_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "Phone" << "phone" << QSize(320, 378);
        QTest::newRow("tablet") << "Tablet" << "tablet" << QSize(704, 560);
    }
    void sensorsPollEveryFiveSeconds()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        // Session and selection come before the screen is loaded, because the view shows the
        // selected thermostat's record.
        QVERIFY(signIn());
        QVERIFY(select("Living"));
        QVERIFY(start(profile, size, QStringLiteral("qrc:/Norlet/%1/ThermostatInfoView.qml").arg(family)));
        auto *logic = infoLogic();
        QVERIFY(logic);
        QTRY_VERIFY(logic->screenActive());
        const QString prefix = QStringLiteral("thermostat-info-%1").arg(profile);
        render(prefix);

        // The alert count badge reads the selected thermostat's alerts.
        auto *alertsButton = item("alertsButton");
        QVERIFY(alertsButton);
        QTRY_COMPARE(alertsButton->property("badgeLabel").toString(), QString::number(
            Locations::equipmentObject().value("alerts").toArray().size()));

        m_cloud.clearRequests();
        click(item("sensorsButton"));
        QVERIFY(logic->dialogOpen());
        // The first request goes out on opening, without any clock time passing. It is number 1 in
        // the counting below.
        QTRY_COMPARE(requestsOf("sensors"), 1);
        QTRY_COMPARE(logic->dialogContent(), QStringLiteral("sensors"));
        QCOMPARE(logic->sensorRows().first().toMap().value("label").toString(), QStringLiteral("Indoor"));
        render(prefix + "-sensors");

        // Pins the interval to the millisecond. For poll 2, 4999 ms must leave the count at 1 and
        // one more millisecond must bring it to 2; the loop ends with 4 requests.
        for (int poll = 2; poll <= 4; ++poll) {
            m_clock->advance(4999);
            // The clock step is instant, but a request travels through the event loop. The short
            // real wait gives one sent too early the chance to show up in the log.
            QTest::qWait(50);
            QCOMPARE(requestsOf("sensors"), poll - 1);
            m_clock->advance(1);
            QTRY_COMPARE(requestsOf("sensors"), poll);
            // The reply has to be in before the clock moves again, so that each round starts with
            // no request under way.
            QTRY_VERIFY(!logic->sensorsPending());
        }

        // OK closes the dialog and ends the poll.
        auto *ok = overlayItem("btns_one_btn");
        click(ok);
        QTRY_VERIFY(!logic->dialogOpen());
        // Enough time for four more polls. The count must still be 4, the opening request plus the
        // three from the loop.
        m_clock->advance(20000);
        QTest::qWait(50);
        QCOMPARE(requestsOf("sensors"), 4);

        click(alertsButton);
        QTRY_VERIFY(logic->dialogOpen());
        render(prefix + "-alerts");
        // Closes the dialog through the logic instead of a click, so the next tile can be pressed.
        logic->onActionAccept();
        click(item("energyuseButton"));
        QTRY_VERIFY(logic->dialogOpen());
        render(prefix + "-energy");
        logic->onActionAccept();
        click(item("messagesButton"));
        QTRY_VERIFY(logic->composerShown());
        m_clock->advance(50);
        // Key clicks are sent to the window and end up at the item with focus. Typing before the
        // field has it would lose the first letters.
        QTRY_VERIFY(item("messageField")->hasActiveFocus());
        for (const char c : QByteArray("Back at six"))
            QTest::keyClick(m_window, c);
        QCOMPARE(logic->messageText(), QStringLiteral("Back at six"));
        render(prefix + "-composer");
    }

    void messageReachesTheCloud()
    {
        QVERIFY(signIn());
        QVERIFY(select("Living"));
        QVERIFY(start("tablet", QSize(704, 560), "qrc:/Norlet/Tablet/ThermostatInfoView.qml"));
        auto *logic = infoLogic();
        QTRY_VERIFY(logic->screenActive());
        click(item("messagesButton"));
        m_clock->advance(50);
        QTRY_VERIFY(item("messageField")->hasActiveFocus());
        for (const char c : QByteArray("Back at six"))
            QTest::keyClick(m_window, c);
        QTRY_COMPARE(logic->messageText(), QStringLiteral("Back at six"));
        m_cloud.clearRequests();
        click(item("sendMessageButton"));
        // Checked straight after the click, before any polling, so the loading state has to be set
        // in the click handler and not when the reply comes.
        QVERIFY(logic->loading());
        QTRY_VERIFY(!logic->loading());
        // After a successful send the composer is hidden, its field is emptied and the icons are
        // back, as the next two checks confirm.
        QVERIFY(!logic->composerShown());
        QCOMPARE(item("messageField")->property("text").toString(), QString());
        QVERIFY(shown(item("iconGroup")));
        QCOMPARE(requestsOf("message"), 1);
    }

    void configureSendsAChangedChoice_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "Phone" << "phone" << QSize(320, 378);
        QTest::newRow("tablet") << "Tablet" << "tablet" << QSize(704, 560);
        // The only row under the 320 limit for the small layout. The small phone row has that
        // profile but a height of 378, so small() is expected to be false there.
        QTest::newRow("short tablet") << "Tablet" << "tablet" << QSize(704, 300);
        QTest::newRow("small phone") << "Phone" << "smallphone" << QSize(320, 378);
    }
    void configureSendsAChangedChoice()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        QVERIFY(signIn());
        QVERIFY(select("Living"));
        QVERIFY(start(profile, size, QStringLiteral("qrc:/Norlet/%1/ThermostatConfigureView.qml").arg(family)));
        auto *logic = configureLogic();
        QVERIFY(logic);
        QTRY_VERIFY(logic->screenActive());
        QCOMPARE(logic->small(), size.height() < 320);
        // Both tablet rows share a profile name; the suffix keeps the short one from overwriting
        // the other's pictures.
        const QString prefix = QStringLiteral("thermostat-configure-%1%2").arg(profile, size.height() < 320 ? "-short" : "");
        render(prefix);
        QVERIFY(shown(item("auxButton")));

        // Kept to prove later that the reply was written into the same thermostat and that the
        // selection did not move.
        const QJsonValue id = Locations::equipmentObject().value("id");
        click(item("vacationButton"));
        QTRY_VERIFY(logic->dialogOpen());
        QCOMPARE(logic->dialogTitle(), QStringLiteral("Home / Away"));
        QCOMPARE(logic->barIndex(), 1); // home
        render(prefix + "-vacation");

        // Unchanged: nothing goes out.
        m_cloud.clearRequests();
        click(overlayItem("btns_two_btn_one"));
        QTRY_VERIFY(!logic->dialogOpen());
        // Proving that nothing was sent needs some real time, since a stray request would reach
        // the log only after the click returns.
        QTest::qWait(50);
        QCOMPARE(requestsOf("away"), 0);

        // Away: sent, written, and the tiles follow.
        click(item("vacationButton"));
        QTRY_VERIFY(logic->dialogOpen());
        click(overlayItem("segment0"));
        // The bar index and the value sent run opposite ways: segment 0 is away and goes out as
        // "1", while home is index 1.
        QCOMPARE(logic->barIndex(), 0);
        click(overlayItem("btns_two_btn_one"));
        QTRY_COMPARE(requestsOf("away"), 1);
        // The record is read only once loading has ended, because the reply may still be on its
        // way when the request appears in the log.
        QTRY_VERIFY(!logic->loading());
        QCOMPARE(m_cloud.requests().last().value("away"), QStringLiteral("1"));
        QCOMPARE(Locations::equipmentObject().value("id"), id);
        QCOMPARE(Locations::equipmentObject().value("away").toInt(), 1);
        // The choice reaches other tiles as well: while the thermostat is away, the fan is
        // disabled.
        QVERIFY(!logic->fanEnabled());
        QTRY_COMPARE(item("vacationButton")->property("badgeLabel").toString(), QStringLiteral("AWAY"));
        render(prefix + "-away");
    }

    // The phone frame and the information screen agree through the messages
    // events only: the tile puts the frame into messages mode, the frame's
    // send and close buttons reach the composer, a sent message ends the mode.
    void phoneFrameMessagesMode()
    {
        QVERIFY(signIn());
        QVERIFY(select("Living"));
        ThermostatViewLogic *frame = startFrame("phone", QSize(320, 480), "Phone");
        QVERIFY(frame);

        frame->tabClicked(1);
        // The tab's body may not exist yet after the click, so the null check is part of the
        // polled condition.
        QTRY_VERIFY(infoLogic() && infoLogic()->screenActive());
        // This pointer is used through several tab changes below, which relies on the frame
        // deactivating the information screen instead of destroying it.
        auto *info = infoLogic();
        click(item("messagesButton"));
        QTRY_VERIFY(frame->messagesMode());
        QVERIFY(info->composerShown());
        m_clock->advance(50);
        QTRY_VERIFY(item("messageField")->hasActiveFocus());
        render("phone-thermostat-info-composer");

        // The frame's close hides and empties the composer.
        info->setMessageText("draft");
        click(item("closeButton"));
        QTRY_VERIFY(!frame->messagesMode());
        QVERIFY(!info->composerShown());
        QCOMPARE(info->messageText(), QString());

        // The frame's send; success takes the frame out of messages mode.
        click(item("messagesButton"));
        QTRY_VERIFY(frame->messagesMode());
        info->setMessageText("Back at six");
        m_cloud.clearRequests();
        click(item("actionButton"));
        QTRY_COMPARE(requestsOf("message"), 1);
        // The mode ends with the reply, not with the sending, so it is polled separately from the
        // request count.
        QTRY_VERIFY(!frame->messagesMode());
        QVERIFY(!info->composerShown());

        // Leaving the tab deactivates the screen and the configuration tab
        // takes over; a change made meanwhile without any event shows on the
        // alert badge as soon as its tab is back on display.
        QTRY_COMPARE(item("alertsButton")->property("badgeLabel").toString(), QStringLiteral("2"));
        frame->tabClicked(2);
        QTRY_VERIFY(!info->screenActive());
        QTRY_VERIFY(configureLogic() && configureLogic()->screenActive());
        // Writes to the local record only. The badge goes from 2 to 1 solely because the screen
        // reads the record again on activation.
        Locations::setEquipmentField("alerts", QJsonArray{QJsonObject{{"text", "Filter change due"}}});
        frame->tabClicked(1);
        QTRY_VERIFY(info->screenActive());
        // Compared once without polling: the badge must already be up to date when the screen
        // reports itself active.
        QCOMPARE(item("alertsButton")->property("badgeLabel").toString(), QStringLiteral("1"));
    }

    void tabletFrameTabs()
    {
        QVERIFY(signIn());
        QVERIFY(select("Living"));
        ThermostatViewLogic *frame = startFrame("tablet", QSize(640, 560), "Tablet");
        QVERIFY(frame);
        frame->tabClicked(1);
        QTRY_VERIFY(infoLogic() && infoLogic()->screenActive());
        render("tablet-thermostat-info");
        frame->tabClicked(2);
        QTRY_VERIFY(configureLogic() && configureLogic()->screenActive());
        // The information screen still exists behind the other tab, so its logic can be asked;
        // just one of the two may be active.
        QVERIFY(!infoLogic()->screenActive());
        render("tablet-thermostat-configure");
    }

    void commercialHolidaysAndFailure()
    {
        QVERIFY(signIn());
        // A thermostat whose tile reads "Holidays" and whose choice goes out as a holiday request,
        // where the one in the living room uses away.
        QVERIFY(select("Lobby"));
        QVERIFY(start("phone", QSize(320, 378), "qrc:/Norlet/Phone/ThermostatConfigureView.qml"));
        auto *logic = configureLogic();
        QTRY_VERIFY(logic->screenActive());
        QCOMPARE(item("vacationButton")->property("text").toString(), QStringLiteral("Holidays"));
        // Set before the choice is sent, so that the holiday request is answered with an HTTP 500.
        m_cloud.injectFault("holiday", StandinServer::Fault::Http500);
        click(item("vacationButton"));
        QTRY_VERIFY(logic->dialogOpen());
        const int preset = logic->barIndex();
        // Picks an index that differs from the present one, 0 becoming 1 and anything else 0,
        // because an unchanged choice would send nothing and never meet the fault.
        logic->setBarIndex(preset == 0 ? 1 : 0);
        logic->onActionAccept();
        QTRY_VERIFY(logic->failureOpen());
        render("thermostat-configure-phone-failure");
        // After the failure the record must still map to the index the dialog opened with, so a
        // refused choice is not kept locally.
        QCOMPARE(ThermostatConfigureViewLogic::presetIndex(Locations::equipmentObject().value("holiday")), preset);
    }
};

// Generates the main function that runs the slots above. The include after it is needed because a
// class with Q_OBJECT is declared in this .cpp, so its moc code has to be compiled here.
QTEST_MAIN(TestThermostatInfoScreens)
#include "tst_thermostatinfoscreens.moc"
