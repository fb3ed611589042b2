/*
 * Checks two pieces of bar logic by plain numbers, with no window or QML. The title rows fill an
 * Input, pass it to ActionBarSkinLogic::layout() and compare the rectangles and flags that come
 * back; the chrome rows compare four computed colours. The badge tests count alerts in the list
 * built by account(), first through the static alertCountAt() and then through a live
 * TabBadgeLogic that follows the selection held in Locations.
 */
#include "TestSupport.h"

#include "components/ActionBarSkinLogic.h"
#include "components/TabBadgeLogic.h"
#include "controllers/Locations.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The action bar's title arithmetic and chrome colours, and the information
// tab's alert count.
class TestActionBarLayout : public QObject
{
    Q_OBJECT

    static QJsonArray account()
    {
        // The number of entries is what counts, so they are all alike. Home gets thermostats with
        // 0 and 3 alerts, Cabin one with 12, and Barn has no equipment key at all.
        const auto thermostat = [](int alerts) {
            QJsonArray a;
            for (int i = 0; i < alerts; ++i)
                a.append(QJsonObject{{"text", "x"}});
            return QJsonObject{{"name", "t"}, {"state", 0}, {"alerts", a}};
        };
        return {QJsonObject{{"name", "Home"}, {"equipment", QJsonArray{thermostat(0), thermostat(3)}}},
                QJsonObject{{"name", "Cabin"}, {"equipment", QJsonArray{thermostat(12)}}},
                QJsonObject{{"name", "Barn"}}};
    }

private slots:
    // QTest runs init() before each test function and again for each data row, so a row starts
    // from the reset state and not from what the row before it set.
    void init() { TestSupport::resetAll(); }

