/*
 * Loads thermostat records into the shared Locations state, drives the configuration screen's
 * logic over them and checks its tiles, dialogs and sends. show() stores a list, selects a
 * thermostat and builds the logic with a sender that merely notes operation and value. A test then
 * opens a dialog, picks a bar index and accepts, and plays the cloud's part by injecting an answer
 * or a fault. The outcome is read from the list, the baseline and the names of the events fired.
 * Locations is static, so init() resets it before each test.
 */
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ThermostatConfigureViewLogic.h"

#include <QSignalSpy>
#include <QTest>

using namespace ThermostatTestData;
using Logic = ThermostatConfigureViewLogic;

namespace {
// The values fix the dialog presets used below: schedule 1 opens at index 0, fan 0 and away 0 at
// index 1. Firmware 3.10 with simple mode 0 keeps the vacation tile enabled.
const char *Residential = R"({"kind":0,"away":0,"schedule":1,"fan":0,"aux":0,"auxavail":1,"simpleMode":0,"fwVer":"FW3.10","mode":3})";
// Kind 1 makes the vacation tile a Holidays tile that sends "holiday". There is no auxavail, so
// the auxiliary tile is hidden, and fan is already 1, unlike in the residential record.
const char *Commercial = R"({"kind":1,"holiday":0,"schedule":0,"fan":1,"isHoliday":0,"mode":3,"fwVer":"FW2.00"})";
} // namespace

// The configuration screen's rules: the tile evaluation, the dialogs preset
// from the thermostat selected now, sends only on a change, and the results
// written to the thermostat they were sent for.
class TestThermostatConfigureLogic : public QObject
{
    Q_OBJECT

    std::unique_ptr<Logic> logic;
    QStringList sends; // "op value"
    // Names fired on the Locations channel, in order. show() empties it as its last step, so a
    // test sees what happened after its own setup.
    QStringList locationEvents;

    // The order matters: the list and the selection are in place before the logic is built, and
    // the recording sender is set before the screen becomes active, so no accept can reach the
    // real one.
    void show(const QJsonArray &list, int selected = 0)
    {
        Locations::setLocations(list);
        Locations::setEquipmentSelectedIndex(selected);
        logic = std::make_unique<Logic>();
        logic->setSenderForTest([this](const QString &op, int value) { sends << QStringLiteral("%1 %2").arg(op).arg(value); });
        logic->setScreenActive(true);
        locationEvents.clear();
    }
    // Thermostat 7 is residential at index 0 and selected; thermostat 9 is commercial at index 1.
    void showTwo() { show(home({bareThermostat(7, object(Residential)), bareThermostat(9, object(Commercial))})); }
    static QJsonObject inList(const QJsonArray &list, int id)
    {
        // Looks in the first location alone. For an unknown id the result is an empty object,
        // whose fields read as 0, so callers compare with 1 to make a thermostat that was not
        // found fail the test.
        for (const QJsonValue &e : list.at(0).toObject().value("equipment").toArray())
            if (e.toObject().value("id").toInt() == id)
                return e.toObject();
        return {};
    }

private slots:
    void init()
    {
        TestSupport::resetAll();
        logic.reset();
        sends.clear();
        // The tests compare whole event lists in which a name stands once, so a second live
        // connection to this channel would break them.
        connect(Locations::events(), &EventChannel::fired, this, [this](const QString &n) { locationEvents << n; });
    }
    void cleanup() { logic.reset(); }

    // Each record holds little more than the fields its row is about, so the rows also pin down
    // what an absent field means.
    void evaluation_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("aux");
        QTest::addColumn<bool>("vacation");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<bool>("fan");
        QTest::addColumn<QString>("label");

