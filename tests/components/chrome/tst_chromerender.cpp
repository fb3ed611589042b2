/*
 * Loads Bars.qml once per device profile and measures the items that result. Each row resets the
 * shared state, makes the profile current and fills Locations before the engine starts, then waits
 * for a frame so that sizes are final before anything is read. The same window is used to the end:
 * after the geometry checks the alert list is replaced, the badge is checked again, and the
 * picture is taken last.
 */
#include "TestSupport.h"

#include "controllers/Locations.h"
#include "utils/DeviceProfile.h"
#include "utils/Platform.h"

#include <QDir>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked plugin by name. Without such a reference the linker may drop its
// registration, and the QML module would not be found at run time.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)

// The action and tab bars through the real QML at each device profile: the
// status-bar padding where it belongs, the title centred and cut as the
// layout says, the badge's count; pictures land in <build>/renders.
class TestChromeRender : public QObject
{
    Q_OBJECT

    static QQuickItem *find(QQuickWindow *w, const char *name)
    {
        // findChild() follows QObject ownership and returns null when no name matches. It serves
        // for the bars, whose names are unique in the scene; names inside a bar repeat, so those
        // go through findIn() from that bar.
        return w->findChild<QQuickItem *>(QLatin1String(name));
    }
    // Through the visual tree: a Repeater's rows have no QObject parent.
    static QQuickItem *findIn(QQuickItem *in, const char *name)
    {
        // Depth first, each child before its own children, and the first match wins. The starting
        // item itself is not tested.
        for (QQuickItem *child : in->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem *found = findIn(child, name))
                return found;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Fonts are loaded before any scene, since text widths decide where a title sits and
        // whether it is cut. addApplicationFont() returns -1 on failure.
        for (const char *f : {"regular", "bold"})
            QVERIFY(QFontDatabase::addApplicationFont(
                        QStringLiteral(":/com/norlet/fonts/texgyreheros-%1.otf").arg(QLatin1String(f))) >= 0);
        QVERIFY(QDir().mkpath(QStringLiteral(NORLET_RENDER_DIR)));
    }