    // A 320-wide bar, 3 above and below 44 of content, title paddings 8 and
    // a title text 21 high: the title's top is round(23 / 2) + 3 = 15.
    void title_data()
    {
        QTest::addColumn<qreal>("nav");     // navigation width, 0 = no navigation
        QTest::addColumn<qreal>("act");     // action width, 0 = no action
        QTest::addColumn<qreal>("text");    // preferred title width
        QTest::addColumn<QString>("kind");  // centred, left, content
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("w");
        QTest::addColumn<QString>("shown"); // text, group, none

        // Centring ignores the buttons as long as the title clears them: (320 - 100) / 2 = 110. It
        // may span 48 + 8 = 56 to 320 - 96 - 8 = 216, and it ends at 210, so nothing moves it.
        QTest::newRow("short title centred on the whole bar, not between the buttons")
            << 48.0 << 96.0 << 100.0 << "centred" << 110.0 << 100.0 << "text";
        QTest::newRow("no buttons") << 0.0 << 0.0 << 100.0 << "centred" << 110.0 << 100.0 << "text";
        QTest::newRow("odd gap rounds half up") << 0.0 << 0.0 << 99.0 << "centred" << 111.0 << 99.0 << "text";
        QTest::newRow("pushed right by the navigation, just clear plus padding")
            << 120.0 << 0.0 << 100.0 << "centred" << 128.0 << 100.0 << "text";
        // Centred, the title would run from 100 to 220, past the limit 320 - 150 - 8 = 162. Moving
        // it to 162 - 120 = 42 keeps its full width.
        QTest::newRow("pushed left by the action, not cut")
            << 0.0 << 150.0 << 120.0 << "centred" << 42.0 << 120.0 << "text";
        // Moving left to 162 - 140 = 22 would run into the navigation, so the title stops at 48 +
        // 8 = 56 and is cut to 162 - 56 = 106.
        QTest::newRow("pushed left, stopped at the navigation, cut")
            << 48.0 << 150.0 << 140.0 << "centred" << 56.0 << 106.0 << "text";
        QTest::newRow("into both sides takes the whole gap")
            << 120.0 << 120.0 << 150.0 << "centred" << 128.0 << 64.0 << "text";
        // A left aligned title takes the whole space between the paddings, 216 - 56 = 160, even
        // though it prefers 100.
        QTest::newRow("left aligned starts after the navigation")
            << 48.0 << 96.0 << 100.0 << "left" << 56.0 << 160.0 << "text";
        // The gap is 320 - 150 - 154 = 16, exactly the two paddings. The title then counts as
        // shown with width 0, while a gap of 0, as in the next row, hides it.
        QTest::newRow("room only for the paddings shows an empty title")
            << 150.0 << 154.0 << 100.0 << "centred" << 0.0 << 0.0 << "text";
        QTest::newRow("no room hides the title")
            << 160.0 << 160.0 << 100.0 << "centred" << 0.0 << 0.0 << "none";
        QTest::newRow("no room hides title content too")
            << 160.0 << 170.0 << 100.0 << "content" << 0.0 << 0.0 << "none";
        // Content gets no title paddings: it starts right at 48 and is 320 - 48 - 96 = 176 wide.
        QTest::newRow("title content spans the gap between the areas")
            << 48.0 << 96.0 << 100.0 << "content" << 48.0 << 176.0 << "group";
    }
    void title()
    {
        QFETCH(qreal, nav);
        QFETCH(qreal, act);
        QFETCH(qreal, text);
        QFETCH(QString, kind);
        QFETCH(qreal, x);
        QFETCH(qreal, w);
        QFETCH(QString, shown);

        ActionBarSkinLogic::Input in;
        in.w = 320;
        in.h = 50;
        in.pt = 3;
        in.pb = 3;
        in.tl = in.tr = 8;
        in.navVisible = nav > 0;
        in.navWidth = nav;
        in.actVisible = act > 0;
        in.actWidth = act;
        in.titleWidth = text;
        // The two heights differ on purpose in the checks: 21 is what gets centred in the 44 of
        // content, and 22 is the height of the resulting rectangle.
        in.titleHeight = 21;
        in.titleTextHeight = 22;
        in.centered = kind != "left";
        in.contentVisible = kind == "content";
        const auto out = ActionBarSkinLogic::layout(in);

        // Both flags are checked in each row, so text and content can't show together, and "none"
        // requires both to be off.
        QCOMPARE(out.titleDisplayShown, shown == "text");
        QCOMPARE(out.titleGroupShown, shown == "group");
        if (shown == "text")
            QCOMPARE(out.titleDisplay, QRectF(x, 15, w, 22));
        if (shown == "group")
            QCOMPARE(out.titleGroup, QRectF(x, 3, w, 44));
        if (nav > 0)
            QCOMPARE(out.navigation, QRectF(0, 3, nav, 44));
        if (act > 0)
            QCOMPARE(out.action, QRectF(320 - act, 3, act, 44));
    }

    // Under a see-through status bar the content starts 20 down; the areas
    // and the title keep their height of 44.
    void topPadding()
    {
        ActionBarSkinLogic::Input in;
        in.w = 320;
        // The height grows with the padding, 20 + 44 + 3 = 67. The title's top is then 20 +
        // round(23 / 2) = 32.
        in.h = 67;
        in.pt = 20;
        in.pb = 3;
        in.navVisible = true;
        in.navWidth = 48;
        in.titleWidth = 100;
        in.titleHeight = 21;
        in.titleTextHeight = 22;
        const auto out = ActionBarSkinLogic::layout(in);
        QCOMPARE(out.navigation, QRectF(0, 20, 48, 44));
        QCOMPARE(out.titleDisplay.y(), 32.0);
    }

