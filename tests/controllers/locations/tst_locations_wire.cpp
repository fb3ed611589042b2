// Every thermostat operation against the stand-in cloud over a real socket:
// the exact fields on the wire, and each transport or answer fault ending in
// exactly one fault event with the model untouched.

#include "LocationsFixture.h"
#include "StandinFixture.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/Config.h"
#include "utils/EventChannel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

#include <functional>

using namespace LocationsFixture;

namespace {

// The mixed case is deliberate test data: the field checks compare the email exactly, so a client
// that changed its case before sending would fail every row.
const QString TypedEmail = QStringLiteral("Demo.Owner@Norlet.example");

using Start = std::function<void()>;

// Two operations can share a wireOp: mode and schedule both go out as change. That is why lookups
// go by name, while fault injection goes by wireOp.
struct Operation
{
    QString name;      // as the tests and events call it
    QString wireOp;    // the stand-in's operation name
    Start start;
};

// The lambdas capture nothing and act on whatever thermostat Locations has selected when start
// runs, so a test must choose its selection first. The fixed arguments reappear in the expected
// fields of fieldsOnTheWire_data: the 90 here is overrideTime=90 there, and changing one means
// changing both.
QList<Operation> operations()
{
    return {
        {"refresh", "refresh", [] { Locations::performRefresh(); }},
        {"mode", "change", [] { Locations::performModeSend(); }},
        {"vacation", "away", [] { Locations::performVacationSend(1); }},
        {"holiday", "holiday", [] { Locations::performHolidaySend(1); }},
        {"schedule", "change", [] { Locations::performScheduleSend(0); }},
        {"message", "message", [] { Locations::performMessageSend(QStringLiteral("Back at 6 & warm=yes")); }},
        {"fan", "fan", [] { Locations::performFanSend(1); }},
        {"forceUnoccupied", "forceUnoccupied", [] { Locations::performForceUnoccupiedSend(1); }},
        {"overrideTime", "overrideTime", [] { Locations::performOverrideTimeSend(90); }},
        {"sensors", "sensors", [] { Locations::performSensors(); }},
    };
}

Operation operation(const QString &name)
{
    for (const Operation &op : operations())
        if (op.name == name)
            return op;
    // A misspelled name aborts the whole run instead of quietly testing an empty Operation; the
    // return after it only gives the function a value on every path.
    qFatal("no operation %s", qPrintable(name));
    return {};
}

// Keeps the order and any repeated fields, so comparing two lists also catches a reordered,
// doubled or extra field.
QStringList fieldsOf(const ReceivedRequest &r)
{
    QStringList out;
    for (const auto &f : r.fields)
        out.append(f.first + QLatin1Char('=') + f.second);
    return out;
}

// A cloud that holds the first request's answer for 150 ms and answers every
// later one at once, so an older answer arrives after a newer one.
class LateCloud : public QObject
{
public:
    // Listening without a port lets the system pick a free one, which port() then reports. The
    // connections all go to lambdas, so the class needs no Q_OBJECT.
    LateCloud()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // drained until it returns null.
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // Set the bodies before the matching request arrives. Tests that expect a single request leave
    // laterBody unset.
    QByteArray firstBody, laterBody;
    // Counts requests received in full, not connections. Tests wait for it to reach 1 to know that
    // a call is really in flight before they take the next step.
    int requests = 0;

private:
    void onData(QTcpSocket *s)
    {
        // A request may arrive in several pieces, so bytes gather per socket and each readyRead
        // tries again from the start of the buffer.
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Stays 0 when there is no such header, and the request then ends with its blank line.
        int length = 0;
        // Splitting on the newline leaves a carriage return on each line, which trimmed() removes.
        // The prefix is 15 characters long, so "Content-Length: 42" yields " 42" and then 42.
        for (const QByteArray &line : buf.left(end).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        // The 4 is the blank-line separator. With headers ending at 120 and a length of 30, the
        // request is complete at 154 bytes.
        if (buf.size() < end + 4 + length)
            return;
        // Emptied before answering, so that further data on this socket cannot count the same
        // request twice.
        buf.clear();
        if (++requests > 1) {
            answer(s, laterBody);
            return;
        }
        // The client may drop the connection during the wait, and the socket then deletes itself;
        // QPointer turns null in that case where a plain pointer would dangle. Having this as the
        // timer's context cancels the answer if the cloud goes away first.
        QPointer<QTcpSocket> held = s;
        QTimer::singleShot(150, this, [this, held] {
            if (held && held->state() == QAbstractSocket::ConnectedState)
                answer(held, firstBody);
        });
    }
    static void answer(QTcpSocket *s, const QByteArray &body)
    {
        // The length tells the client where the body ends, and each answer closes its connection,
        // so the next call opens a new one.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        s->flush();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace

// Each test compares two records: m_events for what the client reported and m_cloud.requests() for
// what reached the socket. Both are emptied after signing in, so the sign-in itself never counts.
class LocationsWireTest : public StandinFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Faster than the time limit, so only a limit on the whole request ends a drip.
        m_cloud.setDripIntervalMs(100);
        QVERIFY(listenCloud(Account::None));
    }

    // Runs before every data row too, so rows do not inherit requests or events from one another.
    // If the check fails, Qt Test skips the row's test function.
    void init()
    {
        QVERIFY(freshCloud());
        m_events.attach();
    }

    void fieldsOnTheWire_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("fields");

        // $token and $version stand for Login's values; 1001 is Living Room
        // (heat 70, cool 76, heat mode), 3001 the commercial Lobby.
        const QString email = "email=" + TypedEmail;
        QTest::newRow("refresh") << "refresh" << 0 << "/refresh" << QStringList{email, "token=$token", "version=$version"};
        // Two +1 steps take heat from 70 to 72, while cool stays at 76 because the thermostat is
        // in heat mode. Fields that a change does not set still travel, with empty values, as the
        // schedule row also shows.
        QTest::newRow("mode after two warmer steps")
            << "mode" << 0 << "/change"
            << QStringList{email, "token=$token", "id=1001", "hsp=72", "csp=76", "mode=1", "vacation=", "schedule="};
        QTest::newRow("schedule off")
            << "schedule" << 0 << "/change"
            << QStringList{email, "token=$token", "id=1001", "hsp=", "csp=", "mode=", "vacation=", "schedule=0"};
        QTest::newRow("away") << "vacation" << 0 << "/away" << QStringList{email, "token=$token", "id=1001", "away=1"};
        QTest::newRow("holiday") << "holiday" << 2 << "/holiday"
                                 << QStringList{email, "token=$token", "id=3001", "holiday=1"};
        // The space, ampersand and equals sign would split or alter the field if the client did
        // not escape them.
        QTest::newRow("message") << "message" << 0 << "/message"
                                 << QStringList{email, "token=$token", "id=1001", "text=Back at 6 & warm=yes"};
        QTest::newRow("fan") << "fan" << 0 << "/fan" << QStringList{email, "token=$token", "id=1001", "fan=1"};
        QTest::newRow("forced unoccupied")
            << "forceUnoccupied" << 2 << "/forceUnoccupied"
            << QStringList{email, "token=$token", "id=3001", "forceUnoccupied=1"};
        QTest::newRow("override") << "overrideTime" << 2 << "/overrideTime"
                                  << QStringList{email, "token=$token", "id=3001", "overrideTime=90"};
        QTest::newRow("sensors") << "sensors" << 0 << "/sensors" << QStringList{email, "token=$token", "id=1001"};
    }
    void fieldsOnTheWire()
    {
        QFETCH(QString, op);
        QFETCH(int, location);
        QFETCH(QString, path);
        QFETCH(QStringList, fields);

        // Signing in comes first because it loads the list that the two indexes below point into.
        signIn();
        Locations::setLocationSelectedIndex(location);
        Locations::setEquipmentSelectedIndex(0);
        if (op == "mode") {
            Locations::setSetpoint(+1);
            Locations::setSetpoint(+1);
        }
        // Drops anything the selection and setpoint calls fired, so the whole-list comparison
        // below sees only the operation's own events.
        m_events.names.clear();
        operation(op).start();
        const QString success = eventPrefix(op) + "_success";
        QTRY_COMPARE(m_events.count(success), 1);
        QCOMPARE(m_events.count(eventPrefix(op) + "_fault"), 0);
        // A refresh also announces the replaced list, and does so before its success event; the
        // comparison fixes that order.
        if (op == "refresh")
            QCOMPARE(m_events.names, QStringList({"locations", "refresh_success"}));
        else
            QCOMPARE(m_events.names, QStringList{success});
        if (op == "sensors")
            QVERIFY(!Locations::equipmentSensors().isEmpty());

        QCOMPARE(m_cloud.requests().size(), 1);
        const ReceivedRequest r = m_cloud.requests().first();
        QCOMPARE(r.method, QStringLiteral("POST"));
        QCOMPARE(r.path, path);
        // The placeholders are filled in here because the token is known only after signing in,
        // long after the data rows were built. replaceInStrings changes the list in place.
        fields.replaceInStrings("$token", Login::token()).replaceInStrings("$version", Login::version());
        QCOMPARE(fieldsOf(r), fields);
    }

