/*
 * Feeds measured label sizes to BadgeLogic and compares the whole-pixel width and label position
 * it derives from them.
 */
#include "components/BadgeLogic.h"

#include <QTest>

// The pill's width and the label's place from the measured label box.
class TestBadgeLogic : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<qreal>("boxWidth");
        QTest::addColumn<qreal>("boxHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("labelX");
        QTest::addColumn<int>("labelY");
        // The rows fit a width of the box cut to whole pixels plus 12, but at least 22: 10.99
        // gives 22 and 11 gives 23. The label is centred with fractions cut, so 11.9 gives (23 -
        // 11.9) / 2 = 5.55 and x is 5.
        QTest::newRow("empty") << 0.0 << 0.0 << 22 << 11 << 11;
        QTest::newRow("one digit") << 9.6 << 13.0 << 22 << 6 << 4;
        QTest::newRow("just under 11") << 10.99 << 13.0 << 22 << 5 << 4;
        QTest::newRow("11 wide") << 11.0 << 13.0 << 23 << 6 << 4;
        QTest::newRow("11.9 wide") << 11.9 << 13.0 << 23 << 5 << 4;
        QTest::newRow("12 wide") << 12.0 << 13.5 << 24 << 6 << 4;
        QTest::newRow("a word") << 31.4 << 13.0 << 43 << 5 << 4;
    }
    void geometry()
    {
        QFETCH(qreal, boxWidth);
        QFETCH(qreal, boxHeight);
        QFETCH(int, width);
        QFETCH(int, labelX);
        QFETCH(int, labelY);
        BadgeLogic b;
        b.setBoxWidth(boxWidth);
        b.setBoxHeight(boxHeight);
        QCOMPARE(b.badgeWidth(), width);
        QCOMPARE(b.labelX(), labelX);
        QCOMPARE(b.labelY(), labelY);
    }
};

QTEST_MAIN(TestBadgeLogic)
#include "tst_badgelogic.moc"
