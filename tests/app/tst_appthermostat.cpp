// The thermostat screen's information and configuration tabs inside the
// window the application itself loads, driven by taps, Back and the
// stand-in cloud's faults as a user meets them, on every device family.
// Each dialog is saved as a PNG (build folder, renders/app-*).

#include "AppWindowHarness.h"

#include "controllers/Locations.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ThermostatConfigureViewLogic.h"
#include "views/logic/thermostat/ThermostatInfoViewLogic.h"
#include "views/logic/thermostat/ThermostatViewLogic.h"

#include <QDir>
#include <QPointer>

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;
} // namespace

class TestAppThermostat : public AppWindowHarness
{
    Q_OBJECT

    template <typename T>
    T *bodyLogic(const char *body) const
    {
        // The caller names the class it expects behind the body. The result can be null while the
        // body is not made yet, so waits such as the one in showTab test the pointer before they
        // read from it.
        return logicOf<T>(QLatin1String(body));
    }
    // The state of the tablet's change panel, held by the locations screen's change host.
    static QString panelState(const QObject *locations)
    {
        // Goes through the property system because the host's class is not needed here. A property
        // that is missing or holds no object converts to a null pointer, and the answer is then an
        // empty string, which equals neither "edit" nor "default", the two states the tests wait
        // for.
        const QObject *host = locations->property("changeHost").value<QObject *>();
        return host ? host->property("viewState").toString() : QString();
    }
    // A pop-up is no item: found among the QObject children of its owner.
    bool popupShown(const char *name) const
    {
        // The three owners are tried in turn and one that does not exist is skipped. The search
        // below an owner is recursive and goes through all objects of that name, because a hidden
        // one may come before the one in view; the visible property decides, not mere existence.
        for (const char *owner : {"thermostatInfoBody", "thermostatConfigureBody", "ThermostatView"})
            if (QQuickItem *o = anyItem(QLatin1String(owner)))
                for (QObject *p : o->findChildren<QObject *>(QLatin1String(name)))
                    if (p->property("visible").toBool())
                        return true;
        return false;
    }
    // Looked up afresh at each call, so a test holds no pointer across a tab or thermostat change
    // that could replace the body. Call it again inside a wait's lambda instead of storing the
    // result outside.
    ThermostatInfoViewLogic *info() const { return bodyLogic<ThermostatInfoViewLogic>("thermostatInfoBody"); }
    ThermostatConfigureViewLogic *configure() const
    {
        return bodyLogic<ThermostatConfigureViewLogic>("thermostatConfigureBody");
    }
    ThermostatViewLogic *frame() const
    {
        // The cast gives null both when the screen does not exist and when its logic is of another
        // class. Waits that may run before the frame is up, such as the one in openThermostat,
        // therefore begin with a test of frame() itself.
        return qobject_cast<ThermostatViewLogic *>(logicOf(QStringLiteral("ThermostatView")));
    }
    // The one `name` on show inside the tablet's thermostat area (a pager
    // keeps its neighbouring pages, clipped out of sight).
    QQuickItem *inThermostatArea(const QString &name) const
    {
        // Without the area there is nothing to search, which is the case before a thermostat is
        // shown. Callers check the returned pointer before they tap or read.
        QQuickItem *area = anyItem(QStringLiteral("thermostatArea"));
        if (!area)
            return nullptr;
        // Both the area and the candidates are put into scene coordinates, the one system they
        // share. The test uses a candidate's centre: with an area from x 400 to 1000, a button
        // centred at 700 is taken and its twin on the next page, centred at 1300, is passed over
        // although it has the same name.
        const QRectF bounds = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        for (QQuickItem *candidate : items(name))
            if (shownOnScreen(candidate)
                && bounds.contains(candidate->mapToScene(QPointF(candidate->width() / 2, candidate->height() / 2))))
                return candidate;
        return nullptr;
    }
    int indexOfLocation(const QString &name) const
    {
        // The position in this list is what pagerChanged expects as its argument. The name must
        // match exactly, the first match wins, and -1 stands for a name that is not there.
        const QJsonArray list = Locations::locations();
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).toObject().value("name").toString() == name)
                return i;
        return -1;
    }
    void render(const QString &name)
    {
        // Asks for a new frame so that the picture shows the state just reached. The spy is set up
        // before the event loop runs again. The result of the wait is not checked: a window that
        // swaps no frame costs up to a second here, and grabWindow still has to deliver an image
        // for the test to go on.
        m_window->requestUpdate();
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        swapped.wait(1000);
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        // Creates missing parent folders too, and succeeds when the folder already exists, so no
        // order among the tests matters.
        QDir().mkpath(QStringLiteral(NORLET_RENDER_DIR));
        // The two-argument form of arg fills both places in one pass, so a percent sign in the
        // name is not taken for a place to fill. With m_profile "phone" and name "info" the file
        // is app-phone-info.png. Data rows that share profile and name write over one another and
        // leave the last picture.
        QVERIFY(image.save(QStringLiteral(NORLET_RENDER_DIR "/app-%1-%2.png").arg(m_profile, name)));
    }

    // Signs in and shows the Living Room thermostat: pushed on a phone,
    // beside the list on a tablet.
    void openThermostat()
    {
        // The sign-in goes through the logic's properties and its click handler, not through taps
        // on the form, since the form is not what these tests are about. Method names are resolved
        // at run time, so renaming the handler shows up here as a failed wait, not as a build
        // error.
        QObject *login = logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        // Both halves are needed: the screen may already be current while its transition still
        // runs, and a row tapped in that time could be lost. The same pair guards the step to the
        // thermostat below.
        QVERIFY(until([this] { return isScreen(current(), "LocationsView") && idle(); }));
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        QVERIFY(locations);
        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 0));
        QVERIFY(until([this] { return frame() && frame()->screenActive() && idle(); }));
        // Pins the starting point the tests build on: row 0 of the first location. Other rows and
        // expected values, such as the Upstairs in row 1, are given relative to this one.
        QCOMPARE(Locations::equipmentObject().value("name").toString(), QStringLiteral("Living Room"));
    }
    // Needs the frame, so openThermostat comes first. The wait covers the tab bar and, for tabs 1
    // and 2, the body behind it, because a body that is not active yet could miss the next tap.
    // For tab 0 just the index is awaited; tests that go on with the control logic wait for its
    // screenActive themselves.
    void showTab(int index)
    {
        tap(QStringLiteral("tab%1").arg(index));
        QVERIFY(until([this, index] {
            return frame()->tabs()->current() == index
                && (index != 1 || (info() && info()->screenActive()))
                && (index != 2 || (configure() && configure()->screenActive()));
        }));
    }
    // What the open dialog shows lies inside its panel, with room to spare.
    void contentInsideDialog(const char *what)
    {
        // Works on whichever dialog is open, as the tabs' dialogs share these two object names.
        // The text passed in serves the failure message alone.
        QQuickItem *box = visibleItem(QStringLiteral("box"));
        QQuickItem *body = visibleItem(QStringLiteral("dialogContent"));
        QVERIFY2(box && body, what);
        // Takes 8 units off the left and right and nothing off the top and bottom. A panel from x
        // 100 to 400 accepts content from 108 to 392, while content may reach the upper and lower
        // edges.
        const QRectF panel = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).adjusted(8, 0, -8, 0);
        // Measures the direct children of the content item. Hidden ones are left out because an
        // item out of view can keep a size and a place that say nothing about what the user sees.
        for (QQuickItem *content : body->childItems()) {
            if (!content->isVisible())
                continue;
            const QRectF r = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
            // The message names the item that sticks out, so a failure in a loop over several
            // dialogs can be traced without opening the pictures.
            QVERIFY2(panel.contains(r), qPrintable(QStringLiteral("%1: %2 runs out of the panel").arg(QLatin1String(what), content->objectName())));
        }
    }
    // A tap on the tile's place that lands on the open dialog but not on one
    // of its buttons (those answer the dialog, as they should).
    QPointF besideButtons(QQuickItem *tile) const
    {
        // Begins at the tile's centre and moves the point up or down if a button row covers it; x
        // stays as it is. With a tile from y 100 to 200 the centre is 150. A row from 140 to 190
        // moves the point to 134, still inside the tile. A row from 104 to 160 would give 98,
        // above the tile, so the point goes to 166 instead.
        const QRectF t = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        QPointF p = t.center();
        for (const char *name : {"btns_one_btn", "btns_two"}) {
            // A dialog shows one of the two kinds of row, and the one not on screen is skipped.
            // The second pass tests the point as the first one left it.
            if (QQuickItem *row = visibleItem(QLatin1String(name))) {
                const QRectF r = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
                if (r.contains(p))
                    p.setY(r.top() - 6 > t.top() ? r.top() - 6 : r.bottom() + 6);
            }
        }
        return p;
    }
    // The control pager's page for position `index`, and a control on it.
    QQuickItem *pageOf(int index) const
    {
        // Goes by the page's own index property, as the order in which items are found need not be
        // the order of the pages. Null means that the pager holds no page for that position at the
        // moment, which is a normal state for rows out of its reach.
        for (QQuickItem *page : items(QStringLiteral("ThermostatControlPage")))
            if (page->property("index").toInt() == index)
                return page;
        return nullptr;
    }
    QQuickItem *pageItem(int index, const QString &name) const
    {
        // The search is limited to one page because neighbouring pages hold items of the same
        // names. An item counts here whether or not it is visible, so callers that care add
        // shownOnScreen.
        QList<QQuickItem *> found;
        collect(pageOf(index), name, &found);
        return found.isEmpty() ? nullptr : found.first();
    }
    // One drag of a page's width over the control pager's readings (no
    // button under the finger): towards the next page when `next`.
    void swipe(bool next)
    {
        // The page's strip, and the pager that holds it.
        QQuickItem *page = pageOf(Locations::equipmentSelectedIndex());
        // Climbs two levels, from page to strip to pager, because the drag has to be measured
        // against the pager, which stays in place while the strip moves. A change in how the pages
        // are nested breaks this line first.
        QQuickItem *pager = page && page->parentItem() ? page->parentItem()->parentItem() : nullptr;
        QVERIFY(pager);
        const QRectF r = pager->mapRectToScene(QRectF(0, 0, pager->width(), pager->height()));
        // Four tenths down the pager is where the readings lie, clear of the buttons, so the press
        // is not taken by one of them.
        const int y = int(r.top() + r.height() * 0.4);
        // The finger travels 40 percent of the pager's width in the left half. On a pager 400 wide
        // starting at 0, the next page is reached by a drag from 180 to 20, the previous one by a
        // drag from 20 to 180.
        const int from = int(r.left() + r.width() * (next ? 0.45 : 0.05));
        const int to = int(r.left() + r.width() * (next ? 0.05 : 0.45));
        QTest::mousePress(m_window, Qt::LeftButton, {}, QPoint(from, y));
        // Ten small moves with 5 ms between them make this a drag with a course and a speed; a
        // press and a release far apart would not show the pager any movement in between. For 180
        // to 20 the points are 164, 148 and so on down to 20, where the release follows.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(m_window, QPoint(from + (to - from) * i / 10, y), 5);
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, QPoint(to, y));
    }
    // The pager's snap runs on the clock; the next press waits for its end.
    void settleSwipe()
    {
        // The order matters: first the test clock carries the animation past its end, then real
        // time lets the event loop deliver what follows from that. It also serves after a busy
        // pop-up, whose fade runs the same way.
        m_clock->advance(400);
        QTest::qWait(50);
    }
    // The frame is still the screen on display, on its tab.
    void frameStays(int tab)
    {
        // The check is for something that must not happen, so there is no condition to wait for.
        // The short pause gives a wrong navigation time to show before the state is read.
        QTest::qWait(50);
        // On a tablet the frame sits beside the list and the current screen is LocationsView, so
        // the tab index below is the check that applies there.
        if (!tablet())
            QVERIFY(isScreen(current(), "ThermostatView"));
        QCOMPARE(frame()->tabs()->current(), tab);
    }