    void idTravelsAsText_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << QJsonValue(1001) << "1001";
        QTest::newRow("whole number as a double") << QJsonValue(1001.0) << "1001";
        // Qt's default formatting of a double keeps six significant digits and would turn this
        // into 1e+07, which is not the same id.
        QTest::newRow("large number") << QJsonValue(10000000.0) << "10000000";
        QTest::newRow("decimals") << QJsonValue(12.5) << "12.5";
        QTest::newRow("text") << QJsonValue("T-9 a&b") << "T-9 a&b";
    }
    void idTravelsAsText()
    {
        QFETCH(QJsonValue, id);
        QFETCH(QString, text);
        signIn();
        Locations::setLocations(QJsonArray{QJsonObject{{"name", "X"}, {"equipment", QJsonArray{thermostat(1, {{"id", id}})}}}});
        m_events.names.clear();
        Locations::performFanSend(0);
        // Any single event ends the wait, success or fault: only the id in the request matters
        // here.
        QTRY_COMPARE(m_events.names.size(), 1);
        QCOMPARE(m_cloud.requests().size(), 1);
        QCOMPARE(m_cloud.requests().first().value("id"), text);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("fault");
        // Four operations times seven faults give 28 rows.
        for (const char *op : {"refresh", "mode", "sensors", "overrideTime"})
            for (const char *fault : {"close", "stall", "drip", "http500", "empty", "garbage", "resultfalse"})
                QTest::addRow("%s, %s", op, fault) << QString::fromLatin1(op) << QString::fromLatin1(fault);
    }
    void faults()
    {
        QFETCH(QString, op);
        QFETCH(QString, fault);
        signIn();
        // The override goes to the commercial location, as in fieldsOnTheWire; the others use the
        // first one. Equipment index 1 below is not the default-looking 0, so a fault that reset
        // the selection would show.
        Locations::setLocationSelectedIndex(op == "overrideTime" ? 2 : 0);
        Locations::setEquipmentSelectedIndex(1);
        Locations::setSetpoint(+1); // an unsent edit
        // Puts two sensors in place without using the socket, so the end of the test can tell a
        // cleared list from one left alone.
        Locations::injectAnswerForTest("sensors", sensorsAnswer(2));
        const QJsonArray working = Locations::locations();
        const QJsonArray baseline = Locations::baseline();
        const int li = Locations::locationSelectedIndex();
        const int ei = Locations::equipmentSelectedIndex();
        // Lowered only after signing in, so sign-in keeps its usual limit. At 300 ms, a drip every
        // 100 ms never looks idle, and only a limit on the whole request stops it.
        Config::setRequestTimeoutMs(300);
        const Operation o = operation(op);
        QVERIFY(m_cloud.injectFault(o.wireOp, fault));
        m_events.names.clear();

        o.start();
        const QString faultEvent = eventPrefix(op) + "_fault";
        QTRY_COMPARE_WITH_TIMEOUT(m_events.names, QStringList{faultEvent}, 5000);
        QTest::qWait(400); // past the time limit: nothing more arrives
        QCOMPARE(m_events.names, QStringList{faultEvent});
        QCOMPARE(Locations::locations(), working);
        QCOMPARE(Locations::baseline(), baseline);
        QCOMPARE(Locations::locationSelectedIndex(), li);
        QCOMPARE(Locations::equipmentSelectedIndex(), ei);
        // A sensors call that fails leaves no readings behind, while a fault in any other
        // operation leaves the two injected ones.
        QCOMPARE(Locations::equipmentSensors().size(), op == "sensors" ? 0 : 2);
        QVERIFY(!Locations::isRefreshPending());
    }

