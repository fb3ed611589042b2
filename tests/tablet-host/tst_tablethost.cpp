// The tablet locations screen with the thermostat screen beside its list:
// two warmer taps, the host's panel 500 ms later, Send, and the stand-in
// receives the change; and the screens' action bars at each device profile.
// Each look is saved as a PNG (build folder, renders/).

#include "ScreenHarness.h"
#include "StandinServer.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "views/logic/LocationsViewLogic.h"
#include "views/logic/ThermostatControlViewLogic.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The QML modules are static plugins, so they must be imported here for the engine to have their
// types.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

struct Screen : ScreenHarness::Screen
{
    // A control of the pager's page for position `index`.
    QQuickItem *pageItem(int index, const QString &name) const
    {
        // The two-argument pageItem hides the inherited one, so the base class has to be named.
        return ScreenHarness::Screen::pageItem(QStringLiteral("ThermostatControlPage"), index, name);
    }
};

// Null counts as not shown, so a failed lookup can be passed straight in. isVisible() takes hidden
// ancestors into account, while opacity() is the item's own.
bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}
} // namespace

class TestTabletHost : public QObject
{
    Q_OBJECT

    StandinServer m_cloud;
    // Made by init() and dropped by cleanup(), which runs after the test's local Screen is
    // destroyed.
    std::unique_ptr<ManualClock> m_clock;

    std::unique_ptr<Screen> start(const QString &profile, QSize size)
    {
        // The profile is applied before the window is built. Callers check for the null returned
        // when that fails.
        if (!ScreenHarness::useProfile(profile))
            return nullptr;
        return ScreenHarness::start<Screen>(ScreenHarness::StackRoot, size);
    }

    bool signIn()
    {
        return ScreenHarness::signIn(this);
    }

    void push(Screen &s, const QString &url, const QString &name)
    {
        QVERIFY(QMetaObject::invokeMethod(s.window, "pushScreen", Q_ARG(QVariant, url)));
        // The name must be the objectName of the new screen's root item, which is how the push is
        // seen to have arrived.
        QTRY_VERIFY(s.current() && s.current()->objectName() == name);
        QTRY_VERIFY(s.idle());
    }

    void render(Screen &s, const QString &name)
    {
        // Two kinds of time have to pass: advance() moves what runs on the manual clock, and
        // qWait() lets the event loop and real-time animations run, so the saved image shows a
        // settled screen.
        m_clock->advance(400);
        QTest::qWait(400);
        QTRY_VERIFY(s.idle());
        QVERIFY(ScreenHarness::saveRender(s, name));
    }

    void click(Screen &s, QQuickItem *item)
    {
        QVERIFY(item);
        // Mouse events take window coordinates: a 40 by 20 item at scene position (100, 50) is
        // clicked at (120, 60).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(s.window, Qt::LeftButton, {}, centre.toPoint());
    }

