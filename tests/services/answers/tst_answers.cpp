// How answers travel from the socket to the records: a bound on their size
// whatever the server declares or sends, the parse off the main thread with
// every event still on it and in order, and a superseded call's parse dropped.

#include "TestSupport.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "services/AnswerWorker.h"
#include "services/PendingCall.h"
#include "services/ServiceBase.h"
#include "services/TessalyCloud.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/EventChannel.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace {

// An HTTP server that answers every request with one answer, fed to the
// socket as it drains so that even an endless answer costs it little memory.
class AnswerServer : public QObject
{
public:
    enum class Framing { Length, Chunked, UntilClose };

    struct Answer
    {
        Framing framing = Framing::Length;
        QByteArray body;        // sent first
        qint64 declared = -1;   // Content-Length when framed by length; -1: the body's size
        bool endless = false;   // after the body, filler for ever
    };

    AnswerServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onRequest(s); });
                connect(s, &QTcpSocket::bytesWritten, this, [this, s] { feed(s); });
                connect(s, &QTcpSocket::disconnected, this, [this] { ++m_closedByPeer; });
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void setAnswer(const Answer &a) { m_answer = a; }
    qint64 bytesSent() const { return m_sent; }
    int closedByPeer() const { return m_closedByPeer; }

private:
    void onRequest(QTcpSocket *s)
    {
        QByteArray &buf = m_requests[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0 || m_started.contains(s))
            return;
        qint64 length = 0;
        for (const QByteArray &line : buf.left(end).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buf.size() < end + 4 + length)
            return;
        m_started.insert(s);
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        switch (m_answer.framing) {
        case Framing::Length:
            head += "Content-Length: "
                    + QByteArray::number(m_answer.declared >= 0 ? m_answer.declared : m_answer.body.size()) + "\r\n";
            break;
        case Framing::Chunked:
            head += "Transfer-Encoding: chunked\r\n";
            break;
        case Framing::UntilClose:
            head += "Connection: close\r\n";
            break;
        }
        s->write(head + "\r\n");
        m_pending[s] = m_answer.body;
        feed(s);
    }

    void feed(QTcpSocket *s)
    {
        if (!m_started.contains(s) || s->bytesToWrite() > 256 * 1024)
            return;
        QByteArray &pending = m_pending[s];
        if (pending.isEmpty() && m_answer.endless)
            pending = QByteArray(64 * 1024, ' ');
        if (pending.isEmpty()) {
            if (m_answer.framing == Framing::Chunked)
                s->write("0\r\n\r\n");
            if (m_answer.framing == Framing::UntilClose)
                s->disconnectFromHost();
            m_started.remove(s);
            return;
        }
        const QByteArray piece = pending.left(64 * 1024);
        pending.remove(0, piece.size());
        m_sent += piece.size();
        if (m_answer.framing == Framing::Chunked)
            s->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        else
            s->write(piece);
    }

    QTcpServer m_server;
    Answer m_answer;
    QHash<QTcpSocket *, QByteArray> m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QSet<QTcpSocket *> m_started;
    qint64 m_sent = 0;
    int m_closedByPeer = 0;
};

// A JSON answer of exactly `size` bytes.
QByteArray answerOfSize(qint64 size)
{
    QByteArray body = "{\"result\":true,\"pad\":\"";
    const QByteArray tail = "\"}";
    body += QByteArray(size - body.size() - tail.size(), 'x');
    return body + tail;
}

struct Probe
{
    int results = 0;
    int faults = 0;
    CallResponder holder{[this] { ++results; }, [this] { ++faults; }};
    bool ended() const { return results + faults > 0; }
};

constexpr qint64 Bound = 1024 * 1024;

} // namespace

Q_DECLARE_METATYPE(AnswerServer::Framing)

class TestAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::resetAll();
        ServiceBase::resetNetworkForTest();
        Config::setMaxAnswerBytes(Bound);
        // Long enough that only the size bound can end a call early.
        Config::setRequestTimeoutMs(20000);
    }
    void cleanup()
    {
        Config::resetForTest();
    }

    void sizeBound_data()
    {
        QTest::addColumn<AnswerServer::Framing>("framing");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("fault");

        using F = AnswerServer::Framing;
        QTest::newRow("exactly the bound") << F::Length << Bound << qint64(-1) << false << false;
        QTest::newRow("one byte over") << F::Length << Bound + 1 << qint64(-1) << false << true;
        QTest::newRow("chunked, exactly the bound") << F::Chunked << Bound << qint64(-1) << false << false;
        QTest::newRow("chunked, one byte over") << F::Chunked << Bound + 1 << qint64(-1) << false << true;
        // Declares 8 GB, then sends a little and waits: refused on the header alone.
        QTest::newRow("huge declared length") << F::Length << qint64(100) << qint64(8) * 1024 * 1024 * 1024 << false
                                              << true;
        QTest::newRow("endless chunked") << F::Chunked << qint64(100) << qint64(-1) << true << true;
        QTest::newRow("endless until close") << F::UntilClose << qint64(100) << qint64(-1) << true << true;
    }
    void sizeBound()
    {
        QFETCH(AnswerServer::Framing, framing);
        QFETCH(qint64, size);
        QFETCH(qint64, declared);
        QFETCH(bool, endless);
        QFETCH(bool, fault);

        AnswerServer server;
        QVERIFY(server.listen());
        server.setAnswer({framing, answerOfSize(size), declared, endless});
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        Probe probe;
        TessalyCloud cloud;
        probe.holder.setCall(cloud.refresh("e", "t", "v"));
        // Well inside the time limit: the bound, not the clock, ends it.
        QTRY_VERIFY_WITH_TIMEOUT(probe.ended(), 10000);
        QTest::qWait(50);
        QCOMPARE(probe.faults, fault ? 1 : 0);
        QCOMPARE(probe.results, fault ? 0 : 1);
        QVERIFY(!probe.holder.isPending());
        if (!fault) {
            QCOMPARE(probe.holder.lastResult().size(), size);
            QCOMPARE(probe.holder.lastDecoded().toObject().value("result"), QJsonValue(true));
        } else if (endless || declared > size) {
            // The client let go of the connection instead of reading on.
            QTRY_COMPARE(server.closedByPeer(), 1);
            QVERIFY2(server.bytesSent() < 16 * Bound, qPrintable(QString::number(server.bytesSent())));
        }
    }

    // Without a setting, the shipped 64 MB bound ends a call that declares
    // more, on its header alone.
    void shippedBound()
    {
        Config::resetForTest();
        AnswerServer server;
        QVERIFY(server.listen());
        server.setAnswer({AnswerServer::Framing::Length, answerOfSize(100), qint64(67108865)});
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        Probe probe;
        TessalyCloud cloud;
        PendingCall *call = cloud.refresh("e", "t", "v");
        QString faultText;
        connect(call, &PendingCall::finished, this, [&faultText](PendingCall *c) { faultText = c->faultText(); });
        probe.holder.setCall(call);
        QTRY_VERIFY_WITH_TIMEOUT(probe.ended(), 10000);
        QCOMPARE(probe.faults, 1);
        QCOMPARE(faultText, QStringLiteral("The answer is larger than 67108864 bytes."));
    }

    void boundFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("bound");
        QTest::newRow("a number of bytes") << QByteArray("5000000") << true << qint64(5000000);
        QTest::newRow("zero") << QByteArray("0") << false << qint64(67108864);
        QTest::newRow("not a number") << QByteArray("lots") << false << qint64(67108864);
    }
    void boundFromEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, accepted);
        QFETCH(qint64, bound);
        Config::resetForTest();
        qputenv("NORLET_MAX_ANSWER_BYTES", value);
        const QString error = Config::loadFromEnvironment();
        qunsetenv("NORLET_MAX_ANSWER_BYTES");
        QCOMPARE(error.isEmpty(), accepted);
        QCOMPARE(Config::maxAnswerBytes(), bound);
    }

    // The parse runs on the worker; the store and every event stay on the
    // main thread, in the order a synchronous store gave them.
    void eventsOnTheMainThreadInOrder_data()
    {
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("refresh") << false << QStringList{"locations", "refresh_success"};
        QTest::newRow("sign-in") << true
                                 << QStringList{"locations", "equipmentSelectedIndex", "locationSelectedIndex",
                                                "login:success"};
    }
    void eventsOnTheMainThreadInOrder()
    {
        QFETCH(bool, signIn);
        QFETCH(QStringList, expected);

        const QByteArray body = R"({"result":{"token":"T","name":"N","stats":[
            {"name":"Home","equipment":[{"id":1,"name":"Hall"},{"id":2,"name":"Den"}]},
            {"name":"Cabin","equipment":[{"id":3,"name":"Loft"}]}]}})";
        AnswerServer server;
        QVERIFY(server.listen());
        server.setAnswer({AnswerServer::Framing::Length, body});
        QVERIFY(Config::setMobileEndpoint(server.baseUrl()).isEmpty());

        QStringList heard;
        bool offThread = false;
        const auto listen = [&](EventChannel *channel, const QString &prefix) {
            QObject::connect(channel, &EventChannel::fired, channel, [&, prefix](const QString &name, QObject *) {
                heard << prefix + name;
                offThread = offThread || QThread::currentThread() != qApp->thread();
            }, Qt::DirectConnection);
        };
        listen(Locations::events(), QString());
        listen(Login::events(), QStringLiteral("login:"));

        if (signIn)
            Login::performLogin("a@b.example", "pw");
        else
            Locations::performRefresh();
        QVERIFY(heard.isEmpty());
        QTRY_COMPARE(heard.size(), expected.size());
        QCOMPARE(heard, expected);
        QVERIFY(!offThread);
        QCOMPARE(Locations::equipmentCount(), 3);
        QCOMPARE(Locations::locationObject().value("name"), QJsonValue("Home"));
        QVERIFY(!Locations::isRefreshPending());
    }

    // An answer that has arrived but is still being parsed belongs to a call
    // that can still be superseded: the newer call's answer is the one kept.
    void supersededWhileParsing()
    {
        AnswerServer first;
        AnswerServer second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        first.setAnswer({AnswerServer::Framing::Length, R"({"result":"first"})"});
        second.setAnswer({AnswerServer::Framing::Length, R"({"result":"second"})"});

        Probe probe;
        QVERIFY(Config::setMobileEndpoint(first.baseUrl()).isEmpty());
        PendingCall *older = TessalyCloud().refresh("e", "t", "v");
        probe.holder.setCall(older);
        auto *reply = older->findChild<QNetworkReply *>();
        QVERIFY(reply);
        QVERIFY(Config::setMobileEndpoint(second.baseUrl()).isEmpty());
        // Runs after the call has handed its bytes to the worker.
        bool replaced = false;
        QObject::connect(reply, &QNetworkReply::finished, [&] {
            replaced = true;
            probe.holder.setCall(TessalyCloud().refresh("e", "t", "v"));
        });
        QTRY_VERIFY(replaced);
        QTRY_VERIFY(probe.ended());
        QTest::qWait(100);
        AnswerWorker::waitForIdle();
        QTest::qWait(50);
        QCOMPARE(probe.results, 1);
        QCOMPARE(probe.faults, 0);
        QCOMPARE(probe.holder.lastDecoded().toObject().value("result"), QJsonValue("second"));
    }

    // Memory freed with replaced lists is given back once, on the worker,
    // only after the lists have stopped changing for a second: never while
    // the main thread is still showing a new list.
    void freedMemoryGivenBackOnceSettled()
    {
        ManualClock clock;
        const auto list = [] { return QJsonValue(QJsonArray{QJsonObject{{"name", "Home"}}}); };
        const int before = AnswerWorker::heapTrims();
        AnswerWorker::discard(list());
        clock.advance(600);
        AnswerWorker::discard(list());
        AnswerWorker::discard(QJsonValue(7)); // owns nothing: no trim for it
        clock.advance(900);
        AnswerWorker::waitForIdle();
        QCOMPARE(AnswerWorker::heapTrims(), before);
        clock.advance(100);
        AnswerWorker::waitForIdle();
        QCOMPARE(AnswerWorker::heapTrims(), before + 1);
        clock.advance(5000);
        AnswerWorker::waitForIdle();
        QCOMPARE(AnswerWorker::heapTrims(), before + 1);
    }
};

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
