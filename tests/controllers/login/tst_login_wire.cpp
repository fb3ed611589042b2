// Login over real sockets: against the stand-in cloud for whole operations and
// its injected faults, and against a recording server for the exact bytes.

#include "RawHttpServer.h"
#include "StandinServer.h"
#include "TestSupport.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "services/ServiceBase.h"
#include "utils/Config.h"
#include "utils/Descriptor.h"
#include "utils/EventChannel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

struct EventLog
{
    QStringList names;
    QMetaObject::Connection connection;

    explicit EventLog(EventChannel *channel)
    {
        connection = QObject::connect(channel, &EventChannel::fired,
                                      [this](const QString &name, QObject *) { names << name; });
    }
    ~EventLog() { QObject::disconnect(connection); }
};

using TestSupport::DemoPassword;

QList<ReceivedRequest> requestsOf(const StandinServer &server, const QString &op)
{
    QList<ReceivedRequest> out;
    for (const auto &r : server.requests())
        if (r.op == op)
            out << r;
    return out;
}

} // namespace

class TestLoginWire : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandinServer> m_standin;

    void useStandin()
    {
        m_standin = std::make_unique<StandinServer>();
        // Faster than any time limit below, so only a limit on the whole request ends a drip.
        m_standin->setDripIntervalMs(100);
        const quint16 port = m_standin->listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        const quint16 web = m_standin->listenWeb(QHostAddress::LocalHost, 0);
        QVERIFY(web != 0);
        QVERIFY(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(port)).isEmpty());
        QVERIFY(Config::setWebEndpoint(QStringLiteral("http://127.0.0.1:%1").arg(web)).isEmpty());
    }

    void signInDemo()
    {
        EventLog log(Login::events());
        Login::performLogin(StandinServer::defaultDemoEmail, DemoPassword);
        QTRY_COMPARE(log.names, QStringList{"success"});
    }

