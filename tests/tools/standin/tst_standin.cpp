// The stand-in cloud over real sockets, as a client sees it.

#include "StandinServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Fields = QList<QPair<QString, QString>>;

namespace {

// Outcome of one HTTP exchange, copied out of the reply so that a test can still look at it after
// the reply is gone. The defaults describe an exchange in which nothing arrived.
struct Answer
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no HTTP status line came back, because an absent attribute converts to 0. The
    // "stall" row of faults_data() relies on that.
    int status = 0;
    QByteArray body;
    // False only when the wait in send() ran out. A reply that failed or was aborted by its own
    // timeout still counts as finished.
    bool finished = false;

    // A body that is not a JSON object gives an empty object here. Its "result" is then undefined,
    // which differs from QJsonValue(false), so garbage cannot pass for a refusal.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // Tells a parse failure apart from an empty object, which json() cannot do.
    bool isJson() const
    {
        QJsonParseError e;
        QJsonDocument::fromJson(body, &e);
        return e.error == QJsonParseError::NoError;
    }
};

// Encodes the fields in the order given, and keeps duplicates, since Fields is a list and not a
// map. The tests on field order depend on this.
QByteArray formBody(const Fields &fields)
{
    QByteArray body;
    for (const auto &f : fields) {
        // The separator goes before every pair but the first. Each pair adds at least its '=', so
        // the body is empty only before the first one.
        if (!body.isEmpty())
            body += '&';
        // Percent-encodes everything but letters, digits and "-._~", so separators inside a value
        // survive: "a+b c&d" goes out as "a%2Bb%20c%26d".
        body += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    return body;
}

// The form in which login expects a password: the MD5 of its UTF-8 bytes as 32 lower-case hex
// digits. The account operations in these tests send theirs in clear instead.
QString digest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Searches the equipment of every location and returns the first match, or an empty object when
// the id is nowhere. Reading a number from that empty object gives 0, so a caller that could
// mistake 0 for a real value must check isEmpty() first.
QJsonObject findThermostat(const QJsonArray &stats, int id)
{
    for (const QJsonValue &loc : stats) {
        for (const QJsonValue &eq : loc.toObject().value("equipment").toArray()) {
            if (eq.toObject().value("id").toInt() == id)
                return eq.toObject();
        }
    }
    return {};
}

// Every field but the drifting indoor temperature.
QJsonArray withoutTemps(QJsonArray stats)
{
    // The JSON containers have value semantics: loc, eqs and eq are copies. Each changed level has
    // to be stored back into the one above it, or the removal would be lost.
    for (qsizetype i = 0; i < stats.size(); ++i) {
        QJsonObject loc = stats[i].toObject();
        QJsonArray eqs = loc.value("equipment").toArray();
        for (qsizetype j = 0; j < eqs.size(); ++j) {
            QJsonObject eq = eqs[j].toObject();
            eq.remove("temp");
            eqs[j] = eq;
        }
        loc.insert("equipment", eqs);
        stats[i] = loc;
    }
    return stats;
}

} // namespace

// Every test function, and every data row, gets its own server from init(). That server lives in
// this process and on this thread, so it answers only while the test runs the event loop; a
// blocking wait for a reply would never end well. Tests that need a session call signIn() first
// and then pass their fields through auth().
class TestStandin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_nam;
    // Scheme, host and port without a trailing slash; post() and the hand-built URLs add the slash
    // themselves.
    QString m_base;
    // Token of the current session, empty until signIn() has run. A reset of the server makes it
    // worthless, so signIn() has to be called again afterwards.
    QString m_token;

    // Sends one request and runs the event loop until it finishes or ten seconds pass. The same
    // loop drives the in-process server, so waiting here is what lets the answer be produced. The
    // request is taken by value, so setting the timeout leaves the caller's copy alone.
    Answer send(QNetworkRequest request, const QByteArray &method, const QByteArray &body,
                int transferTimeoutMs = 0)
    {
        // Zero means no timeout of its own. Otherwise Qt aborts a transfer that makes no progress
        // for this long and reports OperationCanceledError.
        if (transferTimeoutMs > 0)
            request.setTransferTimeout(transferTimeoutMs);
        QNetworkReply *reply = m_nam->sendCustomRequest(request, method, body);
        // The spy is attached before the event loop runs again, so the finished signal cannot slip
        // past it.
        QSignalSpy done(reply, &QNetworkReply::finished);
        Answer a;
        a.finished = done.wait(10000);
        a.error = reply->error();
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply that was closed on abort cannot be read; the body then stays empty.
        if (reply->isOpen())
            a.body = reply->readAll();
        // Deferred, so the reply goes away from the event loop and not in the middle of its own
        // signal handling. One still pending at the end goes with its parent, the manager.
        reply->deleteLater();
        return a;
    }

    // Posts the fields as a form to the path named by op, which may contain a slash, as
    // "_control/fault" does. An empty base means the server from init(); tests with a second
    // server or port pass their own.
    Answer post(const QString &op, const Fields &fields, int transferTimeoutMs = 0,
                const QString &base = {})
    {
        QNetworkRequest request(QUrl((base.isEmpty() ? m_base : base) + u'/' + op));
        // Has to be set: a body sent with the JSON type is answered with 400, as
        // malformedAndUnknownRequests_data() shows.
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return send(request, "POST", formBody(fields), transferTimeoutMs);
    }

    // Signs in with the default demo account but does not keep the token, so it can be repeated
    // without disturbing the session held in m_token.
    Answer login()
    {
        return post("login", {{"email", "demo.owner@norlet.example"},
                              {"password", digest("warm-house-42")},
                              {"version", "1.4.0"}});
    }

    // Puts the session fields in front of the given ones. The e-mail is spelled with capitals
    // while login() uses lower case, so each authorised call also checks that the session is found
    // regardless of case.
    Fields auth(const Fields &more = {}) const
    {
        Fields f{{"email", "Demo.Owner@Norlet.example"}, {"token", m_token}};
        f.append(more);
        return f;
    }

    // Not a passive read: each refresh also moves the indoor temperatures one step, so the number
    // of calls matters to tests that look at "temp". A refused refresh has no result object and
    // gives an empty array.
    QJsonArray refreshStats()
    {
        const Answer a = post("refresh", auth({{"version", "1.4.0"}}));
        return a.json().value("result").toObject().value("stats").toArray();
    }

    // Opens a session and keeps its token for auth(), replacing any earlier one. A failed QVERIFY2
    // marks the test as failed but returns from this helper only.
    void signIn()
    {
        const Answer a = login();
        m_token = a.json().value("result").toObject().value("token").toString();
        QVERIFY2(!m_token.isEmpty(), a.body.constData());
    }