    void chrome_data()
    {
        QTest::addColumn<bool>("ios7");
        QTest::addColumn<QList<QColor>>("colors");
        const QColor c(0x15, 0x65, 0xC0);
        // 30 % of the way to 255 cut down: 21 + 70, 101 + 46, 192 + 18; 10 %: 21 + 23, 101 + 15, 192 + 6.
        const QColor l30(91, 147, 210), l10(44, 116, 198);
        QTest::newRow("plain: flat lower half") << false << QList<QColor>{l30, l10, c, c};
        QTest::newRow("iOS 7: lighter lower half") << true << QList<QColor>{l30, l10, l10, l10};
    }
    void chrome()
    {
        QFETCH(bool, ios7);
        QFETCH(QList<QColor>, colors);
        const auto got = ActionBarSkinLogic::chromeColors(QColor(0x15, 0x65, 0xC0), 0.5, ios7);
        QCOMPARE(got.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // rgb() leaves the alpha out, so the opaque expected colours can be compared with
            // translucent results. The alpha is checked apart with a tolerance, because QColor
            // stores it as an integer and 0.5 has no exact value there.
            QCOMPARE(got[i].rgb(), colors[i].rgb());
            QVERIFY(qAbs(got[i].alphaF() - 0.5) < 0.001);
        }
        // Fractions are cut per channel: half of the way from 0 to 255 is 127.5 and gives 127, and
        // 254 + 0.5 stays 254. A full channel stays at 255.
        QCOMPARE(ActionBarSkinLogic::lighten(QColor(255, 0, 254), 50), QColor(255, 127, 254));
    }

    void badgeCount_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("equipment");
        QTest::addColumn<int>("count");
        QTest::newRow("no alerts") << 0 << 0 << 0;
        QTest::newRow("three") << 0 << 1 << 3;
        QTest::newRow("twelve") << 1 << 0 << 12;
        QTest::newRow("thermostat past the end") << 1 << 1 << 0;
        QTest::newRow("location without equipment") << 2 << 0 << 0;
        QTest::newRow("location past the end") << 3 << 0 << 0;
        QTest::newRow("no selection") << -1 << 0 << 0;
        QTest::newRow("negative thermostat") << 0 << -1 << 0;
    }
    void badgeCount()
    {
        QFETCH(int, location);
        QFETCH(int, equipment);
        QFETCH(int, count);
        QCOMPARE(TabBadgeLogic::alertCountAt(account(), location, equipment), count);
        // With an empty list the same indexes, valid or not, must give 0.
        QCOMPARE(TabBadgeLogic::alertCountAt(QJsonArray(), location, equipment), 0);
    }

    // The badge follows the selection and the list only while on display.
    void badgeFollowsWhileOnDisplay()
    {
        Locations::setLocations(account());
        Locations::setLocationSelectedIndex(0);
        Locations::setEquipmentSelectedIndex(1);
        TabBadgeLogic badge;
        QCOMPARE(badge.count(), 3); // computed when made
        badge.setOnDisplay(true);
        Locations::setLocationSelectedIndex(1);
        Locations::setEquipmentSelectedIndex(0);
        QCOMPARE(badge.count(), 12);
        QVERIFY(badge.shown());

        badge.setOnDisplay(false);
        // The selection moves to the thermostat without alerts while the badge is off display, so
        // the old 12 has to stay.
        Locations::setLocationSelectedIndex(0);
        Locations::setEquipmentSelectedIndex(0);
        QCOMPARE(badge.count(), 12);
        badge.setOnDisplay(true);
        // The index is 0 already. The count is checked after both calls, so either of them may
        // bring it up to date.
        Locations::setEquipmentSelectedIndex(0);
        QCOMPARE(badge.count(), 0);
        QVERIFY(!badge.shown());

        // A refresh that changes the alerts.
        Locations::setEquipmentSelectedIndex(1);
        // QJsonArray and QJsonObject hand out copies, so the changed thermostat has to be written
        // back level by level, from t to eq to home to list. Its alerts go from 3 to 1 while the
        // selection stays put.
        QJsonArray list = account();
        QJsonObject home = list[0].toObject();
        QJsonArray eq = home["equipment"].toArray();
        QJsonObject t = eq[1].toObject();
        t["alerts"] = QJsonArray{QJsonObject{{"text", "x"}}};
        eq[1] = t;
        home["equipment"] = eq;
        list[0] = home;
        Locations::setLocations(list);
        QCOMPARE(badge.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestActionBarLayout)
#include "tst_actionbarlayout.moc"
