/*
 * Plays the thermostat service over HTTP for the app, with accounts, sessions and thermostats held
 * in memory. A StandinEndpoint takes the requests of one port and passes each to
 * StandinServer::process(), which names the operation, records the request, spends a queued fault
 * if there is one, checks the form fields and dispatches. The Reply that comes back tells the
 * endpoint to send an answer or to misbehave on the connection. Login hands out a token that
 * refresh and the thermostat operations require; those operations read or change m_locations,
 * which login and refresh report in full. The mobile and the web port share one StandinServer and
 * so the same data, faults and log.
 */
#include "StandinServer.h"

#include <QAbstractHttpServer>
#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

// Compared without regard to case in the operations, and stored in lower case as the owner of the
// demo locations.
const QString StandinServer::defaultDemoEmail = QStringLiteral("Demo.Owner@Norlet.example");
const QString StandinServer::defaultDemoPassword = QStringLiteral("warm-house-42");
// The one device that account() and verify() accept, in the upper-case form that deviceKey()
// produces.
const QString StandinServer::knownDeviceMac = QStringLiteral("00:1A:2B:3C:4D:5E");
// The same device in its 64-bit spelling, which deviceKey() shortens to knownDeviceMac.
const QString StandinServer::knownDeviceId64 = QStringLiteral("00:1A:2B:FF:FE:3C:4D:5E");
const QString StandinServer::verificationCode = QStringLiteral("424242");
// Each name is also the URL path without its slash and a permitted target for injectFault(). A new
// operation needs its fields in allowedFields() and a branch in handleOperation() as well; without
// them its fields are refused, or it ends up in setOnOff().
const QStringList StandinServer::operations = {
    QStringLiteral("login"), QStringLiteral("refresh"), QStringLiteral("change"),
    QStringLiteral("message"), QStringLiteral("feedback"), QStringLiteral("fan"),
    QStringLiteral("forceUnoccupied"), QStringLiteral("overrideTime"), QStringLiteral("holiday"),
    QStringLiteral("sensors"), QStringLiteral("account"), QStringLiteral("userAccount"),
    QStringLiteral("verifyAccount"), QStringLiteral("verifyUserAccount"), QStringLiteral("away"),
};

namespace {

// Compared before the operation names in process() and without a look at the port, so both ports
// serve it.
const QString kStatesPath = QStringLiteral("/rest/common/states.json");
// process() strips the leading slash only, so control operations keep "_control/" in their name,
// as the keys in allowedFields() do.
const QString kControlPrefix = QStringLiteral("/_control/");
constexpr int kKeptRequests = 500;
// Tokens beyond this number push out the oldest, which ends that session.
constexpr int kKeptTokens = 32;

// The fields each operation may carry; anything else is a client fault worth seeing.
const QHash<QString, QStringList> &allowedFields()
{
    // Built once, on first use. A name without an entry yields an empty list, so each field it
    // carries is refused. The empty entry for _control/reset is still needed, because process()
    // answers 404 for a control name that is not a key here.
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("login"), {"email", "password", "version"}},
        {QStringLiteral("refresh"), {"email", "token", "version"}},
        {QStringLiteral("change"), {"email", "token", "id", "hsp", "csp", "mode", "vacation", "schedule"}},
        {QStringLiteral("message"), {"email", "token", "id", "text"}},
        {QStringLiteral("feedback"), {"email", "star", "comment"}},
        {QStringLiteral("fan"), {"email", "token", "id", "fan"}},
        {QStringLiteral("forceUnoccupied"), {"email", "token", "id", "forceUnoccupied"}},
        {QStringLiteral("overrideTime"), {"email", "token", "id", "overrideTime"}},
        {QStringLiteral("holiday"), {"email", "token", "id", "holiday"}},
        {QStringLiteral("sensors"), {"email", "token", "id"}},
        {QStringLiteral("account"), {"deviceMac", "email"}},
        {QStringLiteral("userAccount"), {"email"}},
        {QStringLiteral("verifyAccount"),
         {"first_name", "last_name", "email", "password", "address_1", "address_2", "city", "state",
          "zipcode", "country", "timezone", "deviceMac", "deviceCode", "deviceID"}},
        {QStringLiteral("verifyUserAccount"),
         {"first_name", "last_name", "phone", "email", "password", "address_1", "address_2", "city",
          "state", "zipcode", "country", "timezone", "deviceCode"}},
        {QStringLiteral("away"), {"email", "token", "id", "away"}},
        {QStringLiteral("_control/fault"), {"op", "kind", "count"}},
        {QStringLiteral("_control/reset"), {}},
    };
    return table;
}

// A device identifier as the service keys its devices: upper case, and the
// 64-bit form of a 48-bit address (FF:FE in its middle) read as that address,
// since the app's form asks for eight pairs.
QString deviceKey(const QString &mac)
{
    QString key = mac.trimmed().toUpper();
    // Eight pairs with seven colons make 23 characters. The first three pairs take 8 of them, so
    // the ":FF:FE" to cut starts at position 8, and 17 characters are left, the length of six
    // pairs.
    if (key.length() == 23 && key.mid(8, 6) == QLatin1String(":FF:FE"))
        key.remove(8, 6);
    return key;
}

