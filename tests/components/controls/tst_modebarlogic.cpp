/*
 * Picks a segment on the bar and checks what is announced, what ends up selected, and that the bar
 * copes with being deleted by its own listener. The handlers run inside pick(), so a refusal or a
 * deletion takes effect before pick() returns.
 */
#include "components/ModeBarLogic.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// A pick on the segmented bar is announced first and can be refused.
class TestModeBarLogic : public QObject
{
    Q_OBJECT

private slots:
    void pick_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("prevent");
        QTest::addColumn<int>("announced"); // -1: nothing announced
        QTest::addColumn<int>("selected");
        QTest::newRow("another mode") << 2 << false << 2 << 2;
        QTest::newRow("refused") << 2 << true << 2 << 1;
        QTest::newRow("the selected one") << 1 << false << -1 << 1;
        QTest::newRow("out of range") << 4 << false << -1 << 1;
        QTest::newRow("negative") << -1 << false << -1 << 1;
    }
    void pick()
    {
        QFETCH(int, pick);
        QFETCH(bool, prevent);
        QFETCH(int, announced);
        QFETCH(int, selected);
        ModeBarLogic bar;
        bar.setCount(4);
        QSignalSpy moved(&bar, &ModeBarLogic::selectedIndexChanged);
        bar.setSelectedIndex(1); // the owner's write is not a pick
        // -1 doubles as the table's mark for "nothing announced", so a handler that never ran
        // passes just in those rows.
        int oldIndex = -2, newIndex = -1;
        connect(&bar, &ModeBarLogic::changing, this, [&](IndexChangeEvent *e) {
            oldIndex = e->oldIndex();
            newIndex = e->newIndex();
            if (prevent)
                e->preventDefault();
        });
        bar.pick(pick);
        QCOMPARE(newIndex, announced);
        if (announced >= 0)
            QCOMPARE(oldIndex, 1);
        QCOMPARE(bar.selectedIndex(), selected);
        // The owner's write counts once; an accepted pick adds the second.
        QCOMPARE(moved.size(), selected == 1 ? 1 : 2);
    }

    // The control screen closes its callout in the handler; that may destroy the picker.
    void listenerDestroysThePicker()
    {
        auto *bar = new ModeBarLogic;
        bar->setCount(4);
        bar->setSelectedIndex(1);
        int newIndex = -1;
        connect(bar, &ModeBarLogic::changing, this, [&](IndexChangeEvent *e) {
            newIndex = e->newIndex();
            delete bar;
        });
        QPointer<ModeBarLogic> watch(bar);
        // The QPointer turns null when the bar's destructor runs. Once the signal returns, pick()
        // must not touch a member, since the object is already freed.
        bar->pick(2);
        QVERIFY(!watch);
        QCOMPARE(newIndex, 2);
    }
};

QTEST_MAIN(TestModeBarLogic)
#include "tst_modebarlogic.moc"
