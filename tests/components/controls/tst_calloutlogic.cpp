#include "components/AlertLogic.h"
#include "components/BackKey.h"
#include "components/CalloutLogic.h"

#include <QSignalSpy>
#include <QTest>

// Where a callout's panel sits beside its anchor, and how an open callout
// answers Back, without pixels.
class TestCalloutLogic : public QObject
{
    Q_OBJECT

private slots:
    void init() { BackKey::resetForTest(); }

    // Bounds 1024 x 768, margin 16, gap 14, arrow inset 22 (the defaults).
    void placement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QSizeF>("panel");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("above");
        QTest::addColumn<qreal>("arrowX");
        QTest::newRow("centred above") << QRectF(462, 580, 100, 20) << QSizeF(440, 462)
                                       << QPointF(292, 104) << true << 220.0;
        QTest::newRow("kept inside on the left") << QRectF(0, 580, 40, 20) << QSizeF(300, 200)
                                                 << QPointF(16, 366) << true << 22.0;
        QTest::newRow("kept inside on the right") << QRectF(1000, 580, 24, 20) << QSizeF(300, 200)
                                                  << QPointF(708, 366) << true << 278.0;
        QTest::newRow("below when there is no room above") << QRectF(462, 40, 100, 20) << QSizeF(300, 200)
                                                           << QPointF(362, 74) << false << 150.0;
        QTest::newRow("above, pinned to the margin, when neither side has room")
            << QRectF(462, 300, 100, 20) << QSizeF(300, 700) << QPointF(362, 16) << true << 150.0;
        QTest::newRow("wider than the window starts at the margin") << QRectF(462, 580, 100, 20)
                                                                     << QSizeF(1100, 200) << QPointF(16, 366)
                                                                     << true << 496.0;
    }
    void placement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QSizeF, panel);
        QFETCH(QPointF, position);
        QFETCH(bool, above);
        QFETCH(qreal, arrowX);
        CalloutLogic callout;
        QSignalSpy placed(&callout, &CalloutLogic::placementChanged);
        callout.place(anchor, panel, QSizeF(1024, 768));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(callout.panelPosition(), position);
        QCOMPARE(callout.isAbove(), above);
        QCOMPARE(callout.arrowX(), arrowX);
    }

    // Each Back press while open: the inner navigator goes back while it can,
    // then the owner hears backPressed(); nothing falls through to the screen.
    void back_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("heard"); // n navigateBack, b backPressed, per press
        QTest::newRow("no navigator") << 0 << "b b";
        QTest::newRow("navigator at its first screen") << 1 << "b b";
        QTest::newRow("navigator with a screen pushed") << 2 << "n n";
    }
    void back()
    {
        QFETCH(int, depth);
        QFETCH(QString, heard);
        CalloutLogic callout;
        callout.setNavigatorDepth(depth);
        QString got;
        connect(&callout, &CalloutLogic::navigateBack, this, [&] { got += QLatin1String("n "); });
        connect(&callout, &CalloutLogic::backPressed, this, [&] { got += QLatin1String("b "); });
        QSignalSpy unhandled(BackKey::instance(), &BackKey::unhandled);

        QVERIFY(!callout.isListening());
        callout.open();
        QVERIFY(callout.isOpened());
        QVERIFY(callout.isListening());
        QVERIFY(BackKey::instance()->press());
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(got.trimmed(), heard);
        QVERIFY(callout.isListening());
        QCOMPARE(unhandled.size(), 0);

        // Closed by its owner: Back goes back to the screen, also after opening twice.
        callout.open();
        callout.close();
        QVERIFY(!callout.isOpened());
        QVERIFY(!callout.isListening());
        QVERIFY(!BackKey::instance()->press());
        QCOMPARE(unhandled.size(), 1);
        QCOMPARE(BackKey::instance()->listenerCount(), 0);
    }

    // A dialog opened over an open callout (the feedback form's message)
    // answers Back first; once it is closed the callout answers again.
    void dialogOverCallout()
    {
        CalloutLogic callout;
        AlertLogic alert;
        alert.setButtons({QStringLiteral("OK")});
        QSignalSpy calloutBack(&callout, &CalloutLogic::backPressed);
        QSignalSpy alertCancel(&alert, &AlertLogic::cancel);
        callout.open();
        alert.open();
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(alertCancel.size(), 1);
        QCOMPARE(calloutBack.size(), 0);
        alert.close();
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(calloutBack.size(), 1);
        QCOMPARE(alertCancel.size(), 1);
    }

    // A callout destroyed while open leaves no listener behind.
    void destroyedWhileOpen()
    {
        auto *callout = new CalloutLogic;
        callout->open();
        QCOMPARE(BackKey::instance()->listenerCount(), 1);
        delete callout;
        QCOMPARE(BackKey::instance()->listenerCount(), 0);
        QVERIFY(!BackKey::instance()->press());
    }
};

QTEST_MAIN(TestCalloutLogic)
#include "tst_calloutlogic.moc"