// Returns 0 to 15, or -1 for a character that is no hex digit.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Turns "a%20b+c" into "a b c". It returns false for an escape that is cut short or not
// hexadecimal; out then holds the part decoded so far and must not be used.
bool percentDecode(const QByteArray &in, QByteArray *out)
{
    out->clear();
    out->reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '+') {
            out->append(' ');
        } else if (c == '%') {
            // Both digits must still lie inside the input: "%4" at the end fails here, before at()
            // could read past the last byte.
            if (i + 2 >= in.size())
                return false;
            const int hi = hexDigit(in.at(i + 1));
            const int lo = hexDigit(in.at(i + 2));
            if (hi < 0 || lo < 0)
                return false;
            // Yields one raw byte, not a character: %C3 is 12 * 16 + 3 = 195, the first half of a
            // two-byte UTF-8 letter.
            out->append(char(hi * 16 + lo));
            i += 2;
        } else {
            out->append(c);
        }
    }
    return true;
}

bool decodeText(const QByteArray &raw, QString *out)
{
    // Percent-decoding comes first for the whole text, because one letter may span several
    // escapes, as %C3%B8 does. Stateless makes a sequence cut off at the end an error instead of
    // something kept for a next call.
    QByteArray bytes;
    if (!percentDecode(raw, &bytes))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = utf8.decode(bytes);
    return !utf8.hasError();
}

// application/x-www-form-urlencoded: '+' is a space, everything else percent-encoded.
bool parseForm(const QByteArray &body, QList<QPair<QString, QString>> *fields, QString *error)
{
    // The body is split at '&' and '=' before anything is decoded, so an encoded %26 or %3D inside
    // a value survives. On failure the fields parsed up to then stay in the list, and process()
    // still records them.
    fields->clear();
    if (body.isEmpty())
        return true;
    QSet<QString> seen;
    for (const QByteArray &pair : body.split('&')) {
        // Tolerates doubled or trailing '&', as in "a=1&&b=2".
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // Refuses both a piece without '=' (-1) and one with an empty name (0). A name with an
        // empty value, such as "id=", is fine, and further '=' signs belong to the value.
        if (eq <= 0) {
            *error = QStringLiteral("malformed form field: %1").arg(QString::fromLatin1(pair.left(40)));
            return false;
        }
        QString name, value;
        if (!decodeText(pair.left(eq), &name) || !decodeText(pair.mid(eq + 1), &value)) {
            *error = QStringLiteral("bad percent-encoding or UTF-8 in field: %1")
                         .arg(QString::fromLatin1(pair.left(eq).left(40)));
            return false;
        }
        // Compared after decoding, so "f%61n" and "fan" count as the same field.
        if (seen.contains(name)) {
            *error = QStringLiteral("field given twice: %1").arg(name);
            return false;
        }
        seen.insert(name);
        fields->append({name, value});
    }
    return true;
}

