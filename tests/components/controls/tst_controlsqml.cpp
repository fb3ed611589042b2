/*
 * Builds small windows from QML text, drives them with made-up mouse, touch and key input, and
 * checks the properties, geometry, pixels and accessibility state that result. Each run of a test
 * gets a new engine from init(); makeWindow() wraps the test's text in a Window, and find() then
 * looks its items up by objectName. The window is a local of the test, so it is gone before
 * cleanup() deletes the engine that made it. BackKey is shared by the whole process and is
 * therefore reset before each run. Where a function has a _data partner, it runs once per row of
 * that table.
 */
#include "components/BackKey.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QPointer>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)

// What only the assembled controls can show: the dialog wired to Back and to
// its buttons, the pager's pointer filtering over a page's button for mouse
// and touch, and the dots.
class TestControlsQml : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // Made once for the whole run and shared by the touch tests, unlike the engine, which is
    // replaced for each test.
    QPointingDevice *m_touch = nullptr;

    // The caller owns the result. It is null when the text does not compile or its root is not a
    // window, so callers check it first. The body sits directly inside Window: properties declared
    // there belong to the window, which is how the tests read their counters with w->property().
    QQuickWindow *makeWindow(const QByteArray &body, QSize size = {320, 480})
    {
        QQmlComponent c(m_engine);
        c.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Norlet.Controls\n"
                  "Window { width: " + QByteArray::number(size.width()) + "; height: "
                      + QByteArray::number(size.height()) + "; visible: true\n" + body + "\n}",
                  QUrl("qrc:/test/Scene.qml"));
        auto *w = qobject_cast<QQuickWindow *>(c.create());
        if (!w)
            qWarning() << c.errors();
        return w;
    }
    // Searches depth first, an item before its children, and returns the first match. With
    // repeated names, such as list rows that are all called 'top', the earliest in child order
    // wins. It follows visual children, so an object outside the item tree is not found.
    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *c : item->childItems())
            if (QQuickItem *found = findIn(c, name))
                return found;
        return nullptr;
    }
    static QQuickItem *find(QQuickWindow *w, const char *name)
    {
        return findIn(w->contentItem(), QString::fromLatin1(name));
    }
    // The item's middle in scene coordinates, rounded to whole pixels, which is the form the
    // simulated mouse and touch calls take.
    static QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private slots:
    void initTestCase()
    {
        // Tests further down measure text and compare pixels, so the typeface has to be there
        // before the first window. addApplicationFont returns -1 when it fails, hence the
        // comparison with zero.
        for (const char *f : {"regular", "bold"})
            QVERIFY(QFontDatabase::addApplicationFont(
                        QStringLiteral(":/com/norlet/fonts/texgyreheros-%1.otf").arg(QLatin1String(f))) >= 0);
        m_touch = QTest::createTouchDevice();
    }
    void init()
    {
        // The listener counts and the results of press() checked below assume that nothing is left
        // over from an earlier test.
        BackKey::resetForTest();
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/"));
    }
    void cleanup()
    {
        delete m_engine;
        m_engine = nullptr;
    }

    // Takes one dialog through its life: opened, cancelled with Escape, answered with its first
    // button, closed, opened again and cancelled with Back. The counters end at one accept and two
    // cancels.
    void alertAnswers()
    {
        // An id is known only inside the QML text; the alias turns the dialog into a window
        // property that C++ can read. The other tests use aliases in the same way.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property int accepts: 0; property int cancels: 0\n"
            "property alias alert: a\n"
            "Alert { id: a; buttons: ['Yes', 'No']; onAccept: accepts++; onCancel: cancels++ }"));
        QVERIFY(w);
        // Key events are handled by the active window, so the Escape below needs the activation to
        // have finished.
        w->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *alert = w->property("alert").value<QObject *>();
        QMetaObject::invokeMethod(alert, "open");
        QVERIFY(alert->property("opened").toBool());
        // The text is given after the opening, and the dialog has to be listening for Back by
        // then.
        alert->setProperty("text", "Sure?");
        QVERIFY(alert->property("listening").toBool());

        // Escape held by the dialog reaches BackKey and answers cancel, once.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        // A count of two would mean that the key was answered by the dialog and again through
        // BackKey. After this one answer the dialog stops listening, yet it stays up: its button
        // still takes the click below.
        QCOMPARE(w->property("cancels").toInt(), 1);
        QVERIFY(!alert->property("listening").toBool());

        auto *first = find(w.get(), "btns_two_btn_one");
        QVERIFY(first && first->isVisible());
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, centre(first));
        QCOMPARE(w->property("accepts").toInt(), 1);

        QMetaObject::invokeMethod(alert, "close");
        QVERIFY(!alert->property("opened").toBool());
        QVERIFY(!BackKey::instance()->isListening(alert->findChild<QObject *>()));
        // Counts the listeners of the whole singleton, so it also catches one registered under
        // some object other than the child asked about above.
        QCOMPARE(BackKey::instance()->listenerCount(), 0);

        QMetaObject::invokeMethod(alert, "open");
        // press() tells whether a listener took it. Here that is the reopened dialog, which shows
        // that opening registers it anew after the close.
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(w->property("cancels").toInt(), 2);
    }

    // The dialog's own text keeps one alignment whether it is one short line
    // or two paragraphs.
    void alertTextAlignment_data()
    {
        // The rows differ in how the lines come about: a single line, an explicit blank line
        // between paragraphs, and one sentence repeated six times so that it has to wrap.
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << "Please enter your password and try again.";
        QTest::newRow("two paragraphs")
            << "Something has gone wrong during the login process.\n\nPlease make sure there is network "
               "connection and you entered the correct username and password.";
        QTest::newRow("long") << QString("Your changes could not be sent to your thermostat. ").repeated(6);
    }
    void alertTextAlignment()
    {
        QFETCH(QString, text);
        std::unique_ptr<QQuickWindow> w(makeWindow("property alias alert: a\nAlert { id: a; buttons: ['OK'] }"));
        QVERIFY(w);
        auto *alert = w->property("alert").value<QObject *>();
        QMetaObject::invokeMethod(alert, "open");
        // Set while the dialog is already open, so the alignment checked below is the one that
        // holds after a change of text.
        alert->setProperty("text", text);
        auto *label = alert->property("dialogLabel").value<QQuickItem *>();
        QVERIFY(label);
        // The QML alignment values equal those of Qt::Alignment, so the two can be compared as
        // plain integers.
        QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    }

    // An owner's content sits centred inside the panel, also on a small phone
    // where it is wider than the panel's usual body.
    void alertContentFits_data()
    {
        // The wide rows leave little room: content of 280 leaves 40 of the 320 window for both
        // sides together, and content of 260 leaves 24 of 284.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("contentWidth");
        QTest::newRow("phone, narrow") << QSize(320, 480) << 200;
        QTest::newRow("phone, wide") << QSize(320, 480) << 280;
        QTest::newRow("small phone, wide") << QSize(284, 427) << 260;
        QTest::newRow("tablet, wide") << QSize(1024, 768) << 460;
    }
    void alertContentFits()
    {
        QFETCH(QSize, window);
        QFETCH(int, contentWidth);
        // The form starts as a hidden child of the window and is handed over once the dialog is
        // open, so the panel has to fit itself to content that arrives late.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property alias alert: a; property alias form: f\n"
            "Alert { id: a; buttons: ['Yes', 'No'] }\n"
            "Item { id: f; visible: false; width: " + QByteArray::number(contentWidth) + "; height: 60 }", window));
        QVERIFY(w);
        auto *alert = w->property("alert").value<QObject *>();
        auto *form = w->property("form").value<QQuickItem *>();
        QMetaObject::invokeMethod(alert, "open");
        alert->setProperty("content", QVariant::fromValue(form));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *box = alert->property("box").value<QQuickItem *>();
        // The panel and the content have different parents, so both rectangles are mapped to the
        // scene before they are compared.
        const QRectF panel = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        const QRectF body = form->mapRectToScene(QRectF(0, 0, form->width(), form->height()));
        // contains() checks the vertical edges as well, though the message prints only the
        // horizontal ones.
        QVERIFY2(panel.contains(body), qPrintable(QStringLiteral("panel %1..%2, content %3..%4")
                                                     .arg(panel.left()).arg(panel.right())
                                                     .arg(body.left()).arg(body.right())));
        // Equal gaps on both sides mean centred: a panel from 10 to 310 around content from 20 to
        // 300, for instance, has 10 on each side.
        QCOMPARE(body.left() - panel.left(), panel.right() - body.right());
    }

    // The overlay's buttons only report; the owner alone hides it.
    void offlineOverlay()
    {
        // Both handlers append to one array, so the test sees the order of the signals as well as
        // their number.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property var got: []\n"
            "AlertOffline { objectName: 'offline'; onOfflineSignout: got.push('signout'); onOfflineRetry: got.push('retry') }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *overlay = find(w.get(), "offline");
        // The text gives the overlay no size, so it has to take that of the window, which is 320
        // by 480 unless makeWindow() is told otherwise.
        QCOMPARE(overlay->size(), QSizeF(320, 480));
        // The second button is clicked twice, to show that one retry does not use it up.
        for (const char *b : {"btns_two_btn_one", "btns_two_btn_two", "btns_two_btn_two"})
            QTest::mouseClick(w.get(), Qt::LeftButton, {}, centre(find(w.get(), b)));
        QCOMPARE(w->property("got").toStringList().join(' '), QStringLiteral("signout retry retry"));
        QVERIFY(overlay->isVisible());
    }

    // Checks two things about the busy pop-up: its label follows the message while it is open, and
    // it holds Back for as long as it is open, then lets go.
    void loadingMessageFollows()
    {
        std::unique_ptr<QQuickWindow> w(makeWindow("property alias hud: h\nAlertLoading { id: h }"));
        QVERIFY(w);
        auto *hud = w->property("hud").value<QObject *>();
        // The text used when the owner sets no message.
        QCOMPARE(hud->property("message").toString(), QStringLiteral("Loading"));
        QMetaObject::invokeMethod(hud, "open");
        // Changed after the opening, so a label that copied the message when the pop-up opened
        // would still read "Loading".
        hud->setProperty("message", "Processing");
        auto *label = find(w.get(), "messageLabel");
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Processing"));
        // Back never navigates away under the busy pop-up.
        QSignalSpy unhandled(BackKey::instance(), &BackKey::unhandled);
        QVERIFY(BackKey::instance()->press());
        // The second press shows that the pop-up keeps listening after the first, unlike the
        // alert, which stops once it has answered.
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(unhandled.size(), 0);
        QMetaObject::invokeMethod(hud, "close");
        QMetaObject::invokeMethod(hud, "close"); // closing a closed pop-up does nothing
        // With no listener left, press() returns false and unhandled is raised once. The repeated
        // close must not bring the listener back.
        QVERIFY(!BackKey::instance()->press());
        QCOMPARE(unhandled.size(), 1);
    }

    // A press on a panel, dialog, pop-up or callout never reaches the item
    // under it, also when a control on the panel takes the press (a tap
    // handler watches presses passively, so items below would see it too).
    // The scene: a full-window row under the control counts its taps; `top`
    // is a tappable control on the control, `bare` a point on its bare area.
    void pressStaysOnPanel_data()
    {
        // Each row names its control c, because the scene built in the test opens it by that id.
        // The presses are made in the listed order on one window, so later ones meet whatever the
        // earlier ones left.
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QStringList>("presses"); // object names, or x,y in the window
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("topTaps");
        // Counted by the callout's onPressedOutside alone; the rows for other controls connect
        // nothing to it and expect 0.
        QTest::addColumn<int>("outside");
        // Counts its own taps, to show that shielding the scene below does not stop a control on
        // the panel from working.
        const QByteArray top = "Rectangle { objectName: 'top'; width: 120; height: 40; color: 'red'\n"
                               "  TapHandler { onTapped: topTaps++ } }";
        // Of the three presses only the one on 'top' may count. The box and the scrim at 5,5 take
        // theirs without any counter moving.
        QTest::newRow("dialog: its content, its panel, the scrim")
            << "Alert { id: c; buttons: ['OK']; content: " + top + " }" << QStringList{"top", "box", "5,5"}
            << false << 1 << 0;
        QTest::newRow("dialog: its button") << QByteArray("Alert { id: c; buttons: ['OK'] }")
                                            << QStringList{"btns_one_btn"} << false << 0 << 0;
        QTest::newRow("dialog by touch") << "Alert { id: c; buttons: ['OK']; content: " + top + " }"
                                         << QStringList{"top", "5,5"} << true << 1 << 0;
        QTest::newRow("busy pop-up") << QByteArray("AlertLoading { id: c }") << QStringList{"box", "5,5"} << false
                                     << 0 << 0;
        QTest::newRow("offline overlay: buttons and background")
            << QByteArray("AlertOffline { id: c }") << QStringList{"btns_two_btn_one", "box", "5,5"} << false << 0 << 0;
        // The point 5,5 lies outside the panel and raises the callout's signal once; the press on
        // the bare panel raises nothing.
        QTest::newRow("callout: its body, its panel, outside")
            << "Callout { id: c; anchorItem: anchorLink; panelWidth: 240; panelHeight: 200; onPressedOutside: outside++\n"
               "  " + top + " }"
            << QStringList{"top", "calloutPanel", "5,5"} << false << 1 << 1;
        QTest::newRow("callout by touch") << "Callout { id: c; anchorItem: anchorLink; onPressedOutside: outside++\n"
                                             "  " + top + " }"
                                          << QStringList{"top", "5,5", "calloutClose"} << true << 1 << 1;
        // Thirty rows of 40 are 1200 high and fill the window, so the point 5,400 also lands on a
        // row: y 400 is where row 10 begins. Both presses therefore count, giving 2. This control
        // has no open function and shows from the start.
        QTest::newRow("panel: a list of tappable rows")
            << QByteArray("Rectangle { id: c; anchors.fill: parent; PressShield {}\n"
                          "  ListView { anchors.fill: parent; model: 30; delegate: Rectangle { objectName: 'top';"
                          " width: 300; height: 40; TapHandler { onTapped: topTaps++ } } } }")
            << QStringList{"top", "5,400"} << false << 2 << 0;
    }
    void pressStaysOnPanel()
    {
        QFETCH(QByteArray, control);
        QFETCH(QStringList, presses);
        QFETCH(bool, touch);
        QFETCH(int, topTaps);
        QFETCH(int, outside);
        // The Rectangle with the counting TapHandler comes first, so it lies beneath the control.
        // The completion handler opens the control only if it has an open function.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "id: win; property int rowTaps: 0; property int topTaps: 0; property int outside: 0\n"
            "Rectangle { anchors.fill: parent; TapHandler { onTapped: win.rowTaps++ } }\n"
            "Text { id: anchorLink; y: 400; x: 140; text: 'link' }\n"
            + control + "\n"
            "Component.onCompleted: if (c.open) c.open()"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(200); // enter transitions
        for (const QString &p : presses) {
            QPoint at;
            // A press with a comma is a point in the window, "5,400" becoming (5, 400); any other
            // text is an object name.
            if (p.contains(QLatin1Char(','))) {
                at = QPoint(p.section(QLatin1Char(','), 0, 0).toInt(), p.section(QLatin1Char(','), 1, 1).toInt());
            } else {
                // Looked up just before its press and not in advance, since an earlier press may
                // have changed the scene.
                QQuickItem *item = find(w.get(), p.toLatin1().constData());
                QVERIFY2(item, qPrintable(p));
                at = centre(item);
            }
            if (touch) {
                // The event is sent when the temporary sequence object is destroyed at the end of
                // the statement, so the press and the release arrive as two events.
                QTest::touchEvent(w.get(), m_touch).press(0, at);
                QTest::touchEvent(w.get(), m_touch).release(0, at);
            } else {
                QTest::mouseClick(w.get(), Qt::LeftButton, {}, at);
            }
            // Gives the events that follow a tap time to run before the next press or the final
            // counts.
            QTest::qWait(20);
        }
        // The rule under test in every row: the item beneath saw no tap at all. The other two
        // counts show that the presses did land where they were meant to.
        QCOMPARE(w->property("rowTaps").toInt(), 0);
        QCOMPARE(w->property("topTaps").toInt(), topTaps);
        QCOMPARE(w->property("outside").toInt(), outside);
    }

    // A callout stands at its anchor however the anchor reaches it: given
    // before the opening, or just after it, as an owner's binding does when
    // the same change both opens the callout and names a new anchor.
    void calloutStandsAtItsAnchor_data()
    {
        // Each opening is a piece of script run when the window completes. In the last row the
        // callout already has a place at the left anchor, so one positioned once, in open(), would
        // stay there.
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("anchor given first") << QByteArray("c.anchorItem = right; c.open()");
        QTest::newRow("anchor given after the opening") << QByteArray("c.open(); c.anchorItem = right");
        QTest::newRow("another anchor after the opening") << QByteArray("c.anchorItem = left; c.open(); c.anchorItem = right");
    }
    void calloutStandsAtItsAnchor()
    {
        QFETCH(QByteArray, opening);
        // The right anchor spans 220 to 300, with its centre at 260. A panel 200 wide centred on
        // it runs from 160 to 360, well inside the 480 window, so no edge pushes it aside. Its
        // bottom belongs at 420 - 14 = 406.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "Rectangle { id: left; objectName: 'left'; x: 10; y: 400; width: 60; height: 30 }\n"
            "Rectangle { id: right; objectName: 'right'; x: 220; y: 420; width: 80; height: 30 }\n"
            "Callout { id: c; panelWidth: 200; panelHeight: 120 }\n"
            "Component.onCompleted: { " + opening + " }",
            {480, 640}));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(200); // enter transition
        QQuickItem *panel = nullptr;
        QQuickItem *root = w->contentItem();
        // Climbs to the topmost item, so that the search also covers a panel placed outside the
        // content item's own children. If the content item has no parent, the loop does nothing.
        while (root->parentItem())
            root = root->parentItem();
        panel = findIn(root, QStringLiteral("calloutPanel"));
        QVERIFY(panel);
        QQuickItem *anchor = find(w.get(), "right");
        const QRectF a = anchor->mapRectToScene(QRectF(0, 0, anchor->width(), anchor->height()));
        const QRectF p = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        QCOMPARE(p.center().x(), a.center().x());
        QCOMPARE(p.bottom() + 14, a.top()); // above, a gap from the anchor
    }

    // The shield under a panel leaves the panel's own list free to scroll.
    void panelListScrolls()
    {
        // Forty rows of 40 make 1600 against a window of 480, so the list has 1120 to travel.
        // Every row has a TapHandler, as a real list of tappable rows would.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "Rectangle { anchors.fill: parent; PressShield {}\n"
            "  ListView { objectName: 'list'; anchors.fill: parent; model: 40; delegate: Rectangle { width: 300;"
            " height: 40; TapHandler {} } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *list = find(w.get(), "list");
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(100, 400));
        // Ten steps of 30 take the pointer from y 400 to 100. The 16 ms between them give the list
        // a drag with a believable speed.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(w.get(), QPoint(100, 400 - 30 * i), 16);
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(100, 100), 16);
        // The drag covers 300, but part of it goes by before the list starts to follow, so the
        // test asks for just over 200 and allows time for it.
        QTRY_VERIFY(list->property("contentY").toReal() > 200);
    }

    // A tap on a page's button clicks it and still ends in "change"; a
    // sideways drag starting on the button changes the page and clicks nothing.
    void pagerOverButton_data()
    {
        // A negative dx drags to the left, towards the next page. A drag of 100 turns the page and
        // one of 40 does not, but even the short one takes the press away from the button, so it
        // expects no click.
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("index");
        QTest::newRow("mouse tap") << false << 0 << 1 << 0;
        QTest::newRow("mouse drag") << false << -100 << 0 << 1;
        QTest::newRow("mouse short drag") << false << -40 << 0 << 0;
        QTest::newRow("touch tap") << true << 0 << 1 << 0;
        QTest::newRow("touch drag") << true << -100 << 0 << 1;
    }
    void pagerOverButton()
    {
        QFETCH(bool, touch);
        QFETCH(int, dx);
        QFETCH(int, clicks);
        QFETCH(int, index);
        // The button is 200 wide in a 320 window and so spans 60 to 260. A drag of 100 from its
        // middle at 160 still ends at its edge, where a click would otherwise be possible.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property int clicks: 0; property int changes: 0\n"
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent; dataProvider: ['a', 'b', 'c']\n"
            "  onChange: changes++\n"
            "  itemRenderer: Component { Item { Button { objectName: 'button' + modelData; anchors.centerIn: parent;"
            "    width: 200; height: 80; text: modelData; onClicked: clicks++ } } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *button = find(w.get(), "buttona");
        QVERIFY(button);
        const QPoint from = centre(button);
        const QPoint to = from + QPoint(dx, 0);
        if (touch) {
            QTest::touchEvent(w.get(), m_touch).press(0, from);
            // Moves in tenths of dx: -10, -20 and on to -100. For a tap the ten moves stay on the
            // spot and must not turn it into a drag.
            for (int i = 1; i <= 10; ++i)
                QTest::touchEvent(w.get(), m_touch).move(0, from + QPoint(dx * i / 10, 0));
            QTest::touchEvent(w.get(), m_touch).release(0, to);
        } else {
            QTest::mousePress(w.get(), Qt::LeftButton, {}, from);
            for (int i = 1; i <= 10; ++i)
                QTest::mouseMove(w.get(), from + QPoint(dx * i / 10, 0));
            QTest::mouseRelease(w.get(), Qt::LeftButton, {}, to);
        }
        QCOMPARE(w->property("clicks").toInt(), clicks);
        // One change in every row, also for the tap and the short drag that leave the index at 0:
        // the signal marks the end of a gesture, not a new index.
        QCOMPARE(w->property("changes").toInt(), 1);
        QCOMPARE(find(w.get(), "pager")->property("selectedIndex").toInt(), index);
    }

    // The same list again does nothing; a new one rebuilds the pages, and
    // selectedItem is always the page on show.
    void pagerList()
    {
        // The array is kept in a property so that again() hands over the very same object, while
        // fresh() makes a new one on each call.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property var list: ['a', 'b', 'c']\n"
            "property alias pager: p\n"
            "function again() { p.dataProvider = list }\n"
            "function fresh() { p.dataProvider = ['x', 'y', 'z'] }\n"
            "HScrollPanel { id: p; anchors.fill: parent; dataProvider: list\n"
            "  itemRenderer: Component { Item { property string name: modelData } } }"));
        QVERIFY(w);
        auto *pager = w->property("pager").value<QQuickItem *>();
        // The signal is declared in QML and has no C++ member to point to, hence the string form.
        QSignalSpy lists(pager, SIGNAL(dataProviderChanged()));
        pager->setProperty("selectedIndex", 2);
        // Asks the pager afresh on each call, as the page on show may be another object after the
        // list changes.
        auto shown = [&] {
            auto *page = pager->property("selectedItem").value<QQuickItem *>();
            return page ? page->property("name").toString() : QStringLiteral("none");
        };
        QCOMPARE(shown(), QStringLiteral("c"));
        QMetaObject::invokeMethod(w.get(), "again");
        // No signal and no reset: the selection stays at 2. Had the pages been rebuilt, it would
        // have gone back to 0, as it does for the new list below.
        QCOMPARE(lists.size(), 0);
        QCOMPARE(pager->property("selectedIndex").toInt(), 2);
        QMetaObject::invokeMethod(w.get(), "fresh");
        QCOMPARE(lists.size(), 1);
        QCOMPARE(pager->property("selectedIndex").toInt(), 0);
        QCOMPARE(shown(), QStringLiteral("x"));
    }

    // An item model serves as well as a script list: its rows are the pages.
    void pagerItemModel()
    {
        // The pages take their name from the model's role through a required property; there is no
        // modelData here as with a script list.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property alias pager: p\n"
            "function addPage() { m.append({ name: 'c' }) }\n"
            "ListModel { id: m; ListElement { name: 'a' } ListElement { name: 'b' } }\n"
            "HScrollPanel { id: p; anchors.fill: parent; dataProvider: m\n"
            "  itemRenderer: Component { Item { required property string name; objectName: 'page-' + name } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *pager = w->property("pager").value<QQuickItem *>();
        QCOMPARE(pager->property("logic").value<QObject *>()->property("pageCount").toInt(), 2);
        // Page b exists while page a is selected, because the pager makes the neighbour in
        // advance.
        QVERIFY(find(w.get(), "page-b"));
        pager->setProperty("selectedIndex", 1);
        QCOMPARE(pager->property("selectedItem").value<QQuickItem *>()->objectName(), QStringLiteral("page-b"));
        QMetaObject::invokeMethod(w.get(), "addPage");
        // The row was appended to the model already in use; no new dataProvider was set, so the
        // pager has to follow the model's own signals.
        QCOMPARE(pager->property("logic").value<QObject *>()->property("pageCount").toInt(), 3);
        // The strip is as long as all its pages together: 3 pages of 320 make 960.
        QCOMPARE(pager->property("logic").value<QObject *>()->property("stripWidth").toReal(), 3 * 320.0);
    }

    // Pages stand side by side in the model's order, also after a row is
    // inserted, removed or moved in the middle, with or without the virtual
    // layout. Each page is looked at while it is shown, as only the pages in
    // reach exist.
    void pagerPagesInOrder_data()
    {
        // Seven edits, each with and without the virtual layout, give 14 rows. The edits run while
        // page c at index 2 is shown, so they fall before it, beside it, on it and across it.
        QTest::addColumn<bool>("virtualLayout");
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("order");
        for (bool v : {false, true}) {
            const char *tag = v ? "virtual, " : "";
            QTest::newRow(QByteArray(tag).append("as made")) << v << QByteArray("") << "a b c d e";
            QTest::newRow(QByteArray(tag).append("inserted first")) << v << QByteArray("m.insert(0, { name: 'z' })")
                                                                     << "z a b c d e";
            QTest::newRow(QByteArray(tag).append("inserted beside the shown"))
                << v << QByteArray("m.insert(3, { name: 'z' })") << "a b c z d e";
            QTest::newRow(QByteArray(tag).append("removed in the middle")) << v << QByteArray("m.remove(1)") << "a c d e";
            QTest::newRow(QByteArray(tag).append("shown removed")) << v << QByteArray("m.remove(2)") << "a b d e";
            // ListModel's move takes the source, the target and the number of rows: one row, e,
            // goes from index 4 to the front.
            QTest::newRow(QByteArray(tag).append("moved")) << v << QByteArray("m.move(4, 0, 1)") << "e a b c d";
            // The target is the index after the move. Taking out a and b leaves c d e, and the
            // pair goes back in at 3, behind e.
            QTest::newRow(QByteArray(tag).append("moved across the shown"))
                << v << QByteArray("m.move(0, 3, 2)") << "c d e a b";
        }
    }
    void pagerPagesInOrder()
    {
        QFETCH(bool, virtualLayout);
        QFETCH(QByteArray, edit);
        QFETCH(QString, order);
        // The rows are appended when the model completes. The pages declare index as required, so
        // the test can see whether it is kept up to date.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "function edit() { " + edit + " }\n"
            "ListModel { id: m\n"
            "  Component.onCompleted: ['a', 'b', 'c', 'd', 'e'].forEach(n => append({ name: n })) }\n"
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent; dataProvider: m\n"
            "  useVirtualLayout: " + QByteArray(virtualLayout ? "true" : "false") + "\n"
            "  itemRenderer: Component { Item { required property string name; required property int index\n"
            "    objectName: 'page-' + name } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *pager = find(w.get(), "pager");
        // Brings c and its neighbours into being before the edit, so that there are pages which
        // have to be moved, renumbered or dropped.
        pager->setProperty("selectedIndex", 2);
        QVERIFY(find(w.get(), "page-c"));
        QMetaObject::invokeMethod(w.get(), "edit");
        const QStringList names = order.split(' ');
        QCOMPARE(pager->property("logic").value<QObject *>()->property("pageCount").toInt(), names.size());
        // Selects the pages one after another, since a page out of reach would not exist. A page
        // kept from before the edit must carry its new place: after "inserted first", a moves from
        // x 0 to 320 and its index from 0 to 1.
        for (int i = 0; i < names.size(); ++i) {
            pager->setProperty("selectedIndex", i);
            QQuickItem *page = find(w.get(), ("page-" + names.at(i)).toLatin1().constData());
            QVERIFY2(page, qPrintable(names.at(i)));
            QCOMPARE(page->x(), i * 320.0);
            QCOMPARE(page->property("index").toInt(), i);
            // The page found by name and the one the pager reports have to be the same object, not
            // two pages for one row.
            QCOMPARE(pager->property("selectedItem").value<QQuickItem *>(), page);
        }
    }

    // Only the pages in view and one swipe away are made: a large list costs
    // what a short one does. Without the virtual layout a page made stays
    // while it is near the selection; with it, pages out of reach go. Either
    // way those out of view are hidden.
    void pagerMakesPagesInReach_data()
    {
        // The selection jumps straight from 0 to the given row. Without the virtual layout, 0 and
        // 1 survive a jump to 3, which adds 2, 3 and 4; a jump to 600 drops them. With it, 0 and 1
        // go in both cases. At 999 there is no page after the last.
        QTest::addColumn<bool>("virtualLayout");
        QTest::addColumn<int>("select");
        QTest::addColumn<QString>("made"); // the rows whose pages exist
        QTest::addColumn<QString>("shown");
        QTest::newRow("first page") << false << 0 << "0 1" << "0";
        QTest::newRow("near page, earlier ones kept") << false << 3 << "0 1 2 3 4" << "3";
        QTest::newRow("far page") << false << 600 << "599 600 601" << "600";
        QTest::newRow("last page") << false << 999 << "998 999" << "999";
        QTest::newRow("virtual, first page") << true << 0 << "0 1" << "0";
        QTest::newRow("virtual, near page") << true << 3 << "2 3 4" << "3";
        QTest::newRow("virtual, far page") << true << 600 << "599 600 601" << "600";
        QTest::newRow("virtual, last page") << true << 999 << "998 999" << "999";
    }
    void pagerMakesPagesInReach()
    {
        QFETCH(bool, virtualLayout);
        QFETCH(int, select);
        QFETCH(QString, made);
        QFETCH(QString, shown);
        // The thousand rows are called p0 to p999 and each page takes its row's name, so a page
        // shows which row it was made for.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property int built: 0\n"
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent\n"
            "  dataProvider: Array.from({ length: 1000 }, (_, i) => 'p' + i)\n"
            "  useVirtualLayout: " + QByteArray(virtualLayout ? "true" : "false") + "\n"
            "  itemRenderer: Component { Item { objectName: modelData; Component.onCompleted: built++ } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *pager = find(w.get(), "pager");
        QQuickItem *strip = find(w.get(), "strip");
        QVERIFY(strip);
        pager->setProperty("selectedIndex", select);
        // Deletions asked for with deleteLater() are carried out now; otherwise pages already
        // given up would still be counted among the strip's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList rows, visible;
        QList<QQuickItem *> pages = strip->childItems();
        // Child items come in stacking order, which depends on when they were made, so they are
        // sorted by position before being compared with the table.
        std::sort(pages.begin(), pages.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        for (QQuickItem *page : pages) {
            // The row is worked out from the position, x 1920 being row 6, and the name has to
            // agree with it.
            rows << QString::number(int(page->x() / 320));
            if (page->isVisible())
                visible << QString::number(int(page->x() / 320));
            QCOMPARE(page->objectName(), QStringLiteral("p%1").arg(int(page->x() / 320)));
        }
        QCOMPARE(rows.join(' '), made);
        QCOMPARE(visible.join(' '), shown);
        // Leaves room for the pages made before the jump. For row 600, the first two and the three
        // around it make 5, under a limit of 3 + 3 = 6; a pager that built its way through the
        // list would go far beyond it.
        QVERIFY(w->property("built").toInt() <= made.split(' ').size() + 3);
        auto *item = pager->property("selectedItem").value<QQuickItem *>();
        QVERIFY(item);
        QCOMPARE(item->objectName(), QStringLiteral("p%1").arg(select));
    }

    // A pager told to make pages ahead makes them while its list has no rows,
    // hidden and out of reach, and hands them the first rows that come: no
    // page is made then. Unused ones go; a list there from the start, or one
    // that empties later, has none made for it.
    void pagerPagesMadeAhead_data()
    {
        // Two pages are made ahead in these rows, which is also what the reach of a first page
        // asks for, so before is 2 throughout.
        QTest::addColumn<QByteArray>("model");   // the pager's list when it is made
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<int>("before");         // pages the strip holds before the edit
        QTest::addColumn<QString>("after");      // the strip's pages after it, in order
        QTest::addColumn<int>("built");          // pages made in all
        QTest::newRow("script list given later") << QByteArray("[]") << QByteArray("list = ['a', 'b', 'c', 'd']")
                                                 << 2 << "page-a page-b" << 2;
        QTest::newRow("rows appended one at a time")
            << QByteArray("m") << QByteArray("['a', 'b', 'c'].forEach(n => m.append({ name: n }))") << 2
            << "page-a page-b" << 2;
        QTest::newRow("rows appended at once")
            << QByteArray("m") << QByteArray("m.append([{ name: 'a' }, { name: 'b' }, { name: 'c' }])") << 2
            << "page-a page-b" << 2;
        // One of the two pages becomes page-a; the other keeps its name 'ahead', which sorts
        // before it, and is not thrown away yet.
        QTest::newRow("one row: the other waits") << QByteArray("m") << QByteArray("m.append({ name: 'a' })") << 2
                                                  << "ahead page-a" << 2;
        // Two pages in all and not four: with rows there from the start, the pager makes the pages
        // it needs and none ahead.
        QTest::newRow("rows there from the start") << QByteArray("['a', 'b', 'c']") << QByteArray("") << 2
                                                   << "page-a page-b" << 2;
        // The first list uses the two pages made ahead. They go when it empties and no others are
        // made in advance, so x and y need two new ones: 4 in all.
        QTest::newRow("list empties, then fills again")
            << QByteArray("[]") << QByteArray("list = ['a', 'b']; list = []; list = ['x', 'y', 'z']") << 2
            << "page-x page-y" << 4;
    }
    void pagerPagesMadeAhead()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, edit);
        QFETCH(int, before);
        QFETCH(QString, after);
        QFETCH(int, built);
        // A page whose index is still -1 has no row and calls itself 'ahead'; the name is a
        // binding, so it changes as soon as the row arrives. ListModel rows fill name and script
        // lists fill modelData, so whichever is set is used. For the model "[]" the pager is bound
        // to the list property, which is what lets the edit reach it.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property int built: 0\n"
            "property var list: []\n"
            "function edit() { " + edit + " }\n"
            "ListModel { id: m }\n"
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent; pagesAhead: 2; useVirtualLayout: true\n"
            "  dataProvider: " + (model == "[]" ? QByteArray("list") : model) + "\n"
            "  itemRenderer: Component { Item { property int index: -1; property var modelData; property string name\n"
            "    objectName: index < 0 ? 'ahead' : 'page-' + (name || modelData)\n"
            "    Component.onCompleted: built++ } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *pager = find(w.get(), "pager");
        QQuickItem *strip = find(w.get(), "strip");
        // With nothing in the list, the strip already holds the pages made ahead.
        QCOMPARE(strip->childItems().size(), before);
        const bool emptyAtFirst = model == "[]" || model == "m";
        if (emptyAtFirst) {
            for (QQuickItem *page : strip->childItems()) {
                QCOMPARE(page->objectName(), QStringLiteral("ahead"));
                QVERIFY(!page->isVisible());
            }
            // Pages made ahead are not pages of the list: nothing is selected and the strip
            // reports none as held, although it has two children.
            QCOMPARE(pager->property("selectedItem").value<QQuickItem *>(), nullptr);
            QCOMPARE(strip->property("pagesHeld").toInt(), 0);
        }
        QMetaObject::invokeMethod(w.get(), "edit");
        // Pages the edit gave up have to be really gone before the strip's children are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QQuickItem *> pages = strip->childItems();
        // Sorted by name, as the expected text is written; a page still waiting has no place in
        // the row to sort by.
        std::sort(pages.begin(), pages.end(), [](auto *a, auto *b) { return a->objectName() < b->objectName(); });
        QStringList names;
        for (QQuickItem *page : pages)
            names << page->objectName();
        QCOMPARE(names.join(' '), after);
        // Counts each page ever completed, so a total equal to the number made ahead proves that
        // the rows were put into existing pages.
        QCOMPARE(w->property("built").toInt(), built);
        auto *shown = pager->property("selectedItem").value<QQuickItem *>();
        QVERIFY(shown);
        // A page made ahead has been given its index, place, width and visibility on taking a row;
        // each is checked, as it had none of the row's values before.
        QCOMPARE(shown->property("index").toInt(), 0);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->x(), 0.0);
        QCOMPARE(shown->width(), 320.0);
        for (QQuickItem *page : pages)
            if (page != shown)
                QVERIFY2(!page->isVisible(), qPrintable(page->objectName()));
        // Skipped when a single row came, as there is then no second page to ask for.
        if (strip->property("pagesHeld").toInt() > 1) {
            QQuickItem *neighbour = nullptr;
            // itemAt() is a function of the QML strip, so it is called by name and its result
            // comes back through the return argument.
            QMetaObject::invokeMethod(strip, "itemAt", Q_RETURN_ARG(QQuickItem *, neighbour), Q_ARG(int, 1));
            QVERIFY(neighbour);
            QCOMPARE(neighbour->property("index").toInt(), 1);
            QCOMPARE(neighbour->x(), 320.0);
        }
    }

    // A swipe shows the neighbour from its first move, and once it ends the
    // page after it is ready for the next swipe.
    void pagerNeighbourReady()
    {
        // Follows one swipe from page a to page b and checks which pages exist, and which are
        // visible, before, during and after it.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent; useVirtualLayout: true\n"
            "  dataProvider: ['a', 'b', 'c', 'd']\n"
            "  itemRenderer: Component { Rectangle { objectName: 'page-' + modelData; color: 'white' } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *pager = find(w.get(), "pager");
        QVERIFY(find(w.get(), "page-b"));
        // From page a the reach ends at b, so c must not exist yet.
        QVERIFY(!find(w.get(), "page-c"));
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(300, 200));
        // A single move of 50 is enough: b was made already and has only to be shown.
        QTest::mouseMove(w.get(), QPoint(250, 200));
        QVERIFY(find(w.get(), "page-b")->isVisible());
        // Goes on from 230 to 100 in tens. Together with the first move that is 200 of the 320
        // width, enough to turn the page.
        for (int x = 230; x >= 100; x -= 10)
            QTest::mouseMove(w.get(), QPoint(x, 200));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(100, 200));
        QCOMPARE(pager->property("selectedIndex").toInt(), 1);
        // Checked right after the release, before the slide is over: c is made when the selection
        // changes and does not wait for the animation.
        QVERIFY(find(w.get(), "page-c"));
        // Page a is partly in view while the strip slides, so it may be hidden only once the
        // animation has ended.
        QTRY_VERIFY(!pager->property("logic").value<QObject *>()->property("animating").toBool());
        QVERIFY(!find(w.get(), "page-a")->isVisible());
        QVERIFY(find(w.get(), "page-b")->isVisible());
    }

    // A screen reader reaches the controls of the page in view alone once
    // the strip is at rest, with or without the virtual layout: the pages
    // kept near the selection and the neighbour made for a swipe are hidden
    // from it, and a page being dragged into view is shown as it comes.
    void pagerNeighboursHiddenFromReaders_data()
    {
        // The six pages allow a swipe from either end and from the middle. Four cases for each of
        // the two layouts make 8 rows.
        QTest::addColumn<bool>("virtualLayout");
        QTest::addColumn<int>("before"); // the page selected before the swipe, reached page by page
        QTest::addColumn<int>("swipe");  // -1 back, +1 on
        for (bool v : {false, true}) {
            const char *tag = v ? "virtual, " : "";
            QTest::newRow(QByteArray(tag).append("first page, on")) << v << 0 << 1;
            QTest::newRow(QByteArray(tag).append("middle page, pages kept, on")) << v << 3 << 1;
            QTest::newRow(QByteArray(tag).append("middle page, pages kept, back")) << v << 3 << -1;
            QTest::newRow(QByteArray(tag).append("last page, back")) << v << 5 << -1;
        }
    }
    void pagerNeighboursHiddenFromReaders()
    {
        QFETCH(bool, virtualLayout);
        QFETCH(int, before);
        QFETCH(int, swipe);
        // Each page has one button named after its index, so looking for 'go-3' tells whether page
        // 3 exists and gives the item a reader would find there.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent\n"
            "  useVirtualLayout: " + QByteArray(virtualLayout ? "true" : "false") + "\n"
            "  dataProvider: ['a', 'b', 'c', 'd', 'e', 'f']\n"
            "  itemRenderer: Component { Rectangle { color: 'white'\n"
            "    Rectangle { objectName: 'go-' + index; x: 20; y: 20; width: 100; height: 40\n"
            "      Accessible.role: Accessible.Button; Accessible.name: 'Go ' + modelData } } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *pager = find(w.get(), "pager");
        QObject *rules = pager->property("logic").value<QObject *>();
        // The strip is at rest when neither a finger nor an animation is moving it; pages are
        // hidden from readers only then.
        auto rest = [&] { return !rules->property("animating").toBool() && !rules->property("interacting").toBool(); };
        // Goes page by page and waits for rest each time, so that the layout which keeps its pages
        // really has earlier ones to hide. A single jump would leave fewer.
        for (int i = 1; i <= before; ++i) {
            QMetaObject::invokeMethod(pager, "setSelectedIndex", Q_ARG(QVariant, i));
            QTRY_VERIFY(rest());
        }
        QCOMPARE(pager->property("selectedIndex").toInt(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Accessible rectangles are in screen coordinates, so the window's rectangle is taken
        // there too.
        const QRect window(w->mapToGlobal(QPoint(0, 0)), w->size());
        auto exposed = [&](int index) {
            QQuickItem *button = find(w.get(), QByteArray("go-").append(QByteArray::number(index)).constData());
            QAccessibleInterface *a11y = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
            // A page that was never made counts as not exposed, as does one whose button has no
            // accessible interface.
            return a11y && !a11y->state().invisible && window.contains(a11y->rect());
        };
        // Every page made but the one in view is out of a reader's reach.
        auto onlyInView = [&](int shown) -> QString {
            // Returns an empty text when all is well and otherwise names the offending pages, so
            // that a failed comparison prints them.
            QString wrong;
            int made = 0;
            for (int i = 0; i < 6; ++i) {
                QQuickItem *button = find(w.get(), QByteArray("go-").append(QByteArray::number(i)).constData());
                if (!button)
                    continue;
                ++made;
                QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(button);
                if (!a11y)
                    return QStringLiteral("page %1 has no accessible button").arg(i);
                // Hidden needs both the invisible state and an empty rectangle. A button with just
                // one of the two is reported as exposed.
                const bool hidden = a11y->state().invisible && a11y->rect().isEmpty();
                if (i == shown ? !exposed(i) : !hidden)
                    wrong += QStringLiteral(" page %1 %2").arg(i).arg(hidden ? "hidden" : "exposed");
            }
            // With a single page made there would be no neighbour to check, so that counts as a
            // failure too.
            return made < 2 ? QStringLiteral("no neighbour made") : wrong;
        };
        QCOMPARE(onlyInView(before), QString());

        // Halfway through the swipe both pages are on view, and a reader finds both.
        const int after = before + swipe;
        // Swiping on starts at x 280 and goes left; swiping back starts at 40 and goes right.
        // After 16 steps of 10 the pointer has gone 160, half the window, and after all 24 it is
        // at 40 or 280, still inside.
        const int from = swipe > 0 ? 280 : 40;
        const int step = swipe > 0 ? -10 : 10;
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(from, 300));
        for (int k = 1; k <= 16; ++k)
            QTest::mouseMove(w.get(), QPoint(from + k * step, 300));
        // The button is still held down here, so the strip stays halfway for the checks that
        // follow.
        QVERIFY(rules->property("interacting").toBool());
        for (int i : {before, after}) {
            QQuickItem *button = find(w.get(), QByteArray("go-").append(QByteArray::number(i)).constData());
            QVERIFY(button && button->isVisible());
            QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(button);
            QVERIFY(!a11y->state().invisible && !a11y->rect().isEmpty());
        }
        // Carries on from step 17 of the same drag, so the pointer does not jump.
        for (int k = 17; k <= 24; ++k)
            QTest::mouseMove(w.get(), QPoint(from + k * step, 300));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(from + 24 * step, 300));
        QCOMPARE(pager->property("selectedIndex").toInt(), after);
        // The index changes on release, but the old page stays on view until the slide ends, hence
        // the wait before looking again.
        QTRY_VERIFY(rest());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(onlyInView(after), QString());
    }

    // Hiding the pager in mid-drag has to end the gesture as a release would: it settles on a
    // page, raises change once and is no longer interacting. Otherwise it could come back stuck
    // between two pages.
    void pagerHiddenDuringDrag()
    {
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property int changes: 0\n"
            "HScrollPanel { objectName: 'pager'; anchors.fill: parent; dataProvider: ['a', 'b']\n"
            "  onChange: changes++; itemRenderer: Component { Rectangle { color: 'white' } } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *pager = find(w.get(), "pager");
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseMove(w.get(), QPoint(200, 200));
        QVERIFY(pager->property("interacting").toBool());
        pager->setVisible(false);
        QVERIFY(!pager->property("interacting").toBool());
        QCOMPARE(w->property("changes").toInt(), 1);
        // The drag had gone 100 to the left, which is enough to turn the page, so the interrupted
        // gesture ends on page 1.
        QCOMPARE(pager->property("selectedIndex").toInt(), 1);
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(200, 200));
        // The real release comes after the gesture was closed and must not raise a second change.
        QCOMPARE(w->property("changes").toInt(), 1);
    }

    // Measured with the packaged typeface: one digit makes a circle, longer
    // labels widen the pill to the right; the outline adds 2 to the item.
    void badges_data()
    {
        // The labels are pieces of QML, so 7 is a number while 'AWAY' carries its own quotes; the
        // badge has to accept both.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("circle");
        QTest::newRow("one digit") << "Badge" << "7" << true;
        QTest::newRow("number") << "Badge" << "3" << true;
        // An empty label still gives a full circle, not a pill shrunk to nothing.
        QTest::newRow("empty") << "Badge" << "''" << true;
        QTest::newRow("two digits") << "Badge" << "12" << false;
        QTest::newRow("word") << "BadgeGreen" << "'AWAY'" << false;
    }
    void badges()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(bool, circle);
        std::unique_ptr<QQuickWindow> w(makeWindow(
            (type + " { objectName: 'b'; x: 40; y: 30; label: " + label + " }").toLatin1()));
        QVERIFY(w);
        QQuickItem *badge = find(w.get(), "b");
        QVERIFY(badge);
        // 22 is the height of the pill and also its least width, so a width of exactly 22 is a
        // circle. The item is then 24 wide, with the outline.
        const int width = badge->property("badgeWidth").toInt();
        QCOMPARE(width == 22, circle);
        QVERIFY(width >= 22);
        QCOMPARE(badge->width(), width + 2.0);
        QCOMPARE(badge->position(), QPointF(40, 30));
        // The filled shape starts at the owner's corner; only the outline reaches beyond.
        QQuickItem *pill = find(w.get(), "pill");
        QVERIFY(pill);
        QCOMPARE(QRectF(pill->position(), pill->size()), QRectF(0, 0, width, 22));
    }

    // A row's picture gets its shadow only where shadows are drawn; the
    // effect is made from its own file by address, so a wrong address or a
    // broken file would only show as a missing shadow on a device.
    void equipmentPictureShadow()
    {
        // The tests run without the shadow, so this checks both sides: off, no effect is made;
        // switched on by hand, the effect loads and has the expected values.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "LocationsItemRendererPhone { width: 320; label: 'Hall'; iconSource: 'qrc:/com/norlet/images/home.svg' }"));
        QVERIFY(w);
        QQuickItem *picture = find(w.get(), "pictureDisplay");
        QVERIFY(picture);
        auto *layer = picture->property("layer").value<QObject *>();
        QVERIFY(layer);
        QCOMPARE(layer->property("enabled").toBool(), false); // the software renderer of the tests
        QCOMPARE(layer->property("effect").value<QQmlComponent *>(), nullptr);

        // Does by hand what a renderer that draws shadows would bring about, and the effect's
        // component has to appear in answer.
        layer->setProperty("enabled", true);
        auto *effect = layer->property("effect").value<QQmlComponent *>();
        QVERIFY(effect);
        // A wrong address or a syntax error shows here, and errorString() says which.
        QVERIFY2(effect->isReady(), qPrintable(effect->errorString()));
        // The effect is created on its own and never put into the scene; only its properties are
        // read.
        std::unique_ptr<QObject> shadow(effect->create());
        QVERIFY(shadow);
        QCOMPARE(shadow->property("radius").toReal(), 8.0);
        QCOMPARE(shadow->property("verticalOffset").toReal(), 1.0);
    }

    // Each press raises its duration again; a disabled cancel raises nothing.
    void overrideBar_data()
    {
        // The buttons are named after the value they send, duration30 sending 30, so presses and
        // events can be read side by side.
        QTest::addColumn<bool>("cancelEnabled");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("events");
        QTest::newRow("durations") << false << "duration30 duration240 duration90" << "30 240 90";
        QTest::newRow("twice") << false << "duration60 duration60" << "60 60";
        // The button is there and is clicked, but nothing may be raised, so the expected text is
        // empty.
        QTest::newRow("cancel disabled") << false << "cancelButton" << "";
        QTest::newRow("cancel enabled") << true << "cancelButton duration150" << "cancelOverride 150";
    }
    void overrideBar()
    {
        QFETCH(bool, cancelEnabled);
        QFETCH(QString, presses);
        QFETCH(QString, events);
        // Durations and the cancel signal go into one array, which keeps the order between them.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property var got: []\n"
            "OverrideBar { cancelEnabled: " + QByteArray(cancelEnabled ? "true" : "false") + "; cancelText: 'Cancel Override (1:20)'\n"
            "  onDuration: (type) => got.push(type); onCancelOverride: got.push('cancelOverride') }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const QString &name : presses.split(' ')) {
            QQuickItem *b = find(w.get(), name.toLatin1().constData());
            QVERIFY2(b, qPrintable(name));
            QTest::mouseClick(w.get(), Qt::LeftButton, {}, centre(b));
        }
        QCOMPARE(w->property("got").toStringList().join(' '), events);
        QQuickItem *cancel = find(w.get(), "cancelButton");
        // Checked in every row, so the caption has to be there whether or not cancelling is
        // enabled.
        QCOMPARE(cancel->property("text").toString(), QStringLiteral("Cancel Override (1:20)"));
    }

    // The relay: a pick reaches the ModeBar's listeners, who may refuse it.
    void modeBar_data()
    {
        // The bar starts at 1 and mode 2 is clicked: accepted, the selection becomes 2; refused,
        // it stays at 1.
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("selected");
        QTest::newRow("accepted") << false << 2;
        QTest::newRow("refused") << true << 1;
    }
    void modeBar()
    {
        QFETCH(bool, refuse);
        QFETCH(int, selected);
        // The changing signal comes before the selection moves and carries both indexes. Calling
        // preventDefault() on its event is how a listener refuses.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property string got\n"
            "ModeBar { objectName: 'mb'; dataProvider: ['Off', 'Heat', 'Cool', 'Auto']; selectedIndex: 1\n"
            "  onChanging: (e) => { got = e.oldIndex + '>' + e.newIndex; if (" + QByteArray(refuse ? "true" : "false")
            + ") e.preventDefault() } }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *cool = find(w.get(), "mode2");
        QVERIFY(cool);
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, centre(cool));
        // The listener hears of the pick in both rows, also when it goes on to refuse it.
        QCOMPARE(w->property("got").toString(), QStringLiteral("1>2"));
        QCOMPARE(find(w.get(), "mb")->property("selectedIndex").toInt(), selected);
    }

    // A pressed skin's fill is one flat colour that tells its meaning;
    // disabled looks like up, and the arrows never change.
    void skinStates_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("pressedFill"); // empty: the pressed look equals the up look
        // The colours are written in lower case because QColor::name() returns them so and the
        // comparison is one of text.
        QTest::newRow("send") << "ButtonHWSendSkin" << "#354412";
        QTest::newRow("cancel") << "ButtonHWCancelSkin" << "#203a54";
        QTest::newRow("account send") << "ButtonAccountSendSkin" << "#354412";
        QTest::newRow("account send 2") << "ButtonAccountSendSkin2" << "#354412";
        QTest::newRow("warmer") << "ButtonWarmerSkin" << "#560103";
        QTest::newRow("cooler") << "ButtonCoolerSkin" << "#023790";
        QTest::newRow("send message") << "ButtonSendMessageSkin" << "#023790";
        QTest::newRow("close message") << "ButtonCloseMessageSkin" << "#560103";
        QTest::newRow("sign in") << "ButtonLoginSkin" << "#0b0b0b";
        QTest::newRow("sign up") << "ButtonSignupSkin" << "#0b0b0b";
        QTest::newRow("alert") << "AlertButtonSkin" << "#0b0b0b";
        QTest::newRow("alert left") << "AlertButtonLeftSkin" << "#0b0b0b";
        QTest::newRow("alert right") << "AlertButtonRightSkin" << "#0b0b0b";
        QTest::newRow("left") << "ButtonLeftSkin" << "";
        QTest::newRow("right") << "ButtonRightSkin" << "";
        QTest::newRow("left large") << "ButtonLeftLargeSkin" << "";
        QTest::newRow("right large") << "ButtonRightLargeSkin" << "";
    }
    void skinStates()
    {
        QFETCH(QString, skin);
        QFETCH(QString, pressedFill);
        // Each skin is a control of its own, so its type name goes straight into the text and the
        // same steps serve for all of them.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "color: '#F4F6F9'\n" + skin.toLatin1() + " { objectName: 's'; x: 10; y: 10; text: 'Caption' }"));
        QVERIFY(w);
        QSignalSpy swapped(w.get(), &QQuickWindow::frameSwapped);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *button = find(w.get(), "s");
        QVERIFY(button);
        // Sets a property, waits for a new frame, takes the picture and then sets the opposite
        // value. That restores the button only if the property held the opposite before, as
        // enabled (true) and down (false) do here.
        auto grab = [&](const char *prop, bool value) {
            button->setProperty(prop, value);
            w->update();
            // Frames swapped before the change are forgotten, so the wait is for one drawn after
            // it.
            swapped.clear();
            swapped.wait(2000);
            const QImage image = w->grabWindow();
            button->setProperty(prop, !value);
            return image;
        };
        // Taken before any property is touched, as the picture the others are compared with.
        const QImage up = w->grabWindow();
        const QImage disabled = grab("enabled", false);
        // Whole pictures are compared, so even a slight dimming of a disabled button would fail.
        QCOMPARE(disabled, up);
        const QImage pressed = grab("down", true);
        // The arrows end here: their pressed picture has to equal the first one pixel for pixel.
        if (pressedFill.isEmpty()) {
            QCOMPARE(pressed, up);
            return;
        }
        // Just inside the left edge, half way down: fill, not caption or picture.
        const QPoint probe = button->mapToScene(QPointF(6, button->height() / 2)).toPoint();
        QCOMPARE(pressed.pixelColor(probe).name(), pressedFill);
        // The fill must also differ when the button is up; otherwise the line above would pass for
        // a skin that never changes.
        QVERIFY(up.pixelColor(probe).name() != pressedFill);
    }

    // The Options dialog's two tiles fade their background when pressed.
    void tileSkinPressed_data()
    {
        // The part is the object name of the coloured tile inside the skin, which is where the
        // fading is measured.
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("part");
        QTest::newRow("account") << "AlertButtonAccountSkin" << "accountButton";
        QTest::newRow("sign out") << "AlertButtonLogoutSkin" << "logoutButton";
    }
    void tileSkinPressed()
    {
        QFETCH(QString, skin);
        QFETCH(QString, part);
        std::unique_ptr<QQuickWindow> w(makeWindow(
            (skin + " { objectName: 's'; text: 'Caption' }").toLatin1()));
        QVERIFY(w);
        QQuickItem *button = find(w.get(), "s");
        QQuickItem *tile = find(w.get(), part.toLatin1().constData());
        QVERIFY(button && tile);
        // Rounded to whole percents, because a colour stores its alpha with limited precision and
        // 0.3 need not come back exactly.
        auto alphaPercent = [&] { return qRound(tile->property("color").value<QColor>().alphaF() * 100); };
        QCOMPARE(alphaPercent(), 100);
        button->setProperty("down", true);
        // Read straight after the change, so the fading is a step to 30 percent and not an
        // animation.
        QCOMPARE(alphaPercent(), 30);
        // Released before it is disabled, so that the last check sees the disabled state alone and
        // not the two together.
        button->setProperty("down", false);
        button->setProperty("enabled", false);
        QCOMPARE(alphaPercent(), 100); // disabled looks like up
    }

    // Looks at single pixels to tell the layers of the pressed frame apart. The button is down
    // from the start, so the first frame already shows that look.
    void framedPressedLook()
    {
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "ButtonLoginSkin { objectName: 's'; x: 10; y: 10; width: 140; text: 'Sign In'; down: true }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QImage image = w->grabWindow();
        // The button starts at x 10, so column 10 is its outermost and 11 the next one in. At y
        // 32, 22 below its top, both are clear of the corners.
        QCOMPARE(image.pixelColor(10, 32).name(), QStringLiteral("#252525")); // stroke
        QCOMPARE(image.pixelColor(11, 32).name(), QStringLiteral("#0b0b0b")); // inner border
        QCOMPARE(find(w.get(), "labelDisplay")->property("color").value<QColor>().name(), QStringLiteral("#dddddd"));
    }

    // The tick follows checked alone: neither pressing nor disabling changes what is expected in
    // the mark column.
    void checkbox_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("up") << false << false << false << true;
        QTest::newRow("up, checked") << true << false << true << true;
        QTest::newRow("down") << false << true << false << true;
        QTest::newRow("down, checked") << true << true << true << true;
        // A ticked box keeps its tick when disabled; an unticked one stays empty.
        QTest::newRow("disabled, checked") << true << false << true << false;
        QTest::newRow("disabled") << false << false << false << false;
    }
    void checkbox()
    {
        QFETCH(bool, checked);
        QFETCH(bool, down);
        QFETCH(bool, mark);
        QFETCH(bool, enabled);
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "CheckboxSkin { x: 10; y: 10; text: 'Remember me'; checked: " + QByteArray(checked ? "true" : "false")
            + "; down: " + QByteArray(down ? "true" : "false") + "; enabled: " + QByteArray(enabled ? "true" : "false")
            + " }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *r1 = find(w.get(), "r1");
        QVERIFY(r1);
        QCOMPARE(find(w.get(), "checkmark")->isVisible(), mark);
        const QImage image = w->grabWindow();
        // A point just inside the box near its corner, away from the tick, so that the
        // background's colour is read.
        const QPoint corner = r1->mapToScene(QPointF(3, 2)).toPoint();
        if (!down)
            QVERIFY(image.pixelColor(corner).lightness() > 200);
        if (down)
            QCOMPARE(image.pixelColor(corner).name(), QStringLiteral("#0b0b0b"));
        // The left edge, 12 down, belongs to the stroke, which has its own colour in the pressed
        // look.
        if (down)
            QCOMPARE(image.pixelColor(r1->mapToScene(QPointF(0, 12)).toPoint()).name(), QStringLiteral("#252525"));

        // The mark's picture is read only for a ticked box (an empty one, as
        // the sign-in screen starts with, decodes nothing) and once ticked
        // it shows.
        QQuickItem *markItem = find(w.get(), "checkmark");
        // The value of Image.Ready in QML.
        constexpr int ImageReady = 1;
        QCOMPARE(markItem->property("status").toInt() == ImageReady, mark);
        if (!checked) {
            // The checked property belongs to the control, which is the parent of the box r1.
            // Setting it from here works for the disabled row too, as disabling stops input and
            // not assignments.
            QQuickItem *box = find(w.get(), "r1")->parentItem();
            box->setProperty("checked", true);
            // Waits, as the picture is first asked for at this point and need not be ready at
            // once.
            QTRY_COMPARE(markItem->property("status").toInt(), ImageReady);
            QVERIFY(markItem->isVisible());
        }
    }

    // Count and current are text because they go into the QML as written, which is the way to pass
    // fractions and undefined.
    void dots_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("opacities");
        QTest::addColumn<QString>("name"); // what a screen reader announces
        QTest::newRow("three, middle") << "3" << "1" << "0.3 1 0.3" << "Page 2 of 3";
        QTest::newRow("none") << "0" << "0" << "" << "";
        // 2.5 pages count as 3, in the dots as well as in the announced name, so current 2 is
        // still a valid last page in the next row.
        QTest::newRow("fraction rounds up") << "2.5" << "0" << "1 0.3 0.3" << "Page 1 of 3";
        QTest::newRow("fraction, last dot") << "2.5" << "2" << "0.3 0.3 1" << "Page 3 of 3";
        // When current matches no dot, all of them stay faint and the name gives just the number
        // of pages instead of a wrong position.
        QTest::newRow("current out of range") << "2" << "5" << "0.3 0.3" << "2 pages";
        QTest::newRow("current negative") << "2" << "-1" << "0.3 0.3" << "2 pages";
        QTest::newRow("current fractional") << "2" << "0.5" << "0.3 0.3" << "2 pages";
        QTest::newRow("current unset") << "2" << "undefined" << "0.3 0.3" << "2 pages";
        QTest::newRow("negative count") << "-1" << "0" << "" << "";
        QTest::newRow("count unset") << "undefined" << "0" << "" << "";
    }
    void dots()
    {
        QFETCH(QString, count);
        QFETCH(QString, current);
        QFETCH(QString, opacities);
        QFETCH(QString, name);
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "Dots { objectName: 'dots'; count: " + count.toLatin1() + "; current: " + current.toLatin1() + " }"));
        QVERIFY(w);
        QQuickItem *dots = find(w.get(), "dots");
        QVERIFY(dots);
        QStringList got;
        // The dots are grandchildren of the control. Other items can sit among them, so those of
        // width 8, the size used when none is set, are taken as dots.
        for (QQuickItem *row : dots->childItems())
            for (QQuickItem *dot : row->childItems())
                if (dot->width() == 8)
                    got << QString::number(dot->opacity());
        QCOMPARE(got.join(' '), opacities);
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(dots);
        QVERIFY(a11y);
        // Positions are announced from 1: current 1 of 3 reads "Page 2 of 3". Without any dots the
        // name is empty.
        QCOMPARE(a11y->text(QAccessible::Name), name);
    }

    // A row longer than the display: the dots on screen stand where the whole
    // row would put them, the current one opaque, and no others are made.
    void dotsLongRow()
    {
        // Dots of 6 stand 12 apart, so a thousand of them reach far past both edges of the 320
        // window, and the row is centred so that its middle is on view.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "Dots { objectName: 'dots'; anchors.horizontalCenter: parent.horizontalCenter; y: 100\n"
            "  count: 1000; current: 500; dotSize: 6 }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *dots = find(w.get(), "dots");
        // The control reports the length of the whole row although few dots exist: 1000 steps of
        // 12 less the gap after the last, 11994.
        QCOMPARE(dots->width(), 1000 * 12.0 - 6);
        // The row starts at (320 - 11994) / 2 = -5837, which puts dot 500 at 163, close to the
        // middle of the window.
        const qreal left = (320 - dots->width()) / 2;
        QStringList opaque;
        int made = 0;
        for (QQuickItem *row : dots->childItems())
            for (QQuickItem *dot : row->childItems()) {
                if (dot->width() != 6)
                    continue;
                ++made;
                const qreal x = dot->mapToScene(QPointF(0, 0)).x();
                // Turns a position back into a dot number: (163 + 5837) / 12 = 500. Anything but a
                // whole number means that the dot is off the grid.
                const qreal i = (x - left) / 12;
                QCOMPARE(i, std::round(i));
                // On the left a dot must still reach into the window; on the right one step beyond
                // the edge is allowed.
                QVERIFY2(x > -6 && x < 320 + 12, qPrintable(QString::number(x)));
                if (dot->opacity() == 1)
                    opaque << QString::number(int(i));
            }
        // 320 / 12 is 26 in whole numbers, so between 26 and 29 dots may exist.
        QVERIFY(made >= 320 / 12 && made <= 320 / 12 + 3);
        QCOMPARE(opaque.join(' '), QStringLiteral("500"));
    }

    // A row made before its pages are known (a screen made during the
    // sign-in call): the dots the count brings fill slots made already, so
    // the answer makes none; what shows is the same as for a row made full.
    void dotsMadeBeforeTheCount_data()
    {
        // In the 1024 window, 200 dots take 2394 and run over both edges, while 10 take 114 and
        // fit. A single dot is the shortest row that shows anything.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::newRow("longer than the display") << 200 << 100;
        QTest::newRow("shorter") << 10 << 0;
        QTest::newRow("one") << 1 << 0;
    }
    void dotsMadeBeforeTheCount()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        // Starts with no pages and no current one; the test fills in both later, as an answer from
        // a server would.
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property var pages: 0; property var page: -1\n"
            "Dots { objectName: 'dots'; anchors.horizontalCenter: parent.horizontalCenter; y: 100\n"
            "  count: pages; current: page; dotSize: 6 }",
            {1024, 480}));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *dots = find(w.get(), "dots");
        QVERIFY(dots);
        // Lists what stands in the row, leaving out the Repeater, which is itself a child item.
        // The QPointers matter: one whose dot is deleted turns null, so a new dot that happens to
        // get the same address is not taken for an old one.
        const auto madeDots = [dots] {
            QList<QPointer<QQuickItem>> all;
            for (QQuickItem *row : dots->childItems())
                for (QQuickItem *dot : row->childItems())
                    if (!dot->inherits("QQuickRepeater"))
                        all << dot;
            return all;
        };
        const QList<QPointer<QQuickItem>> before = madeDots();
        // The slots exist while the count is 0, but none may show.
        for (const QPointer<QQuickItem> &dot : before)
            QVERIFY(!dot->isVisible());

        w->setProperty("pages", count);
        w->setProperty("page", current);
        // Dots given up by the change are deleted here, before the row is listed again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qreal left = (1024 - dots->width()) / 2;
        QList<int> shown;
        int opaque = -1;
        for (const QPointer<QQuickItem> &dot : madeDots()) {
            if (dot->width() != 6 || !dot->isVisible())
                continue;
            // The point of the test: each dot that shows has to be one that existed before the
            // count came.
            QVERIFY2(before.contains(dot), "a dot was made for the count");
            // The same sum as in the long row: 200 dots start at (1024 - 2394) / 2 = -685, so a
            // dot at 515 is number 100.
            const int i = int(std::round((dot->mapToScene(QPointF(0, 0)).x() - left) / 12));
            shown << i;
            if (dot->opacity() == 1)
                opaque = i;
        }
        std::sort(shown.begin(), shown.end());
        QList<int> reaching; // the dots with a part on the display
        // A dot reaches in when its right edge is past 0 and its left edge is before 1024. For 200
        // dots that holds for 57 to 142, 86 of them.
        for (int i = 0; i < count; ++i)
            if (left + 12 * i + 6 > 0 && left + 12 * i < 1024)
                reaching << i;
        for (const int i : reaching)
            QVERIFY2(shown.contains(i), qPrintable(QStringLiteral("dot %1 missing").arg(i)));
        // Up to two spare dots outside the window may be visible, but not the whole row.
        QVERIFY(shown.size() <= reaching.size() + 2);
        QCOMPARE(opaque, current);
        QCOMPARE(QAccessible::queryAccessibleInterface(dots)->text(QAccessible::Name),
                 QStringLiteral("Page %1 of %2").arg(current + 1).arg(count));
    }

    // A row that moves after it is made (the screen settling, a pager of
    // another length): every dot that reaches into the display is there, on
    // the row's grid, whatever the row's offset, and the current one opaque.
    void dotsRowMoves_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<qreal>>("offsets");
        // Offsets of whole steps, fractions and values just short of a step try the rounding. The
        // large ones bring the ends into view: at 5994 dot 0 stands at 157, and at -5994 dot 999
        // does.
        QTest::newRow("long row") << 1000 << 500 << QList<qreal>{0, 3.5, -5.9, 6, 11.99, -600, 5994, -5994};
        // Thirty dots take 354, 34 more than the window. Centred, they start at -17 and dot 29,
        // the current one, is at 331, out of view; the offset -23.25 brings it to 307.75.
        QTest::newRow("a little longer than the display") << 30 << 29 << QList<qreal>{0, 0.5, 17, -23.25, 200};
        QTest::newRow("short row") << 5 << 0 << QList<qreal>{0, 100, -150};
    }
    void dotsRowMoves()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QList<qreal>, offsets);
        std::unique_ptr<QQuickWindow> w(makeWindow(
            "property real offset: 0\n"
            "Dots { objectName: 'dots'; anchors.horizontalCenter: parent.horizontalCenter; y: 100\n"
            "  anchors.horizontalCenterOffset: offset; count: " + QByteArray::number(count)
            + "; current: " + QByteArray::number(current) + "; dotSize: 6 }"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QQuickItem *dots = find(w.get(), "dots");
        for (const qreal offset : offsets) {
            // The same row goes through all the offsets in turn, so dots left over from an earlier
            // place would show up at the next.
            w->setProperty("offset", offset);
            // Where dot 0 belongs: the middle of the 320 window, moved by the offset, less half
            // the row. It is worked out here and not read from the control, so that the control's
            // own place is tested too.
            const qreal left = 160 + offset - dots->width() / 2;
            QList<int> shown;
            int opaque = -1;
            for (QQuickItem *row : dots->childItems())
                for (QQuickItem *dot : row->childItems()) {
                    if (dot->width() != 6 || !dot->isVisible())
                        continue;
                    const qreal i = (dot->mapToScene(QPointF(0, 0)).x() - left) / 12;
                    // Fractional offsets leave small rounding errors, hence a tolerance instead of
                    // an exact comparison.
                    QVERIFY2(qAbs(i - std::round(i)) < 1e-6, qPrintable(QStringLiteral("offset %1: dot at %2").arg(offset).arg(i)));
                    shown << int(std::round(i));
                    if (dot->opacity() == 1)
                        opaque = int(std::round(i));
                }
            std::sort(shown.begin(), shown.end());
            QList<int> reaching; // the dots with a part on the display
            for (int i = 0; i < count; ++i)
                if (left + 12 * i + 6 > 0 && left + 12 * i < 320)
                    reaching << i;
            for (const int i : reaching)
                QVERIFY2(shown.contains(i), qPrintable(QStringLiteral("offset %1: dot %2 missing").arg(offset).arg(i)));
            QVERIFY2(shown.size() <= reaching.size() + 2, qPrintable(QStringLiteral("offset %1").arg(offset)));
            // The current dot may be out of view and then need not exist: the long row at -600 has
            // dot 500 at -437. In that case no other dot may be opaque in its place.
            QCOMPARE(opaque, shown.contains(current) ? current : -1);
        }
    }
};

// Supplies main() with an application object and runs the private slots as tests; those ending in
// _data only fill the tables. The class is declared in a source file, so its generated moc code
// has to be included after it.
QTEST_MAIN(TestControlsQml)
#include "tst_controlsqml.moc"
