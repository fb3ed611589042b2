/*
 * Drives AlertLogic directly and presses Back through the shared BackKey instance, so listening,
 * consuming and falling through can be observed without a window. Most tests set the buttons, call
 * open() and then count accept and cancel signals. The button count chosen at opening decides both
 * the row and how long the dialog goes on answering Back. The body tests use bare QQuickItems as
 * content area, label and content, and look at which one ends up as the area's child.
 */
#include "components/AlertLogic.h"
#include "components/BackKey.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// The dialog's button row, its answers to Back and the body's replacement
// rules, without pixels.
class TestAlertLogic : public QObject
{
    Q_OBJECT

private slots:
    // BackKey is one instance for the whole process, so a listener left from one test would
    // consume presses in the next.
    void init() { BackKey::resetForTest(); }

    void buttonRow_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("one") << QStringList{"OK"} << QStringList{"OK"};
        QTest::newRow("two") << QStringList{"Yes", "No"} << QStringList{"Yes", "No"};
        // Three buttons give an empty row, not the first two.
        QTest::newRow("three") << QStringList{"A", "B", "C"} << QStringList();
    }
    void buttonRow()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, row);
        AlertLogic alert;
        alert.setButtons(buttons);
        QVERIFY(alert.rowButtons().isEmpty()); // nothing before the first opening
        alert.open();
        QCOMPARE(alert.rowButtons(), row);
        // Read once: a later change, even across showings, is ignored.
        alert.setButtons({"X"});
        alert.close();
        alert.open();
        QCOMPARE(alert.rowButtons(), row);
    }

    // Which answer each button and each Back press gives, and whether the
    // dialog still consumes Back afterwards while it stays open.
    void answers_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("actions"); // b0, b1: buttons; B: Back
        QTest::addColumn<QString>("answers"); // a accept, c cancel, - not consumed
        QTest::newRow("two: first") << QStringList{"Yes", "No"} << "b0" << "a";
        QTest::newRow("two: second") << QStringList{"Yes", "No"} << "b1" << "c";
        // With two buttons the first answer, by button or by Back, ends the listening. With any
        // other count tested here the dialog goes on consuming Back while it is open.
        QTest::newRow("two: Back, then Back again falls through") << QStringList{"Yes", "No"} << "B B" << "c -";
        QTest::newRow("two: accept ends listening") << QStringList{"Yes", "No"} << "b0 B" << "a -";
        QTest::newRow("one: Back keeps consuming") << QStringList{"OK"} << "B B B" << "c c c";
        // Traced: Back cancels, the button accepts, and Back cancels again, which gives "c a c".
        QTest::newRow("one: button still answers after Back") << QStringList{"OK"} << "B b0 B" << "c a c";
        QTest::newRow("one: second button does not exist") << QStringList{"OK"} << "b1" << "";
        // Pressing a button that is not in the row gives no answer and leaves no mark in the
        // result, so "b0 B B" yields two letters.
        QTest::newRow("none: only Back answers") << QStringList() << "b0 B B" << "c c";
        QTest::newRow("three: only Back answers") << QStringList{"A", "B", "C"} << "b0 b1 B" << "c";
    }
    void answers()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, actions);
        QFETCH(QString, answers);
        AlertLogic alert;
        alert.setButtons(buttons);
        QStringList got;
        connect(&alert, &AlertLogic::accept, this, [&] { got << "a"; });
        connect(&alert, &AlertLogic::cancel, this, [&] { got << "c"; });
        QSignalSpy unhandled(BackKey::instance(), &BackKey::unhandled);
        alert.open();
        for (const QString &a : actions.split(' ', Qt::SkipEmptyParts)) {
            // press() returns whether a listener consumed the key. The buttons' index follows the
            // letter, so "b1" becomes 1.
            if (a == "B") {
                if (!BackKey::instance()->press())
                    got << "-";
            } else {
                alert.pressButton(a.mid(1).toInt());
            }
        }
        QCOMPARE(got.join(' '), answers);
        // Each press that nobody consumed must also have emitted unhandled() once.
        QCOMPARE(unhandled.size(), int(got.count("-")));
    }

    void reopeningAnswersBackAgain()
    {
        AlertLogic alert;
        alert.setButtons({"Yes", "No"});
        QSignalSpy cancel(&alert, &AlertLogic::cancel);
        alert.open();
        // This press ends the listening of a two-button dialog, so the second one can succeed only
        // if open() starts it again.
        QVERIFY(BackKey::instance()->press());
        alert.close();
        alert.open();
        QVERIFY(alert.isListening());
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(cancel.size(), 2);
    }

    void closedDialogNoLongerConsumes_data()
    {
        QTest::addColumn<QStringList>("buttons");
        // Both kinds are tried because a one-button dialog listens until it is closed, while a
        // two-button dialog may also stop by answering.
        QTest::newRow("one") << QStringList{"OK"};
        QTest::newRow("two") << QStringList{"Yes", "No"};
    }
    void closedDialogNoLongerConsumes()
    {
        QFETCH(QStringList, buttons);
        AlertLogic alert;
        alert.setButtons(buttons);
        QSignalSpy cancel(&alert, &AlertLogic::cancel);
        alert.open();
        alert.close();
        QVERIFY(!alert.isListening());
        QVERIFY(!BackKey::instance()->press());
        QCOMPARE(cancel.size(), 0);
        alert.pressButton(0); // a closed dialog has no buttons to press
        QCOMPARE(cancel.size(), 0);
    }

    // One press acts once, on the dialog opened last; the one below answers the next.
    void stackedDialogs()
    {
        AlertLogic below, above;
        // The lower dialog has one button and so would answer any number of presses. That its
        // count stays 0 shows that the upper one took the key.
        below.setButtons({"OK"});
        above.setButtons({"Yes", "No"});
        QSignalSpy belowCancel(&below, &AlertLogic::cancel);
        QSignalSpy aboveCancel(&above, &AlertLogic::cancel);
        below.open();
        above.open();
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(aboveCancel.size(), 1);
        QCOMPARE(belowCancel.size(), 0);
        above.close();
        // The counts add up over the test: the upper dialog stays at 1 after closing and the lower
        // one goes from 0 to 1.
        QVERIFY(BackKey::instance()->press());
        QCOMPARE(belowCancel.size(), 1);
        QCOMPARE(aboveCancel.size(), 1);
    }

    void destroyedDialogLeavesBackKey()
    {
        {
            // The inner block destroys the dialog while it is still open, with no close(), so its
            // destruction has to remove the listener.
            AlertLogic alert;
            alert.setButtons({"OK"});
            alert.open();
        }
        QVERIFY(!BackKey::instance()->press());
    }

    // text and content replace each other in the one content area.
    void body_data()
    {
        QTest::addColumn<QString>("steps"); // t: text, c: content A, d: content B, n: content null
        QTest::addColumn<QString>("shown"); // L label, A, B, - nothing
        QTest::newRow("nothing set") << "" << "-";
        QTest::newRow("text") << "t" << "L";
        QTest::newRow("text then content") << "t c" << "A";
        QTest::newRow("content then text") << "c t" << "L";
        QTest::newRow("content replaced") << "c d" << "B";
        QTest::newRow("content back after text") << "c t c" << "A";
        QTest::newRow("content emptied") << "t n" << "-";
        QTest::newRow("same content twice") << "c c" << "A";
    }
    void body()
    {
        QFETCH(QString, steps);
        QFETCH(QString, shown);
        // setParentItem() sets the visual parent and not the owner, so these items can live on the
        // stack. The alert is declared after them and is destroyed first, while its pointers are
        // still valid.
        QQuickItem area, label, a, b, elsewhere;
        a.setParentItem(&elsewhere);
        b.setParentItem(&elsewhere);
        AlertLogic alert;
        alert.setContentArea(&area);
        alert.setLabel(&label);
        // Skipping empty parts matters for "nothing set": splitting an empty string would
        // otherwise give one empty step, which the last branch would take for null content.
        for (const QString &s : steps.split(' ', Qt::SkipEmptyParts)) {
            if (s == "t")
                alert.setText("Line one\n\nLine three");
            else if (s == "c")
                alert.setContent(&a);
            else if (s == "d")
                alert.setContent(&b);
            else
                alert.setContent(nullptr);
        }
        QHash<QString, QQuickItem *> items{{"L", &label}, {"A", &a}, {"B", &b}, {"-", nullptr}};
        QCOMPARE(alert.content(), items.value(shown));
        const QList<QQuickItem *> inArea = area.childItems();
        // Whatever is replaced must leave the area. After "c d" the area holds B alone, and A is
        // no longer among its children.
        QCOMPARE(inArea.size(), shown == "-" ? 0 : 1);
        if (shown != "-")
            QCOMPARE(inArea.first(), items.value(shown));
        // The label keeps its text even when content has taken its place, as after "t c". A bare
        // QQuickItem has no text property of its own, so this reads one set by name.
        if (steps.contains('t'))
            QCOMPARE(label.property("text").toString(), QStringLiteral("Line one\n\nLine three"));
    }

    // Values set before the parts exist take effect when they arrive.
    void textBeforeParts()
    {
        AlertLogic alert;
        alert.setText("Early");
        QQuickItem area, label;
        // The label comes before the area, so it has no place to go until setContentArea() is
        // called, and that call has to put it there.
        alert.setLabel(&label);
        alert.setContentArea(&area);
        QCOMPARE(label.property("text").toString(), QStringLiteral("Early"));
        QCOMPARE(alert.content(), &label);
        QCOMPARE(label.parentItem(), &area);
    }
};

QTEST_MAIN(TestAlertLogic)
#include "tst_alertlogic.moc"