// An absent field and an empty one both look empty to the callers that test isEmpty().
// ReceivedRequest::has() tells the two apart.
QString fieldValue(const QList<QPair<QString, QString>> &fields, const QString &name)
{
    for (const auto &f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

QByteArray jsonBytes(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

StandinServer::Reply jsonReply(const QJsonObject &o, int status = 200)
{
    StandinServer::Reply r;
    r.status = status;
    r.body = jsonBytes(o);
    return r;
}

// A refusal by the service itself: HTTP status 200 with result false, unlike errorReply(), which
// carries an HTTP error status for a request that is wrong in form.
StandinServer::Reply refused(const QString &reason = {})
{
    QJsonObject o{{"result", false}};
    // Tests for null, not for empty, so only a call without an argument leaves the reason out.
    if (!reason.isNull())
        o.insert("reason", reason);
    return jsonReply(o);
}

StandinServer::Reply succeeded()
{
    return jsonReply(QJsonObject{{"result", true}});
}

StandinServer::Reply errorReply(int status, const QString &reason)
{
    return jsonReply(QJsonObject{{"result", false}, {"reason", reason}}, status);
}

QString jsonString(const QString &s)
{
    // A one-element array serialises the string with JSON escaping; strip the brackets.
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Brings a JSON id to the text a form field carries: the number 1001 becomes "1001", and 15 digits
// keep larger ids out of exponent notation. Other types give an empty text.
QString idText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return {};
}

// An empty or absent value carries no change.
std::optional<double> numberField(const QList<QPair<QString, QString>> &fields, const QString &name,
                                  bool *bad)
{
    // Three outcomes: a number, nothing because the field was empty, or nothing with *bad set.
    // *bad is only ever set to true and never cleared, so a caller can read several fields and
    // test it once at the end.
    const QString text = fieldValue(fields, name).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        *bad = true;
        return std::nullopt;
    }
    return v;
}

// Accepts just 0 and 1, also when written "1.0"; a 2 or a 0.5 sets *bad.
std::optional<int> onOffField(const QList<QPair<QString, QString>> &fields, const QString &name, bool *bad)
{
    const auto v = numberField(fields, name, bad);
    if (!v)
        return std::nullopt;
    if (*v != 0 && *v != 1) {
        *bad = true;
        return std::nullopt;
    }
    return int(*v);
}

// To the nearest half: 66.7 becomes 133.4, then 133, then 66.5.
double roundHalf(double v)
{
    return std::round(v * 2.0) / 2.0;
}

// A null, missing or textual state counts as offline, the same as a negative number.
bool isOnline(const QJsonObject &eq)
{
    const QJsonValue s = eq.value("state");
    return s.isDouble() && s.toDouble() >= 0;
}

// modeavail picks the set of permitted modes: 0 allows 0 to 3, 1 leaves out mode 3, 2 allows 0 and
// 1, and 3 allows 0 and 2. An unknown modeavail offers nothing, but a record without the field
// reads as 0 and so offers all four.
bool modeOffered(int modeavail, int mode)
{
    switch (modeavail) {
    case 0: return mode >= 0 && mode <= 3;
    case 1: return mode >= 0 && mode <= 2;
    case 2: return mode == 0 || mode == 1;
    case 3: return mode == 0 || mode == 2;
    default: return false;
    }
}

// Used for the recorded copy alone; the handlers get the real value. An empty password stays
// visible as empty, so the log still shows that none was given.
QString maskedValue(const QString &name, const QString &value)
{
    return name == QLatin1String("password") && !value.isEmpty() ? QStringLiteral("***") : value;
}

} // namespace

// ---------------------------------------------------------------------------
// Transport: one QAbstractHttpServer per port, so a TLS mobile port and a
// plain web port can live side by side. The socket is needed to drop a
// connection without an answer, which QHttpServer does not expose.

class StandinEndpoint : public QAbstractHttpServer
{
public:
    // The server is both QObject parent and owner, so the endpoint is deleted along with it and
    // m_owner stays valid for the endpoint's lifetime.
    StandinEndpoint(StandinServer *owner, bool webOnly)
        : QAbstractHttpServer(owner), m_owner(owner), m_webOnly(webOnly)
    {
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        // Runs to its end before anything is written, so state changes are already made when the
        // answer goes out, or when a connection fault takes its place.
        const StandinServer::Reply reply = m_owner->process(request, m_webOnly);
        switch (reply.action) {
        case StandinServer::Reply::Action::Send: {
            QHttpServerResponder responder = makeResponder(request, socket);
            responder.write(reply.body, reply.contentType,
                            QHttpServerResponder::StatusCode(reply.status));
            break;
        }
        case StandinServer::Reply::Action::Close:
            // A connection dropped before any byte of the answer is silently resent
            // by common clients (Qt resends up to twice), so the fault would not
            // show. The headers go out with a length the body never reaches: the
            // client is reading when the connection ends, and reports the error.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 64\r\n\r\n");
            // After the parser has let go of the socket; the headers are flushed first.
            QTimer::singleShot(0, socket, [socket] { socket->disconnectFromHost(); });
            break;
        case StandinServer::Reply::Action::Drop:
            // Gone before any byte of the answer: the case a client may resend.
            QTimer::singleShot(0, socket, [socket] { socket->abort(); });
            break;
        case StandinServer::Reply::Action::Drip: {
            // Every byte restarts a per-byte time limit, so only a limit on the
            // whole request ends this answer.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 1000000\r\n\r\n");
            // A child of the socket, so the drip stops when the connection goes away. At an
            // interval of 100 ms, for example, the announced million bytes would take more than a
            // day, so the client's own limit comes first.
            auto *drip = new QTimer(socket);
            connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
            drip->start(m_owner->dripIntervalMs());
            break;
        }
        case StandinServer::Reply::Action::Stall:
            // No responder is made: the connection stays open and silent until the
            // client gives up, and nothing is left pointing at a freed socket.
            break;
        }
        // True also for unknown paths: process() has built the 404 itself, and Qt need not call
        // missingHandler().
        return true;
    }

    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.write(jsonBytes(QJsonObject{{"result", false}, {"reason", "not found"}}),
                        "application/json", QHttpServerResponder::StatusCode::NotFound);
    }

private:
    StandinServer *m_owner;
    bool m_webOnly;
};

// ---------------------------------------------------------------------------

QStringList ReceivedRequest::fieldOrder() const
{
    QStringList names;
    for (const auto &f : fields)
        names.append(f.first);
    return names;
}

// True for a field that was sent empty, which value() cannot tell from one that was not sent.
bool ReceivedRequest::has(const QString &name) const
{
    for (const auto &f : fields) {
        if (f.first == name)
            return true;
    }
    return false;
}

QString ReceivedRequest::value(const QString &name) const
{
    return fieldValue(fields, name);
}

StandinServer::StandinServer(QObject *parent)
    : QObject(parent)
{
    // The account has to come first, since loadDemoData() reads the demo e-mail for the owner
    // fields.
    setDemoAccount(defaultDemoEmail, defaultDemoPassword);
    loadDemoData();
}

StandinServer::~StandinServer() = default;

// Keeps only the MD5 digest of the password in hex, the form in which login() expects it from the
// client. Dropping the tokens ends the running sessions. Locations that are already loaded keep
// their old owner until reset() loads them again.
void StandinServer::setDemoAccount(const QString &email, const QString &password)
{
    m_demoEmail = email;
    m_demoDigest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex();
    m_tokens.clear();
    m_tokenOrder.clear();
}

void StandinServer::setTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

// Changes the stored certificate and key only when both files could be read and parsed; on failure
// earlier ones stay in force. The error pointer may be null. Call it before listen(), which looks
// at these settings once, when the port is opened.
bool StandinServer::setTlsFiles(const QString &certFile, const QString &keyFile, QString *error)
{
    QFile cf(certFile);
    QFile kf(keyFile);
    if (!cf.open(QIODevice::ReadOnly) || !kf.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read certificate or key file");
        return false;
    }
    const QSslCertificate cert(&cf, QSsl::Pem);
    QSslKey key(&kf, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) {
        // The RSA attempt has read the file already, so the EC attempt must begin again at the
        // start.
        kf.seek(0);
        key = QSslKey(&kf, QSsl::Ec, QSsl::Pem);
    }
    if (cert.isNull() || key.isNull()) {
        if (error)
            *error = QStringLiteral("certificate or key is not valid PEM");
        return false;
    }
    setTls(cert, key);
    return true;
}