private slots:
    // Qt Test calls this before each test function and each data row, so faults, sessions, changed
    // settings and recorded requests never carry over. Port 0 lets the system pick a free one,
    // which keeps parallel runs from colliding.
    void init()
    {
        m_server = std::make_unique<StandinServer>();
        const quint16 port = m_server->listen(QHostAddress::LocalHost, 0);
        // listen() returns the port really bound, and 0 stands for failure. Failing here keeps the
        // test function from running.
        QVERIFY(port != 0);
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        m_nam = std::make_unique<QNetworkAccessManager>();
        // The token belonged to the previous server; the new one has never issued it.
        m_token.clear();
    }

    // Runs after failed tests too. The client goes first, so its connections close while the
    // server still exists.
    void cleanup()
    {
        m_nam.reset();
        m_server.reset();
    }

    void loginAnswersTokenNameAndLocations()
    {
        const Answer a = login();
        QCOMPARE(a.error, QNetworkReply::NoError);
        const QJsonObject result = a.json().value("result").toObject();
        const QString token = result.value("token").toString();
        QVERIFY(token.size() >= 32);
        QVERIFY(!result.value("name").toString().isEmpty());

        const QJsonArray stats = result.value("stats").toArray();
        QStringList names;
        for (const QJsonValue &loc : stats)
            names.append(loc.toObject().value("name").toString());
        QVERIFY(names.contains("Home"));
        QVERIFY(names.contains("Office"));
        // If the name is missing, indexOf() gives -1 and at() gives an undefined value, so the
        // comparisons below fail instead of the test crashing.
        const QJsonObject cabin = stats.at(names.indexOf("Lake Cabin")).toObject();
        // Compared as a JSON value on purpose of strictness: toBool() would also turn a missing
        // key into false.
        QCOMPARE(cabin.value("local"), QJsonValue(false));
        QCOMPARE(cabin.value("owner").toString(), QString("grandma.olsen@norlet.example"));
        // One location without weather is enough. A client must cope with the key being absent, so
        // the data has to offer that case.
        bool someWithoutWeather = false;
        for (const QJsonValue &loc : stats)
            someWithoutWeather |= !loc.toObject().contains("weather");
        QVERIFY(someWithoutWeather);

        // A second sign-in gets a token of its own.
        QVERIFY(login().json().value("result").toObject().value("token").toString() != token);
    }

    // The rows differ from a good sign-in by a single property where possible; the first two are
    // accepted and show that the case of the e-mail does not matter.
    void loginRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digest, lower-case e-mail") << "demo.owner@norlet.example" << digest("warm-house-42") << true;
        QTest::newRow("e-mail as typed") << "Demo.Owner@Norlet.example" << digest("warm-house-42") << true;
        // The right password, but not its digest, so it is refused like a wrong one.
        QTest::newRow("password in clear") << "demo.owner@norlet.example" << "warm-house-42" << false;
        QTest::newRow("wrong password") << "demo.owner@norlet.example" << digest("warm-house-43") << false;
        QTest::newRow("other account") << "someone@norlet.example" << digest("warm-house-42") << false;
        QTest::newRow("empty fields") << "" << "" << false;
    }

    // A refusal is not an HTTP error: the status is 200 either way, and only "result" tells, being
    // an object on success and plain false otherwise.
    void loginRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const Answer a = post("login", {{"email", email}, {"password", password}, {"version", "1.4.0"}});
        QCOMPARE(a.status, 200);
        const QJsonValue result = a.json().value("result");
        QCOMPARE(result.isObject(), accepted);
        if (!accepted)
            QCOMPARE(result, QJsonValue(false));
    }

    // The server is given the password in clear while the client keeps sending the digest. The
    // sign-in that succeeds here also leaves out the version field.
    void demoAccountIsSettable()
    {
        m_server->setDemoAccount("tester@norlet.example", "other-secret");
        // login() still uses the default account, which has been replaced and must no longer work.
        QCOMPARE(login().json().value("result"), QJsonValue(false));
        const Answer a = post("login", {{"email", "tester@norlet.example"}, {"password", digest("other-secret")}});
        QVERIFY(a.json().value("result").isObject());
    }

    // Each row names an operation, its fields and the values the thermostat must show afterwards.
    // Only the keys in "expected" are compared, so a row can leave out what it does not care
    // about.
    void changesShowInNextRefresh_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<int>("id");
        QTest::addColumn<QJsonObject>("expected");

        // A blank field is accepted and does not count as a value. Vacation and schedule are blank
        // here, and the row still pins down schedule 0 and away 1 after the set points change.
        QTest::newRow("set points and mode")
            << "change" << Fields{{"id", "1003"}, {"hsp", "65"}, {"csp", "80"}, {"mode", "1"}, {"vacation", ""}, {"schedule", ""}}
            << 1003 << QJsonObject{{"heat", 65}, {"cool", 80}, {"mode", 1}, {"schedule", 0}, {"away", 1}};
        // Blank set points and mode must not be read as 0: heat 70, cool 76 and mode 1 are
        // expected to stand. The id comes third, so fields are found by name and not by position.
        QTest::newRow("schedule alone, fields in another order")
            << "change" << Fields{{"schedule", "0"}, {"mode", ""}, {"id", "1001"}, {"csp", ""}, {"hsp", ""}}
            << 1001 << QJsonObject{{"schedule", 0}, {"heat", 70}, {"cool", 76}, {"mode", 1}};
        // Out-of-range set points are pulled to the nearest limit, not refused: 120 becomes 90 and
        // 20 becomes 50.
        QTest::newRow("set point kept within limits")
            << "change" << Fields{{"id", "1001"}, {"hsp", "120"}, {"csp", "20"}, {"mode", "3"}}
            << 1001 << QJsonObject{{"heat", 90}, {"cool", 50}, {"mode", 3}};
        // 21.5 must come back as 21.5, neither rounded nor cut to a whole number.
        QTest::newRow("fractional celsius set point")
            << "change" << Fields{{"id", "4001"}, {"hsp", "21.5"}} << 4001 << QJsonObject{{"heat", 21.5}};
        QTest::newRow("away") << "away" << Fields{{"id", "1002"}, {"away", "1"}} << 1002 << QJsonObject{{"away", 1}};
        QTest::newRow("home") << "away" << Fields{{"id", "2001"}, {"away", "0"}} << 2001 << QJsonObject{{"away", 0}};
        QTest::newRow("holidays off ends today's holiday")
            << "holiday" << Fields{{"id", "3002"}, {"holiday", "0"}} << 3002 << QJsonObject{{"holiday", 0}, {"isHoliday", 0}};
        QTest::newRow("fan") << "fan" << Fields{{"id", "1001"}, {"fan", "1"}} << 1001 << QJsonObject{{"fan", 1}};
        // Forcing the unoccupied state also clears a running override, state and timer alike, and
        // moves schedulePart to 3.
        QTest::newRow("forced unoccupied")
            << "forceUnoccupied" << Fields{{"id", "3001"}, {"forceUnoccupied", "1"}}
            << 3001 << QJsonObject{{"forceUnocc", 1}, {"schedulePart", 3}, {"overrState", 0}, {"overrTimer", 0}};
        QTest::newRow("forced unoccupied cancelled")
            << "forceUnoccupied" << Fields{{"id", "3003"}, {"forceUnoccupied", "0"}}
            << 3003 << QJsonObject{{"forceUnocc", 0}, {"schedulePart", 0}};
        // The counterpart of the forced state: a running override sets schedulePart to 0 and
        // clears forceUnocc, so the two do not hold at once.
        QTest::newRow("timed override")
            << "overrideTime" << Fields{{"id", "3001"}, {"overrideTime", "90"}}
            << 3001 << QJsonObject{{"overrState", 1}, {"overrTimer", 90}, {"schedulePart", 0}, {"forceUnocc", 0}};
        // Zero minutes means cancel, not an override of no length. For this thermostat
        // schedulePart then reads 3.
        QTest::newRow("override cancelled")
            << "overrideTime" << Fields{{"id", "3002"}, {"overrideTime", "0"}}
            << 3002 << QJsonObject{{"overrState", 0}, {"overrTimer", 0}, {"schedulePart", 3}};
    }

    // Reads the effect back through a refresh instead of asking the server object, so both the
    // change and its way to the client are covered.
    void changesShowInNextRefresh()
    {
        QFETCH(QString, op);
        QFETCH(Fields, fields);
        QFETCH(int, id);
        QFETCH(QJsonObject, expected);
        signIn();

        const Answer a = post(op, auth(fields));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("result"), QJsonValue(true));

        const QJsonObject eq = findThermostat(refreshStats(), id);
        QVERIFY(!eq.isEmpty());
        // Compares the listed keys only, and names the offending one when a value differs.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(eq.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Requests that are well formed but not allowed. They get status 200 with a false result and a
    // reason, unlike the malformed ones further down, which get 400.
    void refusedChangesLeaveDataAlone_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<Fields>("fields");
        // Mode 3 is accepted for thermostat 1001 in the change rows above, so which modes are
        // allowed depends on the thermostat.
        QTest::newRow("mode not offered") << "change" << Fields{{"id", "1002"}, {"mode", "3"}};
        QTest::newRow("mode not a whole number") << "change" << Fields{{"id", "1001"}, {"mode", "1.5"}};
        QTest::newRow("set point not a number") << "change" << Fields{{"id", "1001"}, {"hsp", "warm"}};
        QTest::newRow("unknown thermostat") << "change" << Fields{{"id", "9999"}, {"hsp", "70"}};
        QTest::newRow("no thermostat") << "fan" << Fields{{"fan", "1"}};
        QTest::newRow("offline thermostat") << "change" << Fields{{"id", "2002"}, {"csp", "80"}};
        QTest::newRow("thermostat without state") << "fan" << Fields{{"id", "1004"}, {"fan", "1"}};
        QTest::newRow("away on commercial") << "away" << Fields{{"id", "3001"}, {"away", "1"}};
        QTest::newRow("holiday on residential") << "holiday" << Fields{{"id", "1001"}, {"holiday", "0"}};
        QTest::newRow("override on residential") << "overrideTime" << Fields{{"id", "1001"}, {"overrideTime", "60"}};
        // 90 minutes is accepted for the same thermostat, 300 is not. Unlike a set point, an
        // override beyond its limit is refused and not shortened.
        QTest::newRow("override too long") << "overrideTime" << Fields{{"id", "3001"}, {"overrideTime", "300"}};
        QTest::newRow("on/off out of range") << "fan" << Fields{{"id", "1001"}, {"fan", "2"}};
        // Only a message of no characters is refused; messageAndSensors() sends three spaces and
        // expects success.
        QTest::newRow("empty message") << "message" << Fields{{"id", "1001"}, {"text", ""}};
    }

    void refusedChangesLeaveDataAlone()
    {
        QFETCH(QString, op);
        QFETCH(Fields, fields);
        signIn();
        // Temperatures are left out on both sides, because the refresh that reads the data back
        // moves them even when the change was refused.
        const QJsonArray before = withoutTemps(m_server->stats());

        const Answer a = post(op, auth(fields));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("result"), QJsonValue(false));
        // The reason is checked for being there, not for its wording.
        QVERIFY(!a.json().value("reason").toString().isEmpty());
        QCOMPARE(withoutTemps(refreshStats()), before);
    }

    // No refresh may be added before the sensors are read: it would move the indoor temperature
    // away from the starting 66 that this test expects.
    void messageAndSensors()
    {
        signIn();
        QCOMPARE(post("message", auth({{"id", "1001"}, {"text", "   "}})).json().value("result"), QJsonValue(true));

        const QJsonObject a = post("sensors", auth({{"id", "1001"}})).json();
        QCOMPARE(a.value("result"), QJsonValue(true));
        const QJsonArray sensors = a.value("sensors").toArray();
        QStringList names;
        for (const QJsonValue &s : sensors) {
            names.append(s.toObject().value("name").toString());
            // The readings are strings, since they carry their unit. isString() also fails when a
            // key is missing.
            for (const char *key : {"current", "hi", "lo"})
                QVERIFY(s.toObject().value(key).isString());
        }
        QVERIFY(names.contains("Outdoor"));
        // The indoor sensor reads the thermostat's temperature with its unit letter.
        const QJsonObject indoor = sensors.at(names.indexOf("Indoor")).toObject();
        // The starting temperature of thermostat 1001, the same 66 from which
        // indoorTemperatureDriftsTowardSetPoint() counts.
        QCOMPARE(indoor.value("current").toString(), QString("66F"));

        // Not every thermostat reports an outdoor sensor, so the app's own line shows too.
        const QJsonArray upstairs = post("sensors", auth({{"id", "1002"}})).json().value("sensors").toArray();
        // Without this, an empty list would pass the loop below without checking anything.
        QVERIFY(!upstairs.isEmpty());
        for (const QJsonValue &s : upstairs)
            QVERIFY(s.toObject().value("name").toString() != "Outdoor");
    }

    // No signIn() and no token: feedback is open to an address that has no account. The '&' in the
    // comment is encoded by formBody(), so it does not start a new field.
    void feedbackAnswersWithoutSignIn()
    {
        const Answer a = post("feedback", {{"email", "someone@norlet.example"}, {"star", "4"}, {"comment", "Nice & warm"}});
        QCOMPARE(a.error, QNetworkReply::NoError);
        QCOMPARE(a.status, 200);
    }

    void indoorTemperatureDriftsTowardSetPoint()
    {
        signIn();
        // Living Room heats from 66 toward 70, half a degree per refresh, then holds.
        QList<double> seen;
        // The step is taken before the answer, so the first value is already 66.5. Eight steps of
        // 0.5 bring 66 to 70, and the last two refreshes show it staying there.
        for (int i = 0; i < 10; ++i)
            seen.append(findThermostat(refreshStats(), 1001).value("temp").toDouble());
        // Exact comparison is fine, because halves have an exact binary representation.
        QCOMPARE(seen, (QList<double>{66.5, 67, 67.5, 68, 68.5, 69, 69.5, 70, 70, 70}));

        // An offline thermostat does not move.
        QCOMPARE(findThermostat(refreshStats(), 2002).value("temp").toDouble(), 41.0);

        // A new set point turns the drift around.
        QCOMPARE(post("change", auth({{"id", "1001"}, {"hsp", "68"}})).json().value("result"), QJsonValue(true));
        // One step from 70 toward 68. The refresh that looked at the offline thermostat did not
        // shift this, as the room was already holding at 70; the change itself does not move the
        // temperature.
        QCOMPARE(findThermostat(refreshStats(), 1001).value("temp").toDouble(), 69.5);
    }

    // Nine operations with three rows each, 27 in all.
    void withoutValidSessionResultIsFalse_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("token");
        for (const QString op : {"refresh", "change", "message", "fan", "forceUnoccupied", "overrideTime",
                                 "holiday", "sensors", "away"}) {
            QTest::newRow(qPrintable(op + ": wrong token")) << op << "demo.owner@norlet.example" << "0123456789abcdef";
            QTest::newRow(qPrintable(op + ": no token")) << op << "demo.owner@norlet.example" << "";
            // "*" stands for the live token, which does not exist yet when the rows are built; the
            // test function puts it in. The row shows that a valid token does not work under
            // another e-mail.
            QTest::newRow(qPrintable(op + ": other e-mail")) << op << "grandma.olsen@norlet.example" << "*";
        }
    }

    void withoutValidSessionResultIsFalse()
    {
        QFETCH(QString, op);
        QFETCH(QString, email);
        QFETCH(QString, token);
        // A session is open in every row, so a refusal comes from the e-mail or token sent and not
        // from the lack of any session.
        signIn();
        Fields f{{"email", email}, {"token", token == "*" ? m_token : token}};
        // Refresh goes out without an id. A field that an operation does not take is answered with
        // 400, which would hide the refusal looked for here.
        if (op != "refresh")
            f.append(qMakePair(QString("id"), QString("3001")));
        const Answer a = post(op, f);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("result"), QJsonValue(false));
    }

    // Changes a setting first, so that the value read after the reset differs from the one before
    // it.
    void resetEndsSessionsAndRestoresData()
    {
        signIn();
        QCOMPARE(post("fan", auth({{"id", "1001"}, {"fan", "1"}})).json().value("result"), QJsonValue(true));
        m_server->reset();
        // The old token must be dead, although e-mail and token are the same that worked a moment
        // ago.
        QCOMPARE(post("refresh", auth()).json().value("result"), QJsonValue(false));
        // Needed to read the data back: the reset ended the session.
        signIn();
        QCOMPARE(findThermostat(refreshStats(), 1001).value("fan").toInt(), 0);
    }

    // The operations for creating an account. An empty deviceID column means that the answer's
    // deviceID is not compared.
    void accountOperations_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("deviceID");

        // Fields shared by the verification rows. The password holds '+', a space and '&', which
        // get through only if encoding and decoding agree.
        const Fields person{{"first_name", "Ada"}, {"last_name", "Lind"}, {"email", "ada@norlet.example"},
                            {"password", "a+b c&d"}, {"address_1", "1 Main St"}, {"address_2", ""},
                            {"city", "Duluth"}, {"state", "MN"}, {"zipcode", "55802"}, {"country", "US"},
                            {"timezone", "24"}};
        // Takes the list by value, so appending leaves person unchanged for the next row.
        auto with = [](Fields f, const Fields &more) { f.append(more); return f; };

        QTest::newRow("account: known device") << "account" << Fields{{"deviceMac", "00:1A:2B:3C:4D:5E"}, {"email", "ada@norlet.example"}} << true << "TS-4D5E";
        QTest::newRow("account: device in lower case") << "account" << Fields{{"deviceMac", "00:1a:2b:3c:4d:5e"}, {"email", "ada@norlet.example"}} << true << "TS-4D5E";
        // The same device as 00:1A:2B:3C:4D:5E, written with ff:fe between the third and fourth
        // pair. It must be recognised in either form.
        QTest::newRow("account: known device, eight pairs") << "account" << Fields{{"deviceMac", "00:1a:2b:ff:fe:3c:4d:5e"}, {"email", "ada@norlet.example"}} << true << "TS-4D5E";
        // Differs from the known device only in its last pair, 5F instead of 5E, so the eight-pair
        // form is really looked up and not just accepted.
        QTest::newRow("account: unknown device, eight pairs") << "account" << Fields{{"deviceMac", "00:1A:2B:FF:FE:3C:4D:5F"}, {"email", "ada@norlet.example"}} << false << "";
        QTest::newRow("account: unknown device") << "account" << Fields{{"deviceMac", "00:00:00:00:00:01"}, {"email", "ada@norlet.example"}} << false << "";
        QTest::newRow("account: no device") << "account" << Fields{{"email", "ada@norlet.example"}} << false << "";
        // The device is fine here; the e-mail alone causes the refusal, and its capitals show that
        // case is ignored.
        QTest::newRow("account: demo e-mail") << "account" << Fields{{"deviceMac", "00:1A:2B:3C:4D:5E"}, {"email", "DEMO.OWNER@norlet.example"}} << false << "";
        QTest::newRow("userAccount: new e-mail") << "userAccount" << Fields{{"email", "ada@norlet.example"}} << true << "";
        QTest::newRow("userAccount: demo e-mail") << "userAccount" << Fields{{"email", "demo.owner@norlet.example"}} << false << "";
        QTest::newRow("userAccount: empty") << "userAccount" << Fields{{"email", ""}} << false << "";
        QTest::newRow("verifyAccount: right code")
            << "verifyAccount" << with(person, {{"deviceMac", "00:1A:2B:3C:4D:5E"}, {"deviceCode", "424242"}, {"deviceID", "TS-4D5E"}}) << true << "";
        QTest::newRow("verifyAccount: wrong code")
            << "verifyAccount" << with(person, {{"deviceMac", "00:1A:2B:3C:4D:5E"}, {"deviceCode", "424243"}, {"deviceID", "TS-4D5E"}}) << false << "";
        // The right code is not enough: the device id has to belong to the device address as well.
        QTest::newRow("verifyAccount: other device id")
            << "verifyAccount" << with(person, {{"deviceMac", "00:1A:2B:3C:4D:5E"}, {"deviceCode", "424242"}, {"deviceID", "TS-0000"}}) << false << "";
        QTest::newRow("verifyUserAccount: right code")
            << "verifyUserAccount" << with(person, {{"phone", "218 555 0100"}, {"deviceCode", "424242"}}) << true << "";
        QTest::newRow("verifyUserAccount: no code")
            << "verifyUserAccount" << with(person, {{"phone", "218 555 0100"}, {"deviceCode", ""}}) << false << "";
    }

    // Works without a session, since someone creating an account has none yet. Success is a plain
    // true here, not an object as with login.
    void accountOperations()
    {
        QFETCH(QString, op);
        QFETCH(Fields, fields);
        QFETCH(bool, accepted);
        QFETCH(QString, deviceID);
        const QJsonObject a = post(op, fields).json();
        QCOMPARE(a.value("result"), QJsonValue(accepted));
        if (accepted) {
            if (!deviceID.isEmpty())
                QCOMPARE(a.value("deviceID").toString(), deviceID);
        } else {
            QVERIFY(!a.value("reason").toString().isEmpty());
        }
    }

    // Registers once and then tries the device and the e-mail again separately, to show that
    // verification takes up both.
    void verifiedAccountTakesDeviceAndEmail()
    {
        const Fields verify{{"first_name", "Ada"}, {"last_name", "Lind"}, {"email", "Ada@norlet.example"},
                            {"password", "pw"}, {"deviceMac", "00:1A:2B:3C:4D:5E"},
                            {"deviceCode", "424242"}, {"deviceID", "TS-4D5E"}};
        QCOMPARE(post("verifyAccount", verify).json().value("result"), QJsonValue(true));

        // A fresh e-mail with the taken device, so the device must be the cause; the reason text
        // confirms it.
        const QJsonObject again = post("account", {{"deviceMac", "00:1A:2B:3C:4D:5E"}, {"email", "bo@norlet.example"}}).json();
        QCOMPARE(again.value("result"), QJsonValue(false));
        QCOMPARE(again.value("reason").toString(), QString("This device is already registered."));
        // Registered as "Ada@" and asked for as "ada@": the taken address is found whatever its
        // case. On a fresh server the same address is accepted, as accountOperations_data() shows.
        QCOMPARE(post("userAccount", {{"email", "ada@norlet.example"}}).json().value("result"), QJsonValue(false));
    }

    void statesList()
    {
        // The list must be the same on the main port and on the web port. The second pass opens
        // the web port and repeats every check against it.
        for (const bool webPort : {false, true}) {
            QString base = m_base;
            if (webPort) {
                const quint16 port = m_server->listenWeb(QHostAddress::LocalHost, 0);
                QVERIFY(port != 0);
                base = QStringLiteral("http://127.0.0.1:%1").arg(port);
            }
            const Answer a = send(QNetworkRequest(QUrl(base + "/rest/common/states.json")), "GET", {});
            QCOMPARE(a.status, 200);
            const QJsonObject result = a.json().value("result").toObject();
            QStringList codes;
            for (const QJsonValue &c : result.value("countries").toArray()) {
                codes.append(c.toObject().value("code").toString());
                QVERIFY(!c.toObject().value("name").toString().isEmpty());
            }
            QVERIFY(codes.contains("US") && codes.contains("CA"));
            const QJsonObject states = result.value("states_provinces").toObject();
            QVERIFY(states.value("US").toArray().size() >= 50);
            // Looks at the first entry, so the order of the list matters and not only its content.
            QCOMPARE(states.value("CA").toArray().first().toObject().value("code").toString(), QString("AB"));
            // At least one country must have no key under "states_provinces", a case a client has
            // to handle.
            bool someWithoutStates = false;
            for (const QString &code : codes)
                someWithoutStates |= !states.contains(code);
            QVERIFY(someWithoutStates);
        }
    }

    // These credentials sign in on the main port. The 404 therefore comes from the port not
    // offering the operation, not from a refused login.
    void webPortServesOnlyTheWebEndpoint()
    {
        const quint16 port = m_server->listenWeb(QHostAddress::LocalHost, 0);
        const Answer a = post("login", {{"email", "demo.owner@norlet.example"}, {"password", digest("warm-house-42")}},
                              0, QStringLiteral("http://127.0.0.1:%1").arg(port));
        QCOMPARE(a.status, 404);
    }

    // What a client sees for each kind of fault: the network error, the HTTP status and the sort
    // of body.
    void faults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body"); // "json-false", "empty", "not-json", "any"

        // Status 200 together with a closed connection means that the headers arrived and the body
        // was cut off.
        QTest::newRow("close") << "close" << QNetworkReply::RemoteHostClosedError << 200 << "empty";
        // No status at all: nothing arrives, and the client's own transfer timeout ends the wait.
        QTest::newRow("stall") << "stall" << QNetworkReply::OperationCanceledError << 0 << "empty";
        QTest::newRow("http500") << "http500" << QNetworkReply::InternalServerError << 500 << "not-json";
        QTest::newRow("empty") << "empty" << QNetworkReply::NoError << 200 << "empty";
        QTest::newRow("garbage") << "garbage" << QNetworkReply::NoError << 200 << "not-json";
        QTest::newRow("resultfalse") << "resultfalse" << QNetworkReply::NoError << 200 << "json-false";
    }

    // Injects a fault for exactly two requests, checks both, then makes sure that the fault is
    // used up and never touched other operations.
    void faults()
    {
        QFETCH(QString, kind);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(int, status);
        QFETCH(QString, body);

        QVERIFY(m_server->injectFault("login", kind, 2));
        for (int i = 0; i < 2; ++i) {
            // The 500 ms limit is what ends a stalled request. It stays far below the ten seconds
            // of send(), so the reply still finishes by itself.
            const Answer a = post("login", {{"email", "demo.owner@norlet.example"},
                                            {"password", digest("warm-house-42")}}, 500);
            QVERIFY(a.finished);
            QCOMPARE(a.error, error);
            QCOMPARE(a.status, status);
            if (body == "empty")
                QVERIFY(a.body.isEmpty());
            else if (body == "not-json")
                QVERIFY(!a.body.isEmpty() && !a.isJson());
            else
                QCOMPARE(a.json(), (QJsonObject{{"result", false}}));
        }
        // Other operations are untouched, and the third login is answered normally.
        QCOMPARE(post("userAccount", {{"email", "new@norlet.example"}}).json().value("result"), QJsonValue(true));
        // The userAccount call in between does not count against the login fault; this is the
        // third login and the first after the two faulted ones.
        QVERIFY(login().json().value("result").isObject());
    }

    // The two transport faults a time limit or a resend shows up against, seen
    // from a bare socket so no client logic hides what the server does.
    void dropAndDrip_data()
    {
        // "headers" says whether a header block is expected at all, and minBodyBytes how much body
        // must follow it at the least.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("headers");
        QTest::addColumn<int>("minBodyBytes");
        QTest::newRow("drop: gone before any byte") << "drop" << false << 0;
        QTest::newRow("drip: headers, then a byte at a time") << "drip" << true << 3;
    }
    void dropAndDrip()
    {
        QFETCH(QString, kind);
        QFETCH(bool, headers);
        QFETCH(int, minBodyBytes);
        // The reading loop below lasts about 600 ms, so at one byte per 50 ms around a dozen could
        // arrive. Asking for only 3 leaves room for a slow machine.
        m_server->setDripIntervalMs(50);
        QVERIFY(m_server->injectFault("feedback", kind, 1));

        // The server shares this thread: wait by running the event loop.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        // Already encoded, as no helper does it here; %40 is '@'. Its size goes into
        // Content-Length, so the text may be changed freely.
        const QByteArray body = "email=a%40b.example&star=5&comment=";
        socket.write("POST /feedback HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray received;
        // Ends early once the server hangs up, which is the quick way out for "drop". A dripping
        // connection stays open and uses all twelve rounds.
        for (int i = 0; i < 12 && socket.state() == QAbstractSocket::ConnectedState; ++i) {
            QTest::qWait(50);
            received += socket.readAll();
        }
        // Picks up what is still buffered, including the case in which the connection was gone
        // before the first round.
        received += socket.readAll();
        // Position of the blank line after the headers, or -1 when there is none.
        const qsizetype end = received.indexOf("\r\n\r\n");
        QCOMPARE(end >= 0, headers);
        if (headers) {
            QVERIFY(received.startsWith("HTTP/1.1 200"));
            // Still open, still trickling, far from the announced length.
            QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
            // The 4 is the length of the blank-line marker. With the marker at 100 and 108 bytes
            // received, 108 - 100 - 4 leaves 4 bytes of body.
            QVERIFY(received.size() - end - 4 >= minBodyBytes);
            QVERIFY(received.contains("Content-Length: 1000000"));
        } else {
            QVERIFY(received.isEmpty());
            QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        }
        // The request is recorded even though it never got a proper answer, so a test can count
        // attempts that ran into a fault.
        QCOMPARE(m_server->requests().last().op, QStringLiteral("feedback"));
    }

    void faultForEveryOperationAndStates()
    {
        // "*" covers all operations with one shared count: the feedback request uses up the first
        // of the two, the states request the second, and the third request is normal again.
        m_server->injectFault("*", StandinServer::Fault::Http500, 2);
        QCOMPARE(post("feedback", {}).status, 500);
        QCOMPARE(send(QNetworkRequest(QUrl(m_base + "/rest/common/states.json")), "GET", {}).status, 500);
        QCOMPARE(post("feedback", {}).status, 200);

        // "states" is the fault name for the path /rest/common/states.json, which is not named
        // after its operation like the others.
        m_server->injectFault("states", StandinServer::Fault::Garbage, 1);
        QVERIFY(!send(QNetworkRequest(QUrl(m_base + "/rest/common/states.json")), "GET", {}).isJson());
        QVERIFY(send(QNetworkRequest(QUrl(m_base + "/rest/common/states.json")), "GET", {}).isJson());
    }

    // Drives the server over HTTP as an outside program would, without access to the server
    // object.
    void controlRouteFromLoopback()
    {
        signIn();
        QCOMPARE(post("_control/fault", {{"op", "refresh"}, {"kind", "resultfalse"}, {"count", "1"}}).json().value("result"),
                 QJsonValue(true));
        // The count of 1 covers this refresh; the next one is answered normally with the same
        // token.
        QCOMPARE(post("refresh", auth()).json(), (QJsonObject{{"result", false}}));
        QVERIFY(post("refresh", auth()).json().value("result").isObject());

        // An unknown kind, an unknown operation and a count of zero. Unlike a refused login, a bad
        // control request is a real HTTP error.
        for (const Fields &bad : {Fields{{"op", "refresh"}, {"kind", "melt"}}, Fields{{"op", "nope"}, {"kind", "close"}},
                                  Fields{{"op", "login"}, {"kind", "close"}, {"count", "0"}}}) {
            const Answer a = post("_control/fault", bad);
            QCOMPARE(a.status, 400);
        }

        QCOMPARE(post("fan", auth({{"id", "1001"}, {"fan", "1"}})).json().value("result"), QJsonValue(true));
        // Leaves five faults pending, so the login after the reset can succeed only if the reset
        // drops them too.
        m_server->injectFault("login", StandinServer::Fault::Close, 5);
        QCOMPARE(post("_control/reset", {}).json().value("result"), QJsonValue(true));
        QVERIFY(login().json().value("result").isObject()); // faults cleared
        signIn();
        QCOMPARE(findThermostat(refreshStats(), 1001).value("fan").toInt(), 0);
    }

    // Needs a connection that does not come from loopback. Connecting to the machine's own outward
    // address gives that, since the system then uses this address as the source.
    void controlRouteRefusesOtherPeers()
    {
        QHostAddress external;
        for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
            // Only IPv4 is taken, because the URL below puts the address in as it is, and IPv6
            // would need brackets.
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
                external = a;
                break;
            }
        }
        if (external.isNull())
            QSKIP("no non-loopback address on this machine");
        // A server of its own, as the one from init() listens on loopback only.
        StandinServer server;
        const quint16 port = server.listen(external, 0);
        QVERIFY(port != 0);
        const QString base = QStringLiteral("http://%1:%2").arg(external.toString()).arg(port);
        QCOMPARE(post("_control/reset", {}, 0, base).status, 403);
        QCOMPARE(post("_control/fault", {{"op", "*"}, {"kind", "close"}}, 0, base).status, 403);
        // An ordinary operation still answers the same peer, so the 403 belongs to the control
        // route and not to the address as a whole.
        QCOMPARE(post("userAccount", {{"email", "x@norlet.example"}}, 0, base).status, 200);
    }

    // An unknown path gives 404, a known path with the wrong method 405, and a body that cannot be
    // taken as a form for that operation 400.
    void malformedAndUnknownRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray form = "application/x-www-form-urlencoded";
        QTest::newRow("unknown operation") << "/thermostats" << QByteArray("POST") << form << QByteArray("a=1") << 404;
        QTest::newRow("path below an operation") << "/login/x" << QByteArray("POST") << form << QByteArray() << 404;
        QTest::newRow("root") << "/" << QByteArray("GET") << QByteArray() << QByteArray() << 404;
        QTest::newRow("operation with GET") << "/login" << QByteArray("GET") << QByteArray() << QByteArray() << 405;
        QTest::newRow("states with POST") << "/rest/common/states.json" << QByteArray("POST") << form << QByteArray("a=1") << 405;
        QTest::newRow("field without value sign") << "/login" << QByteArray("POST") << form << QByteArray("email") << 400;
        QTest::newRow("field without name") << "/login" << QByteArray("POST") << form << QByteArray("=x") << 400;
        QTest::newRow("broken percent escape") << "/login" << QByteArray("POST") << form << QByteArray("email=%zz") << 400;
        QTest::newRow("truncated percent escape") << "/login" << QByteArray("POST") << form << QByteArray("email=a%4") << 400;
        // The escapes themselves are valid, but the bytes FF and FE they stand for never occur in
        // UTF-8.
        QTest::newRow("not UTF-8") << "/login" << QByteArray("POST") << form << QByteArray("email=%ff%fe") << 400;
        QTest::newRow("field twice") << "/refresh" << QByteArray("POST") << form << QByteArray("email=a&email=b") << 400;
        // hsp belongs to "change". A field that is known elsewhere is still an error in the wrong
        // operation, so a client's mix-up shows at once.
        QTest::newRow("field of another operation") << "/fan" << QByteArray("POST") << form << QByteArray("id=1&hsp=70") << 400;
        QTest::newRow("JSON body") << "/login" << QByteArray("POST") << QByteArray("application/json") << QByteArray("{\"email\":\"x\"}") << 400;
        // The length is given because the data starts with a zero byte; without it the string
        // would end right there and the body would be empty.
        QTest::newRow("binary body") << "/change" << QByteArray("POST") << form << QByteArray("\x00\x01\x02=\xff", 5) << 400;
    }

    void malformedAndUnknownRequests()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QNetworkRequest request(QUrl(m_base + path));
        // The rows with an empty type send no Content-Type header at all.
        if (!contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        const Answer a = send(request, method, body);
        QCOMPARE(a.status, status);
        // Even an HTTP error carries the usual JSON with a false result and a reason.
        QCOMPARE(a.json().value("result"), QJsonValue(false));
        QVERIFY(!a.json().value("reason").toString().isEmpty());
        // The server is still there.
        QVERIFY(login().json().value("result").isObject());
    }

    // Checks the record in memory and the log file side by side. Exactly three requests may be
    // sent, since both are compared with that count.
    void requestsKeepFieldsInOrderAndMaskPasswords()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath("requests.jsonl");
        // Set before the first request, so that the log holds all three.
        QVERIFY(m_server->setRequestLog(logPath));

        login();
        post("verifyUserAccount", {{"first_name", "Ada"}, {"email", "ada@norlet.example"}, {"password", "plain secret"},
                                   {"deviceCode", "424242"}});
        // Made-up e-mail and token: the record does not depend on the request being accepted. The
        // text already contains "%2B", so decoding twice would show, turning it into "a+b+c & d".
        post("message", {{"text", "a+b%2Bc & d"}, {"id", "1001"}, {"email", "x"}, {"token", "t"}});

        const QList<ReceivedRequest> got = m_server->requests();
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0].op, QString("login"));
        QCOMPARE(got[0].fieldOrder(), (QStringList{"email", "password", "version"}));
        QCOMPARE(got[0].value("password"), QString("***"));
        QCOMPARE(got[1].value("password"), QString("***"));
        QCOMPARE(got[2].fieldOrder(), (QStringList{"text", "id", "email", "token"}));
        QCOMPARE(got[2].value("text"), QString("a+b%2Bc & d"));

        QFile file(logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        QVERIFY(!log.contains("plain secret"));
        // The digest must be masked as well, because it is all that login needs.
        QVERIFY(!log.contains(digest("warm-house-42").toLatin1()));
        // Trimming removes the final line break, which would otherwise add an empty fourth entry.
        const QList<QByteArray> lines = log.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
        QCOMPARE(first.value("op").toString(), QString("login"));
        QCOMPARE(first.value("fieldOrder").toArray(), (QJsonArray{"email", "password", "version"}));
        QCOMPARE(first.value("fields").toObject().value("email").toString(), QString("demo.owner@norlet.example"));
        QVERIFY(QDateTime::fromString(first.value("time").toString(), Qt::ISODateWithMs).isValid());
        // The fields object itself is written in arrival order.
        const QByteArray third = lines[2];
        // Looks at the raw line, since a parsed QJsonObject sorts its keys and would lose the
        // order being checked.
        QVERIFY(third.indexOf("\"text\"") < third.indexOf("\"id\"") && third.indexOf("\"id\"") < third.indexOf("\"email\""));

        m_server->clearRequests();
        QVERIFY(m_server->requests().isEmpty());
    }

    void plusInFormMeansSpace()
    {
        // A client must percent-encode '+'; a bare one arrives as a space.
        QNetworkRequest request(QUrl(m_base + "/userAccount"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // Uses send() directly, because formBody() would encode the '+' and the case would never
        // arise. The bare '+' becomes a space and %2B a plus.
        send(request, "POST", "email=a+b%2Bc%40norlet.example");
        QCOMPARE(m_server->requests().last().value("email"), QString("a b+c@norlet.example"));
    }

    // Starts the real program and checks its options from outside: ports, password, fault and log,
    // then the exit code for a bad option.
    void executableOptions()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath("requests.jsonl");
        QProcess standin;
        standin.start(STANDIN_EXECUTABLE, {"--port", "0", "--web-port", "0", "--demo-password", "other-secret",
                                           "--fault", "login:resultfalse:1", "--log", logPath});
        QVERIFY(standin.waitForStarted());
        QVERIFY(standin.waitForReadyRead(10000));
        // peek() leaves the data in place for the readAll() below. Output may arrive in pieces, so
        // this waits until the second line has shown up.
        while (standin.bytesAvailable() == 0 || !standin.peek(200).contains("web-listening"))
            QVERIFY(standin.waitForReadyRead(10000));
        const QList<QByteArray> lines = standin.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("listening "));
        QVERIFY(lines[1].startsWith("web-listening "));
        // 10 is the length of "listening " and 14 that of "web-listening ", so what remains of
        // each line is the port the system chose.
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(lines[0].mid(10)));
        const QString web = QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(lines[1].mid(14)));

        const Fields credentials{{"email", "demo.owner@norlet.example"}, {"password", digest("other-secret")}};
        // The single fault from the command line uses up this first login; the same credentials
        // then work on the next try.
        QCOMPARE(post("login", credentials, 0, base).json(), (QJsonObject{{"result", false}}));
        QVERIFY(post("login", credentials, 0, base).json().value("result").isObject());
        // The default password must stop working once another is given on the command line.
        QCOMPARE(post("login", {{"email", "demo.owner@norlet.example"}, {"password", digest("warm-house-42")}}, 0, base)
                     .json().value("result"), QJsonValue(false));
        QCOMPARE(send(QNetworkRequest(QUrl(web + "/rest/common/states.json")), "GET", {}).status, 200);

        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // One line per request: three logins, the faulted one included, and one states request.
        QCOMPARE(log.readAll().count('\n'), 4);

        standin.terminate();
        QVERIFY(standin.waitForFinished(5000));

        QProcess bad;
        // An unknown fault kind must end the program with code 1 instead of starting a server
        // without the fault.
        bad.start(STANDIN_EXECUTABLE, {"--fault", "login:melt:1"});
        QVERIFY(bad.waitForFinished(5000));
        QCOMPARE(bad.exitCode(), 1);
    }

    // Makes a throw-away certificate with the openssl tool and skips the test where that is not
    // installed.
    void tls()
    {
        const QString openssl = QStandardPaths::findExecutable("openssl");
        if (openssl.isEmpty())
            QSKIP("openssl not found");
        QTemporaryDir dir;
        const QString cert = dir.filePath("cert.pem");
        const QString key = dir.filePath("key.pem");
        QProcess p;
        p.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                          "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", key, "-out", cert});
        // A generous limit, as making an RSA key can take a while on a slow machine.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);

        StandinServer server;
        QString error;
        // Certificate and key are loaded before listen(), so the port speaks TLS from its first
        // connection.
        QVERIFY2(server.setTlsFiles(cert, key, &error), qPrintable(error));
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        const QUrl url(QStringLiteral("https://127.0.0.1:%1/login").arg(port));
        const QByteArray body = formBody({{"email", "demo.owner@norlet.example"}, {"password", digest("warm-house-42")}});

        // Not trusting it: the handshake fails and nothing is answered. A manager
        // of its own, so no connection of the trusted request is reused.
        {
            QNetworkAccessManager nam;
            QNetworkRequest untrusted(url);
            untrusted.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            QNetworkReply *reply = nam.post(untrusted, body);
            QSignalSpy done(reply, &QNetworkReply::finished);
            QVERIFY(done.wait(10000));
            QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
            // The login must not have reached the server: a client that does not trust the
            // certificate sends no credentials.
            QVERIFY(server.requests().isEmpty());
            delete reply;
        }

        // Trusting exactly this certificate.
        QNetworkRequest trusted(url);
        trusted.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // Works on a copy of the default configuration and sets it on one request, so the trust
        // does not spread to other requests.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        // The certificate is self-signed and so is its own issuer; adding it as an authority
        // completes the chain.
        config.addCaCertificates(QSslCertificate::fromPath(cert));
        trusted.setSslConfiguration(config);
        const Answer ok = send(trusted, "POST", body);
        QCOMPARE(ok.error, QNetworkReply::NoError);
        QVERIFY(ok.json().value("result").isObject());

        // Plain HTTP to the TLS port gets no answer.
        const Answer plain = post("login", {}, 2000, QStringLiteral("http://127.0.0.1:%1").arg(port));
        // Any error will do: the server may close the connection, or the two-second timeout may
        // end the wait.
        QVERIFY(plain.error != QNetworkReply::NoError);
    }
};

// Runs with a QCoreApplication, which supplies the event loop that sockets and spies need without
// requiring a display.
QTEST_GUILESS_MAIN(TestStandin)
#include "tst_standin.moc"