    void bars_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("topPadding");
        QTest::newRow("phone") << "phone" << QSize(320, 480) << 3;
        QTest::newRow("iphone") << "iphone" << QSize(320, 480) << 20;
        QTest::newRow("smallphone") << "smallphone" << QSize(284, 427) << 3;
        QTest::newRow("tablet") << "tablet" << QSize(1024, 768) << 3;
        QTest::newRow("ipad") << "ipad" << QSize(1024, 768) << 20;
    }
    void bars()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        QFETCH(int, topPadding);
        TestSupport::resetAll();
        DeviceFacts facts;
        QVERIFY(DeviceProfile::parse(profile, &facts));
        DeviceProfile::setCurrent(facts);
        Platform::resetForTest();
        // The information tab shows the selected thermostat's 3 alerts.
        QJsonArray alerts{QJsonObject{{"text", "a"}}, QJsonObject{{"text", "b"}}, QJsonObject{{"text", "c"}}};
        Locations::setLocations({QJsonObject{
            {"name", "Home"}, {"equipment", QJsonArray{QJsonObject{{"name", "Hall"}, {"state", 0}, {"alerts", alerts}}}}}});
        Locations::setLocationSelectedIndex(0);
        Locations::setEquipmentSelectedIndex(0);

        // QML reports binding and loading errors as warnings, so a pattern that matches everything
        // turns them into failures. It is set before the engine exists in order to cover loading
        // too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl::fromLocalFile(QStringLiteral(NORLET_SCENE_DIR "/Bars.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(size);
        // The spy is made before show() so that an early frame is recorded. wait() sees just the
        // signals that arrive while it runs, hence the second condition.
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->show();
        QVERIFY(swapped.wait(5000) || !swapped.isEmpty());
        QTest::qWait(50);

        for (const char *name : {"backBar", "actionsBar", "longBar", "sharedBar", "switcherBar"}) {
            QQuickItem *bar = find(window, name);
            QVERIFY2(bar, name);
            // The content is 44 high with 3 below it, so a bar is 50 high on "phone" and 67 on
            // "iphone".
            QCOMPARE(bar->height(), qreal(topPadding + 44 + 3));
            QCOMPARE(bar->width(), qreal(size.width()));
        }

        // A short title sits centred on the whole bar, not between the
        // buttons; beside two buttons on a phone it gives way but stays whole.
        QQuickItem *backTitle = findIn(find(window, "backBar"), "titleDisplay");
        QVERIFY(backTitle->isVisible());
        // One pixel of slack allows for an odd gap, where the exact centre falls on a half pixel.
        QVERIFY(qAbs(backTitle->x() + backTitle->width() / 2 - size.width() / 2.0) <= 1);
        QQuickItem *actionsTitle = findIn(find(window, "actionsBar"), "titleDisplay");
        QVERIFY(!actionsTitle->property("isTruncated").toBool());
        QVERIFY(actionsTitle->x() + actionsTitle->width() <= size.width() - 96 - 8);
        // The widths in use are 284, 320 and 1024, so 500 separates phones from tablets. On a
        // tablet the two buttons are too far away to push the title.
        if (size.width() > 500)
            QVERIFY(qAbs(actionsTitle->x() + actionsTitle->width() / 2 - size.width() / 2.0) <= 1);
        // A long title is cut on a phone, between home and options.
        QQuickItem *longTitle = findIn(find(window, "longBar"), "titleDisplay");
        QCOMPARE(longTitle->property("isTruncated").toBool(), size.width() < 500);
        QVERIFY(longTitle->x() >= 48 + 8);
        QVERIFY(longTitle->x() + longTitle->width() <= size.width() - 48 - 8);

        // Title content shows instead of the title text, across the gap.
        QQuickItem *shared = find(window, "sharedBar");
        QVERIFY(!findIn(shared, "titleDisplay")->isVisible());
        QQuickItem *group = findIn(shared, "titleGroup");
        QVERIFY(group->isVisible());
        // One 48 wide button leaves 320 - 48 = 272 on a phone, with no paddings taken off.
        QCOMPARE(group->width(), qreal(size.width() - 48));
        QCOMPARE(group->y(), qreal(topPadding));

        QQuickItem *badge = findIn(find(window, "tabBar"), "alertBadge");
        QVERIFY(badge);
        QVERIFY(badge->isVisible());
        QCOMPARE(findIn(badge, "labelDisplay")->property("text").toString(), QStringLiteral("3"));
        QQuickItem *middleTab = findIn(find(window, "tabBar"), "tab1");
        // The badge and the tab need not share a parent, so the badge's corner is converted to the
        // tab's coordinates. It sits 4 in from the top and right edges.
        QCOMPARE(badge->mapToItem(middleTab, QPointF(0, 0)),
                 QPointF(middleTab->width() - badge->width() - 4, 4));
        // A longer count grows to the right from the same place.
        const qreal x = badge->x();
        Locations::setEquipmentSelectedIndex(0);
        QJsonArray many;
        for (int i = 0; i < 12; ++i)
            many.append(QJsonObject{{"text", "x"}});
        Locations::setLocations({QJsonObject{
            {"name", "Home"}, {"equipment", QJsonArray{QJsonObject{{"name", "Hall"}, {"state", 0}, {"alerts", many}}}}}});
        // No wait stands between the new list and this check, so the count has to reach the label
        // during the call.
        QCOMPARE(findIn(badge, "labelDisplay")->property("text").toString(), QStringLiteral("12"));
        QCOMPARE(badge->x(), x);

        window->update();
        // Frames from the first showing are still in the spy. Cleared, it can be satisfied just by
        // a new frame, and the picture shows the count of 12.
        swapped.clear();
        QVERIFY(swapped.wait(5000) || !swapped.isEmpty());
        const QImage image = window->grabWindow();
        QVERIFY(image.save(QStringLiteral(NORLET_RENDER_DIR "/bars-%1.png").arg(profile)));
        Platform::resetForTest();
    }
};

QTEST_MAIN(TestChromeRender)
#include "tst_chromerender.moc"