private slots:
    // The cloud starts listening once for the whole run. Qt Test calls init before and cleanup
    // after each data row, not just each function, so the rows do not build on one another's
    // screens, and cleanup also runs when a row has failed.
    void initTestCase() { listenCloud(); }
    void init() { resetApp(); }
    void cleanup() { closeApp(); }

    // A table shared by two tests through their own _data functions. Qt Test does not run a slot
    // whose name ends in _data as a test, so this one may stand among the slots. The column name
    // has to match the variable in QFETCH.
    void families_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::newRow("phone") << "phone";
        QTest::newRow("small phone") << "smallphone";
        QTest::newRow("tablet") << "tablet";
    }

    // Every dialog of both tabs closes on Back and only the dialog goes:
    // the frame, its tab and the thermostat stay; nothing is sent. After
    // the last one, Back leaves the phone's thermostat screen.
    void backClosesEachDialog_data() { families_data(); }
    // One long walk through a single sign-in: the dialogs of the information tab, the composer,
    // the dialogs of the configuration tab, the failure message and a last Back with nothing open.
    // Each part leaves the frame as the next one expects it, so a new dialog has to be closed
    // before the walk goes on.
    void backClosesEachDialog()
    {
        QFETCH(QString, profile);
        QVERIFY(start(profile));
        openThermostat();
        showTab(1);
        render("info");
        for (const char *tile : {"alertsButton", "sensorsButton", "energyuseButton"}) {
            tap(QLatin1String(tile));
            // The sensors dialog opens with its loading content and changes when the readings
            // arrive. Waiting past that state makes the picture and the measurement below cover
            // the final content; for the other two tiles the second condition has no effect.
            QVERIFY2(until([this] { return info()->dialogOpen() && info()->dialogContent() != "sensorsLoading"; }), tile);
            render(QStringLiteral("info-%1").arg(QLatin1String(tile)));
            contentInsideDialog(tile);
            back();
            // Two things have to agree after Back: the pop-up object is no longer visible and the
            // logic no longer counts a dialog as open. Either alone could hold while the other
            // lags behind.
            QVERIFY2(until([this] { return !popupShown("actionAlert"); }), tile);
            QVERIFY2(info() && !info()->dialogOpen(), tile);
            frameStays(1);
            QVERIFY(info()->screenActive());
        }
        // The sensors dialog was among those closed above, and its five-second poll must have
        // ended with it.
        QVERIFY(!info()->polling());

        // The composer: on a phone Back ends messages mode and keeps the tab.
        tap(QStringLiteral("messagesButton"));
        // From here the device families part. A phone has a messages mode that Back ends and an
        // action button that sends; on a tablet the composer has a close button of its own.
        QVERIFY(until([this] { return info()->composerShown(); }));
        render("info-composer");
        if (!tablet()) {
            QVERIFY(frame()->messagesMode());
            // An empty message is refused in a dialog that Back closes too.
            tap(QStringLiteral("actionButton"));
            QVERIFY(until([this] { return info()->dialogOpen(); }));
            render("info-composer-empty");
            contentInsideDialog("empty message");
            back();
            QVERIFY(until([this] { return !info()->dialogOpen(); }));
            // The first Back may take the dialog and nothing else. Were both layers to close at
            // once, the mode would already be gone here and the second Back below would leave the
            // screen.
            QVERIFY(frame()->messagesMode());
            back();
            QVERIFY(until([this] { return !frame()->messagesMode() && !info()->composerShown(); }));
            frameStays(1);
        } else {
            tap(QStringLiteral("closeMessageButton"));
            QVERIFY(until([this] { return !info()->composerShown(); }));
        }

        showTab(2);
        render("configure");
        // Drops what the earlier part of the walk sent, so that the zero counts after the loop
        // speak of these dialogs alone.
        m_cloud.clearRequests();
        // In each pass a segment other than the current one is tapped before Back: barIndex 0
        // leads to segment1, any other value to segment0. Without a real change the zero counts
        // below would prove little, since an unchanged choice might send nothing anyway.
        for (const char *tile : {"vacationButton", "scheduleButton", "fanButton", "auxButton"}) {
            tap(QLatin1String(tile));
            QVERIFY2(until([this] { return configure()->dialogOpen(); }), tile);
            // A changed choice that Back abandons is not sent.
            tap(QStringLiteral("segment%1").arg(configure()->barIndex() == 0 ? 1 : 0));
            render(QStringLiteral("configure-%1").arg(QLatin1String(tile)));
            contentInsideDialog(tile);
            back();
            QVERIFY2(until([this] { return !configure()->dialogOpen() && !popupShown("actionAlert"); }), tile);
            frameStays(2);
        }
        QTest::qWait(100);
        for (const char *op : {"away", "schedule", "fan"})
            QCOMPARE(requestsOf(QLatin1String(op)), 0);

        // The failure message too.
        m_cloud.injectFault(QStringLiteral("fan"), StandinServer::Fault::Garbage);
        // Unlike in the loop, the choice is now confirmed with the first of the two buttons, so
        // the request does go out and meets the garbage answer prepared for it.
        tap(QStringLiteral("fanButton"));
        QVERIFY(until([this] { return configure()->dialogOpen(); }));
        tap(QStringLiteral("segment%1").arg(configure()->barIndex() == 0 ? 1 : 0));
        tap(QStringLiteral("btns_two_btn_one"));
        // The failure message is a pop-up of its own with its own flag, apart from the dialogs
        // above. Back is therefore checked against failureOpen and failureAlert, not dialogOpen
        // and actionAlert.
        QVERIFY(until([this] { return configure()->failureOpen(); }));
        render("configure-failure");
        contentInsideDialog("failure");
        back();
        QVERIFY(until([this] { return !configure()->failureOpen() && !popupShown("failureAlert"); }));
        frameStays(2);

        // Nothing is open any more, so this Back reaches the screen itself. The tablet returns to
        // its control tab with the list still current; the phone goes back to the list.
        back();
        if (tablet()) {
            QVERIFY(until([this] { return frame()->tabs()->current() == 0; }));
            QVERIFY(isScreen(current(), "LocationsView"));
        } else {
            QVERIFY(until([this] { return isScreen(current(), "LocationsView") && idle(); }));
        }
    }

    // A sensors poll against a server that fails or answers garbage shows
    // the fault text and ends the polling; one that stalls keeps the loading
    // content and sends nothing more while it is out; closing and opening
    // again asks anew and shows the readings.
    void sensorsPollFaults_data()
    {
        QTest::addColumn<QString>("profile");
        // The rows form two groups. Five faults end in an answer or a broken connection and have
        // to show the fault text; a stall gives no answer, so the loading content has to stay. The
        // test tells them apart by comparing with Stall, and a new fault that answers nothing
        // would need that branch too.
        QTest::addColumn<StandinServer::Fault>("fault");
        QTest::newRow("phone, garbage") << "phone" << StandinServer::Fault::Garbage;
        QTest::newRow("phone, empty") << "phone" << StandinServer::Fault::Empty;
        QTest::newRow("phone, result false") << "phone" << StandinServer::Fault::ResultFalse;
        QTest::newRow("tablet, server error") << "tablet" << StandinServer::Fault::Http500;
        QTest::newRow("tablet, dropped") << "tablet" << StandinServer::Fault::Close;
        QTest::newRow("phone, stall") << "phone" << StandinServer::Fault::Stall;
        QTest::newRow("tablet, stall") << "tablet" << StandinServer::Fault::Stall;
    }
    void sensorsPollFaults()
    {
        QFETCH(QString, profile);
        QFETCH(StandinServer::Fault, fault);
        QVERIFY(start(profile));
        openThermostat();
        showTab(1);
        // Clearing and injecting come before the tap because opening the dialog sends the first
        // poll at once. A fault injected later could meet the second request instead of the first.
        m_cloud.clearRequests();
        m_cloud.injectFault(QStringLiteral("sensors"), fault);
        tap(QStringLiteral("sensorsButton"));
        QTRY_COMPARE(requestsOf("sensors"), 1);
        const bool stall = fault == StandinServer::Fault::Stall;
        // With a stall nothing changes on screen, so there is no event to wait for: the test lets
        // 200 ms pass and finds the loading content still there. An answered fault does change the
        // content and can be awaited.
        if (stall) {
            QTest::qWait(200);
            QCOMPARE(info()->dialogContent(), QStringLiteral("sensorsLoading"));
        } else {
            QTRY_COMPARE(info()->dialogContent(), QStringLiteral("sensorsFault"));
            QVERIFY(visibleItem("noteLabel"));
            QCOMPARE(visibleItem("noteLabel")->property("text").toString(), QStringLiteral("Failed to load sensor data"));
            render("info-sensors-fault");
            contentInsideDialog("sensors fault");
        }
        // One full poll interval. After a fault no timer may be left to fire, and while a request
        // is out none may have been started, so the count has to stay at 1 in both groups.
        m_clock->advance(5000);
        QTest::qWait(200);
        QCOMPARE(requestsOf("sensors"), 1);
        QVERIFY(!info()->polling());
        QCOMPARE(info()->dialogContent(), stall ? QStringLiteral("sensorsLoading") : QStringLiteral("sensorsFault"));

        // Closing and opening is the user's way to try again. The injected fault applied to the
        // first request, so the second one gets a normal answer and the readings appear.
        tap(QStringLiteral("btns_one_btn"));
        QTRY_VERIFY(!info()->dialogOpen());
        tap(QStringLiteral("sensorsButton"));
        QTRY_COMPARE(requestsOf("sensors"), 2);
        QTRY_COMPARE(info()->dialogContent(), QStringLiteral("sensors"));
        // Polling is on again now that an answer has come. The interval below then brings request
        // number 3, which shows that the timer really runs and that the flag is more than a label.
        QVERIFY(info()->polling());
        // A late answer to the stalled request changes nothing now.
        m_clock->advance(5000);
        QTRY_COMPARE(requestsOf("sensors"), 3);
        QTRY_COMPARE(info()->dialogContent(), QStringLiteral("sensors"));
    }

    // In the background nothing polls; coming back asks at once, and the
    // poll goes on every five seconds after that answer.
    void sensorsPauseInTheBackground()
    {
        QVERIFY(start(QStringLiteral("phone")));
        openThermostat();
        showTab(1);
        // The counts in this test are totals from here on: 1 for opening, 2 for coming back, 3
        // after one interval, 4 for the request that is stalled at the end.
        m_cloud.clearRequests();
        tap(QStringLiteral("sensorsButton"));
        QTRY_COMPARE(info()->dialogContent(), QStringLiteral("sensors"));
        QCOMPARE(requestsOf("sensors"), 1);

        // Three poll intervals pass in the background without a request. The dialog itself stays
        // open, so what stops is the timer and not the screen.
        AppLifecycle::instance()->setActive(false);
        m_clock->advance(15000);
        QTest::qWait(100);
        QCOMPARE(requestsOf("sensors"), 1);
        QVERIFY(info()->dialogOpen());

        // The clock is not advanced before the next check: request 2 has to come from the return
        // itself, not from a timer that ran out.
        AppLifecycle::instance()->setActive(true);
        QTRY_COMPARE(requestsOf("sensors"), 2);
        // The next interval starts when the answer is in. Advancing the clock while the request is
        // still pending would use up the five seconds before there is a timer to count them, and
        // request 3 would not come.
        QTRY_VERIFY(!info()->sensorsPending());
        m_clock->advance(5000);
        QTRY_COMPARE(requestsOf("sensors"), 3);

        // Going away while an answer is out: the answer starts no timer.
        QTRY_VERIFY(!info()->sensorsPending());
        // The stall keeps request 4 unanswered, so the application goes to the background with a
        // request out and no timer running, unlike the first half of the test, where the answer
        // had arrived.
        m_cloud.injectFault(QStringLiteral("sensors"), StandinServer::Fault::Stall);
        m_clock->advance(5000);
        QTRY_COMPARE(requestsOf("sensors"), 4);
        AppLifecycle::instance()->setActive(false);
        QVERIFY(!info()->polling());
    }

    // A tap on an open dialog, or on the location switcher, that lies over
    // a tile never reaches the tile.
    void tapOnPopupOverTile_data() { families_data(); }
    void tapOnPopupOverTile()
    {
        QFETCH(QString, profile);
        QVERIFY(start(profile));
        openThermostat();
        showTab(1);
        tap(QStringLiteral("alertsButton"));
        QVERIFY(until([this] { return info()->dialogOpen(); }));
        // The tiles are still found although the dialog lies over them, and the tap goes to the
        // place where each one is. A tap that went through would open another dialog and change
        // the title, or open the composer.
        for (const char *tile : {"alertsButton", "sensorsButton", "energyuseButton", "messagesButton"}) {
            QQuickItem *t = visibleItem(QLatin1String(tile));
            QVERIFY(t);
            tapAt(besideButtons(t));
            QTest::qWait(50);
            QVERIFY(info()->dialogOpen());
            QCOMPARE(info()->dialogTitle(), QStringLiteral("Alerts"));
            QVERIFY(!info()->composerShown());
        }
        tap(QStringLiteral("btns_one_btn"));
        QVERIFY(until([this] { return !info()->dialogOpen(); }));

        showTab(2);
        tap(QStringLiteral("scheduleButton"));
        QVERIFY(until([this] { return configure()->dialogOpen(); }));
        // The Schedule tile is left out because its own dialog has the title checked for, so a tap
        // passing through to it could not be told from one that was stopped.
        for (const char *tile : {"vacationButton", "fanButton", "auxButton"}) {
            QQuickItem *t = visibleItem(QLatin1String(tile));
            QVERIFY(t);
            tapAt(besideButtons(t));
            QTest::qWait(50);
            QVERIFY(configure()->dialogOpen());
            QCOMPARE(configure()->dialogTitle(), QStringLiteral("Schedule"));
        }
        back();
        QVERIFY(until([this] { return !configure()->dialogOpen(); }));
        // What follows uses the location button of the phone's frame, so it runs for the two phone
        // profiles.
        if (tablet())
            return;

        // The phone's location switcher over the tiles: a pick is a pick only.
        showTab(1);
        tap(QStringLiteral("locationButton"));
        QVERIFY(until([this] { return frame()->popups()->switcherOpen() && popupShown("locationsCallout") && visibleItem("locationList"); }));
        // The geometry is read next, and the callout has to be at its final place and size for the
        // overlap to be right.
        QTest::qWait(300);
        render("switcher");
        QQuickItem *list = visibleItem("locationList");
        QQuickItem *tile = visibleItem("alertsButton");
        const QRectF tileRect = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        const QRectF listRect = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        // The tap has to land on the list and on the tile at once. The centre of the common
        // rectangle does both; with no overlap the test would prove nothing, so that counts as a
        // failure.
        const QRectF both = tileRect.intersected(listRect);
        QVERIFY2(!both.isEmpty(), "the switcher lies over the first tile");
        tapAt(both.center());
        QVERIFY(until([this] { return !frame()->popups()->switcherOpen(); }));
        QTest::qWait(100);
        // The pick has closed the switcher. Had the same tap gone on to the tile below, the Alerts
        // dialog would be open now.
        QVERIFY(!info()->dialogOpen());
        frameStays(1);
    }

    // A send that the server stalls keeps its busy pop-up, which Back never
    // goes through; the request's time limit then ends it in the failure
    // message, which Back closes, with nothing written and the draft kept.
    void stalledSendsWaitBehindTheBusyPopup_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::newRow("phone") << "phone";
        QTest::newRow("tablet") << "tablet";
    }
    void stalledSendsWaitBehindTheBusyPopup()
    {
        QFETCH(QString, profile);
        // Set before the application starts, and short so the test does not sit through the usual
        // limit. The waits for the failure use 8000 ms, which leaves ample room after the 1500 ms
        // have run out.
        Config::setRequestTimeoutMs(1500);
        QVERIFY(start(profile));
        openThermostat();

        showTab(2);
        // Kept as a JSON value instead of a number, so the later comparison also holds for a field
        // that is absent: absent before and absent after are equal.
        const QJsonValue fan = Locations::equipmentObject().value("fan");
        tap(QStringLiteral("fanButton"));
        QVERIFY(until([this] { return configure()->dialogOpen(); }));
        tap(QStringLiteral("segment%1").arg(configure()->barIndex() == 0 ? 1 : 0));
        // Injected just before the confirmation, so that the fan request this tap sends is the one
        // left without an answer.
        m_cloud.injectFault(QStringLiteral("fan"), StandinServer::Fault::Stall);
        tap(QStringLiteral("btns_two_btn_one"));
        QVERIFY(until([this] { return configure()->loading() && popupShown("loadingHUD"); }));
        // Pressed twice on purpose: one Back might be swallowed while a second one closes the
        // pop-up or leaves the tab. Neither may do so as long as the request is out.
        back();
        back();
        frameStays(2);
        QVERIFY(configure()->loading());
        QVERIFY(until([this] { return configure()->failureOpen(); }, 8000));
        QVERIFY(!configure()->loading());
        // The choice was made in the dialog but not confirmed by the cloud, so the record has to
        // hold what it held before the send.
        QCOMPARE(Locations::equipmentObject().value("fan"), fan);
        back();
        QVERIFY(until([this] { return !configure()->failureOpen() && !popupShown("failureAlert"); }));
        frameStays(2);

        showTab(1);
        tap(QStringLiteral("messagesButton"));
        QVERIFY(until([this] { return info()->composerShown(); }));
        // The text is set on the logic directly, as typing is not the subject here;
        // tabletComposerClosesOnAnotherThermostat goes through the keyboard.
        info()->setMessageText(QStringLiteral("Back at six"));
        m_cloud.injectFault(QStringLiteral("message"), StandinServer::Fault::Stall);
        // The tablet's composer has a send button of its own, while on the phone the frame's
        // action button sends during messages mode.
        tap(tablet() ? QStringLiteral("sendMessageButton") : QStringLiteral("actionButton"));
        // The long message is for a failing run: it shows whether the composer's mode was lost,
        // whether the request went out, and what kind of button stood where the tap went.
        QVERIFY2(until([this] { return info()->loading(); }),
                 qPrintable(QStringLiteral("messages mode %1, requests %2, button %3").arg(frame()->messagesMode()).arg(requestsOf("message"))
                    .arg(visibleItem("actionButton") ? QString::fromLatin1(visibleItem("actionButton")->metaObject()->className()) : QString())));
        back();
        frameStays(1);
        QVERIFY(info()->loading());
        QVERIFY(until([this] { return info()->dialogOpen(); }, 8000));
        QCOMPARE(info()->dialogText(), ThermostatInfoViewLogic::messageFaultText());
        render("info-message-fault");
        contentInsideDialog("message fault");
        back();
        QVERIFY(until([this] { return !info()->dialogOpen() && !popupShown("actionAlert"); }));
        // A failed send returns to the composer with the draft in it, so the user can try again.
        // Closing the message must therefore not end messages mode on the phone either.
        QVERIFY(info()->composerShown());
        QCOMPARE(info()->messageText(), QStringLiteral("Back at six"));
        if (!tablet())
            QVERIFY(frame()->messagesMode());
        frameStays(1);
    }

    // A location picked in the phone's switcher while the configuration
    // tab shows: its tiles speak of the new thermostat at once.
    void switcherPickOnTheConfigurationTab()
    {
        QVERIFY(start(QStringLiteral("phone")));
        openThermostat();
        showTab(2);
        // The starting state the pick has to change: the Living Room has a Home / Away tile and an
        // auxiliary tile. The Lobby, checked further down, shows Holidays in the same place and no
        // auxiliary tile.
        QCOMPARE(visibleItem("vacationButton")->property("text").toString(), QStringLiteral("Home / Away"));
        QVERIFY(shownOnScreen(visibleItem("auxButton")));
        tap(QStringLiteral("locationButton"));
        QVERIFY(until([this] { return frame()->popups()->switcherOpen() && popupShown("locationsCallout") && visibleItem("locationList"); }));
        // Back closes the switcher only.
        back();
        QVERIFY(until([this] { return !frame()->popups()->switcherOpen() && !popupShown("locationsCallout"); }));
        frameStays(2);
        tap(QStringLiteral("locationButton"));
        QVERIFY(until([this] { return frame()->popups()->switcherOpen() && popupShown("locationsCallout") && visibleItem("locationList"); }));
        int office = -1;
        const QJsonArray list = Locations::locations();
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).toObject().value("name").toString() == QLatin1String("Office"))
                office = i;
        QVERIFY(office >= 0);
        // The pick is made by calling the handler with the index in the locations list, which
        // spares the test from scrolling to the row. The real tap on a list entry is covered by
        // tapOnPopupOverTile.
        QMetaObject::invokeMethod(frame(), "locationPicked", Q_ARG(int, office));
        QVERIFY(until([this] { return !frame()->popups()->switcherOpen() && !popupShown("locationsCallout"); }));
        // A pick names a location, not a thermostat. The selection moves to the Lobby of that
        // location, and the frame stays on its tab.
        QCOMPARE(Locations::equipmentObject().value("name").toString(), QStringLiteral("Lobby"));
        frameStays(2);
        QTRY_COMPARE(visibleItem("vacationButton")->property("text").toString(), QStringLiteral("Holidays"));
        // Looked up with anyItem because the tile may still exist without being in view, and being
        // out of view is what counts.
        QVERIFY(!shownOnScreen(anyItem("auxButton")));
        tap(QStringLiteral("vacationButton"));
        QVERIFY(until([this] { return configure()->dialogOpen(); }));
        // The dialog behind the same tile has to follow the new thermostat as well; a title left
        // from the Living Room would mean that the tile alone was redrawn.
        QCOMPARE(configure()->dialogTitle(), QStringLiteral("Holidays"));
        render("configure-holidays");
        contentInsideDialog("holidays");
        back();
        QVERIFY(until([this] { return !configure()->dialogOpen(); }));
    }

    // On a tablet the list stays beside the tabs: another thermostat picked
    // there while the information or configuration tab shows redraws its
    // badges and tiles at once; an offline one brings the control tab back.
    void tabletPickBesideTheTabs()
    {
        QVERIFY(start(QStringLiteral("tablet")));
        openThermostat();
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        showTab(1);
        // A reference value for the Living Room, read before the selection changes, which shows
        // that the tab speaks of the first row at the start.
        QCOMPARE(visibleItem("alertsButton")->property("badgeLabel").toString(), QStringLiteral("2"));
        showTab(2);
        QVERIFY(shownOnScreen(visibleItem("auxButton")));
        QVERIFY(configure()->vacationEnabled());

        // The call goes to the list's logic, which stays in place beside the tabs. The selection
        // is awaited first, then the tab index, then the tiles, so a failure tells which step did
        // not follow.
        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 1));
        QVERIFY(until([] { return Locations::equipmentObject().value("name").toString() == QLatin1String("Upstairs"); }));
        frameStays(2);
        QVERIFY(until([this] { return !shownOnScreen(anyItem("auxButton")); }));
        QCOMPARE(visibleItem("fanButton")->property("badgeLabel").toString(), QStringLiteral("ON"));
        QVERIFY(!configure()->vacationEnabled()); // firmware without away
        render("configure-upstairs");

        // The Garage reports no state: only the control tab can be used.
        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 3));
        // Two effects are awaited together: the pager returns to the control tab, and the tab bar
        // is disabled. The first without the second would let the tap below lead back to a tab
        // that has nothing to show.
        QVERIFY(until([this] { return frame()->tabs()->current() == 0 && !frame()->tabs()->enabled(); }));
        QVERIFY(!configure()->screenActive());
        tap(QStringLiteral("tab2"));
        // A tap on a disabled tab has no visible result to wait for, so the test lets some time
        // pass and then makes sure that the index is still 0.
        QTest::qWait(100);
        QCOMPARE(frame()->tabs()->current(), 0);
    }

    // On a tablet a thermostat picked in the list (or on another location's
    // page) while the information or configuration tab shows is the one the
    // control tab shows when it comes back: a step and Send change it, and
    // the list keeps it selected.
    void tabletControlTabShowsThePick_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("location");
        // The row counts within the location named before it. The id is what the cloud must
        // receive, and the indoor text is what the page must show, unit sign and decimals
        // included, so both ends are tied to the picked thermostat.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("indoor");
        QTest::addColumn<bool>("refusedFirst"); // a sign-in refused before the one that succeeds
        QTest::newRow("information, another row") << 1 << "Home" << 1 << "Upstairs" << "1002" << "79°" << false;
        QTest::newRow("configuration, another row") << 2 << "Home" << 1 << "Upstairs" << "1002" << "79°" << false;
        QTest::newRow("information, another location") << 1 << "Workshop" << 0 << "Workbench" << "4001" << "18.5°" << false;
        QTest::newRow("information, after a refused sign-in") << 1 << "Home" << 1 << "Upstairs" << "1002" << "79°" << true;
        QTest::newRow("configuration, another location, after a refused sign-in")
            << 2 << "Workshop" << 0 << "Workbench" << "4001" << "18.5°" << true;
    }
    void tabletControlTabShowsThePick()
    {
        QFETCH(int, tab);
        QFETCH(QString, location);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, indoor);
        QFETCH(bool, refusedFirst);
        QVERIFY(start(QStringLiteral("tablet")));
        // Goes once through the refusal before the normal sign-in: wrong password, alert, alert
        // closed. The alert has to be gone before openThermostat fills in the form again, as it
        // would otherwise lie over it.
        if (refusedFirst) {
            QObject *login = logicOf(QStringLiteral("LoginView"));
            login->setProperty("username", DemoEmail);
            login->setProperty("password", QStringLiteral("not-the-password"));
            QMetaObject::invokeMethod(login, "loginButton_clickHandler");
            QVERIFY(until([login] { return login->property("alertOpen").toBool(); }));
            QTest::qWait(50);
            tap(QStringLiteral("btns_one_btn"));
            QVERIFY(until([login] { return !login->property("alertOpen").toBool(); }));
        }
        openThermostat();
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        showTab(tab);
        // Home is the location shown after sign-in. For another one the list's pager moves first,
        // because rowTapped takes a row of the location that is showing.
        if (location != QLatin1String("Home")) {
            const int index = indexOfLocation(location);
            QVERIFY(index >= 0);
            QMetaObject::invokeMethod(locations, "pagerChanged", Q_ARG(int, index));
        }
        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, row));
        QVERIFY(until([&] { return Locations::equipmentObject().value("name").toString() == name; }));
        frameStays(tab);

        showTab(0);
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        // showTab(0) waits for the index alone, and the title and pager index read next belong to
        // a page that has become active.
        QVERIFY(until([control] { return control->property("screenActive").toBool(); }));
        QCOMPARE(control->property("title").toString(), name);
        // Checks the pager from both sides: here the index its logic holds, below the index the
        // view's scroller has taken over. The pick happened while the pager was out of sight, so
        // one could move without the other.
        QCOMPARE(control->property("pager").value<QObject *>()->property("index").toInt(), row);
        QQuickItem *scroller = inThermostatArea(QStringLiteral("scroller"));
        QVERIFY(scroller);
        QVERIFY(until([scroller, row] { return scroller->property("selectedIndex").toInt() == row; }));
        letTimePass(600); // the pager's move
        // Looked up inside the area because neighbouring pages have a label of the same name with
        // another thermostat's temperature.
        QQuickItem *reading = inThermostatArea(QStringLiteral("indoorTempLabel"));
        QVERIFY(reading);
        QCOMPARE(reading->property("text").toString(), indoor);
        // Turns the row's tag into a file name: "information, another row" becomes
        // control-after-pick-information-another-row.
        render(QStringLiteral("control-after-pick-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')));

        m_cloud.clearRequests();
        QQuickItem *warmer = inThermostatArea(QStringLiteral("warmerButton"));
        QVERIFY(warmer);
        tapAt(warmer->mapToScene(QPointF(warmer->width() / 2, warmer->height() / 2)));
        QVERIFY(until([locations] { return panelState(locations) == QLatin1String("edit"); }));
        // Real time for the slide. The button is found by its place on screen, so a tap while the
        // panel moves could miss it.
        QTest::qWait(400); // the panel slides in
        tap(QStringLiteral("editAccept"));
        QVERIFY(until([this] { return requestsOf("change") == 1; }));
        // The request reaching the cloud is not the end of the change. The test goes on once the
        // busy pop-up is closed and the panel is back at "default", when the answer has been
        // worked in.
        QVERIFY(until([control, locations] {
            return !control->property("alert").value<QObject *>()->property("loadingOpen").toBool()
                && panelState(locations) == QLatin1String("default");
        }));
        // The id on the wire is the decisive check: the right title with the wrong id would mean
        // that the user changes a thermostat other than the one shown.
        for (const auto &r : m_cloud.requests())
            if (r.op == QLatin1String("change"))
                QCOMPARE(r.value(QStringLiteral("id")), id);
        QCOMPARE(Locations::equipmentObject().value("name").toString(), name);
        // After the send, the list, the pager and the selected record must still agree on the
        // picked row.
        QCOMPARE(locations->property("rows").value<QObject *>()->property("selection").toInt(), row);
        QCOMPARE(control->property("pager").value<QObject *>()->property("index").toInt(), row);
    }

    // A tablet send that the application leaves for the background (or the
    // display turning off) before its answer: the answer lands as it would
    // have, the sent set point shown and kept as confirmed, and the host
    // hears the end of the change once.
    void tabletSendOutlivesTheBackground_data()
    {
        QTest::addColumn<bool>("backBeforeAnswer");
        QTest::addColumn<int>("pickedRow"); // picked beside the information tab first; -1: none
        QTest::addColumn<QString>("field");  // the set point Warmer raises, and its name on the wire
        QTest::addColumn<QString>("wire");
        QTest::newRow("answer in the background") << false << -1 << "heat" << "hsp";
        QTest::newRow("back before the answer") << true << -1 << "heat" << "hsp";
        QTest::newRow("another row picked beside the information tab") << false << 1 << "cool" << "csp";
    }
    void tabletSendOutlivesTheBackground()
    {
        QFETCH(bool, backBeforeAnswer);
        QFETCH(int, pickedRow);
        QFETCH(QString, field);
        QFETCH(QString, wire);
        QVERIFY(start(QStringLiteral("tablet")));
        openThermostat();
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        // Making the pick on the information tab lets the control page come back with another
        // thermostat before the send, so the row also covers a page that changed while hidden.
        if (pickedRow >= 0) {
            showTab(1);
            QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, pickedRow));
            QVERIFY(until([pickedRow] { return Locations::equipmentSelectedIndex() == pickedRow; }));
            showTab(0);
            letTimePass(600); // the pager's move
        }
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        QVERIFY(until([control] { return control->property("screenActive").toBool(); }));
        const QString name = Locations::equipmentObject().value("name").toString();
        // Holds the value of the field the data row names, so for the "cool" row this is the
        // cooling set point, whatever the variable is called.
        const double heat = Locations::equipmentObject().value(field).toDouble();
        QQuickItem *warmer = inThermostatArea(QStringLiteral("warmerButton"));
        QVERIFY(warmer);
        tapAt(warmer->mapToScene(QPointF(warmer->width() / 2, warmer->height() / 2)));
        QVERIFY(until([locations] { return panelState(locations) == QLatin1String("edit"); }));
        QTest::qWait(400); // the panel slides in
        m_cloud.clearRequests();

        QStringList events;
        // The context object for the connection. It is declared after the list and so destroyed
        // before it, which cuts the connection while the list the lambda writes to still exists,
        // also when a check returns early.
        QObject listening;
        connect(AppEvents::events(), &EventChannel::fired, &listening,
                [&events](const QString &name) { events.append(name); });
        QQuickItem *send = visibleItem(QStringLiteral("editAccept"));
        QVERIFY(send);
        tapAt(send->mapToScene(QPointF(send->width() / 2, send->height() / 2)));
        // Read straight after the tap, without a wait: the busy pop-up has to open in the same
        // step as the send. A wait here would run the event loop and might let the answer in
        // before the application goes to the background.
        QVERIFY(control->property("alert").value<QObject *>()->property("loadingOpen").toBool());
        // The same turn: the answer cannot be in yet.
        AppLifecycle::instance()->setActive(false);
        if (backBeforeAnswer)
            AppLifecycle::instance()->setActive(true);
        QVERIFY(until([control] { return !control->property("alert").value<QObject *>()->property("loadingOpen").toBool(); }));
        letTimePass(100);
        QCOMPARE(requestsOf("change"), 1);
        // One tap on Warmer adds 1, so a set point of 68 has to go out as 69. The first entry is
        // the change, since the list was cleared before the send.
        QCOMPARE(m_cloud.requests().constFirst().value(wire).toDouble(), heat + 1);
        QCOMPARE(Locations::equipmentObject().value("name").toString(), name);
        QCOMPARE(Locations::equipmentObject().value(field).toDouble(), heat + 1);
        // Two copies have to hold the sent value: the working record checked above and the
        // confirmed baseline read here. With the baseline left behind, a later cancel could bring
        // the old set point back.
        const QJsonObject confirmed = Locations::baseline().at(Locations::locationSelectedIndex()).toObject()
            .value("equipment").toArray().at(Locations::equipmentSelectedIndex()).toObject();
        QCOMPARE(confirmed.value(field).toDouble(), heat + 1);
        // Compares the whole list, so a second stop, a cancel or a changed order fails as well.
        // The extra parentheses keep the macro from splitting the braces at the comma.
        QCOMPARE(events, (QStringList{QStringLiteral("equipment_change_accept"), QStringLiteral("equipment_change_stop")}));
        QCOMPARE(panelState(locations), QStringLiteral("default"));
        QVERIFY(!control->property("alert").value<QObject *>()->property("open").toBool());

        // Back in the foreground the page shows the sent value.
        AppLifecycle::instance()->setActive(true);
        // Coming back may start a refresh. Reading the page before that has ended could find the
        // right value just ahead of a redraw that replaces it.
        QVERIFY(until([locations] { return !locations->property("refresh").value<QObject *>()->property("refreshing").toBool(); }));
        // The item's name is built from the field: "heat" gives heatSPGroup and "cool" gives
        // coolSPGroup.
        QQuickItem *heatTo = inThermostatArea(field + QStringLiteral("SPGroup"));
        QVERIFY(heatTo);
        QCOMPARE(heatTo->property("text").toString(), QStringLiteral("%1°").arg(heat + 1));
        QCOMPARE(locations->property("rows").value<QObject *>()->property("selection").toInt(), Locations::equipmentSelectedIndex());
    }

    // A tablet change not yet sent when the application leaves for the
    // background (during the wait before the panel, or with the panel in
    // view) is cancelled: the confirmed set point shows again, nothing is
    // sent, and back in the foreground a new step and Send go out as usual.
    void tabletEditEndsInTheBackground_data()
    {
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("during the wait") << false;
        QTest::newRow("panel in view") << true;
    }
    void tabletEditEndsInTheBackground()
    {
        QFETCH(bool, panelShown);
        QVERIFY(start(QStringLiteral("tablet")));
        openThermostat();
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        const double heat = Locations::equipmentObject().value("heat").toDouble();
        // Gives false while the label does not exist, so it can be polled by until across a
        // redraw.
        const auto heatShown = [this](double value) {
            QQuickItem *heatTo = inThermostatArea(QStringLiteral("heatSPGroup"));
            return heatTo && heatTo->property("text").toString() == QStringLiteral("%1°").arg(value);
        };
        // Waits for things to settle first and looks the button up anew, because it is used twice
        // and the page may have been redrawn in between.
        const auto step = [this] {
            settle();
            QQuickItem *warmer = inThermostatArea(QStringLiteral("warmerButton"));
            QVERIFY(warmer);
            tapAt(warmer->mapToScene(QPointF(warmer->width() / 2, warmer->height() / 2)));
        };
        m_cloud.clearRequests();
        QStringList events;
        QObject listening;
        connect(AppEvents::events(), &EventChannel::fired, &listening,
                [&events](const QString &name) { events.append(name); });
        step();
        // The step is pending from the tap on, and the page shows the raised value before the
        // panel has come. This is the state in which the row "during the wait" sends the
        // application away.
        QVERIFY(until([control] { return control->property("changePending").toBool(); }));
        QVERIFY(until([&] { return heatShown(heat + 1); }));
        if (panelShown) {
            QVERIFY(until([locations] { return panelState(locations) == QLatin1String("edit"); }));
            QTest::qWait(400); // the panel slides in
        }
        AppLifecycle::instance()->setActive(false);
        QVERIFY(until([control] { return !control->property("changePending").toBool(); }));
        QVERIFY(events.contains(QStringLiteral("equipment_change_cancel")));
        // Passes the point at which the panel would have appeared. A wait that was not stopped
        // with the edit would now open a panel for a change that no longer exists.
        letTimePass(1000); // the wait would have ended
        QCOMPARE(panelState(locations), QStringLiteral("default"));
        // The working record is back at the confirmed value even before the return to the
        // foreground, so a refresh is not what repairs it.
        QCOMPARE(Locations::equipmentObject().value("heat").toDouble(), heat);

        AppLifecycle::instance()->setActive(true);
        QVERIFY(until([locations] { return !locations->property("refresh").value<QObject *>()->property("refreshing").toBool(); }));
        QVERIFY(until([&] { return heatShown(heat); }));
        render(QStringLiteral("edit-background-%1").arg(panelShown ? "panel" : "wait"));
        // Counted per operation, since a refresh on the return is allowed and just a change would
        // be wrong.
        QCOMPARE(requestsOf("change"), 0);

        step();
        QVERIFY(until([locations] { return panelState(locations) == QLatin1String("edit"); }));
        QTest::qWait(400);
        tap(QStringLiteral("editAccept"));
        QVERIFY(until([this, control, locations] {
            return requestsOf("change") == 1 && !control->property("alert").value<QObject *>()->property("loadingOpen").toBool()
                && panelState(locations) == QLatin1String("default");
        }));
        // The value must be one step above the original. With 68 at the start, 70 would mean that
        // the cancelled step was still counted.
        for (const auto &r : m_cloud.requests())
            if (r.op == QLatin1String("change"))
                QCOMPARE(r.value(QStringLiteral("hsp")).toDouble(), heat + 1);
        QVERIFY(until([&] { return heatShown(heat + 1); }));
    }

    // A phone change not yet sent outlives the background, however long:
    // the pending step, the wait and the panel stay, no refresh replaces
    // them on the return, and Send then goes out.
    void phoneEditOutlivesTheBackground_data()
    {
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<int>("awayMs");
        QTest::newRow("during the wait") << false << 1000;
        QTest::newRow("panel in view") << true << 1000;
        QTest::newRow("panel in view, data old on the return") << true << 15000;
    }
    void phoneEditOutlivesTheBackground()
    {
        QFETCH(bool, panelShown);
        QFETCH(int, awayMs);
        QVERIFY(start(QStringLiteral("phone")));
        openThermostat();
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        // Read before the step, since the record takes on the raised value as soon as Warmer is
        // tapped, long before anything is sent.
        const double heat = Locations::equipmentObject().value("heat").toDouble();
        m_cloud.clearRequests();
        tap(QStringLiteral("warmerButton"));
        QVERIFY(until([control] { return control->property("changePending").toBool(); }));
        if (panelShown) {
            // On the phone the panel's second button sends and the first cancels. Its being on
            // screen is the sign that the wait is over and the panel is coming in.
            QVERIFY(until([this] { return shownOnScreen(visibleItem("hwConfirmationPanelButton2")); }));
            m_clock->advance(600);
            QTest::qWait(300);
        }
        AppLifecycle::instance()->setActive(false);
        letTimePass(awayMs);
        QVERIFY(control->property("changePending").toBool());
        AppLifecycle::instance()->setActive(true);
        // Gives a refresh on the return time to start, so that its absence further down means
        // something.
        letTimePass(1000);
        QVERIFY(control->property("changePending").toBool());
        QCOMPARE(Locations::equipmentObject().value("heat").toDouble(), heat + 1);
        QQuickItem *heatTo = visibleItem(QStringLiteral("heatSPGroup"));
        QVERIFY(heatTo);
        QCOMPARE(heatTo->property("text").toString(), QStringLiteral("%1°").arg(heat + 1));
        // For the row "during the wait" the panel appears after the return, which shows that the
        // wait went on and was neither dropped nor left hanging. In the other rows it is still in
        // view.
        QVERIFY(until([this] { return shownOnScreen(visibleItem("hwConfirmationPanelButton2")); }));
        m_clock->advance(600);
        QTest::qWait(300);
        render(QStringLiteral("edit-background-%1-%2").arg(panelShown ? "panel" : "wait").arg(awayMs));
        // Holds for the 15-second row too: data that has grown old is not fetched while a step is
        // pending, as the answer would overwrite the raised value.
        QCOMPARE(requestsOf("refresh"), 0);
        tap(QStringLiteral("hwConfirmationPanelButton2"));
        // changePending has to end together with the request and the busy pop-up; a step still
        // marked as pending after the answer could be sent or cancelled a second time.
        QVERIFY(until([this, control] {
            return requestsOf("change") == 1 && !control->property("changePending").toBool()
                && !control->property("alert").value<QObject *>()->property("loadingOpen").toBool();
        }));
        for (const auto &r : m_cloud.requests())
            if (r.op == QLatin1String("change"))
                QCOMPARE(r.value(QStringLiteral("hsp")).toDouble(), heat + 1);
        QCOMPARE(Locations::equipmentObject().value("heat").toDouble(), heat + 1);
    }

    // On a tablet the composer stays beside the list: another thermostat
    // picked there closes it and drops its draft, so Send never delivers a
    // text to a thermostat it was not written for; a refresh that keeps the
    // thermostat keeps the draft.
    void tabletComposerClosesOnAnotherThermostat_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("elsewhere"); // picked while the control tab shows
        QTest::newRow("another row") << "Home" << 1 << false;
        QTest::newRow("another location") << "Workshop" << 0 << false;
        QTest::newRow("another row beside the control tab") << "Home" << 1 << true;
        QTest::newRow("another location beside the control tab") << "Workshop" << 0 << true;
    }
    void tabletComposerClosesOnAnotherThermostat()
    {
        QFETCH(QString, location);
        QFETCH(int, row);
        QFETCH(bool, elsewhere);
        QVERIFY(start(QStringLiteral("tablet")));
        openThermostat();
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        showTab(1);
        tap(QStringLiteral("messagesButton"));
        // The keys below go to the window, which hands them to the item with the focus. Typing
        // before the field has it would lose the first letters.
        QVERIFY(until([this] {
            return info()->composerShown() && visibleItem("messageField") && visibleItem("messageField")->hasActiveFocus();
        }));
        for (const char c : QByteArrayLiteral("Back at six"))
            QTest::keyClick(m_window, c);
        QCOMPARE(info()->messageText(), QStringLiteral("Back at six"));

        // The counterpart to the pick: a refresh replaces the data but not the thermostat, so
        // composer and draft have to survive it. This keeps the closing below from being tied to
        // just any update.
        QMetaObject::invokeMethod(locations, "refreshTapped");
        QVERIFY(until([locations] { return !locations->property("refresh").value<QObject *>()->property("refreshing").toBool(); }));
        QVERIFY(info()->composerShown());
        QCOMPARE(info()->messageText(), QStringLiteral("Back at six"));

        // With the control tab in front the composer is out of sight when the pick is made, so it
        // must not depend on being visible to notice the change.
        if (elsewhere)
            showTab(0);
        if (location != QLatin1String("Home"))
            QMetaObject::invokeMethod(locations, "pagerChanged", Q_ARG(int, indexOfLocation(location)));
        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, row));
        if (elsewhere) {
            // The information tab is hidden in this case, so the selection is awaited instead, and
            // the time after it lets the pager finish its move before the tab is tapped.
            QVERIFY(until([this, row] { return Locations::equipmentSelectedIndex() == row; }));
            letTimePass(600);
            showTab(1);
        }
        QVERIFY(until([this] { return !info()->composerShown(); }));
        // The draft is checked apart from the composer: closing it alone would bring the old text
        // back at the next opening, addressed to another thermostat.
        QCOMPARE(info()->messageText(), QString());
        QVERIFY(!shownOnScreen(anyItem(QStringLiteral("sendMessageButton"))));
        frameStays(1);
        render(QStringLiteral("info-composer-closed-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

        // Opened again, it starts empty: nothing is sent without a new text.
        tap(QStringLiteral("messagesButton"));
        QVERIFY(until([this] { return info()->composerShown(); }));
        QCOMPARE(info()->messageText(), QString());
        tap(QStringLiteral("sendMessageButton"));
        QVERIFY(until([this] { return info()->dialogOpen(); }));
        QCOMPARE(info()->dialogText(), ThermostatInfoViewLogic::emptyMessageText());
        // The test clears no requests along the way, so this zero also covers the moment of the
        // pick, when the old draft might have gone out.
        QCOMPARE(requestsOf("message"), 0);
    }

    // A callout opens at the button that raised it, whatever was open on
    // another thermostat before: here the override durations of the
    // Conference Room after the Lobby's unoccupied question was declined,
    // and the Server Room's after the Conference Room's were closed.
    void tabletCalloutOpensAtItsButton_data()
    {
        QTest::addColumn<bool>("declinedBefore");
        QTest::addColumn<bool>("durationsBefore");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing before") << false << false << 1 << "Conference Room";
        QTest::newRow("question declined on another") << true << false << 1 << "Conference Room";
        QTest::newRow("durations closed on another") << false << true << 2 << "Server Room";
    }
    void tabletCalloutOpensAtItsButton()
    {
        QFETCH(bool, declinedBefore);
        QFETCH(bool, durationsBefore);
        QFETCH(int, row);
        QFETCH(QString, name);
        QVERIFY(start(QStringLiteral("tablet")));
        openThermostat();
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        // Changing the location selects its first thermostat, the Lobby, and the rows used further
        // down count within this location.
        QMetaObject::invokeMethod(locations, "pagerChanged", Q_ARG(int, indexOfLocation(QStringLiteral("Office"))));
        QVERIFY(until([] { return Locations::equipmentObject().value("name").toString() == QLatin1String("Lobby"); }));
        letTimePass(600);
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        // Settles first and searches within the area, as several pages in the pager have a button
        // of the same name and the one in view changes with each pick.
        const auto press = [this](const QString &name) {
            settle();
            QQuickItem *button = inThermostatArea(name);
            QVERIFY2(button, qPrintable(name));
            tapAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
        };
        // Raises the unoccupied question on the Lobby and declines it with the second button. The
        // next callout must not take its place from the button that raised this one.
        if (declinedBefore) {
            press(QStringLiteral("overrideButton"));
            QVERIFY(until([control] { return control->property("popups").value<QObject *>()->property("unoccOpen").toBool(); }));
            QTest::qWait(300);
            tap(QStringLiteral("btns_two_btn_two"));
            QVERIFY(until([control] { return !control->property("popups").value<QObject *>()->property("unoccOpen").toBool(); }));
            QTest::qWait(300);
        }
        // The same idea with the durations themselves: the callout has already been open at the
        // Conference Room's button before it is opened for the Server Room.
        if (durationsBefore) {
            QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 1));
            QVERIFY(until([] { return Locations::equipmentObject().value("name").toString() == QLatin1String("Conference Room"); }));
            letTimePass(600);
            press(QStringLiteral("overrideButton"));
            QVERIFY(until([control] { return control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));
            QTest::qWait(300);
            tap(QStringLiteral("overrideCloseButton"));
            QVERIFY(until([control] { return !control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));
            QTest::qWait(300);
        }

        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, row));
        QVERIFY(until([name] { return Locations::equipmentObject().value("name").toString() == name; }));
        letTimePass(600); // the pager's move
        press(QStringLiteral("overrideButton"));
        QVERIFY(until([control] { return control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));
        QTest::qWait(300); // opened
        render(QStringLiteral("override-callout-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

        QQuickItem *button = inThermostatArea(QStringLiteral("overrideButton"));
        QQuickItem *callout = nullptr;
        // More than one panel can carry this name. The right one is on screen and contains the
        // override picker, which sets it apart from callouts with other content.
        for (QQuickItem *panel : items(QStringLiteral("calloutPanel"))) {
            QList<QQuickItem *> picker;
            collect(panel, QStringLiteral("overrideNavigator"), &picker);
            if (shownOnScreen(panel) && !picker.isEmpty())
                callout = panel;
        }
        QVERIFY(button && callout);
        const QRectF b = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        const QRectF p = callout->mapRectToScene(QRectF(0, 0, callout->width(), callout->height()));
        // Centred over the button (the window leaves room), its edge a small
        // gap from the button's.
        QVERIFY2(qAbs(p.center().x() - b.center().x()) < 1,
                 qPrintable(QStringLiteral("panel centre %1, button centre %2").arg(p.center().x()).arg(b.center().x())));
        // The callout may open above or below the button. With a button from y 500 to 540, a panel
        // from 300 to 490 gives 500 - 490 = 10, and one starting at 550 gives 550 - 540 = 10. A
        // panel from 450 to 600 lies over the button and gives 450 - 540 = -90, which the lower
        // limit refuses.
        const qreal gap = p.bottom() <= b.top() ? b.top() - p.bottom() : p.top() - b.bottom();
        QVERIFY2(gap >= 0 && gap <= 20,
                 qPrintable(QStringLiteral("panel %1..%2, button %3..%4").arg(p.top()).arg(p.bottom()).arg(b.top()).arg(b.bottom())));
        tap(QStringLiteral("overrideCloseButton"));
        QVERIFY(until([control] { return !control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));

        // Back closes the durations, and only them.
        QTest::qWait(300);
        // Cleared before the durations open again, so the zero at the end shows that closing with
        // Back does not count as picking a duration.
        m_cloud.clearRequests();
        press(QStringLiteral("overrideButton"));
        QVERIFY(until([control] { return control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));
        QTest::qWait(300);
        back();
        QVERIFY(until([control] { return !control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));
        QTest::qWait(300);
        QVERIFY(!popupShown("overrideCallout"));
        // On the tablet Back could also leave the tab, the screen or the selection. The four
        // checks from here on cover these and the cloud.
        QVERIFY(isScreen(current(), "LocationsView"));
        QCOMPARE(frame()->tabs()->current(), 0);
        QCOMPARE(Locations::equipmentObject().value("name").toString(), name);
        QCOMPARE(requestsOf("overrideTime"), 0);
    }

    // A change the cloud confirmed (or one cancelled) shows on the first
    // page after the pager left it behind and made it again: the phone five
    // swipes away and back in a location of nine thermostats, the tablet two
    // rows down its list and back (its pager keeps only the pages in reach).
    // The page made again reads the working list's record, field for field.
    void changeShowsOnAPageMadeAgain_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QJsonObject>("rooms"); // what the nine rooms have of their own
        const QJsonObject away{{"away", 1}};
        // Commercial, in the schedule's unoccupied period: Override offers its durations.
        const QJsonObject unoccupied{{"kind", 1}, {"schedule", 1}, {"schedulePart", 3}, {"holiday", 0},
                                     {"isHoliday", 0}, {"forceUnocc", 0}, {"overrState", 0}, {"overrTimer", 0}};
        QTest::newRow("phone, set point sent") << "phone" << "send" << QJsonObject();
        QTest::newRow("phone, program off") << "phone" << "program" << QJsonObject();
        QTest::newRow("phone, away off") << "phone" << "away" << away;
        QTest::newRow("phone, override") << "phone" << "override" << unoccupied;
        QTest::newRow("phone, step cancelled") << "phone" << "cancel" << QJsonObject();
        // The tablet rows leave the rooms as they are because the tablet stays on the first
        // thermostat of Home, which these fields do not touch.
        QTest::newRow("tablet, set point sent") << "tablet" << "send" << QJsonObject();
        QTest::newRow("tablet, program off") << "tablet" << "program" << QJsonObject();
        QTest::newRow("tablet, step cancelled") << "tablet" << "cancel" << QJsonObject();
    }
    void changeShowsOnAPageMadeAgain()
    {
        QFETCH(QString, profile);
        QFETCH(QString, road);
        QFETCH(QJsonObject, rooms);
        QJsonArray nine;
        // Nine rooms are enough for the phone to move five pages away and still have neighbours
        // there. The ids run from 9001 to 9009.
        for (int i = 1; i <= 9; ++i) {
            QJsonObject room{{"id", 9000 + i}, {"name", QStringLiteral("Room %1").arg(i)}, {"icon", "alder"},
                             {"state", 0}, {"temp", 66}, {"heat", 68}, {"cool", 76}, {"heatMin", 45},
                             {"heatMax", 90}, {"coolMin", 50}, {"coolMax", 95}, {"tempDelta", 1},
                             {"tempDiff", 3}, {"mode", 1}, {"modeavail", 0}, {"kind", 0}, {"away", 0},
                             {"schedule", 1}, {"fan", 0}, {"alerts", QJsonArray()}};
            // insert replaces a value under the same key, so the row's fields win over the
            // defaults above: {"away", 1} turns the 0 into a 1 in all nine rooms.
            for (auto it = rooms.begin(); it != rooms.end(); ++it)
                room.insert(it.key(), it.value());
            nine.append(room);
        }
        // Added before the start, so that the list loaded at sign-in already contains it.
        m_cloud.addLocation({{"name", "Big House"}, {"owner", DemoEmail.toLower()}, {"equipment", nine}});
        QVERIFY(start(profile));
        QObject *login = logicOf(QStringLiteral("LoginView"));
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QVERIFY(until([this] { return isScreen(current(), "LocationsView") && idle(); }));
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        // The tablet shows Home's first thermostat beside the list.
        if (!tablet()) {
            // The added location is expected at the end of the list; the name is compared next so
            // that a different order fails here and not somewhere in the swipes.
            const int bigHouse = int(Locations::locations().size()) - 1;
            QCOMPARE(Locations::locations().at(bigHouse)["name"].toString(), QStringLiteral("Big House"));
            QMetaObject::invokeMethod(locations, "pagerChanged", Q_ARG(int, bigHouse));
            QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 0));
        }
        QVERIFY(until([this] { return frame() && frame()->screenActive() && idle(); }));
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        // Living Room on the tablet, Room 1 on the phone: a program on, or
        // the bar the room's own fields call for.
        const char *bar = road == QLatin1String("away") ? "awayButton"
            : road == QLatin1String("override")          ? "overrideButton"
                                                         : "programButton";
        // The bar shows which state the room is in, so its presence proves that the fields above
        // had their effect before anything is tapped.
        QVERIFY(until([this, bar] { return shownOnScreen(pageItem(0, QLatin1String(bar))); }));
        const double heat = Locations::equipmentObject()["heat"].toDouble();

        settle();
        // Bound to page 0, as the pages beside it have the same controls under the same names.
        const auto tapOnPage = [this](const char *name) {
            QQuickItem *item = pageItem(0, QLatin1String(name));
            QVERIFY(item);
            tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        };
        // Cancelling must send nothing. Switching the program off goes out as a "change" like a
        // set point, while away and override have operations of their own.
        const int sends = road == QLatin1String("cancel") ? 0 : 1;
        const QString op = road == QLatin1String("away") ? "away"
            : road == QLatin1String("override")           ? "overrideTime"
                                                          : "change";
        if (road == QLatin1String("send") || road == QLatin1String("cancel")) {
            tapOnPage("warmerButton");
            QVERIFY(until([control] { return control->property("changePending").toBool(); }));
            const QString answer = road == QLatin1String("cancel")
                ? (tablet() ? "editCancel" : "hwConfirmationPanelButton1")
                : (tablet() ? "editAccept" : "hwConfirmationPanelButton2");
            QVERIFY(until([this, answer] { return shownOnScreen(visibleItem(answer)); }));
            m_clock->advance(600); // the panel's slide
            QTest::qWait(300);
            tap(answer);
        } else if (road == QLatin1String("override")) {
            tapOnPage("overrideButton");
            QVERIFY(until([control] { return control->property("popups").value<QObject *>()->property("overrideCalloutOpen").toBool(); }));
            // The duration is handed to the logic directly, once the callout is open; the picker's
            // own handling is not part of this test.
            QMetaObject::invokeMethod(control, "overrideDurationPicked", Q_ARG(QString, QStringLiteral("90")));
        } else {
            tapOnPage(bar);
        }
        // For the cancelled step the count is 0 from the beginning, so there it is the end of
        // changePending that the wait depends on.
        QVERIFY(until([this, control, sends, op] {
            return requestsOf(op) == sends && !control->property("changePending").toBool()
                && !control->property("alert").value<QObject *>()->property("loadingOpen").toBool();
        }));
        // The raised value is expected just where the step was sent; after a cancel, as on the
        // other roads, the original one has to show.
        const QString heatShown = QString::number(road == QLatin1String("send") ? heat + 1 : heat) + QChar(0x00B0);
        // The program's bar is gone once the program is switched off, and it does not show with
        // the override either. Away is the one road whose own bar disappears, which the next line
        // covers.
        const bool programShown = road != QLatin1String("program") && road != QLatin1String("override");
        const bool barShown = road != QLatin1String("away");
        // The last condition is skipped when the bar is the program button, because the line
        // before has tested it already. On the "program" road barShown is true while the button
        // has to be gone, so testing it twice would contradict itself.
        const auto showsTheChange = [&] {
            return pageItem(0, QStringLiteral("heatSPGroup")) && pageItem(0, "heatSPGroup")->property("text").toString() == heatShown
                && shownOnScreen(pageItem(0, "programButton")) == programShown
                && (qstrcmp(bar, "programButton") == 0 || shownOnScreen(pageItem(0, QLatin1String(bar))) == barShown);
        };
        QVERIFY(until(showsTheChange));
        // What the page reads is the working list's record.
        const auto readsTheList = [this] {
            // Compares whole JSON objects, nested values included, so one field left behind in the
            // page's copy is enough to fail.
            QObject *logic = pageOf(0) ? pageOf(0)->property("logic").value<QObject *>() : nullptr;
            const QJsonObject working = Locations::locations().at(Locations::locationSelectedIndex()).toObject()
                .value("equipment").toArray().at(0).toObject();
            return logic && logic->property("record").toJsonObject() == working;
        };
        QVERIFY(readsTheList());

        settleSwipe(); // the busy pop-up's fade
        if (road == QLatin1String("override"))
            QTest::qWait(400); // the callout's fade
        // A guarded pointer that turns null when the page is destroyed. This is the proof that the
        // page seen later was really made again; if the pager kept it, the rest would pass without
        // testing anything.
        const QPointer<QQuickItem> firstPage = pageOf(0);
        if (tablet()) {
            QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 2));
            QVERIFY(until([] { return Locations::equipmentSelectedIndex() == 2; }));
            settleSwipe();
            QVERIFY2(firstPage.isNull(), "the first page stays made two rows away");
            QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 0));
        } else {
            // Each swipe is confirmed by the selected index and then left to settle, because a
            // press during the snap would catch the moving strip and the count of pages would go
            // wrong.
            for (int k = 1; k <= 5; ++k) {
                swipe(true);
                QVERIFY2(until([k] { return Locations::equipmentSelectedIndex() == k; }), qPrintable(QString::number(k)));
                settleSwipe();
            }
            QVERIFY2(firstPage.isNull(), "the first page stays made five pages away");
            // Counts down from 4 because the fifth swipe ended on index 5, so the first one back
            // lands on 4 and the last on 0.
            for (int k = 4; k >= 0; --k) {
                swipe(false);
                QVERIFY2(until([k] { return Locations::equipmentSelectedIndex() == k; }), qPrintable(QString::number(k)));
                settleSwipe();
            }
        }
        QVERIFY(until([this] { return Locations::equipmentSelectedIndex() == 0 && shownOnScreen(pageItem(0, "heatSPGroup")); }));
        settleSwipe();
        render(QStringLiteral("page-made-again-%1").arg(road));
        // Checked at once and not awaited: the new page has to be right from the start, not after
        // some later update has corrected it.
        QVERIFY(showsTheChange());
        QVERIFY(readsTheList());
        // Making the page again must not repeat the change, so the count stays what it was after
        // the first send.
        QCOMPARE(requestsOf(op), sends);
    }

    // A choice confirmed on the configuration tab stays when an unrelated
    // set-point step is cancelled on the control tab.
    void confirmedChoiceOutlivesACancelledStep()
    {
        QVERIFY(start(QStringLiteral("phone")));
        openThermostat();
        showTab(2);
        // The fan has to start at 0 for the choice below to be a change; the 1 checked after the
        // send then stems from this test.
        QCOMPARE(Locations::equipmentObject().value("fan").toInt(), 0);
        tap(QStringLiteral("fanButton"));
        QVERIFY(until([this] { return configure()->dialogOpen(); }));
        tap(QStringLiteral("segment0"));
        QVERIFY(until([this] { return configure()->barIndex() == 0; }));
        tap(QStringLiteral("btns_two_btn_one"));
        // Waits for the request and for the end of the busy state, so the confirmed value is in
        // the record before the next step begins.
        QVERIFY2(until([this] { return !configure()->loading() && requestsOf("fan") == 1; }),
                 qPrintable(QStringLiteral("loading %1, requests %2, dialog %3, failure %4")
                                .arg(configure()->loading()).arg(requestsOf("fan")).arg(configure()->dialogOpen()).arg(configure()->failureOpen())));
        QCOMPARE(Locations::equipmentObject().value("fan").toInt(), 1);

        showTab(0);
        tap(QStringLiteral("warmerButton"));
        QObject *control = logicOf(QStringLiteral("ThermostatControlView"));
        QVERIFY(control);
        QVERIFY(until([control] { return control->property("changePending").toBool(); }));
        // On the phone the control logic itself carries the panel's state, whereas the tablet
        // tests read it from the change host of the locations screen.
        QVERIFY(until([control] { return control->property("viewState").toString() == QLatin1String("edit"); }));
        QTest::qWait(400); // the panel slides in
        tap(QStringLiteral("hwConfirmationPanelButton1"));
        QVERIFY(until([control] { return !control->property("changePending").toBool(); }));
        // Cancelling has to take back the set point and nothing more. If it restored a copy of the
        // record from before the fan was changed, this value would be 0 again.
        QCOMPARE(Locations::equipmentObject().value("fan").toInt(), 1);
        showTab(2);
        // The tile is checked besides the record, since the tab was hidden during the cancel and
        // is shown again with whatever it then reads.
        QCOMPARE(visibleItem("fanButton")->property("badgeLabel").toString(), QStringLiteral("ON"));
    }
};

// Provides main() and runs the private slots in order of declaration. The moc file has to be
// included below it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestAppThermostat)
#include "tst_appthermostat.moc"