        // Residential: the away operation needs simple mode off and firmware 3.04 or later.
        QTest::newRow("fw 3.04") << QByteArray(R"({"simpleMode":0,"fwVer":"FW3.04"})") << false << true << true << true << "Home / Away";
        // The firmware is compared as a decimal number: 3.039 is below 3.04 and keeps the tile
        // disabled.
        QTest::newRow("fw 3.039") << QByteArray(R"({"simpleMode":0,"fwVer":"FW3.039"})") << false << false << true << true << "Home / Away";
        // As a decimal 3.1 is above 3.04, although read as separate version parts 1 would come
        // before 4.
        QTest::newRow("fw 3.1") << QByteArray(R"({"simpleMode":0,"fwVer":"FW3.1"})") << false << true << true << true << "Home / Away";
        // Simple mode given as the text "0" counts as 0.
        QTest::newRow("fw 3.4") << QByteArray(R"({"simpleMode":"0","fwVer":"FW3.4"})") << false << true << true << true << "Home / Away";
        // Two characters are cut from the front whatever they are, so "V3.04" leaves ".04", which
        // is 0.04 and below the limit.
        QTest::newRow("one-letter prefix reads .04") << QByteArray(R"({"simpleMode":0,"fwVer":"V3.04"})") << false << false << true << true << "Home / Away";
        QTest::newRow("fw not a number") << QByteArray(R"({"simpleMode":0,"fwVer":"Vbeta"})") << false << false << true << true << "Home / Away";
        // Nothing is left after the two characters, and an empty text is no number, so the tile is
        // disabled.
        QTest::newRow("fw two characters") << QByteArray(R"({"simpleMode":0,"fwVer":"FW"})") << false << false << true << true << "Home / Away";
        // A firmware that is a JSON number, not text, is not accepted, although 3.5 would be high
        // enough.
        QTest::newRow("fw a number") << QByteArray(R"({"simpleMode":0,"fwVer":3.5})") << false << false << true << true << "Home / Away";
        QTest::newRow("no fw") << QByteArray(R"({"simpleMode":0})") << false << false << true << true << "Home / Away";
        QTest::newRow("simple mode 1") << QByteArray(R"({"simpleMode":1,"fwVer":"FW3.10"})") << false << false << true << true << "Home / Away";
        // Simple mode has to be present and 0. Neither a missing field nor null stands for off.
        QTest::newRow("simple mode missing") << QByteArray(R"({"fwVer":"FW3.10"})") << false << false << true << true << "Home / Away";
        QTest::newRow("simple mode null") << QByteArray(R"({"simpleMode":null,"fwVer":"FW3.10"})") << false << false << true << true << "Home / Away";
        // Away 1 disables the schedule and fan tiles but leaves the vacation tile enabled, since
        // that tile is the way back to Home.
        QTest::newRow("away 1") << QByteArray(R"({"simpleMode":0,"fwVer":"FW3.10","away":1})") << false << true << false << false << "Home / Away";
        QTest::newRow("away as text 1") << QByteArray(R"({"simpleMode":0,"fwVer":"FW3.10","away":"1"})") << false << true << false << false << "Home / Away";
        // Residential ignores the commercial fields.
        QTest::newRow("residential mode 0, schedule 1") << QByteArray(R"({"kind":0,"mode":0,"schedule":1,"isHoliday":1})") << false << false << true << true << "Home / Away";

        // Commercial: holidays always on; the fan follows schedule, isHoliday and mode.
        QTest::newRow("commercial") << QByteArray(R"({"kind":1,"mode":1})") << false << true << true << true << "Holidays";
        QTest::newRow("commercial schedule 1") << QByteArray(R"({"kind":1,"schedule":1,"mode":1})") << false << true << true << false << "Holidays";
        QTest::newRow("commercial isHoliday 1") << QByteArray(R"({"kind":1,"isHoliday":1,"mode":1})") << false << true << true << false << "Holidays";
        QTest::newRow("commercial mode 0") << QByteArray(R"({"kind":1,"mode":0})") << false << true << true << false << "Holidays";
        // A mode of 0 disables the fan, a missing one does not. The evaluation has to tell the two
        // apart and cannot simply read a missing mode as 0.
        QTest::newRow("commercial mode missing") << QByteArray(R"({"kind":1})") << false << true << true << true << "Holidays";
        // Away belongs to the residential kind. On a commercial thermostat it does not disable
        // schedule or fan.
        QTest::newRow("commercial away 1") << QByteArray(R"({"kind":1,"away":1,"mode":1})") << false << true << true << true << "Holidays";

