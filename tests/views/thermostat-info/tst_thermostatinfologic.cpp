/*
 * Drives the information screen's logic with a hand-moved clock and checks what its dialogs show,
 * when it asks for sensors and how its message composer behaves. show() stores a thermostat list
 * and builds the logic with a sensors starter that just counts and a message sender that just
 * collects texts. A test presses a button handler, moves the clock and injects the cloud's answer
 * or fault through Locations. The phone frame's side is played over the AppEvents channel, where
 * the logic both listens and announces. Locations and AppEvents are shared, so init() resets the
 * state before each test.
 */
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ThermostatInfoViewLogic.h"

#include <QSignalSpy>
#include <QTest>

using namespace ThermostatTestData;
using Logic = ThermostatInfoViewLogic;

namespace {
// Puts the given JSON, brackets included, into a successful answer unchanged. It is read as
// Latin-1, so a degree sign or other non-ASCII text written in UTF-8 would come out wrong.
QString sensorsAnswer(const char *sensorsJson)
{
    return QStringLiteral(R"({"result":true,"sensors":%1})").arg(QLatin1String(sensorsJson));
}

// A row as "label current high low".
QStringList rowTexts(const QVariantList &rows)
{
    // Flattening a row into one text lets a whole table be compared at once. A key missing from
    // the row would show up as a doubled or trailing space and fail the comparison.
    QStringList out;
    for (const QVariant &r : rows) {
        const QVariantMap m = r.toMap();
        out << QStringList{m.value("label").toString(), m.value("current").toString(), m.value("high").toString(),
                           m.value("low").toString()}
                   .join(' ');
    }
    return out;
}
} // namespace

// The information screen's rules: sensor texts, the sensors poll on a
// hand-moved clock, the alerts and run hours, and the message composer's
// events with the phone frame.
class TestThermostatInfoLogic : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    // Declared after the clock and so destroyed before it, which keeps the clock alive for as long
    // as the logic may have timers on it.
    std::unique_ptr<Logic> logic;
    // Counts requests started, answered or not; the tests read the poll's timing from it.
    int sensorRequests = 0;
    QStringList sent;
    // Collects names on the app channel from both sides: those the logic fires and those a test
    // fires for the frame. Tests clear it before the step they look at.
    QStringList appEvents;

    // The starter and the sender are replaced before the screen becomes active, so no request
    // leaves the test.
    void show(const QJsonArray &list)
    {
        Locations::setLocations(list);
        logic = std::make_unique<Logic>();
        logic->setSensorsStarterForTest([this] { ++sensorRequests; });
        logic->setMessageSenderForTest([this](const QString &text) { sent << text; });
        logic->setScreenActive(true);
    }
    void showDefault()
    {
        // Three alerts for the alerts dialog, and weather that yields the row "Outdoor 41° 47°
        // 33°" after the sensors.
        show(home({bareThermostat(1, object(R"({"alerts":[{"text":"Filter"},{"text":"Battery"},{"text":"Lockout"}]})"))},
                     object(R"({"out":41,"hi":47,"lo":33})")));
    }
    static void sensorsSuccess(const char *json = R"([{"name":"Indoor","current":"70F","hi":"71F","lo":"64F"}])")
    {
        Locations::injectAnswerForTest("sensors", sensorsAnswer(json));
    }
    static void sensorsFault() { Locations::injectAnswerForTest("fault:sensors", QString()); }