private slots:
    void init()
    {
        TestSupport::resetAll();
        ServiceBase::resetNetworkForTest();
        Config::setRequestTimeoutMs(2000);
    }
    void cleanup() { m_standin.reset(); }

    // The address goes lower-cased on `login` only; `username` and every later
    // operation keep the capitals as typed.
    void signInWithCapitals()
    {
        useStandin();
        signInDemo();
        QCOMPARE(Login::username(), StandinServer::defaultDemoEmail);
        QCOMPARE(Login::personname(), QStringLiteral("Demo Owner"));
        QVERIFY(!Login::token().isEmpty());
        QVERIFY(Locations::locationDataAvailable());
        QCOMPARE(Locations::locationSelectedIndex(), 0);

        const auto login = requestsOf(*m_standin, "login");
        QCOMPARE(login.size(), 1);
        QCOMPARE(login.first().fieldOrder(), (QStringList{"email", "password", "version"}));
        QCOMPARE(login.first().value("email"), QStringLiteral("demo.owner@norlet.example"));
        QCOMPARE(login.first().value("version"), Descriptor::version());

        EventLog locations(Locations::events());
        Locations::performRefresh();
        QTRY_VERIFY(locations.names.contains("refresh_success"));
        const auto refresh = requestsOf(*m_standin, "refresh");
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(refresh.first().value("email"), StandinServer::defaultDemoEmail);
        QCOMPARE(refresh.first().value("token"), Login::token());
    }

    // The exact bytes: the digest of the password's UTF-8 bytes, and the version.
    void digestOnTheWire_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("digest");
        QTest::newRow("ASCII") << "warm-house-42" << "14664b90555b41d3908dbf8b7a93febb";
        QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("pässwörd") << "12841e4ba5e37d2fbfc78458c6714ade";
        QTest::newRow("empty") << "" << "d41d8cd98f00b204e9800998ecf8427e";
    }
    void digestOnTheWire()
    {
        QFETCH(QString, password);
        QFETCH(QString, digest);

        RawHttpServer server;
        QVERIFY(server.listen());
        server.setFallback(RawHttpServer::send(200, "{\"result\":false}"));
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());
        Descriptor::setForTest("com.norlet.cloud", "2.0.1");

        EventLog log(Login::events());
        Login::performLogin(QString::fromUtf8("Ünï.Côde@Example.COM"), password);
        QTRY_COMPARE(log.names, QStringList{"fault"});
        const RawRequest r = server.requests().value(0);
        QCOMPARE(r.path, QByteArray("/login"));
        QCOMPARE(r.fieldNames(), (QStringList{"email", "password", "version"}));
        QCOMPARE(r.field("email"), QString::fromUtf8("ünï.côde@example.com"));
        QCOMPARE(r.field("password"), digest);
        QCOMPARE(r.field("version"), QStringLiteral("2.0.1"));
        QCOMPARE(Login::username(), QString::fromUtf8("Ünï.Côde@Example.COM"));
    }

    // Every way the stand-in can fail a sign-in ends in one "fault" with the
    // previous sign-in untouched.
    void signInFaults_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"close", "drop", "stall", "drip", "http500", "empty", "garbage", "resultfalse"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void signInFaults()
    {
        QFETCH(QString, kind);
        useStandin();
        signInDemo();
        Config::setRequestTimeoutMs(400);
        const QString token = Login::token();
        const QJsonArray list = Locations::locations();
        const QJsonArray baseline = Locations::baseline();
        Locations::setLocationSelectedIndex(1);

        QVERIFY(m_standin->injectFault("login", kind, 5));
        EventLog log(Login::events());
        EventLog locations(Locations::events());
        Login::performLogin(StandinServer::defaultDemoEmail, DemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!log.names.isEmpty(), 5000);
        QTest::qWait(100);
        QCOMPARE(log.names, QStringList{"fault"});
        QCOMPARE(locations.names, QStringList{});
        QCOMPARE(Login::token(), token);
        QCOMPARE(Login::personname(), QStringLiteral("Demo Owner"));
        QCOMPARE(Locations::locations(), list);
        QCOMPARE(Locations::baseline(), baseline);
        QCOMPARE(Locations::locationSelectedIndex(), 1);
    }

    void wrongPasswordIsAFault()
    {
        useStandin();
        EventLog log(Login::events());
        Login::performLogin(StandinServer::defaultDemoEmail, "warm-house-41");
        QTRY_COMPARE(log.names, QStringList{"fault"});
        QVERIFY(Login::token().isNull());
    }

    // A second sign-in replaces the first: its late answer is never heard.
    void newerSignInWins()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        server.enqueue(RawHttpServer::hold());
        server.setFallback(RawHttpServer::send(200, "{\"result\":{\"token\":\"second\",\"name\":\"B\"}}"));
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        EventLog log(Login::events());
        Login::performLogin("a@example.com", "one");
        QTRY_COMPARE(server.heldCount(), qsizetype(1));
        Login::performLogin("b@example.com", "two");
        QTRY_COMPARE(log.names, QStringList{"success"});
        server.releaseHeld(200, "{\"result\":{\"token\":\"first\",\"name\":\"A\"}}");
        QTest::qWait(200);
        QCOMPARE(log.names, QStringList{"success"});
        QCOMPARE(Login::token(), QStringLiteral("second"));
        QCOMPARE(Login::username(), QStringLiteral("b@example.com"));
    }

    void feedbackBeforeSignIn()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        server.setFallback(RawHttpServer::send(200, ""));
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        Login::setUsername("Typed.In@Example.com");
        EventLog log(Login::events());
        Login::sendFeedback(3, QString::fromUtf8("Warm & cosy = 100%"));
        QTRY_COMPARE(log.names, QStringList{"feedback_success"});
        const RawRequest r = server.requests().value(0);
        QCOMPARE(r.path, QByteArray("/feedback"));
        QCOMPARE(r.fieldNames(), (QStringList{"email", "star", "comment"}));
        QCOMPARE(r.field("email"), QStringLiteral("Typed.In@Example.com"));
        QCOMPARE(r.field("star"), QStringLiteral("3"));
        QCOMPARE(r.field("comment"), QString::fromUtf8("Warm & cosy = 100%"));
    }

    void feedbackTransportFailure()
    {
        useStandin();
        QVERIFY(m_standin->injectFault("feedback", "http500", 1));
        EventLog log(Login::events());
        Login::sendFeedback(0, "x");
        QTRY_COMPARE(log.names, QStringList{"feedback_fault"});
    }

    void countriesFromTheWeb()
    {
        useStandin();
        EventLog log(Login::events());
        Login::fetchCountries();
        QTRY_COMPARE(log.names, QStringList{"countries_success"});
        QCOMPARE(Login::countriesSelectedCode(), QStringLiteral("US"));
        QVERIFY(Login::states().value("US").toArray().size() > 0);
        const auto states = requestsOf(*m_standin, "states");
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().method, QStringLiteral("GET"));

        // A broken answer keeps the list just loaded.
        QVERIFY(m_standin->injectFault("states", "garbage", 1));
        Login::setCountriesSelectedIndex(0);
        Login::fetchCountries();
        QTRY_COMPARE(log.names, (QStringList{"countries_success", "countries_fault"}));
        QCOMPARE(Login::countriesSelectedIndex(), 0);
        QVERIFY(Login::hasCountries());
    }

    // The account operations end to end, with the stand-in's own reasons and
    // the fixed texts of the failures.
    void accountOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("fault");   // stand-in fault kind, or empty
        QTest::addColumn<QString>("arg");     // device identifier or verification code
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("accountError");

        const QString mac = StandinServer::knownDeviceMac, code = StandinServer::verificationCode;
        const QString net = "Network error. Please try again later.";
        QTest::newRow("account accepted") << "account" << "" << mac << "account_success" << "";
        QTest::newRow("account unknown device") << "account" << "" << "00:00:00:00:00:01" << "account_fault"
                                                << "This device ID is not known. Check the ID shown on your thermostat.";
        QTest::newRow("account empty answer") << "account" << "empty" << mac << "account_fault"
                                              << "Tessaly Error. Please try again later.";
        QTest::newRow("account refused without reason") << "account" << "resultfalse" << mac << "account_fault"
                                                        << "Unknown Device ID. Please try again later.";
        QTest::newRow("account connection closed") << "account" << "close" << mac << "account_fault" << net;
        QTest::newRow("userAccount accepted") << "userAccount" << "" << "" << "account_success" << "";
        QTest::newRow("userAccount not JSON") << "userAccount" << "garbage" << "" << "account_fault"
                                              << "Tessaly Error. Please try again later.";
        QTest::newRow("userAccount refused without reason") << "userAccount" << "resultfalse" << "" << "account_fault"
                                                            << "Unknown email address. Please try again later.";
        QTest::newRow("userAccount stalled") << "userAccount" << "stall" << "" << "account_fault" << net;
        QTest::newRow("verifyUserAccount accepted") << "verifyUserAccount" << "" << code << "accountverify_success"
                                                    << "";
        QTest::newRow("verifyUserAccount wrong code") << "verifyUserAccount" << "" << "111111"
                                                      << "accountverify_fault"
                                                      << "The verification code is not correct.";
        QTest::newRow("verifyUserAccount empty answer") << "verifyUserAccount" << "empty" << code
                                                        << "accountverify_fault" << "Tessaly Error.";
        QTest::newRow("verifyUserAccount refused") << "verifyUserAccount" << "resultfalse" << code
                                                   << "accountverify_fault"
                                                   << "Account creation error. Please try again later.";
        QTest::newRow("verifyAccount http500") << "verifyAccount" << "http500" << code << "accountverify_fault"
                                               << net;
        QTest::newRow("verifyAccount accepted") << "verifyAccount" << "" << code << "accountverify_success" << "";
    }
    void accountOperations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        QFETCH(QString, arg);
        QFETCH(QString, event);
        QFETCH(QString, accountError);

        useStandin();
        Config::setRequestTimeoutMs(400);
        if (!fault.isEmpty())
            QVERIFY(m_standin->injectFault(operation, fault, 5));
        const QString email = "New.Owner@Example.com";
        const QString deviceID = "TS-4D5E"; // what the stand-in gives the known device

        EventLog log(Login::events());
        if (operation == "account")
            Login::performAccount(arg, email);
        else if (operation == "userAccount")
            Login::performUserAccount(email);
        else if (operation == "verifyAccount")
            Login::performAccountVerify("Ann", "Lee", email, "pw & more", "1 Main St", "", "Austin", "TX", "73301",
                                        "US", "24", StandinServer::knownDeviceMac, arg, deviceID);
        else
            Login::performUserAccountVerify("Ann", "Lee", "555-0100", email, "pw & more", "1 Main St", "",
                                            "Austin", "TX", "73301", "US", "24", arg);
        QTRY_VERIFY_WITH_TIMEOUT(!log.names.isEmpty(), 5000);
        QTest::qWait(50);
        QCOMPARE(log.names, QStringList{event});
        QCOMPARE(Login::accountError(), accountError);
        if (operation == "account" && event == "account_success")
            QCOMPARE(Login::deviceID(), deviceID);

        // E-mail and password travel as typed.
        const auto sent = requestsOf(*m_standin, operation);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().value("email"), email);
    }
};

QTEST_GUILESS_MAIN(TestLoginWire)
#include "tst_login_wire.moc"
