// Where presses and keys go on the locations screens through the real QML:
// a panel takes the presses made on it, nothing hidden takes input, and the
// soft keyboard lifts what it would cover.

#include "LocationsScreenFixture.h"

#include "components/SoftKeyboard.h"
#include "controllers/Locations.h"

#include <QPointingDevice>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

using namespace LocationsScreenFixture;

namespace {
bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}
} // namespace

class TestLocationsInput : public StandinFixture
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;

private slots:
    void initTestCase()
    {
        loadFonts();
        QVERIFY(listenCloud());
    }
    void init()
    {
        QVERIFY(freshCloud());
        m_clock = std::make_unique<ManualClock>();
    }
    void cleanup()
    {
        // No call left in flight for the process's exit.
        TestSupport::resetAll();
        SoftKeyboard::resetForTest();
        m_clock.reset();
    }

    void families_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "phone" << "Phone" << QSize(320, 480);
        QTest::newRow("tablet") << "tablet" << "Tablet" << QSize(1024, 768);
    }

    // A search result picked where it lies over the thermostat list picks
    // the location only: the phone opens no thermostat, the tablet keeps the
    // first thermostat selected.
    void pickOverList_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("touch");
        for (bool touch : {false, true}) {
            const char *how = touch ? "touch" : "mouse";
            QTest::addRow("phone, %s", how) << "phone" << "Phone" << QSize(320, 480) << touch;
            QTest::addRow("tablet, %s", how) << "tablet" << "Tablet" << QSize(1024, 768) << touch;
        }
    }
    void pickOverList()
    {
        QFETCH(QString, profile);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        QFETCH(bool, touch);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, family));
        LocationsViewLogic *logic = s->logic();
        QQuickItem *list = s->item(QStringLiteral("equipmentList"));
        QTRY_COMPARE(list->property("count").toInt(), 4);

        // The result lying lowest over the list; the search panel is made
        // when search opens.
        QQuickItem *results = nullptr;
        const QRectF listRect = s->sceneRect(list);
        auto lowestOverList = [&](int *row) -> QQuickItem * {
            for (*row = results->property("count").toInt() - 1; *row >= 0; --*row) {
                QQuickItem *delegate = nullptr;
                QMetaObject::invokeMethod(results, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, *row));
                if (delegate && listRect.contains(s->centreOf(delegate)))
                    return delegate;
            }
            return nullptr;
        };
        logic->searchButtonClicked();
        QTRY_VERIFY((results = s->item(QStringLiteral("searchList"))) && shown(results)
                    && results->property("count").toInt() >= 2);
        QTest::qWait(100);
        int pickedRow = -1;
        QVERIFY2(lowestOverList(&pickedRow), "a result lies over the thermostat list");
        // Its location on show, so the rows under the panel stay as they are.
        const int location = logic->search()->results()->get(pickedRow).id;
        logic->searchCancelClicked();
        Locations::setLocationSelectedIndex(location);
        m_clock->advance(600);
        QTRY_VERIFY(list->property("count").toInt() >= 2);
        logic->searchButtonClicked();
        QTRY_VERIFY(shown(results));
        QTest::qWait(100);
        QQuickItem *picked = lowestOverList(&pickedRow);
        QVERIFY(picked);
        QCOMPARE(logic->search()->results()->get(pickedRow).id, location);
        // A thermostat row lies under it; on the tablet not the first one.
        QQuickItem *under = nullptr;
        const QPointF inList = list->mapFromScene(QPointF(s->centreOf(picked)));
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, under), Q_ARG(qreal, inList.x()),
                                  Q_ARG(qreal, inList.y() + list->property("contentY").toReal()));
        QVERIFY(under);
        const int underIndex = under->property("index").toInt();
        if (family == QLatin1String("Tablet"))
            QVERIFY(underIndex > 0);

        // Every thermostat selected on the way, not just the last one.
        QList<int> selected;
        auto c = connect(Locations::events(), &EventChannel::fired, this, [&](const QString &name) {
            if (name == QLatin1String("equipmentSelectedIndex"))
                selected << Locations::equipmentSelectedIndex();
        });
        if (touch) {
            static QPointingDevice *finger = QTest::createTouchDevice();
            QTest::touchEvent(s->window, finger).press(0, s->centreOf(picked));
            QTest::touchEvent(s->window, finger).release(0, s->centreOf(picked));
        } else {
            s->click(picked);
        }
        QVERIFY(!logic->search()->open());
        QCOMPARE(Locations::locationSelectedIndex(), location);
        m_clock->advance(600);
        QTest::qWait(100);
        disconnect(c);
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        QVERIFY2(underIndex == 0 || !selected.contains(underIndex), "the row under the result was never selected");
        if (family == QLatin1String("Tablet"))
            QCOMPARE(logic->rows()->selection(), 0);
        QVERIFY(!logic->popups()->loadingOpen());
        QCOMPARE(s->current()->objectName(), QStringLiteral("LocationsView"));
    }

    // While the offline overlay shows, the action bar opens nothing hidden
    // under it, and a search open when the overlay comes closes: no field
    // under the overlay takes the typing.
    void nothingOpensUnderTheOverlay_data() { families_data(); }
    void nothingOpensUnderTheOverlay()
    {
        QFETCH(QString, profile);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, family));
        LocationsViewLogic *logic = s->logic();
        QQuickItem *overlay = s->item(QStringLiteral("offlineHUD"));
        QQuickItem *searchButton = s->item(QStringLiteral("searchButton"));
        QQuickItem *actionButton = s->item(QStringLiteral("actionButton"));
        QVERIFY(overlay && searchButton && actionButton);

        m_cloud.injectFault(QStringLiteral("refresh"), StandinServer::Fault::Http500, 1);
        logic->refreshTapped();
        QTRY_VERIFY(shown(overlay));
        QTRY_VERIFY(!logic->refresh()->refreshing());
        s->click(searchButton);
        s->click(actionButton);
        QTest::qWait(50);
        QVERIFY(!logic->search()->open());
        QVERIFY(!logic->alert()->open());
        QVERIFY(render(*s, *m_clock, family.toLower() + QStringLiteral("-offline-bar")));

        // Back online, the search opens; then a refresh fails under it.
        logic->offlineRetry();
        QTRY_VERIFY(!shown(overlay));
        QTRY_VERIFY(!logic->popups()->loadingOpen());
        s->click(searchButton);
        QTRY_VERIFY(logic->search()->open());
        m_clock->advance(100); // the field takes the focus a moment later
        QQuickItem *input = s->item(QStringLiteral("searchInput"));
        QTRY_VERIFY(input->hasActiveFocus());
        m_cloud.injectFault(QStringLiteral("refresh"), StandinServer::Fault::Http500, 1);
        logic->refreshTapped();
        QTRY_VERIFY(shown(overlay));
        QTRY_VERIFY(!logic->refresh()->refreshing());
        QVERIFY(!logic->search()->open());
        QVERIFY(!shown(s->item(QStringLiteral("searchGroup"))));
        QVERIFY(!input->hasActiveFocus());
        QTest::keyClick(s->window, Qt::Key_H);
        QCOMPARE(logic->search()->query(), QString());
        QVERIFY(logic->actionBar()->title() != QLatin1String("Search"));
        // The overlay itself answers.
        s->click(overlay->findChild<QQuickItem *>(QStringLiteral("btns_two_btn_two")));
        QVERIFY(logic->popups()->loadingOpen());
        QTRY_VERIFY(!logic->popups()->loadingOpen());
        QVERIFY(!shown(overlay));
    }

    // The pop-ups are made the first time they are needed: the options open
    // from the bar at the first tap and answer their buttons, the account
    // panel takes the dialog's body and gives it back, Close closes, a second
    // opening reuses the dialog; the refresh button turns into its spinner
    // while the first refresh is out; on the phone the busy pop-up covers a
    // row tap the first time.
    void popupsWorkAtTheirFirstOpening_data() { families_data(); }
    void popupsWorkAtTheirFirstOpening()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, family));
        LocationsViewLogic *logic = s->logic();
        QTRY_COMPARE(s->item(QStringLiteral("equipmentList"))->property("count").toInt(), 4);
        auto dialogShown = [&] {
            QObject *alert = s->object(QStringLiteral("actionAlert"));
            return alert && alert->property("opened").toBool();
        };
        auto dialogTitle = [&] {
            QObject *alert = s->object(QStringLiteral("actionAlert"));
            QQuickItem *title = Screen::findItem(alert->property("contentItem").value<QQuickItem *>(),
                                                 QStringLiteral("dialogTitle"));
            return title ? title->property("text").toString() : QString();
        };
        QVERIFY(!dialogShown());

        for (int opening = 0; opening < 2; ++opening) {
            s->click(s->item(QStringLiteral("actionButton")));
            QTRY_VERIFY(dialogShown());
            QVERIFY(logic->alert()->open());
            QTRY_VERIFY(shown(s->item(QStringLiteral("accountButton"))));
            QCOMPARE(dialogTitle(), QStringLiteral("Options"));

            s->click(s->item(QStringLiteral("accountButton")));
            QTRY_COMPARE(logic->alert()->kind(), QStringLiteral("account"));
            QTRY_VERIFY(shown(s->item(QStringLiteral("accountAlertContent"))));
            QVERIFY(!shown(s->item(QStringLiteral("accountButton"))));
            QCOMPARE(dialogTitle(), QStringLiteral("Account"));
            // The account's own figures, read when the panel opened.
            const QVariantMap account = s->item(QStringLiteral("accountAlertContent"))->property("account").toMap();
            QCOMPARE(account.value(QStringLiteral("username")).toString().toLower(), QString(DemoEmail).toLower());
            QCOMPARE(account.value(QStringLiteral("equipmentCount")).toInt(), Locations::equipmentCount());
            QVERIFY(account.value(QStringLiteral("equipmentCount")).toInt() > 0);

            s->click(s->item(QStringLiteral("btns_one_btn")));
            QTRY_VERIFY(!dialogShown());
            QVERIFY(!logic->alert()->open());
            QVERIFY(!shown(s->item(QStringLiteral("accountAlertContent"))));
        }

        QVERIFY(!shown(s->item(QStringLiteral("refreshSpinner"))));
        logic->refreshTapped();
        QVERIFY(logic->refresh()->refreshing());
        QVERIFY(shown(s->item(QStringLiteral("refreshSpinner"))));
        QVERIFY(!shown(s->item(QStringLiteral("refreshButton"))));
        QTRY_VERIFY(!logic->refresh()->refreshing());
        QVERIFY(!shown(s->item(QStringLiteral("refreshSpinner"))));
        QVERIFY(shown(s->item(QStringLiteral("refreshButton"))));

        if (family == QLatin1String("Phone")) {
            auto busyShown = [&] {
                QObject *busy = s->object(QStringLiteral("loadingHUD"));
                return busy && busy->property("opened").toBool();
            };
            QVERIFY(!busyShown());
            logic->rowTapped(0);
            QTRY_VERIFY(busyShown());
            m_clock->advance(LocationsViewLogic::RowOpenDelayMs);
            QTRY_VERIFY(!busyShown());
            QTRY_COMPARE(s->current()->objectName(), QStringLiteral("ThermostatView"));
        }
    }

    // A screen made before its list has come (as sign-in makes it while its
    // call is out) has its first page and the neighbour made already, hidden
    // and empty; the list fills them, and no page is made for it. On the
    // tablet the thermostat pager beside the list does the same.
    void pagesMadeBeforeTheList_data() { families_data(); }
    void pagesMadeBeforeTheList()
    {
        QFETCH(QString, profile);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(open(*s, family));
        struct Pager { const char *area, *label, *text; };
        QList<Pager> pagers{{"pagerArea", "weatherHiLabel", "47°"}};
        if (family == QLatin1String("Tablet"))
            pagers.append({"ThermostatControlView", "indoorTempLabel", "66°"});
        const auto stripIn = [&](const char *area) -> QQuickItem * {
            QQuickItem *holder = s->item(QLatin1String(area));
            return holder ? holder->findChild<QQuickItem *>(QStringLiteral("strip")) : nullptr;
        };
        for (const Pager &p : pagers) {
            QTRY_VERIFY2(stripIn(p.area), p.area);
            QQuickItem *strip = stripIn(p.area);
            QCOMPARE(strip->property("pagesMade").toInt(), 2);
            QCOMPARE(strip->property("pagesHeld").toInt(), 0);
            for (QQuickItem *page : strip->childItems())
                QVERIFY(!page->isVisible());
        }
        QVERIFY(signIn(this));
        for (const Pager &p : pagers) {
            QQuickItem *strip = stripIn(p.area);
            QTRY_COMPARE(strip->property("pagesHeld").toInt(), 2);
            QCOMPARE(strip->property("pagesMade").toInt(), 2);
            auto *page = strip->property("selectedItem").value<QQuickItem *>();
            QVERIFY2(page && page->isVisible(), p.area);
            QCOMPARE(page->property("index").toInt(), 0);
            auto *text = page->findChild<QQuickItem *>(QLatin1String(p.label));
            QVERIFY2(text, p.label);
            QTRY_COMPARE(text->property("text").toString(), QString::fromUtf8(p.text));
        }
    }

    // A screen shown before any list has come (made ahead of a sign-in that
    // then failed, or opened with none) shows the offline overlay as soon as
    // it is on display, and the overlay answers its buttons.
    void overlayOnAScreenShownWithoutList_data() { families_data(); }
    void overlayOnAScreenShownWithoutList()
    {
        QFETCH(QString, profile);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(open(*s, family));
        LocationsViewLogic *logic = s->logic();
        QVERIFY(logic->popups()->overlayVisible());
        QQuickItem *overlay = s->item(QStringLiteral("offlineHUD"));
        QTRY_VERIFY(shown(overlay));
        auto *retry = overlay->findChild<QQuickItem *>(QStringLiteral("btns_two_btn_two"));
        QVERIFY(shown(retry));
        QVERIFY(render(*s, *m_clock, family.toLower() + QStringLiteral("-no-list")));
        s->click(retry);
        QVERIFY(logic->popups()->loadingOpen());
        QVERIFY(logic->refresh()->refreshing());
        QTRY_VERIFY(!logic->refresh()->refreshing());
        QVERIFY(shown(overlay));
    }

    // The pager's arrows on screen are the bare arrow skins: the right one
    // 30 x 30, neither changing its look while pressed; a tap moves one
    // location.
    void pagerArrows_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("leftSkin");
        QTest::addColumn<QString>("rightSkin");
        QTest::addColumn<QSizeF>("leftSize");
        QTest::newRow("phone") << "phone" << "Phone" << QSize(320, 480) << "ButtonLeftSkin" << "ButtonRightSkin"
                               << QSizeF(10, 16);
        QTest::newRow("tablet") << "tablet" << "Tablet" << QSize(1024, 768) << "ButtonLeftLargeSkin"
                                << "ButtonRightLargeSkin" << QSizeF(15, 24);
    }
    void pagerArrows()
    {
        QFETCH(QString, profile);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        QFETCH(QString, leftSkin);
        QFETCH(QString, rightSkin);
        QFETCH(QSizeF, leftSize);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, family));
        LocationsViewLogic *logic = s->logic();
        logic->rightNavClicked();
        m_clock->advance(400);
        QTRY_VERIFY(logic->pager()->leftNavVisible() && logic->pager()->rightNavVisible());

        struct Arrow { const char *area; QString skin; QSizeF size; int step; };
        for (const Arrow &a : {Arrow{"leftNav", leftSkin, leftSize, -1}, Arrow{"rightNav", rightSkin, QSizeF(30, 30), 1}}) {
            QQuickItem *area = s->item(QString::fromLatin1(a.area));
            QVERIFY(shown(area));
            auto *arrow = area->property("arrow").value<QQuickItem *>();
            QVERIFY2(arrow, a.area);
            QVERIFY2(QString::fromLatin1(arrow->metaObject()->className()).startsWith(a.skin), a.area);
            QCOMPARE(arrow->size(), a.size);

            m_clock->advance(400);
            QTest::qWait(100);
            const QRect onScreen = s->sceneRect(area).toAlignedRect();
            const QImage before = s->window->grabWindow().copy(onScreen);
            const int location = Locations::locationSelectedIndex();
            QTest::mousePress(s->window, Qt::LeftButton, {}, s->centreOf(arrow));
            QTest::qWait(50);
            QCOMPARE(s->window->grabWindow().copy(onScreen), before);
            QTest::mouseRelease(s->window, Qt::LeftButton, {}, s->centreOf(arrow));
            QCOMPARE(Locations::locationSelectedIndex(), location + a.step);
            if (a.step < 0)
                logic->rightNavClicked();
            else
                logic->leftNavClicked();
        }
    }

    // One keyboard, one lift: on the phone a keyboard covering the lower
    // 216 units of the window leaves the search results and the feedback
    // form ending exactly at its top edge (320 dpi, so 432 device pixels).
    void keyboardInset()
    {
        auto s = start(QStringLiteral("phone"), QSize(320, 480));
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, QStringLiteral("Phone")));
        const QRectF keyboard(0, 264, 320, 216);
        QCOMPARE(SoftKeyboard::instance()->heightDevicePixels(), 0);

        LocationsViewLogic *logic = s->logic();
        logic->searchButtonClicked();
        m_clock->advance(100);
        QTRY_VERIFY(s->item(QStringLiteral("searchInput"))->hasActiveFocus());
        SoftKeyboard::simulate(true, keyboard);
        QCOMPARE(SoftKeyboard::instance()->heightDevicePixels(), 432);
        m_clock->advance(100);
        QTRY_COMPARE(s->sceneRect(s->item(QStringLiteral("searchGroup"))).bottom(), keyboard.top());
        SoftKeyboard::simulate(false, QRectF());
        QTRY_COMPARE(s->sceneRect(s->item(QStringLiteral("searchGroup"))).bottom(), 480.0);
        logic->searchCancelClicked();

        QVERIFY(QMetaObject::invokeMethod(s->window, "pushScreen",
                                          Q_ARG(QVariant, QStringLiteral("qrc:/Norlet/Phone/FeedbackView.qml"))));
        QTRY_VERIFY(s->current()->objectName() == QLatin1String("FeedbackView") && s->idle());
        QQuickItem *comments = Screen::findItem(s->current(), QStringLiteral("commentsField"));
        QVERIFY(comments);
        s->click(comments);
        QTRY_VERIFY(comments->hasActiveFocus());
        SoftKeyboard::simulate(true, keyboard);
        m_clock->advance(0);
        QQuickItem *scroller = Screen::findItem(s->current(), QStringLiteral("scroller"));
        QTRY_COMPARE(s->sceneRect(scroller).bottom(), keyboard.top());
        SoftKeyboard::simulate(false, QRectF());
        m_clock->advance(0);
        QTRY_COMPARE(s->sceneRect(scroller).bottom(), 480.0);
    }
};

QTEST_MAIN(TestLocationsInput)
#include "tst_locationsinput.moc"