private slots:
    void init()
    {
        TestSupport::resetAll();
        // A new clock for each test, made before show() builds the logic.
        clock = std::make_unique<ManualClock>();
        sensorRequests = 0;
        sent.clear();
        appEvents.clear();
        connect(AppEvents::events(), &EventChannel::fired, this, [this](const QString &name) { appEvents << name; });
    }
    void cleanup()
    {
        // The logic goes first, while the clock its timers were started on still exists.
        logic.reset();
        clock.reset();
    }

    // ---- texts

    void sensorText_data()
    {
        QTest::addColumn<QByteArray>("value"); // a JSON value inside [ ]; empty list: absent
        QTest::addColumn<QString>("shown");
        // The unit letter gives way to a degree sign. A value without a letter, such as the number
        // 72, is shown without one.
        QTest::newRow("72F") << QByteArray(R"("72F")") << "72°";
        QTest::newRow("21.5C") << QByteArray(R"("21.5C")") << "21.5°";
        QTest::newRow("number 72") << QByteArray("72") << "72";
        QTest::newRow("number 71.5") << QByteArray("71.5") << "71.5";
        // The number 0 counts as no reading, like null, false and empty text, while the text "0F"
        // in the next row is a real zero degrees.
        QTest::newRow("number 0") << QByteArray("0") << "--";
        QTest::newRow("text 0F") << QByteArray(R"("0F")") << "0°";
        QTest::newRow("empty text") << QByteArray(R"("")") << "--";
        QTest::newRow("null") << QByteArray("null") << "--";
        QTest::newRow("false") << QByteArray("false") << "--";
        QTest::newRow("absent") << QByteArray() << "--";
        // A letter at the very start does not count as a unit, so "F" and "C" alone stay as they
        // are.
        QTest::newRow("F alone") << QByteArray(R"("F")") << "F";
        QTest::newRow("C alone") << QByteArray(R"("C")") << "C";
        QTest::newRow("no unit") << QByteArray(R"("72")") << "72";
        // The first F or C after the first character allows both swaps, even
        // of a letter at the very start.
        QTest::newRow("F then C at 1") << QByteArray(R"("FC")") << "°°";
        QTest::newRow("C then F at 1") << QByteArray(R"("CF")") << "°°";
        // The F at position 3 allows the swaps, and then the first F and the first C are both
        // replaced, so the leading C turns into a degree sign as well.
        QTest::newRow("leading C, F later") << QByteArray(R"("C20F")") << "°20°";
        // One letter of each kind is replaced, so the second F stays.
        QTest::newRow("only the first F") << QByteArray(R"("7F5F")") << "7°5F";
        QTest::newRow("lower-case f") << QByteArray(R"("72f")") << "72f";
    }
    void sensorText()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, shown);
        // The brackets make any value a valid document: QJsonDocument wants an array or object at
        // the top. Empty bytes become "[]", which the next line turns into an undefined value for
        // the absent case.
        const QJsonArray wrapped = QJsonDocument::fromJson("[" + value + "]").array();
        const QJsonValue v = wrapped.isEmpty() ? QJsonValue(QJsonValue::Undefined) : wrapped.at(0);
        QCOMPARE(Logic::sensorText(v), shown);
    }

    void outdoorRow_data()
    {
        QTest::addColumn<QByteArray>("sensors");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QStringList>("rows");
        // Numbers and text are mixed on purpose. Each of them gets a degree sign in the outdoor
        // row, whereas a sensor's plain number does not.
        const QByteArray weather = R"({"weather":{"out":101,"hi":"88","lo":70}})";
        QTest::newRow("sensor named Outdoor: no extra row")
            << QByteArray(R"([{"name":"Outdoor","current":"41F","hi":"47F","lo":"33F"}])") << weather
            << QStringList{"Outdoor 41° 47° 33°"};
        // The name is compared with its case, so "outdoor" does not count as the outdoor sensor
        // and the weather row is still added.
        QTest::newRow("outdoor in lower case: the row is added")
            << QByteArray(R"([{"name":"outdoor","current":"41F","hi":"47F","lo":"33F"}])") << weather
            << QStringList{"outdoor 41° 47° 33°", "Outdoor 101° 88° 70°"};
        QTest::newRow("no sensors: the outdoor row alone") << QByteArray("[]") << weather
                                                           << QStringList{"Outdoor 101° 88° 70°"};
        // A sensor without a name is labelled "--". The order of the answer is kept, and the
        // outdoor row comes last.
        QTest::newRow("sensors in order, then outdoor")
            << QByteArray(R"([{"name":"Indoor","current":72,"hi":0,"lo":""},{"current":"68F"}])") << weather
            << QStringList{"Indoor 72 -- --", "-- 68° -- --", "Outdoor 101° 88° 70°"};
        // Weather follows its own text rule: 0 reads as no value, "--" passes through without a
        // degree sign, and a unit letter is kept, so "5C" becomes "5C°".
        QTest::newRow("outdoor 0 and --") << QByteArray("[]") << QByteArray(R"({"weather":{"out":0,"hi":"--","lo":"5C"}})")
                                          << QStringList{"Outdoor -- -- 5C°"};
        QTest::newRow("no weather") << QByteArray("[]") << QByteArray("{}") << QStringList{"Outdoor -- -- --"};
    }
    void outdoorRow()
    {
        QFETCH(QByteArray, sensors);
        QFETCH(QByteArray, location);
        QFETCH(QStringList, rows);
        // The rows are worked out from the two JSON values alone, so neither a screen nor a stored
        // location is needed.
        QCOMPARE(rowTexts(Logic::sensorRowsFor(QJsonDocument::fromJson(sensors).array(),
                                               QJsonDocument::fromJson(location).object())),
                 rows);
    }

    // ---- sensors poll

    void pollEveryFiveSecondsFromTheAnswer()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        QCOMPARE(logic->dialogTitle(), "Sensors");
        QCOMPARE(logic->dialogContent(), "sensorsLoading");
        QCOMPARE(sensorRequests, 1);

        // The late answer tells the two possible starting points apart. Counted from the answer at
        // 1200 ms the next request is due at 6200, while counted from the first request it would
        // already be out at 5000.
        clock->advance(1200);
        sensorsSuccess();
        QCOMPARE(logic->dialogContent(), "sensors");
        QCOMPARE(rowTexts(logic->sensorRows()), (QStringList{"Indoor 70° 71° 64°", "Outdoor 41° 47° 33°"}));
        clock->advance(4999);
        QCOMPARE(sensorRequests, 1);
        clock->advance(1);
        QCOMPARE(sensorRequests, 2);
        sensorsSuccess();
        clock->advance(5000);
        // Opening, 6200 and 11200 ms: one request each, with every wait started by an answer.
        QCOMPARE(sensorRequests, 3);
    }

    // An answer slower than the period: its ticks send nothing, and the
    // answer starts the next period.
    void tickWhileRequestPendingSendsNothing()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        sensorsSuccess();
        clock->advance(5000);
        QCOMPARE(sensorRequests, 2);
        // Three more periods pass with request 2 unanswered. The poll stays on but must not pile
        // up requests.
        clock->advance(15000);
        QCOMPARE(sensorRequests, 2);
        QVERIFY(logic->polling());
        sensorsSuccess();
        // The answer came at 20000 ms, so request 3 is due at 25000 and not a millisecond earlier.
        clock->advance(4999);
        QCOMPARE(sensorRequests, 2);
        clock->advance(1);
        QCOMPARE(sensorRequests, 3);
    }

    void faultEndsPolling()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        sensorsFault();
        QCOMPARE(logic->dialogContent(), "sensorsFault");
        QVERIFY(logic->dialogOpen());
        // The fault changes the dialog at once but leaves the timer running. The next tick finds
        // the fault, sends nothing and ends the poll, which is why polling() is false only after
        // the 5000 ms below.
        QVERIFY(logic->polling());
        clock->advance(5000);
        QCOMPARE(sensorRequests, 1);
        QVERIFY(!logic->polling());
        QCOMPARE(logic->dialogContent(), "sensorsFault");

        // Opening it again tries anew.
        logic->onActionClose();
        logic->sensorsButton_clickHandler();
        // Opening the dialog starts fresh and does not carry over the earlier fault.
        QCOMPARE(sensorRequests, 2);
    }

    void answerForAnotherDialogIsDropped()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        // Closes the sensors dialog while its request is still out, so the answer below arrives
        // with the alerts dialog open.
        logic->onActionAccept();
        logic->alertsButton_clickHandler();
        sensorsSuccess();
        QCOMPARE(logic->dialogTitle(), "Alerts");
        QCOMPARE(logic->dialogContent(), "alerts");
        // A dropped answer must not start the timer either, or requests would go on behind the
        // alerts dialog.
        QVERIFY(!logic->polling());
        clock->advance(20000);
        QCOMPARE(sensorRequests, 1);
    }

    // Closing (either button or Back) stops the poll; a pending request is
    // superseded by the next opening's, which asks at once.
    void closingStopsPolling()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        sensorsSuccess();
        logic->onActionClose();
        QVERIFY(!logic->dialogOpen());
        QVERIFY(!logic->polling());
        clock->advance(20000);
        QCOMPARE(sensorRequests, 1);

        logic->sensorsButton_clickHandler();
        // No timer runs before the first answer, so these 5000 ms add no request and the count
        // stays at 2.
        clock->advance(5000); // no answer yet
        logic->onActionAccept();
        logic->sensorsButton_clickHandler();
        // Reopening asks at once although request 2 was never answered. Waiting for it would leave
        // the new dialog loading for as long as the old request took.
        QCOMPARE(sensorRequests, 3);
    }

    void noPollingInTheBackground()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        sensorsSuccess();
        // Going to the background stops the timer but leaves the dialog open, and that open dialog
        // is what makes the return ask again.
        AppLifecycle::instance()->setActive(false);
        QVERIFY(!logic->polling());
        clock->advance(30000);
        QCOMPARE(sensorRequests, 1);

        // Back in front: the open dialog asks at once.
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(sensorRequests, 2);

        // An answer that lands while in the background starts no timer.
        AppLifecycle::instance()->setActive(false);
        sensorsSuccess();
        // The values are still shown; just the next period is held back until the app is in front.
        QCOMPARE(logic->dialogContent(), "sensors");
        QVERIFY(!logic->polling());
        clock->advance(30000);
        QCOMPARE(sensorRequests, 2);
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(sensorRequests, 3);
    }

    void returnWhilePendingSendsNothing()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        AppLifecycle::instance()->setActive(false);
        AppLifecycle::instance()->setActive(true);
        // The request from before is still out and will serve the open dialog, so the return adds
        // no second one. Its answer then starts the poll as usual.
        QCOMPARE(sensorRequests, 1);
        sensorsSuccess();
        QVERIFY(logic->polling());
    }

    void leavingTheScreenStopsEverything()
    {
        showDefault();
        logic->sensorsButton_clickHandler();
        logic->setScreenActive(false);
        QVERIFY(!logic->dialogOpen());
        QVERIFY(!logic->polling());
        // The late answer must neither reopen the dialog nor start the timer, although the sensors
        // dialog was the last one open.
        sensorsSuccess();
        QVERIFY(!logic->dialogOpen());
        clock->advance(20000);
        QCOMPARE(sensorRequests, 1);
    }

    // ---- alerts and run hours

    void alertsDialog_data()
    {
        QTest::addColumn<QByteArray>("thermostat"); // empty: none selected
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("rows");
        QTest::newRow("three alerts") << QByteArray(R"({"alerts":[{"text":"a"},{"text":"b"},{"text":"c"}]})")
                                      << "alerts" << 3;
        QTest::newRow("empty list") << QByteArray(R"({"alerts":[]})") << "noAlerts" << 0;
        QTest::newRow("no list") << QByteArray("{}") << "noAlerts" << 0;
        QTest::newRow("no thermostat") << QByteArray() << "noAlerts" << 0;
    }
    void alertsDialog()
    {
        QFETCH(QByteArray, thermostat);
        QFETCH(QString, content);
        QFETCH(int, rows);
        // Empty bytes stand for no thermostat at all and become an empty location list; "{}" is a
        // thermostat without the field.
        show(thermostat.isEmpty() ? QJsonArray() : home({ThermostatTestData::bareThermostat(1, object(thermostat))}));
        logic->alertsButton_clickHandler();
        QCOMPARE(logic->dialogTitle(), "Alerts");
        QCOMPARE(logic->dialogContent(), content);
        QCOMPARE(logic->alerts().size(), rows);
        // Checking the last of three rows shows that they are passed on whole and in order.
        if (rows == 3)
            QCOMPARE(logic->alerts().at(2).toMap().value("text").toString(), "c");
    }

    // The rows stay as the dialog opened them, whatever a refresh brings.
    void alertsKeepTheirOpeningValues()
    {
        showDefault();
        logic->alertsButton_clickHandler();
        // The refresh takes the alerts away from the same thermostat. A dialog that read the
        // record live would drop to 0 rows here.
        Locations::setLocations(home({bareThermostat(1, object(R"({"alerts":[]})"))}));
        QCOMPARE(logic->alerts().size(), 3);
        QCOMPARE(logic->dialogContent(), "alerts");
    }

    void energyUse_data()
    {
        QTest::addColumn<QByteArray>("thermostat");
        QTest::addColumn<QStringList>("texts"); // todayc todayh weekc weekh lweekc lweekh
        // Zero is a real run time and shows as "0 hrs", unlike a sensor's number 0, which shows as
        // "--".
        QTest::newRow("numbers") << QByteArray(R"({"energy":{"todayc":0,"todayh":1.5,"weekc":9,"weekh":2,"lweekc":11.5,"lweekh":4}})")
                                 << QStringList{"0 hrs", "1.5 hrs", "9 hrs", "2 hrs", "11.5 hrs", "4 hrs"};
        // Null and absent fields both become "--", each on its own, so one good field still shows
        // beside them.
        QTest::newRow("absent and null fields") << QByteArray(R"({"energy":{"todayc":3,"weekc":null}})")
                                                << QStringList{"3 hrs", "--", "--", "--", "--", "--"};
        QTest::newRow("no energy") << QByteArray("{}") << QStringList{"--", "--", "--", "--", "--", "--"};
        QTest::newRow("no thermostat") << QByteArray() << QStringList{"--", "--", "--", "--", "--", "--"};
    }
    void energyUse()
    {
        QFETCH(QByteArray, thermostat);
        QFETCH(QStringList, texts);
        show(thermostat.isEmpty() ? QJsonArray() : home({ThermostatTestData::bareThermostat(1, object(thermostat))}));
        logic->energyuseButton_clickHandler();
        QCOMPARE(logic->dialogTitle(), "Energy Use");
        QCOMPARE(logic->dialogContent(), "energy");
        QStringList shown;
        // The order here must match the order of the texts column, since the two lists are
        // compared position by position.
        for (const char *f : {"todayc", "todayh", "weekc", "weekh", "lweekc", "lweekh"})
            shown << logic->energy().value(f).toString();
        QCOMPARE(shown, texts);
    }

    // ---- composer

    void composerOpensAndTakesFocus()
    {
        showDefault();
        // The spy is in place before the button is pressed, so a focus request sent too early
        // would be counted as well.
        QSignalSpy focus(logic.get(), &Logic::focusMessageField);
        logic->messagesButton_clickHandler();
        // The event lets the phone frame enter its messages mode together with the composer.
        QCOMPARE(appEvents, QStringList{"show_messages"});
        QVERIFY(logic->composerShown());
        // The focus request comes 50 ms after the composer opens, not in the same step: nothing at
        // 49, one at 50.
        clock->advance(49);
        QCOMPARE(focus.count(), 0);
        clock->advance(1);
        QCOMPARE(focus.count(), 1);
    }

    void send_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("viaFrame"); // "accept_messages" or the tablet's button
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("text, from the frame") << "Hello" << true << QStringList{"Hello"};
        QTest::newRow("text, tablet button") << "Hello" << false << QStringList{"Hello"};
        // The text is not trimmed. The refusal is for an empty text, and three spaces are sent as
        // they are.
        QTest::newRow("only spaces are sent") << "   " << true << QStringList{"   "};
        QTest::newRow("empty is refused") << "" << true << QStringList{};
    }
    void send()
    {
        QFETCH(QString, text);
        QFETCH(bool, viaFrame);
        QFETCH(QStringList, sent);
        showDefault();
        logic->messagesButton_clickHandler();
        logic->setMessageText(text);
        if (viaFrame)
            AppEvents::events()->fire("accept_messages");
        else
            logic->onAcceptMessages();
        // The fetched column hides the member of the same name, so the collected messages are
        // reached through this->.
        QCOMPARE(this->sent, sent);
        QCOMPARE(logic->loading(), !sent.isEmpty());
        if (sent.isEmpty()) {
            // A refused message opens the alert over the composer, which stays up so that the user
            // can go on writing.
            QVERIFY(logic->dialogOpen());
            QCOMPARE(logic->dialogTitle(), "Alert");
            QCOMPARE(logic->dialogText(), Logic::emptyMessageText());
            QVERIFY(logic->composerShown());
        }
    }

    void sentMessageClosesComposerAndFrame()
    {
        showDefault();
        logic->messagesButton_clickHandler();
        logic->setMessageText("Back at six");
        AppEvents::events()->fire("accept_messages");
        // Drops show_messages and the test's own accept_messages, so that the comparison below
        // sees just what the answer caused.
        appEvents.clear();
        Locations::injectAnswerForTest("message", R"({"result":true})");
        // On success the logic tells the frame to leave messages mode; otherwise the frame would
        // stay there with no composer.
        QCOMPARE(appEvents, QStringList{"close_messages"});
        QVERIFY(!logic->loading());
        QVERIFY(!logic->composerShown());
        QCOMPARE(logic->messageText(), QString());
        QVERIFY(!logic->dialogOpen()); // no confirmation
    }

    void failedMessageKeepsText()
    {
        showDefault();
        logic->messagesButton_clickHandler();
        logic->setMessageText("Back at six");
        logic->onAcceptMessages();
        appEvents.clear();
        Locations::injectAnswerForTest("fault:message", QString());
        QVERIFY(appEvents.isEmpty()); // the frame stays in messages mode
        QVERIFY(!logic->loading());
        QCOMPARE(logic->dialogTitle(), "Alert");
        QCOMPARE(logic->dialogText(), Logic::messageFaultText());
        QVERIFY(logic->composerShown());
        QCOMPARE(logic->messageText(), "Back at six");

        // Try again.
        logic->onActionAccept();
        // The alert was accepted on the line before. The kept text goes out again without being
        // typed anew, so the same message is collected twice.
        AppEvents::events()->fire("accept_messages");
        QCOMPARE(sent, (QStringList{"Back at six", "Back at six"}));
    }

    void frameCloseHidesAndEmpties()
    {
        showDefault();
        logic->messagesButton_clickHandler();
        logic->setMessageText("draft");
        // Here the frame closes the composer, so the draft is dropped and the next opening starts
        // empty.
        AppEvents::events()->fire("cancel_messages");
        QVERIFY(!logic->composerShown());
        QCOMPARE(logic->messageText(), QString());
        // A late answer of a send made before the close changes nothing.
        appEvents.clear();
        Locations::injectAnswerForTest("message", R"({"result":true})");
        // With the composer already closed, an answer must not fire a second close_messages at the
        // frame.
        QVERIFY(appEvents.isEmpty());
    }

    // The draft belongs to the thermostat it was opened for: another one
    // selected closes the composer (the phone frame leaves messages mode
    // with it), at once or, with a send out, once its failure is in; the same
    // thermostat selected again or a new list keeps it.
    void composerFollowsTheSelection_data()
    {
        QTest::addColumn<int>("select");
        QTest::addColumn<bool>("sendOut");
        QTest::addColumn<bool>("closes");
        QTest::newRow("another thermostat") << 1 << false << true;
        QTest::newRow("the same thermostat") << 0 << false << false;
        QTest::newRow("another, send out then failed") << 1 << true << true;
    }
    void composerFollowsTheSelection()
    {
        QFETCH(int, select);
        QFETCH(bool, sendOut);
        QFETCH(bool, closes);
        // Thermostat 1 is at index 0 and selected, so selecting 0 repeats the selection and
        // selecting 1 moves to thermostat 2.
        show(home({bareThermostat(1), bareThermostat(2)}));
        logic->messagesButton_clickHandler();
        logic->setMessageText("Back at six");
        if (sendOut)
            logic->onAcceptMessages();
        appEvents.clear();
        Locations::setEquipmentSelectedIndex(select);
        // Fired by hand to act as a new list. It is not a change of thermostat, so it must not
        // close a composer that is to stay.
        Locations::events()->fire("locations");
        if (sendOut) {
            // The busy pop-up stays over the composer until the answer.
            QVERIFY(logic->composerShown());
            QVERIFY(logic->loading());
            // The fault ends the wait. The composer that was held open for it now closes, while
            // the failure alert still tells the user that the message did not go out.
            Locations::injectAnswerForTest("fault:message", QString());
            QCOMPARE(logic->dialogText(), Logic::messageFaultText());
        }
        QCOMPARE(logic->composerShown(), !closes);
        QCOMPARE(logic->messageText(), closes ? QString() : QStringLiteral("Back at six"));
        QCOMPARE(appEvents, closes ? QStringList{"close_messages"} : QStringList());
        AppEvents::events()->fire("accept_messages");
        // With a send out, the count of 1 is that earlier send and the later accept adds none. A
        // closed composer gives 0, and one kept open sends its draft and gives 1.
        QCOMPARE(sent.size(), sendOut ? 1 : closes ? 0 : 1);
    }

    void composerResetOnReturn()
    {
        showDefault();
        logic->messagesButton_clickHandler();
        logic->setMessageText("draft");
        logic->onAcceptMessages();
        // Leaving with a send still out also ends the busy state, so the screen does not come back
        // waiting.
        logic->setScreenActive(false);
        QVERIFY(!logic->loading());
        // Messages events are not heard off screen.
        AppEvents::events()->fire("accept_messages");
        // The one message is the send made before leaving; the event fired off screen added
        // nothing.
        QCOMPARE(sent.size(), 1);
        logic->setScreenActive(true);
        QVERIFY(!logic->composerShown());
        QCOMPARE(logic->messageText(), QString());
    }

    void tabletArrangement_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("small");
        // The limit is 320: a height of 319 chooses the small arrangement, and 320 itself does
        // not.
        QTest::newRow("319") << qreal(319) << true;
        QTest::newRow("320") << qreal(320) << false;
    }
    void tabletArrangement()
    {
        QFETCH(qreal, height);
        QFETCH(bool, small);
        Logic l;
        l.chooseArrangement(height);
        QCOMPARE(l.small(), small);
        // The second height would choose the opposite arrangement, 800 after a small one and 100
        // after a large one, so an unchanged result proves that the first choice holds.
        l.chooseArrangement(small ? 800 : 100); // made once
        QCOMPARE(l.small(), small);
    }
};

QTEST_MAIN(TestThermostatInfoLogic)
#include "tst_thermostatinfologic.moc"