        QTest::newRow("auxavail 1") << QByteArray(R"({"auxavail":1})") << true << false << true << true << "Home / Away";
        QTest::newRow("auxavail 0") << QByteArray(R"({"auxavail":0})") << false << false << true << true << "Home / Away";
        // An empty text counts as no auxiliary heat, like 0 or an absent field.
        QTest::newRow("auxavail empty") << QByteArray(R"({"auxavail":""})") << false << false << true << true << "Home / Away";
    }
    void evaluation()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, aux);
        QFETCH(bool, vacation);
        QFETCH(bool, schedule);
        QFETCH(bool, fan);
        QFETCH(QString, label);
        show(home({bareThermostat(1, object(record.constData()))}));
        QCOMPARE(logic->auxVisible(), aux);
        QCOMPARE(logic->vacationEnabled(), vacation);
        // Each opacity has to agree with its flag, 1.0 enabled and 0.5 disabled, so a tile never
        // looks different from how it behaves.
        QCOMPARE(logic->vacationOpacity(), vacation ? 1.0 : 0.5);
        QCOMPARE(logic->scheduleEnabled(), schedule);
        QCOMPARE(logic->scheduleOpacity(), schedule ? 1.0 : 0.5);
        QCOMPARE(logic->fanEnabled(), fan);
        QCOMPARE(logic->fanOpacity(), fan ? 1.0 : 0.5);
        QCOMPARE(logic->vacationLabel(), label);
        // The first choice stands for the value 1 in both lists, On or Away, and the second for 0.
        QCOMPARE(logic->vacationChoices(),
                 label == "Holidays" ? QStringList({"On", "Off"}) : QStringList({"Away", "Home"}));
    }

    // Each dialog is preset from its field; accepting the preset sends
    // nothing, the other choice sends its value through its operation.
    void acceptSendsOnlyAChange_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("choose"); // -1: accept as preset
        QTest::addColumn<QStringList>("sends");

        // The bar index runs against the value: index 0 is 1 and index 1 is 0. Schedule 1 is
        // therefore preset at 0, and choosing index 1 sends "schedule 0".
        QTest::newRow("schedule 1 unchanged") << QByteArray(Residential) << "schedule" << "Schedule" << 0 << -1 << QStringList{};
        QTest::newRow("schedule 1 to off") << QByteArray(Residential) << "schedule" << "Schedule" << 0 << 1 << QStringList{"schedule 0"};
        QTest::newRow("fan 0 unchanged") << QByteArray(Residential) << "fan" << "Fan Control" << 1 << -1 << QStringList{};
        QTest::newRow("fan 0 to on") << QByteArray(Residential) << "fan" << "Fan Control" << 1 << 0 << QStringList{"fan 1"};
        QTest::newRow("home unchanged") << QByteArray(Residential) << "vacation" << "Home / Away" << 1 << -1 << QStringList{};
        QTest::newRow("home to away") << QByteArray(Residential) << "vacation" << "Home / Away" << 1 << 0 << QStringList{"vacation 1"};
        // The same dialog name serves both kinds. The thermostat's kind decides the title and
        // whether "holiday" or "vacation" is sent.
        QTest::newRow("holidays off unchanged") << QByteArray(Commercial) << "vacation" << "Holidays" << 1 << -1 << QStringList{};
        QTest::newRow("holidays off to on") << QByteArray(Commercial) << "vacation" << "Holidays" << 1 << 0 << QStringList{"holiday 1"};
        // The choice differs from the preset, yet the auxiliary dialog has no operation to send it
        // through.
        QTest::newRow("aux sends nothing") << QByteArray(Residential) << "aux" << "Auxiliary" << 1 << 0 << QStringList{};
    }
    void acceptSendsOnlyAChange()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(int, preset);
        QFETCH(int, choose);
        QFETCH(QStringList, sends);
        show(home({bareThermostat(1, object(record.constData()))}));
        logic->openDialog(dialog);
        QVERIFY(logic->dialogOpen());
        QCOMPARE(logic->dialogTitle(), title);
        QVERIFY(logic->barEnabled());
        QCOMPARE(logic->barIndex(), preset);
        if (choose >= 0)
            logic->setBarIndex(choose);
        logic->onActionAccept();
        QVERIFY(!logic->dialogOpen());
        // The fetched column hides the member of the same name, so the recorded sends need this->
        // to be reached.
        QCOMPARE(this->sends, sends);
        // The busy state goes with a send: an accept that sent nothing must not leave the screen
        // waiting for an answer that will not come.
        QCOMPARE(logic->loading(), !sends.isEmpty());
    }

    void cancelSendsNothing()
    {
        showTwo();
        logic->openDialog("fan");
        // Index 0 differs from the preset, so accepting would have sent "fan 1". The empty list is
        // therefore owed to the close.
        logic->setBarIndex(0);
        logic->onActionClose();
        QVERIFY(!logic->dialogOpen());
        QVERIFY(sends.isEmpty());
    }

    // Success: the value goes into the thermostat, the baseline too, and the
    // change is announced; the tiles follow it.
    void successWritesAndAnnounces()
    {
        show(home({bareThermostat(7, object(R"({"kind":0,"away":0,"simpleMode":0,"fwVer":"FW3.10"})"))}));
        logic->openDialog("vacation");
        logic->setBarIndex(0);
        logic->onActionAccept();
        QCOMPARE(sends, QStringList{"vacation 1"});
        // An answer is matched by its operation name, the same name the sender noted.
        Locations::injectAnswerForTest("vacation", R"({"result":true})");
        QVERIFY(!logic->loading());
        // Locations fires the success first. The second event follows from the logic writing the
        // value, so its absence in other tests shows that nothing was written.
        QCOMPARE(locationEvents, (QStringList{"vacation_success", "equipmentSelectedIndex"}));
        QCOMPARE(Locations::equipmentObject().value("away").toInt(), 1);
        // The baseline needs the value too, because resetLocations() below puts the baseline back;
        // left at 0 there, away would fall back to 0.
        QCOMPARE(inList(Locations::baseline(), 7).value("away").toInt(), 1);
        QVERIFY(!logic->fanEnabled());
        QVERIFY(!logic->scheduleEnabled());

        // An unrelated cancel elsewhere restores the baseline: the value stays.
        Locations::resetLocations();
        QCOMPARE(Locations::equipmentObject().value("away").toInt(), 1);

        // Back home: both tiles come back.
        logic->openDialog("vacation");
        // The preset now comes from the written value: away 1 opens at index 0.
        QCOMPARE(logic->barIndex(), 0);
        logic->setBarIndex(1);
        logic->onActionAccept();
        Locations::injectAnswerForTest("vacation", R"({"result":true})");
        QCOMPARE(Locations::equipmentObject().value("away").toInt(), 0);
        QVERIFY(logic->fanEnabled());
        QVERIFY(logic->scheduleEnabled());
    }

    void failureWritesNothing()
    {
        showTwo();
        logic->openDialog("schedule");
        logic->setBarIndex(1);
        logic->onActionAccept();
        // The prefix "fault:" makes this the failure of the named operation, and no answer text
        // goes with it.
        Locations::injectAnswerForTest("fault:schedule", QString());
        QVERIFY(!logic->loading());
        QVERIFY(logic->failureOpen());
        // The dialog's choice was 0, but the thermostat keeps 1 because a value is written on
        // success alone.
        QCOMPARE(Locations::equipmentObject().value("schedule").toInt(), 1);
        QVERIFY(!locationEvents.contains("equipmentSelectedIndex"));
        logic->onAlertAccept();
        QVERIFY(!logic->failureOpen());
    }

    // The result lands on the thermostat it was sent for, even when another
    // one is selected by then.
    void resultFindsItsThermostatById()
    {
        showTwo();
        logic->openDialog("fan");
        logic->setBarIndex(0);
        logic->onActionAccept();
        QCOMPARE(sends, QStringList{"fan 1"});
        // The selection moves to thermostat 9 while the answer for 7 is still out. Writing to the
        // selected one would leave 7 at fan 0.
        Locations::setEquipmentSelectedIndex(1);
        Locations::injectAnswerForTest("fan", R"({"result":true})");
        QCOMPARE(inList(Locations::locations(), 7).value("fan").toInt(), 1);
        QCOMPARE(inList(Locations::locations(), 9).value("fan").toInt(), 1); // as it was
        QCOMPARE(inList(Locations::baseline(), 7).value("fan").toInt(), 1);
    }

    // The tiles and dialogs speak of the thermostat selected now: the
    // vacation tile turns into Holidays with its own choices and operation.
    void followsTheSelection()
    {
        showTwo();
        QCOMPARE(logic->vacationLabel(), "Home / Away");
        QVERIFY(logic->auxVisible());
        // The logic is not rebuilt here. It has to pick up the new selection from the change in
        // Locations.
        Locations::setEquipmentSelectedIndex(1);
        QCOMPARE(logic->vacationLabel(), "Holidays");
        QCOMPARE(logic->vacationChoices(), (QStringList{"On", "Off"}));
        QVERIFY(!logic->auxVisible());
        QVERIFY(logic->vacationEnabled()); // whatever was evaluated before
        logic->openDialog("vacation");
        QCOMPARE(logic->dialogTitle(), "Holidays");
        logic->setBarIndex(0);
        logic->onActionAccept();
        QCOMPARE(sends, QStringList{"holiday 1"});
        Locations::injectAnswerForTest("holiday", R"({"result":true})");
        QCOMPARE(inList(Locations::locations(), 9).value("holiday").toInt(), 1);
    }

    // A refresh that changes the selected thermostat's fields re-evaluates
    // the tiles.
    void refreshReevaluates()
    {
        show(home({bareThermostat(7, object(R"({"away":0})"))}));
        QVERIFY(logic->fanEnabled());
        // The id and the selected index stay the same and just the field differs, so the new list
        // alone must trigger the evaluation.
        Locations::setLocations(home({bareThermostat(7, object(R"({"away":1})"))}));
        QVERIFY(!logic->fanEnabled());
    }

    // A choice begun for one thermostat is never sent to another.
    void selectionChangeClosesTheDialog()
    {
        showTwo();
        logic->openDialog("fan");
        logic->setBarIndex(0);
        Locations::setEquipmentSelectedIndex(1);
        QVERIFY(!logic->dialogOpen());
        // Accepting after the dialog was closed must do nothing, even though a changed index had
        // been chosen for thermostat 7.
        logic->onActionAccept();
        QVERIFY(sends.isEmpty());

        // A refresh of the same thermostat leaves an open dialog alone.
        logic->openDialog("schedule");
        // Storing the same list again acts as a refresh. The selected id is still 9, so the
        // schedule dialog stays open.
        Locations::setLocations(Locations::locations());
        QVERIFY(logic->dialogOpen());
    }

    void noThermostat()
    {
        show(QJsonArray());
        logic->openDialog("vacation");
        // The dialog opens even with no thermostat, titled as for the residential kind, but with
        // its bar disabled.
        QVERIFY(logic->dialogOpen());
        QCOMPARE(logic->dialogTitle(), "Home / Away");
        QVERIFY(!logic->barEnabled());
        logic->setBarIndex(0);
        // A bar index set in spite of the disabled bar has no thermostat to go to, so accepting
        // neither sends nor waits.
        logic->onActionAccept();
        QVERIFY(sends.isEmpty());
        QVERIFY(!logic->loading());
    }

    void answerAfterLeavingIsNotApplied()
    {
        showTwo();
        logic->openDialog("fan");
        logic->setBarIndex(0);
        logic->onActionAccept();
        logic->setScreenActive(false);
        QVERIFY(!logic->loading());
        locationEvents.clear();
        Locations::injectAnswerForTest("fan", R"({"result":true})");
        // Locations still reports the success, but no equipmentSelectedIndex follows and fan stays
        // 0: a logic off screen leaves the record alone.
        QCOMPARE(locationEvents, QStringList{"fan_success"});
        QCOMPARE(Locations::equipmentObject().value("fan").toInt(), 0);
    }

    // Another screen's away send is not this screen's to write.
    void foreignResultIgnored()
    {
        showTwo();
        Locations::injectAnswerForTest("vacation", R"({"result":true})");
        // Nothing was sent from here, so the success stands alone and no write is announced after
        // it.
        QCOMPARE(locationEvents, QStringList{"vacation_success"});
    }
};

QTEST_MAIN(TestThermostatConfigureLogic)
#include "tst_thermostatconfigurelogic.moc"
