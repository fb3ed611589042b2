// The cloud clients over real sockets: what goes on the wire, and how each way
// a request can end reaches the holder.

#include "RawHttpServer.h"
#include "StandinServer.h"
#include "TestSupport.h"

#include "services/PendingCall.h"
#include "services/ServiceBase.h"
#include "services/TessalyCloud.h"
#include "utils/Config.h"

#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A holder that counts how its calls ended.
struct Probe
{
    // Counts rather than flags, so a call that ends twice shows as 2 and fails the comparison with
    // 1.
    int results = 0;
    int faults = 0;
    // Both callbacks capture `this`, so a Probe has to stay where it was built; a copy would go on
    // counting into the first one. The holder stands after the counters and is therefore destroyed
    // before them.
    CallResponder holder{[this] { ++results; }, [this] { ++faults; }};

    // Turns true at the first ending and says nothing about a second one. That is why several
    // cases wait a little longer after it before they compare the counts.
    bool ended() const { return results + faults > 0; }
};

using Start = std::function<PendingCall *(TessalyCloud &)>;

} // namespace

// Lets a std::function travel through a QTest data column, so that a row can carry the call it is
// about.
Q_DECLARE_METATYPE(Start)

class TestCloud : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stays empty when no openssl is found, and the TLS cases take that as their sign to skip.
    QString m_cert;
    QString m_key;

