/*
 * Plays short text scripts of presses, moves and clock steps on a pager and checks where the strip
 * stands, which page is selected and how often change is announced. Drags, rounding and refused
 * presses are table rows: a _data slot fills the table and the slot of the same name runs once per
 * row. The manual clock is created before the pager and moves its animations by hand, so they can
 * be checked one millisecond before their end and at it. At rest, the strip's x is minus the page
 * index times the width.
 */
#include "components/HScrollPanelLogic.h"
#include "utils/Clock.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

// The pager's drag rules and its two animations, on a panel 320 wide and
// 400 high, with time moved by hand.
class TestHScrollPanelLogic : public QObject
{
    Q_OBJECT

    static constexpr qreal W = 320;

    // Runs a script: "p<x>" press, "m<x>[,<y>]" move, "r" release, "c" cancel,
    // "a<ms>" advance the clock. Returns false if a press was refused.
    static QString run(HScrollPanelLogic &pager, ManualClock &clock, const QString &script)
    {
        // Holds one letter per press, "y" for accepted and "n" for refused, joined in order: "p100
        // p200 r" gives "yn". A script without a press gives an empty text.
        QStringList refused;
        for (const QString &a : script.split(' ', Qt::SkipEmptyParts)) {
            const QStringList n = a.mid(1).split(',');
            switch (a.at(0).toLatin1()) {
            case 'p':
                refused << (pager.press(n[0].toDouble()) ? "y" : "n");
                break;
            case 'm':
                // Without a y the finger stays at 200, half the panel's height of 400, so such a
                // move can leave the rectangle sideways only.
                pager.move(n[0].toDouble(), n.size() > 1 ? n[1].toDouble() : 200);
                break;
            case 'r': pager.release(); break;
            case 'c': pager.cancel(); break;
            case 'a': clock.advance(n[0].toInt()); break;
            }
        }
        return refused.join("");
    }