    QList<ReceivedRequest> changes() const
    {
        QList<ReceivedRequest> list;
        for (const auto &r : m_cloud.requests())
            if (r.op == QLatin1String("change"))
                list << r;
        return list;
    }
    // The first field of that name wins; an absent field reads as an empty string.
    static QString field(const ReceivedRequest &r, const QString &name)
    {
        for (const auto &f : r.fields)
            if (f.first == name)
                return f.second;
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ScreenHarness::loadFonts());
        m_cloud.setDemoAccount(DemoEmail, DemoPassword);
        // Port 0 lets the system pick a free port, which init() reads back through port().
        QVERIFY(m_cloud.listen(QHostAddress::LocalHost, 0));
    }

    void init()
    {
        // This must come before the endpoint is set, because it also resets Config.
        TestSupport::resetAll();
        // An empty return value means the endpoint was accepted.
        QCOMPARE(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(m_cloud.port())), QString());
        m_cloud.reset();
        m_cloud.setDemoAccount(DemoEmail, DemoPassword);
        m_clock = std::make_unique<ManualClock>();
    }
    void cleanup()
    {
        m_clock.reset();
        Platform::resetForTest();
    }

    // Follows one change from tap to cloud: the host's row opens the control screen, two taps step
    // cooling from 75 to 77, the host enters edit and shows the panel, and accepting it sends a
    // single change.
    void stepConfirmSend()
    {
        auto s = start(QStringLiteral("tablet"), QSize(1024, 768));
        QVERIFY(s);
        QVERIFY(signIn());
        push(*s, QStringLiteral("qrc:/Norlet/Tablet/LocationsView.qml"), QStringLiteral("LocationsView"));
        auto *host = s->logicOf<LocationsViewLogic>(QStringLiteral("LocationsView"));
        QVERIFY(host);
        host->rowTapped(1); // Upstairs: cooling to 75
        // The control screen appears some time after the row tap, so its logic is waited for
        // before the pointer is taken.
        QTRY_VERIFY(s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView")));
        auto *control = s->logicOf<ThermostatControlViewLogic>(QStringLiteral("ThermostatControlView"));
        QTRY_VERIFY(control->screenActive());
        // The frame's pager moves to the selected thermostat on the clock.
        for (int i = 0; i < 50 && !shown(s->pageItem(1, QStringLiteral("warmerButton"))); ++i) {
            // Each round moves the clock 100 ms and waits 20 ms of real time, so the loop gives up
            // after 5 s of clock time.
            m_clock->advance(100);
            QTest::qWait(20);
        }
        QVERIFY(shown(s->pageItem(1, QStringLiteral("warmerButton"))));
        m_clock->advance(400);
        QTest::qWait(400);

        auto *panel = s->item(QStringLiteral("hwConfirmationPanel"));
        QVERIFY(panel);
        // A negative y means the panel is parked above the top edge; 0 is fully in view.
        QVERIFY(panel->y() < 0);
        click(*s, s->pageItem(1, QStringLiteral("warmerButton")));
        m_clock->advance(100);
        click(*s, s->pageItem(1, QStringLiteral("warmerButton")));
        QCOMPARE(s->pageItem(1, QStringLiteral("coolSPGroup"))->property("text").toString(), QString::fromUtf8("77°"));
        // The delay counts from the second tap. That tap came at 100 ms, so the panel is due at
        // 600 ms: at 599 the state is still default, and one more millisecond turns it to edit.
        m_clock->advance(499);
        QCOMPARE(host->viewState(), QString("default"));
        m_clock->advance(1);
        QCOMPARE(host->viewState(), QString("edit"));
        QTRY_COMPARE(panel->y(), 0.0);
        render(*s, QStringLiteral("tablet-host-panel"));

        // The list's refresh is held while the panel shows.
        const int refreshes = int(m_cloud.requests().size());
        m_clock->advance(30000);
        QTest::qWait(50);
        QCOMPARE(int(m_cloud.requests().size()), refreshes);

        click(*s, s->item(QStringLiteral("editAccept")));
        // The request travels over a real socket, so its arrival is waited for. Both taps must
        // have gone out as one change.
        QTRY_COMPARE(changes().size(), 1);
        const ReceivedRequest change = changes().first();
        QCOMPARE(field(change, QStringLiteral("csp")), QString("77"));
        QCOMPARE(field(change, QStringLiteral("id")), QString("1002"));
        QTRY_COMPARE(host->viewState(), QString("default"));
        QTRY_VERIFY(panel->y() < 0);
        // Location 0, equipment 1 is the thermostat tapped above; its baseline now holds the value
        // that was sent.
        QCOMPARE(Locations::baseline().at(0)["equipment"][1]["cool"].toDouble(), 77.0);
    }

    // The action bar of every landed screen family at each profile: 20 more
    // at the top on the iOS 7 profiles.
    void actionBars_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("barHeight");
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
        // The family picks the QML module, so "Phone" loads qrc:/Norlet/Phone/LocationsView.qml.
        push(*s, QStringLiteral("qrc:/Norlet/%1/LocationsView.qml").arg(family), QStringLiteral("LocationsView"));
        QTRY_VERIFY(s->item(QStringLiteral("actionBar")));
        // QCOMPARE needs both sides to be the same type, and height() is a qreal.
        QCOMPARE(s->item(QStringLiteral("actionBar"))->height(), qreal(barHeight));
        QCOMPARE(s->item(QStringLiteral("titleDisplay"))->property("text").toString(),
                 family == "Phone" ? QString("My Locations") : QString("Home"));
        QVERIFY(!s->item(QStringLiteral("titleDisplay"))->property("isTruncated").toBool());
        if (family == "Tablet") {
            // The thermostat screen's bar beside the list is not under the
            // status bar.
            QTRY_VERIFY(Screen::findItem(s->item(QStringLiteral("thermostatArea")), QStringLiteral("actionBar")));
            // Two items are named actionBar here, so the search starts at thermostatArea. The
            // expected height is 50 on the ipad row too, where the outer bar is 67.
            QCOMPARE(Screen::findItem(s->item(QStringLiteral("thermostatArea")), QStringLiteral("actionBar"))->height(), 50.0);
        }
        // The profile in the name keeps one data row from overwriting another's image.
        render(*s, QStringLiteral("%1-locations-bar").arg(profile));
        push(*s, QStringLiteral("qrc:/Norlet/%1/TermsView.qml").arg(family), QStringLiteral("TermsView"));
        render(*s, QStringLiteral("%1-terms-bar").arg(profile));
    }
};

// Supplies main() and the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTabletHost)
#include "tst_tablethost.moc"
