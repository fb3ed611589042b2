/*
 * Gathers the bytes of each loopback connection until a whole request is there, records it, then
 * takes the next queued answer, or the fallback once the queue is empty. The answer is chosen at
 * the moment a request is complete, so a test must enqueue it before that. Socket signals and
 * timers drive everything, so an event loop has to run while a request is under way. Held requests
 * wait in arrival order until releaseHeld() writes their reply. A recorded request keeps its body
 * raw and decodes the form fields each time they are asked for.
 */
#pragma once

// A tiny HTTP/1.1 server over a plain QTcpServer that records every request
// and answers each one as told: a status and body, a dropped connection, a
// stall, a drip of one byte at a time, or a hold that the test releases later. It shows what travelled on
// the wire byte for byte, which the stand-in cloud does not (it masks the
// password).

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

struct RawRequest
{
    QByteArray method;
    QByteArray path;
    QByteArray contentType;
    QByteArray body;

    // The form fields in the order received, decoded.
    QList<QPair<QString, QString>> fields() const
    {
        QList<QPair<QString, QString>> out;
        // Splitting an empty array gives one empty piece, which would show up as a field without a
        // name.
        if (body.isEmpty())
            return out;
        for (const QByteArray &pair : body.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            const QByteArray name = eq < 0 ? pair : pair.left(eq);
            // Only the first '=' separates: "a=b=c" gives the name "a" and the value "b=c". A
            // piece without '=' is a name with an empty value.
            const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
            // '+' must become a space before percent-decoding, so that an encoded plus survives:
            // "a%2Bb+c" becomes "a+b c".
            auto decode = [](QByteArray b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b.replace('+', ' '))); };
            out.append({decode(name), decode(value)});
        }
        return out;
    }
    QStringList fieldNames() const
    {
        QStringList names;
        for (const auto &f : fields())
            names << f.first;
        return names;
    }
    // The first field of that name wins. A missing field and an empty one both give an empty
    // string; fieldNames() tells them apart.
    QString field(const QString &name) const
    {
        for (const auto &f : fields())
            if (f.first == name)
                return f.second;
        return {};
    }
};

class RawHttpServer : public QObject
{
public:
    struct Answer
    {
        enum Kind { Send, Close, Stall, Drip, Hold } kind = Send;
        int status = 200;
        QByteArray body = "{}";
        QByteArray location = {}; // sent as a Location header when set
    };

    static Answer send(int status, const QByteArray &body) { return {Answer::Send, status, body}; }
    static Answer close() { return {Answer::Close, 0, {}}; }
    static Answer stall() { return {Answer::Stall, 0, {}}; }
    // The headers of a long answer, then one byte every 100 ms.
    static Answer drip() { return {Answer::Drip, 0, {}}; }
    static Answer hold() { return {Answer::Hold, 0, {}}; }
    static Answer redirect(int status, const QByteArray &location) { return {Answer::Send, status, {}, location}; }

    RawHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop empties the queue.
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
            }
        });
    }

    quint16 listen()
    {
        // Port 0 lets the system pick a free one; a returned 0 means listening failed. baseUrl()
        // has a usable port only after this succeeds.
        return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Answers for the coming requests, in order; after them every request gets `fallback`.
    void enqueue(const Answer &answer) { m_queue.append(answer); }
    void setFallback(const Answer &answer) { m_fallback = answer; }

    QList<RawRequest> requests() const { return m_requests; }
    qsizetype heldCount() const { return m_held.size(); }

    // Answers the oldest held request.
    void releaseHeld(int status, const QByteArray &body)
    {
        if (m_held.isEmpty())
            return;
        // The entry is used up even if its socket is gone by now; then nothing is written.
        QPointer<QTcpSocket> s = m_held.takeFirst();
        if (s)
            write(s, status, body);
    }

private:
    void onData(QTcpSocket *s)
    {
        // A request may arrive in several pieces, so each socket has its own buffer that outlives
        // the call.
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buf.left(end).split('\n');
        RawRequest r;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "content-type")
                r.contentType = value;
        }
        // The body starts 4 bytes after `end`, past the blank line. With end = 100 and length =
        // 20, parsing waits for 124 bytes; until then the buffer stays untouched and the next data
        // parses it again from the start.
        if (buf.size() < end + 4 + length)
            return;
        r.body = buf.mid(end + 4, length);
        buf.remove(0, end + 4 + length);
        // Recorded before the answer is chosen, so dropped and stalled requests are listed too.
        m_requests.append(r);

        const Answer a = m_queue.isEmpty() ? m_fallback : m_queue.takeFirst();
        switch (a.kind) {
        case Answer::Send:
            write(s, a.status, a.body, a.location);
            break;
        case Answer::Close:
            s->abort();
            break;
        case Answer::Stall:
            break;
        case Answer::Drip: {
            // At 100 ms a byte, the promised 100000 bytes would take 10000 seconds, so the client
            // keeps receiving data without reaching the end.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n");
            // The socket owns the timer, so the drip ends when the socket is deleted.
            auto *t = new QTimer(s);
            connect(t, &QTimer::timeout, s, [s] { s->write(" "); });
            t->start(100);
            break;
        }
        case Answer::Hold:
            m_held.append(s);
            break;
        }
    }

    static void write(QTcpSocket *s, int status, const QByteArray &body, const QByteArray &location = {})
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
        if (!location.isEmpty())
            head += "Location: " + location + "\r\n";
        head += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        s->write(head + body);
        s->flush();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<RawRequest> m_requests;
    QList<Answer> m_queue;
    // Unless setFallback() is called, this is a default Answer: status 200 with the body "{}".
    Answer m_fallback;
    QList<QPointer<QTcpSocket>> m_held;
};