    // A negative count skips the call altogether and leaves the pager as constructed; that is a
    // different start from setPageCount(0), the empty list.
    static void setPages(HScrollPanelLogic &pager, int pages)
    {
        if (pages >= 0)
            pager.setPageCount(pages);
    }

private slots:
    void drag_data()
    {
        QTest::addColumn<int>("pages");     // -1: no list
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("start");     // page shown before the drag
        QTest::addColumn<QString>("script");
        QTest::addColumn<qreal>("stripAtEnd"); // strip x right after the script
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("changes");

        // 0.19 W = 60.8, 0.2 W = 64.
        QTest::newRow("0.19 W left springs back") << 3 << W << 1 << "p200 m139.2 r" << -381.0 << 1 << 1;
        // -320 - 64 = -384, and the limit itself counts as far enough: exactly a fifth of the
        // width already turns the page.
        QTest::newRow("0.2 W left moves on") << 3 << W << 1 << "p200 m136 r" << -384.0 << 2 << 1;
        QTest::newRow("0.19 W right springs back") << 3 << W << 1 << "p100 m160.8 r" << -259.0 << 1 << 1;
        QTest::newRow("0.2 W right moves back") << 3 << W << 1 << "p100 m164 r" << -256.0 << 0 << 1;
        // A fifth of a small phone's 284 is not exact in binary.
        QTest::newRow("284 wide: 0.19 W springs back") << 3 << 284.0 << 1 << "p100 m46.04 r" << -338.0 << 1 << 1;
        // The finger moves by 56.8, a fifth of 284, but with binary rounding in both numbers a
        // plain comparison could miss the limit by the last bits. The strip shows -284 - 56.8 =
        // -340.8, rounded to -341.
        QTest::newRow("284 wide: 0.2 W moves on") << 3 << 284.0 << 1 << "p100 m43.2 r" << -341.0 << 2 << 1;
        QTest::newRow("long drag moves one page only") << 3 << W << 0 << "p310 m5 r" << -305.0 << 1 << 1;
        QTest::newRow("tap without movement") << 3 << W << 1 << "p100 r" << -320.0 << 1 << 1;
        // Past an end the whole drag runs at a tenth, and the release clamps.
        QTest::newRow("first page, right: resisted") << 3 << W << 0 << "p10 m300 r" << 0.0 << 0 << 1;
        // The finger moves 290 to the right, of which a tenth counts: 0 + 29. On the last page, to
        // the left, it is -640 - 29 = -669.
        QTest::newRow("first page, right: during") << 3 << W << 0 << "p10 m300" << 29.0 << 0 << 0;
        QTest::newRow("last page, left: resisted") << 3 << W << 2 << "p300 m10 r" << -640.0 << 2 << 1;
        QTest::newRow("last page, left: during") << 3 << W << 2 << "p300 m10" << -669.0 << 2 << 0;
        QTest::newRow("one page, left") << 1 << W << 0 << "p300 m10" << -29.0 << 0 << 0;
        QTest::newRow("one page, right") << 1 << W << 0 << "p10 m300 r" << 0.0 << 0 << 1;
        // Halves round upwards, also below zero.
        QTest::newRow("half up, negative") << 3 << W << 1 << "p100 m89.5" << -330.0 << 1 << 0;
        QTest::newRow("past half, negative") << 3 << W << 1 << "p100 m89.4" << -331.0 << 1 << 0;
        // A tenth of 25 is 2.5, so the strip would stand at -322.5 and goes up to -322; the next
        // row goes from 2.5 up to 3.
        QTest::newRow("half up, resisted negative") << 2 << W << 1 << "p100 m75" << -322.0 << 1 << 0;
        QTest::newRow("half up, resisted positive") << 2 << W << 0 << "p100 m125" << 3.0 << 0 << 0;
        QTest::newRow("no list") << -1 << W << -1 << "p10 m300 r" << 0.0 << 0 << 1;
        QTest::newRow("no list, left") << -1 << W << -1 << "p300 m10 r" << 0.0 << 0 << 1;
        QTest::newRow("empty list") << 0 << W << -1 << "p300 m10 r" << 0.0 << 0 << 1;
        // Leaving the rectangle ends the drag where the strip stands.
        QTest::newRow("leave above: unclamped") << 3 << W << 0 << "p10 m300 m300,-1" << 29.0 << 0 << 1;
        // The point at -1 ends the drag without moving the strip, which stays at -320 - 200 =
        // -520. The 200 covered before that are past the limit of 64, so page 2 follows.
        QTest::newRow("leave left after 0.2 W") << 3 << W << 1 << "p300 m100 m-1" << -520.0 << 2 << 1;
        QTest::newRow("leave below") << 3 << W << 1 << "p300 m200 m200,401" << -420.0 << 2 << 1;
        QTest::newRow("release after leaving does nothing") << 3 << W << 1 << "p300 m200 m321 r" << -420.0 << 2 << 1;
        // Coordinates equal to the size still belong to the panel: the drag goes on, the strip
        // moves by 20 and no change is announced.
        QTest::newRow("edge of the rectangle is inside") << 3 << W << 1 << "p300 m320,400" << -300.0 << 1 << 0;
        QTest::newRow("cancel ends unclamped") << 3 << W << 0 << "p10 m300 c" << 29.0 << 0 << 1;
        // A zero width never divides and never moves a page.
        QTest::newRow("width 0") << 3 << 0.0 << 0 << "p0 m0 r" << 0.0 << 0 << 1;
        QTest::newRow("width 0, moved out") << 3 << 0.0 << 2 << "p0 m5 r" << 0.0 << 2 << 1;
    }
    void drag()
    {
        QFETCH(int, pages);
        QFETCH(qreal, width);
        QFETCH(int, start);
        QFETCH(QString, script);
        QFETCH(qreal, stripAtEnd);
        QFETCH(int, index);
        QFETCH(int, changes);

        ManualClock clock;
        HScrollPanelLogic pager;
        pager.setWidth(width);
        pager.setHeight(400);
        setPages(pager, pages);
        if (start >= 0)
            pager.setSelectedIndexAtOnce(start);
        QSignalSpy change(&pager, &HScrollPanelLogic::change);
        // No row expects -2, so a listener that was never called fails the comparison below.
        int indexAtChange = -2;
        connect(&pager, &HScrollPanelLogic::change, this, [&] { indexAtChange = pager.selectedIndex(); });

        QCOMPARE(run(pager, clock, script).count('n'), 0);
        QCOMPARE(pager.stripX(), stripAtEnd);
        QCOMPARE(change.size(), changes);
        if (changes) {
            QCOMPARE(indexAtChange, index); // readable when "change" arrives
            QCOMPARE(pager.selectedIndex(), index);
            // The snap runs for its full time even if the strip already stands on its page, as
            // after a tap; it has to be busy at SnapMs - 1 and finished at SnapMs.
            QVERIFY(pager.isAnimating());
            clock.advance(HScrollPanelLogic::SnapMs - 1);
            QVERIFY(pager.isAnimating());
            clock.advance(1);
            QVERIFY(!pager.isAnimating());
            QCOMPARE(pager.stripX(), -index * width);
        }
    }