// Returns the port in use, which matters when 0 was passed and the system picked one, or 0 on
// failure. The members are set only after success.
quint16 StandinServer::listen(const QHostAddress &address, quint16 port)
{
    auto *ep = new StandinEndpoint(this, false);
    if (tlsEnabled())
        ep->sslSetup(m_certificate, m_key);
    const quint16 got = ep->listen(address, port);
    if (got == 0) {
        delete ep;
        return 0;
    }
    m_mobile = ep;
    m_port = got;
    return got;
}

// Plain HTTP even when TLS is configured. The endpoint's webOnly flag makes process() answer 404
// for the app's operations, which leaves the states list and the control paths.
quint16 StandinServer::listenWeb(const QHostAddress &address, quint16 port)
{
    auto *ep = new StandinEndpoint(this, true);
    const quint16 got = ep->listen(address, port);
    if (got == 0) {
        delete ep;
        return 0;
    }
    m_web = ep;
    m_webPort = got;
    return got;
}

// ---------------------------------------------------------------------------
// Faults

StandinServer::Fault StandinServer::faultFromName(const QString &name)
{
    // Case and surrounding blanks are ignored. An unknown name gives None, which injectFault()
    // takes as an error. These names must match those in faultName().
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("close")) return Fault::Close;
    if (n == QLatin1String("drop")) return Fault::Drop;
    if (n == QLatin1String("stall")) return Fault::Stall;
    if (n == QLatin1String("drip")) return Fault::Drip;
    if (n == QLatin1String("http500")) return Fault::Http500;
    if (n == QLatin1String("empty")) return Fault::Empty;
    if (n == QLatin1String("garbage")) return Fault::Garbage;
    if (n == QLatin1String("resultfalse")) return Fault::ResultFalse;
    return Fault::None;
}

QString StandinServer::faultName(Fault kind)
{
    switch (kind) {
    case Fault::Close: return QStringLiteral("close");
    case Fault::Drop: return QStringLiteral("drop");
    case Fault::Stall: return QStringLiteral("stall");
    case Fault::Drip: return QStringLiteral("drip");
    case Fault::Http500: return QStringLiteral("http500");
    case Fault::Empty: return QStringLiteral("empty");
    case Fault::Garbage: return QStringLiteral("garbage");
    case Fault::ResultFalse: return QStringLiteral("resultfalse");
    case Fault::None: break;
    }
    return QStringLiteral("none");
}

void StandinServer::injectFault(const QString &op, Fault kind, int count)
{
    // Ignored without a message; the overload that takes a name reports such input by returning
    // false.
    if (kind == Fault::None || count <= 0)
        return;
    // Appended behind faults already waiting for the operation. After close with count 2 and
    // http500 with count 1, the first two requests are cut off, the third gets the 500 and the
    // fourth a normal answer.
    m_faults[op].append({kind, count});
}

bool StandinServer::injectFault(const QString &op, const QString &kind, int count)
{
    const Fault f = faultFromName(kind);
    // "*" stands for whichever operation comes next. Control operations cannot be named here.
    const bool knownOp = op == QLatin1String("*") || op == QLatin1String("states") || operations.contains(op);
    if (f == Fault::None || count <= 0 || !knownOp)
        return false;
    injectFault(op, f, count);
    return true;
}

void StandinServer::clearFaults()
{
    m_faults.clear();
}

// Uses up one count of the first waiting fault. The operation's own queue goes before "*", so a
// general fault waits until the specific ones are spent.
StandinServer::Fault StandinServer::takeFault(const QString &op)
{
    for (const QString &key : {op, QStringLiteral("*")}) {
        auto it = m_faults.find(key);
        if (it == m_faults.end() || it->isEmpty())
            continue;
        PendingFault &front = it->first();
        // Copied before the entry can be removed, because front refers into the list and is no
        // longer valid after removeFirst().
        const Fault kind = front.kind;
        if (--front.remaining <= 0)
            it->removeFirst();
        // Empty queues are taken out of the hash, so only operations with waiting faults have an
        // entry.
        if (it->isEmpty())
            m_faults.erase(it);
        return kind;
    }
    return Fault::None;
}

// Puts faults, sessions, registrations and thermostat data back to the start. The demo account,
// the open ports, the recorded requests and the log file stay as they are. Clients have to sign in
// again, since their tokens are gone.
void StandinServer::reset()
{
    clearFaults();
    m_tokens.clear();
    m_tokenOrder.clear();
    m_registeredEmails.clear();
    m_registeredDevices.clear();
    loadDemoData();
}

// ---------------------------------------------------------------------------
// Request log

bool StandinServer::setRequestLog(const QString &path)
{
    // The old log is closed first, so logging is off when the new path is empty or cannot be
    // opened.
    m_log.reset();
    if (path.isEmpty())
        return true;
    auto file = std::make_unique<QFile>(path);
    // Append mode keeps the lines that earlier runs wrote to the same file.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    m_log = std::move(file);
    return true;
}