private slots:
    // Makes a throwaway key and certificate once for the whole run. A missing openssl is no
    // failure: the early return leaves m_cert empty and the cases without TLS still run. An
    // openssl that fails does fail here, and QTest then runs none of the cases.
    void initTestCase()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return;
        m_cert = m_dir.filePath(QStringLiteral("cert.pem"));
        m_key = m_dir.filePath(QStringLiteral("key.pem"));
        QProcess p;
        p.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                          "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", m_key, "-out", m_cert});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }

    void init()
    {
        TestSupport::resetAll();
        // No connection or TLS session survives from the previous case.
        ServiceBase::resetNetworkForTest();
    }

    void encodeForm_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("fields in the given order") << QStringList{"email", "token", "version"}
                                                   << QVariantList{"a@b.example", "t", "1.4.0"}
                                                   << QByteArray("email=a%40b.example&token=t&version=1.4.0");
        QTest::newRow("order is not sorted") << QStringList{"zeta", "alpha"} << QVariantList{"1", "2"}
                                             << QByteArray("zeta=1&alpha=2");
        // A null and a zero must stay apart on the wire: the two invalid variants give `hsp=` and
        // `csp=`, while the int 0 gives `schedule=0`.
        QTest::newRow("null travels empty") << QStringList{"hsp", "csp", "schedule"}
                                            << QVariantList{QVariant(), QVariant(), 0}
                                            << QByteArray("hsp=&csp=&schedule=0");
        // One value for two fields: `b` is past the end of the values and must still be sent, as
        // `b=`, not dropped or read out of range.
        QTest::newRow("missing value travels empty") << QStringList{"a", "b"} << QVariantList{"x"}
                                                     << QByteArray("a=x&b=");
        QTest::newRow("whole int") << QStringList{"n"} << QVariantList{72} << QByteArray("n=72");
        QTest::newRow("whole double") << QStringList{"n"} << QVariantList{72.0} << QByteArray("n=72");
        QTest::newRow("fraction") << QStringList{"n"} << QVariantList{72.5} << QByteArray("n=72.5");
        QTest::newRow("negative fraction") << QStringList{"n"} << QVariantList{-0.25} << QByteArray("n=-0.25");
        // 1e20 is still written as 21 plain digits, and 1e21 in the next row is the first to take
        // an exponent, the same switch point as in JavaScript's number to text. The plus sign of
        // `1e+21` must then be escaped as %2B, since a form decoder reads a bare plus as a blank.
        QTest::newRow("large whole without exponent") << QStringList{"n"} << QVariantList{1e20}
                                                      << QByteArray("n=100000000000000000000");
        QTest::newRow("1e21 uses an exponent") << QStringList{"n"} << QVariantList{1e21} << QByteArray("n=1e%2B21");
        QTest::newRow("bool as 1") << QStringList{"n"} << QVariantList{true} << QByteArray("n=1");
        // Left bare, `&` and `=` would split the text into further fields. The blank becomes %20,
        // not a plus.
        QTest::newRow("reserved characters") << QStringList{"text"} << QVariantList{"a&b=c+d e"}
                                             << QByteArray("text=a%26b%3Dc%2Bd%20e");
        // Escaping works on the UTF-8 bytes, not on characters: ü is the two bytes C3 BC, € the
        // three bytes E2 82 AC.
        QTest::newRow("non-ASCII as UTF-8") << QStringList{"text"} << QVariantList{QString::fromUtf8("Zürich €")}
                                            << QByteArray("text=Z%C3%BCrich%20%E2%82%AC");
        QTest::newRow("empty text") << QStringList{"comment"} << QVariantList{QString()} << QByteArray("comment=");
    }
    void encodeForm()
    {
        QFETCH(QStringList, fields);
        QFETCH(QVariantList, values);
        QFETCH(QByteArray, body);
        QCOMPARE(ServiceBase::encodeForm(fields, values), body);
    }

    // Every mobile operation: its path and its fields in wire order.
    void operationsOnTheWire_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QStringList>("fields");

        // The lambdas below capture by value because QTest fills the table first and runs the rows
        // after this method has returned, when these locals are gone.
        const QString e = "e", t = "t", i = "7";
        QTest::newRow("login") << Start([=](TessalyCloud &c) { return c.login(e, "p", "v"); }) << QByteArray("/login")
                               << QStringList{"email", "password", "version"};
        QTest::newRow("refresh") << Start([=](TessalyCloud &c) { return c.refresh(e, t, "v"); })
                                 << QByteArray("/refresh") << QStringList{"email", "token", "version"};
        // Vacation and schedule are passed empty, yet both names are expected: a field without a
        // value is sent, not left out.
        QTest::newRow("change") << Start([=](TessalyCloud &c) { return c.change(e, t, i, 70, 75, 3, {}, {}); })
                                << QByteArray("/change")
                                << QStringList{"email", "token", "id", "hsp", "csp", "mode", "vacation", "schedule"};
        QTest::newRow("message") << Start([=](TessalyCloud &c) { return c.message(e, t, i, "hi"); })
                                 << QByteArray("/message") << QStringList{"email", "token", "id", "text"};
        QTest::newRow("feedback") << Start([=](TessalyCloud &c) { return c.feedback(e, 4, "ok"); })
                                  << QByteArray("/feedback") << QStringList{"email", "star", "comment"};
        QTest::newRow("fan") << Start([=](TessalyCloud &c) { return c.fan(e, t, i, 1); }) << QByteArray("/fan")
                             << QStringList{"email", "token", "id", "fan"};
        QTest::newRow("forceUnoccupied") << Start([=](TessalyCloud &c) { return c.forceUnoccupied(e, t, i, 1); })
                                         << QByteArray("/forceUnoccupied")
                                         << QStringList{"email", "token", "id", "forceUnoccupied"};
        QTest::newRow("overrideTime") << Start([=](TessalyCloud &c) { return c.overrideTime(e, t, i, 30); })
                                      << QByteArray("/overrideTime")
                                      << QStringList{"email", "token", "id", "overrideTime"};
        QTest::newRow("holiday") << Start([=](TessalyCloud &c) { return c.holiday(e, t, i, 0); })
                                 << QByteArray("/holiday") << QStringList{"email", "token", "id", "holiday"};
        QTest::newRow("sensors") << Start([=](TessalyCloud &c) { return c.sensors(e, t, i); })
                                 << QByteArray("/sensors") << QStringList{"email", "token", "id"};
        QTest::newRow("account") << Start([=](TessalyCloud &c) { return c.account("00:1A", e); })
                                 << QByteArray("/account") << QStringList{"deviceMac", "email"};
        QTest::newRow("userAccount") << Start([=](TessalyCloud &c) { return c.userAccount(e); })
                                     << QByteArray("/userAccount") << QStringList{"email"};
        QTest::newRow("verifyAccount")
            << Start([=](TessalyCloud &c) {
                   return c.verifyAccount("f", "l", e, "pw", "a1", "a2", "c", "s", "z", "US", "24", "mac", "code",
                                          "id");
               })
            << QByteArray("/verifyAccount")
            << QStringList{"first_name", "last_name", "email", "password", "address_1", "address_2", "city",
                           "state", "zipcode", "country", "timezone", "deviceMac", "deviceCode", "deviceID"};
        QTest::newRow("verifyUserAccount")
            << Start([=](TessalyCloud &c) {
                   // Not the field list of verifyAccount with a phone added: the phone comes
                   // before the email, and there is a deviceCode but neither deviceMac nor
                   // deviceID.
                   return c.verifyUserAccount("f", "l", "555", e, "pw", "a1", "a2", "c", "s", "z", "US", "24",
                                              "code");
               })
            << QByteArray("/verifyUserAccount")
            << QStringList{"first_name", "last_name", "phone", "email", "password", "address_1", "address_2",
                           "city", "state", "zipcode", "country", "timezone", "deviceCode"};
        QTest::newRow("away") << Start([=](TessalyCloud &c) { return c.away(e, t, i, 1); }) << QByteArray("/away")
                              << QStringList{"email", "token", "id", "away"};
    }
    // Runs the row's call against a local server that records the raw request, then compares
    // method, path, content type and the field names in order. The field values are the subject of
    // encodeForm.
    void operationsOnTheWire()
    {
        QFETCH(Start, start);
        QFETCH(QByteArray, path);
        QFETCH(QStringList, fields);

        RawHttpServer server;
        QVERIFY(server.listen());
        // The endpoint has to be set before the call starts, and an empty return means it was
        // accepted. The base URL carries no path of its own, so the recorded path is just the
        // operation's.
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());
        Probe probe;
        TessalyCloud cloud;
        probe.holder.setCall(start(cloud));
        QTRY_VERIFY(probe.ended());
        QCOMPARE(probe.results, 1);
        // Has to come before first(): a failed comparison leaves the method, so first() is not
        // reached on an empty list.
        QCOMPARE(server.requests().size(), 1);
        const RawRequest r = server.requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, path);
        QCOMPARE(r.contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(r.fieldNames(), fields);
    }

    // A connection that fails before any byte of the answer: Qt's network layer
    // resends such a request on its own. An operation that changes something
    // reaches the service once and ends as a fault; sign-in and the reads may
    // be resent, and still end exactly once.
    void sentAtMostOnce_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("once");

        const QString e = "e", t = "t", i = "7";
        // The row's name doubles as the operation name. It goes to injectFault and is compared
        // with the `op` of received requests, so unlike in the other tables it can't be free text.
        auto row = [](const char *op, bool once, Start start) { QTest::newRow(op) << start << QString::fromLatin1(op) << once; };
        // `false` marks the three calls that may be resent. A new operation that changes something
        // belongs with the `true` rows below.
        row("login", false, [=](TessalyCloud &c) { return c.login(e, "p", "v"); });
        row("refresh", false, [=](TessalyCloud &c) { return c.refresh(e, t, "v"); });
        row("sensors", false, [=](TessalyCloud &c) { return c.sensors(e, t, i); });
        row("change", true, [=](TessalyCloud &c) { return c.change(e, t, i, 70, 75, 3, {}, {}); });
        row("message", true, [=](TessalyCloud &c) { return c.message(e, t, i, "hi"); });
        row("feedback", true, [=](TessalyCloud &c) { return c.feedback(e, 4, "ok"); });
        row("fan", true, [=](TessalyCloud &c) { return c.fan(e, t, i, 1); });
        row("forceUnoccupied", true, [=](TessalyCloud &c) { return c.forceUnoccupied(e, t, i, 1); });
        row("overrideTime", true, [=](TessalyCloud &c) { return c.overrideTime(e, t, i, 30); });
        row("holiday", true, [=](TessalyCloud &c) { return c.holiday(e, t, i, 0); });
        row("away", true, [=](TessalyCloud &c) { return c.away(e, t, i, 1); });
        // The account calls stand on the strict side too, even userAccount, which sends nothing
        // but an email.
        row("account", true, [=](TessalyCloud &c) { return c.account("00:1A", e); });
        row("userAccount", true, [=](TessalyCloud &c) { return c.userAccount(e); });
        row("verifyAccount", true, [=](TessalyCloud &c) {
            return c.verifyAccount("f", "l", e, "pw", "a1", "a2", "c", "s", "z", "US", "24", "mac", "code", "id");
        });
        row("verifyUserAccount", true, [=](TessalyCloud &c) {
            return c.verifyUserAccount("f", "l", "555", e, "pw", "a1", "a2", "c", "s", "z", "US", "24", "code");
        });
    }
    // Warms a connection, makes the server drop the row's operation, starts the call and counts
    // how often the server saw it. The same client then makes the call again without the fault, to
    // show that a dropped call leaves it usable.
    void sentAtMostOnce()
    {
        QFETCH(Start, start);
        QFETCH(QString, op);
        QFETCH(bool, once);

        StandinServer server;
        // Port 0 asks the system for a free port. The return value is the port in use, and 0 there
        // means that listening failed.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0) != 0);
        QVERIFY(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(server.port())).isEmpty());
        // Warm connections first, as a refresh would leave them.
        {
            // The block ends this client and its holder before the fault is set. What the case
            // needs from them is the open connection, which is kept outside the client.
            Probe warm;
            TessalyCloud cloud;
            warm.holder.setCall(cloud.refresh("e", "t", "v"));
            QTRY_VERIFY(warm.ended());
        }
        // Must follow the warm-up: in the refresh row both use the same operation, and a fault set
        // earlier would hit the warm-up call instead.
        QVERIFY(server.injectFault(op, QStringLiteral("drop"), 10));

        Probe probe;
        TessalyCloud cloud;
        probe.holder.setCall(start(cloud));
        QTRY_VERIFY_WITH_TIMEOUT(probe.ended(), 5000);
        QTest::qWait(300); // a resend would have arrived by now
        // Holds for the resendable rows as well: however many times the request went out, the
        // holder hears of one fault.
        QCOMPARE(probe.faults, 1);
        QCOMPARE(probe.results, 0);
        int received = 0;
        // Dropped requests are listed too, or the strict rows could not count 1. The warm-up
        // refresh is also in the list; comparing `op` keeps it out of the strict rows, none of
        // which is refresh.
        for (const ReceivedRequest &r : server.requests())
            received += r.op == op;
        if (once)
            QCOMPARE(received, 1);
        else
            QVERIFY(received >= 1);

        // The next call of the same operation goes through as usual.
        server.clearFaults();
        // A fresh Probe, because the first one already counts a fault and its ended() would be
        // true at once.
        Probe next;
        next.holder.setCall(start(cloud));
        QTRY_VERIFY(next.ended());
        QCOMPARE(next.results, 1);
    }

    // The same over TLS, as the real endpoint runs, on a warm connection.
    void sentAtMostOnceOverTls()
    {
        if (m_cert.isEmpty())
            QSKIP("openssl not found");
        StandinServer server;
        QString error;
        QVERIFY2(server.setTlsFiles(m_cert, m_key, &error), qPrintable(error));
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        QVERIFY(Config::setMobileEndpoint(QStringLiteral("https://127.0.0.1:%1").arg(port)).isEmpty());
        // The default configuration belongs to the whole process. It is changed before the first
        // call and put back once both calls have ended; otherwise the untrusted row of tls() would
        // find this certificate trusted.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration config = saved;
        config.addCaCertificates(QSslCertificate::fromPath(m_cert));
        QSslConfiguration::setDefaultConfiguration(config);

        TessalyCloud cloud;
        Probe first;
        // This call opens the connection that the second one finds warm. It has to end before the
        // fault is set, since both are `message` operations and it would be dropped as well.
        first.holder.setCall(cloud.message("e", "t", "7", "first"));
        QTRY_VERIFY_WITH_TIMEOUT(first.ended(), 10000);
        QVERIFY(server.injectFault(QStringLiteral("message"), QStringLiteral("drop"), 10));
        Probe probe;
        probe.holder.setCall(cloud.message("e", "t", "7", "second"));
        QTRY_VERIFY_WITH_TIMEOUT(probe.ended(), 10000);
        QTest::qWait(300);
        QSslConfiguration::setDefaultConfiguration(saved);

        QCOMPARE(first.results, 1);
        QCOMPARE(probe.faults, 1);
        int second = 0;
        // The operation alone would count 2 here, as the warm-up is a message too; the text tells
        // them apart.
        for (const ReceivedRequest &r : server.requests())
            second += r.op == QLatin1String("message") && r.value("text") == QLatin1String("second");
        QCOMPARE(second, 1);
    }

    // How one request can end, as its holder sees it.
    void outcomes_data()
    {
        // The kind travels as an int, which needs no metatype declaration, and is cast back in
        // outcomes().
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fault");

        QTest::newRow("200 JSON") << int(RawHttpServer::Answer::Send) << 200 << QByteArray("{\"result\":true}") << false;
        // The HTTP status decides, not the body: an empty body or `<html>` with 200 is a result,
        // while sound JSON with 500 in a row below is a fault.
        QTest::newRow("200 empty is a result") << int(RawHttpServer::Answer::Send) << 200 << QByteArray() << false;
        QTest::newRow("200 not JSON is a result") << int(RawHttpServer::Answer::Send) << 200 << QByteArray("<html>")
                                                  << false;
        QTest::newRow("HTTP 500") << int(RawHttpServer::Answer::Send) << 500 << QByteArray("{\"result\":true}") << true;
        QTest::newRow("HTTP 404") << int(RawHttpServer::Answer::Send) << 404 << QByteArray() << true;
        QTest::newRow("connection closed") << int(RawHttpServer::Answer::Close) << 0 << QByteArray() << true;
        QTest::newRow("stall hits the time limit") << int(RawHttpServer::Answer::Stall) << 0 << QByteArray() << true;
        // Bytes keep coming, faster than the limit, and never finish.
        QTest::newRow("drip hits the time limit") << int(RawHttpServer::Answer::Drip) << 0 << QByteArray() << true;
    }
    void outcomes()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, fault);

        RawHttpServer server;
        QVERIFY(server.listen());
        server.setFallback({RawHttpServer::Answer::Kind(kind), status, body});
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());
        // Far below the 5 seconds waited for the end, so a call that ignores its limit fails the
        // case. For the drip row the limit must run from the start of the call: a timer restarted
        // by each arriving byte would never fire.
        Config::setRequestTimeoutMs(300);

        Probe probe;
        TessalyCloud cloud;
        probe.holder.setCall(cloud.refresh("e", "t", "v"));
        QTRY_VERIFY_WITH_TIMEOUT(probe.ended(), 5000);
        // Ends exactly once.
        QTest::qWait(50);
        QCOMPARE(probe.faults, fault ? 1 : 0);
        QCOMPARE(probe.results, fault ? 0 : 1);
        // The holder keeps the text as it came, even when it can't be parsed: `<html>` comes back
        // as `<html>`.
        if (!fault)
            QCOMPARE(probe.holder.lastResult(), QString::fromUtf8(body));
        QVERIFY(!probe.holder.isPending());
    }

    // The shipped limits, as a run without settings has them: every other
    // case sets its own.
    void shippedLimits()
    {
        // Clears whatever the shell running the tests has set, so that the numbers below are the
        // built-in ones.
        qunsetenv("NORLET_REQUEST_TIMEOUT_MS");
        qunsetenv("NORLET_MAX_ANSWER_BYTES");
        QCOMPARE(Config::loadFromEnvironment(), QString());
        QCOMPARE(Config::requestTimeoutMs(), 30000);
        QCOMPARE(Config::maxAnswerBytes(), qint64(64) * 1024 * 1024);
    }

    // The time limit from the environment: a positive number of milliseconds
    // up to ten minutes; anything else stops the start with a message and
    // leaves the shipped limit.
    void timeLimitFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("limit");
        QTest::newRow("milliseconds") << QByteArray("1500") << true << 1500;
        QTest::newRow("blanks around") << QByteArray(" 2000 ") << true << 2000;
        QTest::newRow("ten minutes") << QByteArray("600000") << true << 600000;
        // Set but empty counts as not set: no message, and the limit stays at 30000 ms.
        QTest::newRow("empty is no setting") << QByteArray("") << true << 30000;
        QTest::newRow("one past ten minutes") << QByteArray("600001") << false << 30000;
        // This one fits an int and fails on the ten-minute maximum; the next row fits no int and
        // must be refused as well, not wrapped or cut down to something valid.
        QTest::newRow("largest int") << QByteArray("2147483647") << false << 30000;
        QTest::newRow("past any int") << QByteArray("99999999999999999999") << false << 30000;
        QTest::newRow("not a number") << QByteArray("abc") << false << 30000;
        // The whole text has to be a number. Reading just the leading digits would turn `30s` into
        // 30 ms and `1.5` into 1 ms.
        QTest::newRow("a unit after it") << QByteArray("30s") << false << 30000;
        QTest::newRow("a fraction") << QByteArray("1.5") << false << 30000;
        QTest::newRow("zero") << QByteArray("0") << false << 30000;
        QTest::newRow("negative") << QByteArray("-5") << false << 30000;
    }
    void timeLimitFromEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, accepted);
        QFETCH(int, limit);
        qputenv("NORLET_REQUEST_TIMEOUT_MS", value);
        const QString error = Config::loadFromEnvironment();
        // Comes before the comparisons because a failed one leaves the method, and the variable
        // would then leak into the cases that follow.
        qunsetenv("NORLET_REQUEST_TIMEOUT_MS");
        if (accepted)
            QCOMPARE(error, QString());
        else
            QCOMPARE(error, QStringLiteral("NORLET_REQUEST_TIMEOUT_MS must be a positive number of milliseconds, "
                                           "at most 600000 (ten minutes)."));
        QCOMPARE(Config::requestTimeoutMs(), limit);
    }

    // The body carries the password digest and the token: a redirect to
    // another origin must end the call instead of posting them there.
    void redirectElsewhereIsAFault_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("307 keeps the body") << 307;
        QTest::newRow("308 keeps the body") << 308;
        // Clients commonly follow a 302 with a GET that has no body. Even so the call must end as
        // a fault and not follow.
        QTest::newRow("302") << 302;
    }
    void redirectElsewhereIsAFault()
    {
        QFETCH(int, status);
        RawHttpServer elsewhere;
        QVERIFY(elsewhere.listen());
        // A good answer waits at the target, so a client that followed the redirect would report a
        // result, and not just leave a trace in the target's request list.
        elsewhere.setFallback(RawHttpServer::send(200, "{\"result\":true}"));
        RawHttpServer server;
        QVERIFY(server.listen());
        server.setFallback(RawHttpServer::redirect(status, elsewhere.baseUrl().toUtf8() + "/login"));
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        Probe probe;
        TessalyCloud cloud;
        probe.holder.setCall(cloud.login("e", "0123456789abcdef0123456789abcdef", "v"));
        QTRY_VERIFY(probe.ended());
        QTest::qWait(50);
        QCOMPARE(probe.faults, 1);
        QCOMPARE(probe.results, 0);
        QCOMPARE(elsewhere.requests().size(), 0);
    }

    // The web client reads its own endpoint setting, not the mobile one, and asks with a plain GET
    // instead of a form POST.
    void webStatesIsADecodedGet()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        server.setFallback(RawHttpServer::send(200, "{\"result\":{\"countries\":[],\"states_provinces\":{}}}"));
        QVERIFY(Config::setWebEndpoint(server.baseUrl()).isEmpty());

        Probe probe;
        TessalyCloudWeb web;
        probe.holder.setCall(web.states());
        QTRY_VERIFY(probe.ended());
        QCOMPARE(probe.results, 1);
        // value(0) gives an empty request when the list is empty, so a missing request would show
        // as a failed comparison and not as an access out of range.
        const RawRequest r = server.requests().value(0);
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QByteArray("/rest/common/states.json"));
        QVERIFY(r.body.isEmpty());
        // Asks whether the key is there, not for its value, because the list sent is empty.
        QVERIFY(probe.holder.lastDecoded().toObject().value("result").toObject().contains("countries"));
    }

    // An older call's late answer must never reach the holder once it holds a newer call.
    void newerCallWins()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        // The queued answer goes to the first request, which is held open; the fallback serves the
        // second.
        server.enqueue(RawHttpServer::hold());
        server.setFallback(RawHttpServer::send(200, "second"));
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        Probe probe;
        {
            // The client is gone at the end of the block while its call is still waiting, so a
            // call must not depend on the object that started it.
            TessalyCloud cloud;
            probe.holder.setCall(cloud.refresh("e", "t", "v"));
        }
        // Without this wait the second request could reach the server first and take the held
        // answer, and the two calls would swap roles.
        QTRY_COMPARE(server.heldCount(), qsizetype(1));
        {
            TessalyCloud cloud;
            probe.holder.setCall(cloud.refresh("e", "t", "v"));
        }
        QTRY_VERIFY(probe.ended());
        // Released when the newer call has already ended. If the older answer got through, the
        // holder would count 2 results and its last text would be `first`.
        server.releaseHeld(200, "first");
        QTest::qWait(200);
        QCOMPARE(probe.results, 1);
        QCOMPARE(probe.faults, 0);
        QCOMPARE(probe.holder.lastResult(), QStringLiteral("second"));
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        // The trusted row runs first, so the second one relies on two things: the restored default
        // configuration, and the network reset in init(), without which an open connection or TLS
        // session could be reused.
        QTest::newRow("trusted certificate") << true;
        QTest::newRow("untrusted certificate") << false;
    }
    void tls()
    {
        QFETCH(bool, trusted);
        if (m_cert.isEmpty())
            QSKIP("openssl not found");

        StandinServer server;
        QString error;
        QVERIFY2(server.setTlsFiles(m_cert, m_key, &error), qPrintable(error));
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        QVERIFY(Config::setMobileEndpoint(QStringLiteral("https://127.0.0.1:%1").arg(port)).isEmpty());

        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        // The untrusted row keeps the default configuration. The self-signed certificate then
        // fails the check during the handshake, before the login form is sent.
        if (trusted) {
            QSslConfiguration config = saved;
            config.addCaCertificates(QSslCertificate::fromPath(m_cert));
            QSslConfiguration::setDefaultConfiguration(config);
        }
        Probe probe;
        TessalyCloud cloud;
        probe.holder.setCall(
            cloud.login(StandinServer::defaultDemoEmail.toLower(), QStringLiteral("0"), QStringLiteral("1.4.0")));
        QTRY_VERIFY_WITH_TIMEOUT(probe.ended(), 10000);
        QSslConfiguration::setDefaultConfiguration(saved);

        QCOMPARE(probe.results, trusted ? 1 : 0);
        QCOMPARE(probe.faults, trusted ? 0 : 1);
        // Without trust nothing reached the service.
        QCOMPARE(server.requests().size(), trusted ? 1 : 0);
    }
};

// Runs with a QCoreApplication, enough for sockets, timers and the event loop, so no display is
// needed. The moc file is included after it because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_GUILESS_MAIN(TestCloud)
#include "tst_cloud.moc"