    // Refresh is left out because it asks for the whole list and needs no thermostat.
    void noThermostatSendsNothing_data()
    {
        QTest::addColumn<QString>("op");
        for (const Operation &op : operations())
            if (op.name != "refresh")
                QTest::newRow(qPrintable(op.name)) << op.name;
    }
    void noThermostatSendsNothing()
    {
        QFETCH(QString, op);
        signIn();
        Locations::setLocations(QJsonArray{QJsonObject{{"name", "Empty house"}, {"equipment", QJsonArray()}}});
        m_events.names.clear();
        operation(op).start();
        // No event loop runs between start and this check, so the fault must be fired inside the
        // call itself. The wait that follows gives a wrongly sent request time to arrive.
        QCOMPARE(m_events.names, QStringList{eventPrefix(op) + "_fault"}); // at once, before any answer
        QTest::qWait(100);
        QCOMPARE(m_events.names.size(), 1);
        QCOMPARE(m_cloud.requests().size(), 0);
    }

    void refreshPending()
    {
        signIn();
        QVERIFY(!Locations::isRefreshPending());
        Locations::performRefresh();
        // Checked before any event is processed: the flag must be set by the call, not by the
        // answer.
        QVERIFY(Locations::isRefreshPending());
        QTRY_COMPARE(m_events.count("refresh_success"), 1);
        QVERIFY(!Locations::isRefreshPending());
    }