// Keeps the newest 500 requests in memory and, if a log is set, writes one JSON object per line.
// The request must arrive with its password already masked, which process() takes care of.
void StandinServer::record(const ReceivedRequest &request)
{
    m_requests.append(request);
    while (m_requests.size() > kKeptRequests)
        m_requests.removeFirst();

    if (m_log) {
        // Written by hand: the fields keep the order in which they arrived.
        QString line = QStringLiteral("{\"op\":%1,\"fields\":{").arg(jsonString(request.op));
        QStringList names;
        for (qsizetype i = 0; i < request.fields.size(); ++i) {
            if (i)
                line += u',';
            line += jsonString(request.fields[i].first) + u':' + jsonString(request.fields[i].second);
            names.append(jsonString(request.fields[i].first));
        }
        // The names are repeated as an array because JSON readers need not keep the order of an
        // object's members.
        line += QStringLiteral("},\"fieldOrder\":[") + names.join(u',')
                + QStringLiteral("],\"time\":")
                + jsonString(request.time.toString(Qt::ISODateWithMs)) + QStringLiteral("}\n");
        m_log->write(line.toUtf8());
        // Flushed for each request, so that another process can read the line right away.
        m_log->flush();
    }
    // Comes last, so a receiver finds the request already in the list and in the log.
    emit requestReceived(request);
}

// ---------------------------------------------------------------------------
// Dispatch

StandinServer::Reply StandinServer::process(const QHttpServerRequest &request, bool webOnly)
{
    // The order of the steps matters. A request is recorded before it is judged, so refused and
    // faulted ones show up too. Unknown paths (404) and wrong methods (405) are turned away before
    // takeFault() and do not use up a fault, while a request with a malformed form does.
    const QString path = request.url().path();
    const bool isPost = request.method() == QHttpServerRequest::Method::Post;
    const bool isGet = request.method() == QHttpServerRequest::Method::Get;

    // Stays empty for an unknown path; the record then carries the path in place of a name.
    QString op;
    if (path == kStatesPath)
        op = QStringLiteral("states");
    else if (path.startsWith(kControlPrefix))
        op = path.mid(1);
    else if (!webOnly && path.size() > 1 && operations.contains(path.mid(1)))
        op = path.mid(1);

    ReceivedRequest received;
    received.op = op.isEmpty() ? path : op;
    // The enum key reads "Post", so it is upper-cased into the usual "POST".
    received.method = QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>()
                                              .valueToKey(int(request.method())))
                          .toUpper();
    received.path = path;
    received.time = QDateTime::currentDateTimeUtc();

    Fields fields;
    QString formError;
    bool formOk = true;
    if (isPost) {
        QByteArray contentType;
        for (const auto &h : request.headers()) {
            if (h.first.compare("content-type", Qt::CaseInsensitive) == 0)
                contentType = h.second.trimmed().toLower();
        }
        // Only the beginning is compared, so an added "; charset=UTF-8" is accepted, and an empty
        // body needs no content type. The type was lower-cased above because media types ignore
        // case.
        if (!request.body().isEmpty() && !contentType.startsWith("application/x-www-form-urlencoded")) {
            formOk = false;
            formError = QStringLiteral("content type must be application/x-www-form-urlencoded");
        } else {
            formOk = parseForm(request.body(), &fields, &formError);
        }
    }
    // Only the recorded copy is masked; fields keeps the real password for login() and verify().
    for (const auto &f : std::as_const(fields))
        received.fields.append({f.first, maskedValue(f.first, f.second)});
    record(received);

    // Any path under the control prefix was taken as an operation above, so an invented one has to
    // be caught here.
    if (op.isEmpty() || (op.startsWith(QLatin1String("_control/")) && !allowedFields().contains(op)))
        return errorReply(404, QStringLiteral("unknown operation: %1").arg(path));

    if (op == QLatin1String("states")) {
        if (!isGet)
            return errorReply(405, QStringLiteral("states.json is read with GET"));
    } else if (!isPost) {
        return errorReply(405, QStringLiteral("%1 is a POST operation").arg(op));
    }

    // Control requests never meet a fault. Otherwise a waiting "*" could swallow the very reset
    // that is meant to clear it.
    if (!op.startsWith(QLatin1String("_control/"))) {
        switch (takeFault(op)) {
        case Fault::None: break;
        case Fault::Close: { Reply r; r.action = Reply::Action::Close; return r; }
        case Fault::Drop: { Reply r; r.action = Reply::Action::Drop; return r; }
        case Fault::Stall: { Reply r; r.action = Reply::Action::Stall; return r; }
        case Fault::Drip: { Reply r; r.action = Reply::Action::Drip; return r; }
        case Fault::Http500: {
            Reply r;
            r.status = 500;
            r.body = "Internal Server Error";
            r.contentType = "text/plain";
            return r;
        }
        // A complete HTTP answer with nothing in it, unlike Close, Drop and Stall, where the
        // transport itself fails.
        case Fault::Empty: { Reply r; r.body.clear(); return r; }
        case Fault::Garbage: {
            Reply r;
            r.body = "<html><body>Service temporarily unavailable</body></html>";
            r.contentType = "text/html";
            return r;
        }
        // Gives no reason, so the client has to find a message of its own; the refusals in the
        // handlers do carry one.
        case Fault::ResultFalse: return jsonReply(QJsonObject{{"result", false}});
        }
    }

    // Checked only now, so that an injected fault also wins over a form error.
    if (!formOk)
        return errorReply(400, formError);
    // value() returns a temporary list, whose life the const reference extends. "states" has no
    // entry, which does no harm: it comes by GET, and no fields are parsed for that.
    const QStringList &allowed = allowedFields().value(op);
    for (const auto &f : std::as_const(fields)) {
        if (!allowed.contains(f.first))
            return errorReply(400, QStringLiteral("unknown field for %1: %2").arg(op, f.first));
    }

    if (op == QLatin1String("states"))
        return handleStates();
    if (op.startsWith(QLatin1String("_control/")))
        return handleControl(op, fields, request.remoteAddress());
    return handleOperation(op, fields);
}