    void roundHalfUp_data()
    {
        QTest::addColumn<qreal>("value");
        QTest::addColumn<qreal>("rounded");
        QTest::newRow("half") << 2.5 << 3.0;
        QTest::newRow("negative half") << -2.5 << -2.0;
        QTest::newRow("minus a half") << -0.5 << 0.0;
        // The largest double below 0.5. Adding 0.5 to it rounds to 1.0 in binary, so a plain
        // floor(value + 0.5) would give 1 instead of 0.
        QTest::newRow("below a half") << 0.49999999999999994 << 0.0;
        QTest::newRow("below minus a half") << -0.5000000000000001 << -1.0;
    }
    void roundHalfUp()
    {
        QFETCH(qreal, value);
        QFETCH(qreal, rounded);
        QCOMPARE(HScrollPanelLogic::roundHalfUp(value), rounded);
    }

    void pressDuringAnimation_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<int>("changes");
        // The second press comes at 149 of 150 ms and is refused, so the release after it has no
        // drag to end and the count stays at 1.
        QTest::newRow("during the snap") << "p100 r a149 p100 r" << "yn" << 1;
        QTest::newRow("after the snap") << "p100 r a150 p100 r" << "yy" << 2;
        QTest::newRow("during a selection move") << "p100 r a150 s2 a249 p100" << "yn" << 1;
        QTest::newRow("second finger during a drag") << "p100 p200 r" << "yn" << 1;
    }
    void pressDuringAnimation()
    {
        QFETCH(QString, script);
        QFETCH(QString, accepted);
        QFETCH(int, changes);
        ManualClock clock;
        HScrollPanelLogic pager;
        pager.setWidth(W);
        pager.setHeight(400);
        pager.setPageCount(3);
        QSignalSpy change(&pager, &HScrollPanelLogic::change);
        QString got;
        for (const QString &part : script.split(' ')) {
            // run() has no letter for a selection, so "s" is handled here. The drag state lives in
            // the pager, so feeding the script in pieces gives the same course as one call.
            if (part.startsWith('s'))
                pager.setSelectedIndex(part.mid(1).toInt());
            else
                got += run(pager, clock, part);
        }
        QCOMPARE(got, accepted);
        QCOMPARE(change.size(), changes);
    }

    void selection()
    {
        ManualClock clock;
        HScrollPanelLogic pager;
        pager.setWidth(W);
        pager.setPageCount(4);
        QCOMPARE(pager.selectedIndex(), HScrollPanelLogic::Unset);
        QCOMPARE(pager.stripX(), 0.0);

        // Written directly: placed at once.
        pager.setSelectedIndexAtOnce(2);
        QCOMPARE(pager.stripX(), -640.0);
        QVERIFY(!pager.isAnimating());

        // Through setSelectedIndex: 250 ms.
        pager.setSelectedIndex(0);
        clock.advance(125);
        QVERIFY(pager.stripX() > -640 && pager.stripX() < 0);
        clock.advance(124);
        QVERIFY(pager.isAnimating());
        clock.advance(1);
        QCOMPARE(pager.stripX(), 0.0);
        QVERIFY(!pager.isAnimating());

        // The same index again does nothing.
        QSignalSpy moved(&pager, &HScrollPanelLogic::stripXChanged);
        pager.setSelectedIndex(0);
        pager.setSelectedIndexAtOnce(0);
        QVERIFY(!pager.isAnimating());
        QCOMPARE(moved.size(), 0);
    }

    // A selection during a drag is only recorded; the drag's end decides.
    void selectionDuringDrag_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("selectedIndex") << false;
        QTest::newRow("setSelectedIndex") << true;
    }
    void selectionDuringDrag()
    {
        QFETCH(bool, animated);
        ManualClock clock;
        HScrollPanelLogic pager;
        pager.setWidth(W);
        pager.setHeight(400);
        pager.setPageCount(4);
        pager.setSelectedIndexAtOnce(1);
        pager.press(100);
        pager.move(90, 200);
        animated ? pager.setSelectedIndex(3) : pager.setSelectedIndexAtOnce(3);
        QCOMPARE(pager.selectedIndex(), 3);
        QCOMPARE(pager.stripX(), -330.0);
        QVERIFY(!pager.isAnimating());
        pager.release();
        // The drag counts from the page on which it began: 10 is less than 64, so it springs back
        // to page 1 and the recorded 3 is overwritten.
        QCOMPARE(pager.selectedIndex(), 1);
        clock.advance(150);
        QCOMPARE(pager.stripX(), -320.0);
    }

    void dataProvider()
    {
        ManualClock clock;
        // Declared before the pager, hence destroyed after it: a script value must not be used
        // once its engine is gone.
        QJSEngine js;
        HScrollPanelLogic pager;
        pager.setWidth(W);
        QSignalSpy changed(&pager, &HScrollPanelLogic::dataProviderChanged);

        // Kept in a variable so that the same object can be set twice. Identity decides, not
        // content: a second list with the same four numbers counts as new further down.
        const QJSValue four = js.evaluate("[1, 2, 3, 4]");
        pager.setDataProvider(four);
        QCOMPARE(pager.pageCount(), 4);
        QCOMPARE(pager.selectedIndex(), 0);
        QCOMPARE(changed.size(), 1);
        pager.setSelectedIndexAtOnce(3);

        // The same list object: nothing at all.
        pager.setDataProvider(four);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(pager.selectedIndex(), 3);
        QVERIFY(!pager.isAnimating());

        // A new list while page 3 shows goes back to page 0 in 250 ms; the owner's
        // immediate setSelectedIndex(3) stops that where it stands and goes back.
        pager.setDataProvider(js.evaluate("[1, 2, 3, 4]"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(pager.selectedIndex(), 0);
        clock.advance(100);
        const qreal midway = pager.stripX();
        QVERIFY(midway > -960 && midway < 0);
        pager.setSelectedIndex(3);
        QCOMPARE(pager.stripX(), midway);
        // The way back takes 250 ms of its own from midway; the 100 ms already spent are not taken
        // off.
        clock.advance(249);
        QVERIFY(pager.isAnimating());
        clock.advance(1);
        QCOMPARE(pager.stripX(), -960.0);

        // No list in place of one.
        pager.setDataProvider(QJSValue(QJSValue::NullValue));
        QCOMPARE(pager.pageCount(), 0);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(pager.selectedIndex(), 0);
    }
};

QTEST_MAIN(TestHScrollPanelLogic)
#include "tst_hscrollpanellogic.moc"