    void newerRefreshWins()
    {
        LateCloud late;
        late.firstBody = refreshAnswer(account("1,1,1")).toUtf8();
        late.laterBody = refreshAnswer(account("2")).toUtf8();
        QCOMPARE(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(late.port())), QString());
        Locations::performRefresh();
        // The first refresh must have reached the cloud before the second starts, or the wrong one
        // could be held. The second is then answered at once, and the first about 150 ms after its
        // arrival, well inside the 400 ms wait. The two lists differ, so the final one shows which
        // answer won.
        QTRY_COMPARE(late.requests, 1);
        Locations::performRefresh();
        QTRY_COMPARE(m_events.count("refresh_success"), 1);
        QTest::qWait(400); // past the older answer's arrival
        QCOMPARE(m_events.count("refresh_success"), 1);
        QCOMPARE(m_events.count("refresh_fault"), 0);
        QCOMPARE(Locations::locations(), account("2"));
        QVERIFY(!Locations::isRefreshPending());
    }

    // A call made without a thermostat supersedes the one still in flight:
    // the older answer must not fill the sensors of a thermostat no longer shown.
    void callWithoutThermostatSupersedes()
    {
        LateCloud late;
        late.firstBody = sensorsAnswer(2).toUtf8();
        QCOMPARE(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(late.port())), QString());
        Locations::setLocations(account("1"));
        Locations::performSensors();
        QTRY_COMPARE(late.requests, 1);
        Locations::setLocations(account("0"));
        m_events.names.clear();
        Locations::performSensors();
        QCOMPARE(m_events.names, QStringList{"sensors_fault"});
        QTest::qWait(400);
        QCOMPARE(m_events.names, QStringList{"sensors_fault"});
        QVERIFY(Locations::equipmentSensors().isEmpty());
        // Still 1: the second call ended in its fault without sending anything.
        QCOMPARE(late.requests, 1);
    }

    // The sensors dialog polls while the user may move to another
    // thermostat: a late answer must not show one thermostat's readings
    // under another, yet it still ends its call.
    void lateSensorsAnswerAfterSelectionChange_data()
    {
        QTest::addColumn<bool>("moveSelection");
        QTest::addColumn<int>("count");
        QTest::newRow("same thermostat") << false << 2;
        QTest::newRow("another thermostat selected meanwhile") << true << 0;
    }
    void lateSensorsAnswerAfterSelectionChange()
    {
        QFETCH(bool, moveSelection);
        QFETCH(int, count);
        LateCloud late;
        late.firstBody = sensorsAnswer(2).toUtf8();
        QCOMPARE(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(late.port())), QString());
        Locations::setLocations(account("2"));
        Locations::performSensors();
        // The request is now at the cloud and its answer is held for 150 ms, which is the gap in
        // which the selection moves.
        QTRY_COMPARE(late.requests, 1);
        if (moveSelection)
            Locations::setEquipmentSelectedIndex(1);
        m_events.names.clear();
        // Both rows expect success; only the number of stored readings differs, 2 when the
        // selection stayed and 0 when it moved.
        QTRY_COMPARE(m_events.names, QStringList{"sensors_success"});
        QCOMPARE(Locations::equipmentSensors().size(), count);
    }

    // A refresh asked for before a new sign-in would put the earlier
    // session's list over the account just signed in to.
    void signInDropsCallsOfTheEarlierSession()
    {
        LateCloud late;
        late.firstBody = refreshAnswer(account("1,1,1")).toUtf8();
        QCOMPARE(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(late.port())), QString());
        Locations::setLocations(account("3"));
        Locations::performRefresh();
        QTRY_COMPARE(late.requests, 1);
        const QJsonArray fresh = account("2");
        // The injected sign-in takes effect within the call, so the pending flag can be checked on
        // the next line while the old refresh is still held by the cloud.
        Login::injectAnswerForTest("login", QString::fromUtf8(QJsonDocument(QJsonObject{
            {"result", QJsonObject{{"token", "t2"}, {"stats", fresh}}}}).toJson()));
        QVERIFY(!Locations::isRefreshPending());
        m_events.names.clear();
        QTest::qWait(400); // past the older answer's arrival
        QCOMPARE(m_events.names, QStringList{});
        QCOMPARE(Locations::locations(), fresh);
    }

private:
    void signIn()
    {
        QSignalSpy spy(Login::events(), &EventChannel::fired);
        Login::performLogin(TypedEmail, QStringLiteral("warm-house-42"));
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("success"));
        QVERIFY(Locations::hasEquipmentObject());
        m_cloud.clearRequests();
        m_events.names.clear();
    }

    EventLog m_events;
};

// No window system is needed, but the macro still creates the application object that sockets and
// timers rely on. The moc include below is required because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(LocationsWireTest)
#include "tst_locations_wire.moc"