StandinServer::Reply StandinServer::handleControl(const QString &op, const Fields &fields,
                                                  const QHostAddress &peer)
{
    // Looks at the sender's address, so a phone on the network can use the service but cannot set
    // faults or reset it.
    if (!peer.isLoopback())
        return errorReply(403, QStringLiteral("control is open to this machine only"));
    if (op == QLatin1String("_control/reset")) {
        reset();
        return succeeded();
    }
    const QString target = fieldValue(fields, "op");
    const QString kind = fieldValue(fields, "kind");
    const QString countText = fieldValue(fields, "count");
    bool ok = true;
    // A missing count means one request. Text that is no whole number clears ok, and injectFault()
    // itself refuses zero and negative counts.
    const int count = countText.isEmpty() ? 1 : countText.toInt(&ok);
    if (!ok || !injectFault(target, kind, count))
        return errorReply(400, QStringLiteral("expected op (an operation, \"states\" or \"*\"), "
                                              "kind (close, drop, stall, drip, http500, empty, "
                                              "garbage, resultfalse) and count > 0"));
    return succeeded();
}

StandinServer::Reply StandinServer::handleOperation(const QString &op, const Fields &f)
{
    // The branches down to signedIn() need no session: login creates it, and the others carry no
    // token among their allowed fields.
    if (op == QLatin1String("login"))
        return login(f);
    if (op == QLatin1String("feedback"))
        return succeeded();
    if (op == QLatin1String("account"))
        return account(f);
    if (op == QLatin1String("userAccount"))
        return userAccount(f);
    if (op == QLatin1String("verifyAccount") || op == QLatin1String("verifyUserAccount"))
        return verify(op, f);

    // From here on a valid token is required. refresh is answered before the thermostat lookup
    // because it concerns the whole account and has no id.
    if (!signedIn(f))
        return refused(QStringLiteral("Your session has ended. Please sign in again."));
    if (op == QLatin1String("refresh"))
        return refresh();

    Thermostat *t = findThermostat(fieldValue(f, "id"));
    if (!t)
        return refused(QStringLiteral("Unknown thermostat."));
    // Holds for sensors and message as well, not only for operations that change something.
    if (!isOnline(t->record))
        return refused(QStringLiteral("The thermostat is offline."));

    if (op == QLatin1String("change"))
        return change(*t, f);
    if (op == QLatin1String("overrideTime"))
        return overrideTime(*t, f);
    if (op == QLatin1String("sensors"))
        return sensors(*t);
    if (op == QLatin1String("message")) {
        if (fieldValue(f, "text").isEmpty())
            return refused(QStringLiteral("The message is empty."));
        return succeeded();
    }
    // What is left is fan, away, holiday and forceUnoccupied, each with a field named like the
    // operation.
    return setOnOff(*t, op, f);
}

// There is one account, so a token is not tied to an address: any kept token works together with
// the demo e-mail.
bool StandinServer::signedIn(const Fields &f) const
{
    const QString email = fieldValue(f, "email");
    const QString token = fieldValue(f, "token");
    return !token.isEmpty() && email.compare(m_demoEmail, Qt::CaseInsensitive) == 0
           && m_tokens.contains(token);
}

// The pointer leads into m_locations, so changes made through it last. It is good only until that
// list is reloaded or extended. If an id occurs twice, the first one is found.
StandinServer::Thermostat *StandinServer::findThermostat(const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    for (Location &loc : m_locations) {
        for (Thermostat &t : loc.equipment) {
            if (idText(t.record.value("id")) == id)
                return &t;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Operations

StandinServer::Reply StandinServer::login(const Fields &f)
{
    const QString email = fieldValue(f, "email");
    // The field holds the hex MD5 digest and not the password itself. It is lower-cased so that a
    // client may send upper-case hex digits.
    const QByteArray digest = fieldValue(f, "password").toLatin1().toLower();
    if (email.compare(m_demoEmail, Qt::CaseInsensitive) != 0 || digest != m_demoDigest)
        return refused(QStringLiteral("The e-mail address or the password is not correct."));

    // Four 32-bit words are 16 bytes, which give a token of 32 hex digits.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
    // The set answers the lookup in signedIn() and the list remembers the age; both must be
    // changed together.
    m_tokens.insert(token);
    m_tokenOrder.append(token);
    // The 33rd login removes the oldest token, and its holder is told to sign in again.
    while (m_tokenOrder.size() > kKeptTokens)
        m_tokens.remove(m_tokenOrder.takeFirst());

    QJsonObject result{{"token", token}, {"name", QStringLiteral("Demo Owner")}, {"stats", buildStats()}};
    return jsonReply(QJsonObject{{"result", result}});
}

StandinServer::Reply StandinServer::refresh()
{
    // The simulated house moves only here, one step per refresh. A login reports the data without
    // moving it, and no timer is involved.
    drift();
    return jsonReply(QJsonObject{{"result", QJsonObject{{"stats", buildStats()}}}});
}

StandinServer::Reply StandinServer::change(Thermostat &t, const Fields &f)
{
    // A reference into the stored record. Every field is read and checked before the first insert,
    // so a refused request changes nothing at all, even if some of its fields were good.
    QJsonObject &r = t.record;
    bool bad = false;
    const auto hsp = numberField(f, "hsp", &bad);
    const auto csp = numberField(f, "csp", &bad);
    const auto mode = numberField(f, "mode", &bad);
    const auto vacation = onOffField(f, "vacation", &bad);
    const auto schedule = onOffField(f, "schedule", &bad);
    if (bad)
        return refused(QStringLiteral("A value is not valid."));
    // A fraction such as 1.5 is refused instead of being cut to 1, and then the mode must be in
    // the set that modeavail allows.
    if (mode && (*mode != std::floor(*mode) || !modeOffered(r.value("modeavail").toInt(), int(*mode))))
        return refused(QStringLiteral("This thermostat does not offer that mode."));
    if (vacation && r.value("kind").toInt() == 1)
        return refused(QStringLiteral("Commercial thermostats have no away setting."));

    // The thermostat keeps its own limits whatever it is sent.
    if (hsp)
        r.insert("heat", std::clamp(*hsp, r.value("heatMin").toDouble(), r.value("heatMax").toDouble()));
    // Sending 100 to a thermostat with coolMax 95 stores 95 and still reports success; the client
    // sees the real value with the next refresh.
    if (csp)
        r.insert("cool", std::clamp(*csp, r.value("coolMin").toDouble(), r.value("coolMax").toDouble()));
    if (mode)
        r.insert("mode", int(*mode));
    // The form field is called vacation, the record field away. The separate away operation writes
    // the same record field.
    if (vacation)
        r.insert("away", *vacation);
    if (schedule)
        r.insert("schedule", *schedule);
    return succeeded();
}

StandinServer::Reply StandinServer::setOnOff(Thermostat &t, const QString &op, const Fields &f)
{
    QJsonObject &r = t.record;
    const bool commercial = r.value("kind").toInt() == 1;
    bool bad = false;
    // The operation's name is also the name of its field, so one method serves four operations.
    const auto value = onOffField(f, op, &bad);
    if (bad)
        return refused(QStringLiteral("A value is not valid."));
    if (!value)
        return succeeded(); // nothing to change

    if (op == QLatin1String("fan")) {
        r.insert("fan", *value);
    } else if (op == QLatin1String("away")) {
        if (commercial)
            return refused(QStringLiteral("Commercial thermostats have no away setting."));
        r.insert("away", *value);
    } else if (op == QLatin1String("holiday")) {
        if (!commercial)
            return refused(QStringLiteral("Only commercial thermostats have holidays."));
        r.insert("holiday", *value);
        // Reads as (value and holidayToday) ? 1 : 0. Switching the holiday on gives 1 in the
        // Conference Room but 0 in the Lobby, where today is no holiday.
        r.insert("isHoliday", *value && t.holidayToday ? 1 : 0);
    } else if (op == QLatin1String("forceUnoccupied")) {
        if (!commercial)
            return refused(QStringLiteral("Only commercial thermostats have an unoccupied period."));
        r.insert("forceUnocc", *value);
        // Forcing sets part 3, and releasing goes back to part 0. A running timed override is
        // ended by forcing, just as starting an override clears forceUnocc in overrideTime().
        r.insert("schedulePart", *value ? 3 : 0);
        if (*value) {
            r.insert("overrState", 0);
            r.insert("overrTimer", 0);
        }
    }
    return succeeded();
}

StandinServer::Reply StandinServer::overrideTime(Thermostat &t, const Fields &f)
{
    QJsonObject &r = t.record;
    if (r.value("kind").toInt() != 1)
        return refused(QStringLiteral("Only commercial thermostats have a timed override."));
    bool bad = false;
    const auto minutes = numberField(f, "overrideTime", &bad);
    if (bad || (minutes && (*minutes != std::floor(*minutes) || *minutes < 0 || *minutes > 240)))
        return refused(QStringLiteral("The override lasts from 30 to 240 minutes."));
    if (!minutes)
        return succeeded();
    // A positive number starts the override, stores the minutes and lifts a forced unoccupied
    // period. Zero ends the override and moves to part 3, but leaves forceUnocc as it was.
    if (*minutes > 0) {
        r.insert("overrState", 1);
        r.insert("overrTimer", int(*minutes));
        r.insert("schedulePart", 0);
        r.insert("forceUnocc", 0);
    } else {
        r.insert("overrState", 0);
        r.insert("overrTimer", 0);
        r.insert("schedulePart", 3);
    }
    return succeeded();
}

StandinServer::Reply StandinServer::sensors(const Thermostat &t) const
{
    QJsonArray list;
    for (const QJsonValue &v : t.sensors) {
        // Works on a copy, so the stored sensor keeps its empty value and the Indoor reading
        // always follows the current temp. A thermostat without sensors gets an empty list with
        // result true.
        QJsonObject s = v.toObject();
        if (s.value("name").toString() == QLatin1String("Indoor"))
            s.insert("current", QString::number(t.record.value("temp").toDouble()) + t.unit);
        list.append(s);
    }
    return jsonReply(QJsonObject{{"result", true}, {"sensors", list}});
}

StandinServer::Reply StandinServer::account(const Fields &f)
{
    // The first step of registering with a device. It only checks and stores nothing, so it can be
    // repeated; verify() does the registering. The checks run in a fixed order, and the client is
    // told about the first one that fails.
    const QString mac = deviceKey(fieldValue(f, "deviceMac"));
    const QString email = fieldValue(f, "email").trimmed();
    if (mac.isEmpty())
        return refused(QStringLiteral("Please enter the device ID of your thermostat."));
    if (mac != knownDeviceMac)
        return refused(QStringLiteral("This device ID is not known. Check the ID shown on your thermostat."));
    if (m_registeredDevices.contains(mac))
        return refused(QStringLiteral("This device is already registered."));
    if (email.isEmpty())
        return refused(QStringLiteral("Please enter an e-mail address."));
    if (email.compare(m_demoEmail, Qt::CaseInsensitive) == 0 || m_registeredEmails.contains(email.toLower()))
        return refused(QStringLiteral("This e-mail address is already registered."));
    // The device ID is "TS-" and the last four hex digits of the address without colons. verify()
    // builds the same text again, so the two must be changed together.
    const QString compact = QString(mac).remove(u':');
    return jsonReply(QJsonObject{{"result", true}, {"deviceID", QStringLiteral("TS-") + compact.right(4)}});
}

// The first step for a user without a device. Nothing is stored, so the address stays free until
// verify() takes it.
StandinServer::Reply StandinServer::userAccount(const Fields &f)
{
    const QString email = fieldValue(f, "email").trimmed();
    if (email.isEmpty())
        return refused(QStringLiteral("Please enter an e-mail address."));
    if (email.compare(m_demoEmail, Qt::CaseInsensitive) == 0 || m_registeredEmails.contains(email.toLower()))
        return refused(QStringLiteral("This e-mail address is already registered."));
    return succeeded();
}

StandinServer::Reply StandinServer::verify(const QString &op, const Fields &f)
{
    // Finishes either kind of registration; only verifyAccount has device fields to check. The
    // e-mail is checked again because another registration may have taken it since the first step,
    // or the client may have skipped that step.
    const bool withDevice = op == QLatin1String("verifyAccount");
    const QString email = fieldValue(f, "email").trimmed();
    if (fieldValue(f, "deviceCode").trimmed() != verificationCode)
        return refused(QStringLiteral("The verification code is not correct."));
    if (email.isEmpty() || fieldValue(f, "password").isEmpty())
        return refused(QStringLiteral("The e-mail address and the password are required."));
    if (email.compare(m_demoEmail, Qt::CaseInsensitive) == 0 || m_registeredEmails.contains(email.toLower()))
        return refused(QStringLiteral("This e-mail address is already registered."));
    QString mac;
    if (withDevice) {
        mac = deviceKey(fieldValue(f, "deviceMac"));
        const QString expectedId = QStringLiteral("TS-") + QString(knownDeviceMac).remove(u':').right(4);
        if (mac != knownDeviceMac || fieldValue(f, "deviceID").trimmed() != expectedId)
            return refused(QStringLiteral("The device ID does not match this device."));
        if (m_registeredDevices.contains(mac))
            return refused(QStringLiteral("This device is already registered."));
    }
    // Stored only after all checks have passed, so a refused request leaves no half registration.
    // Lower case is needed because the lookups use toLower(). The new account cannot sign in:
    // login() knows the demo account alone.
    m_registeredEmails.insert(email.toLower());
    if (withDevice)
        m_registeredDevices.insert(mac);
    return succeeded();
}

// ---------------------------------------------------------------------------
// Data

void StandinServer::drift()
{
    // Moves each online thermostat at most half a degree towards the set point of its mode, for
    // example from 66 to 66.5 with heat at 70. Only temp is written, so the state field does not
    // follow when the target is reached.
    for (Location &loc : m_locations) {
        for (Thermostat &t : loc.equipment) {
            QJsonObject &r = t.record;
            if (!isOnline(r))
                continue;
            const double temp = r.value("temp").toDouble();
            const double heat = r.value("heat").toDouble();
            const double cool = r.value("cool").toDouble();
            double target = temp;
            switch (r.value("mode").toInt()) {
            case 1: target = heat; break;
            case 2: target = cool; break;
            // Between heat and cool the target is the temperature itself, so nothing moves. With
            // heat 68 and cool 74, a room at 72 stays, one at 60 aims for 68 and one at 80 for 74.
            case 3: target = temp < heat ? heat : temp > cool ? cool : temp; break;
            default: break;
            }
            double next = temp;
            // min() and max() stop the step at the set point, so the temperature does not swing
            // around it.
            if (target > temp)
                next = std::min(target, temp + 0.5);
            else if (target < temp)
                next = std::max(target, temp - 0.5);
            // Keeps the half-degree grid even for an odd set point: with heat at 70.3 the
            // temperature goes from 70 to 70.3, is stored as 70.5 and stays there.
            r.insert("temp", roundHalf(next));
        }
    }
}

// Puts each location's equipment back into its record, in stored order. sensors, unit and
// holidayToday lie outside the record and so are not sent with the stats.
QJsonArray StandinServer::buildStats() const
{
    QJsonArray stats;
    for (const Location &loc : m_locations) {
        QJsonObject o = loc.record;
        QJsonArray equipment;
        for (const Thermostat &t : loc.equipment)
            equipment.append(t.record);
        o.insert("equipment", equipment);
        stats.append(o);
    }
    return stats;
}

// The same data a client would get, but without a session and without the temperature step that
// refresh() makes.
QJsonArray StandinServer::stats() const
{
    return buildStats();
}

// Takes a location in the shape that stats() returns. Nothing is filled in: without heatMin,
// heatMax, coolMin and coolMax, change() would clamp a set point to 0, and the thermostat has no
// sensors. A later reset() drops the location again.
void StandinServer::addLocation(const QJsonObject &location)
{
    Location added;
    added.record = location;
    // Kept out of the record, because the thermostats live in added.equipment and buildStats()
    // writes this key anew from there.
    added.record.remove(QStringLiteral("equipment"));
    for (const QJsonValue &e : location.value(QStringLiteral("equipment")).toArray()) {
        Thermostat t;
        t.record = e.toObject();
        added.equipment.append(t);
    }
    m_locations.append(added);
}
