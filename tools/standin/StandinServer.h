#pragma once

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <memory>

class QHttpServerRequest;
class StandinEndpoint;

/// One request as the stand-in received it; `password` values are kept masked.
struct ReceivedRequest
{
    QString op;       ///< operation name ("login", "states", "_control/fault", ...) or the path when unknown
    QString method;   ///< "GET", "POST", ...
    QString path;
    QList<QPair<QString, QString>> fields; ///< decoded form fields in the order received
    QDateTime time;   ///< UTC, when it arrived

    QStringList fieldOrder() const;
    bool has(const QString &name) const;
    QString value(const QString &name) const;
};

/// The stand-in Tessaly Cloud: the mobile operations, the web country list,
/// a demo account with its locations, and faults injected on request.
///
/// Scripts reach the faults over HTTP from this machine only: POST
/// "/_control/fault" with the form fields op, kind and count, and POST
/// "/_control/reset". A `close` fault sends the answer's headers and drops the
/// connection before the body, because a client resends a request whose
/// connection closed before any byte came back; a `drop` fault is that case,
/// the connection gone before any byte. A `drip` fault sends the headers of a
/// long answer, then one byte per drip interval, for as long as the client waits.
class StandinServer : public QObject
{
    Q_OBJECT

public:
    enum class Fault { None, Close, Drop, Stall, Drip, Http500, Empty, Garbage, ResultFalse };
    Q_ENUM(Fault)

    /// What the transport does with one request.
    struct Reply
    {
        enum class Action { Send, Close, Drop, Stall, Drip };
        Action action = Action::Send;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };

    static const QString defaultDemoEmail;
    static const QString defaultDemoPassword;
    static const QString knownDeviceMac;
    /// The same device in the eight-pair form the app's form takes.
    static const QString knownDeviceId64;
    static const QString verificationCode;
    /// The operations of the mobile endpoint, in wire-table order.
    static const QStringList operations;

    explicit StandinServer(QObject *parent = nullptr);
    ~StandinServer() override;

    /// Only the MD5 digest of the password is kept.
    void setDemoAccount(const QString &email, const QString &password);
    QString demoEmail() const { return m_demoEmail; }

    /// Serve the mobile endpoint over TLS; call before listen().
    void setTls(const QSslCertificate &certificate, const QSslKey &key);
    bool setTlsFiles(const QString &certFile, const QString &keyFile, QString *error = nullptr);
    bool tlsEnabled() const { return !m_certificate.isNull(); }

    /// Mobile endpoint (all routes); returns the port, 0 on failure.
    quint16 listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    /// Extra plain-HTTP port for the web endpoint (states.json and control only).
    quint16 listenWeb(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return m_port; }
    quint16 webPort() const { return m_webPort; }

    /// The next `count` answers of `op` ("*" for every operation) take the fault.
    void injectFault(const QString &op, Fault kind, int count = 1);
    bool injectFault(const QString &op, const QString &kind, int count = 1);
    void clearFaults();
    /// Time between two bytes of a `drip` answer (default 1000 ms).
    void setDripIntervalMs(int ms) { m_dripIntervalMs = ms > 0 ? ms : 1000; }
    int dripIntervalMs() const { return m_dripIntervalMs; }
    /// The country list comes without any state or province, its
    /// `states_provinces` written as an empty list (as servers that cannot
    /// tell an empty map from an empty list send it). Kept by reset(), like
    /// the demo account.
    void setNoStates(bool on) { m_noStates = on; }
    static Fault faultFromName(const QString &name);
    static QString faultName(Fault kind);

    /// Demo data restored, sessions, registrations and faults cleared.
    void reset();

    /// One JSON line per request appended to `path`; an empty path stops logging.
    bool setRequestLog(const QString &path);
    QList<ReceivedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    /// The account's locations as the next refresh would send them, without drifting.
    QJsonArray stats() const;
    /// Adds a location of the account for a test: its record with its
    /// `equipment` (Fahrenheit thermostats). reset() brings back the demo alone.
    void addLocation(const QJsonObject &location);

signals:
    void requestReceived(const ReceivedRequest &request);

private:
    friend class StandinEndpoint;
    Reply process(const QHttpServerRequest &request, bool webOnly);

    struct Thermostat
    {
        QJsonObject record;
        QChar unit = u'F';
        bool holidayToday = false;
        QJsonArray sensors; ///< "Indoor" follows the indoor temperature
    };
    struct Location
    {
        QJsonObject record; ///< without `equipment`
        QList<Thermostat> equipment;
    };
    struct PendingFault
    {
        Fault kind;
        int remaining;
    };
    using Fields = QList<QPair<QString, QString>>;

    void loadDemoData();
    Fault takeFault(const QString &op);
    void record(const ReceivedRequest &request);

    Reply handleOperation(const QString &op, const Fields &fields);
    Reply handleControl(const QString &op, const Fields &fields, const QHostAddress &peer);
    Reply handleStates() const;

    Reply login(const Fields &f);
    Reply refresh();
    Reply change(Thermostat &t, const Fields &f);
    Reply setOnOff(Thermostat &t, const QString &op, const Fields &f);
    Reply overrideTime(Thermostat &t, const Fields &f);
    Reply sensors(const Thermostat &t) const;
    Reply account(const Fields &f);
    Reply userAccount(const Fields &f);
    Reply verify(const QString &op, const Fields &f);

    bool signedIn(const Fields &f) const;
    Thermostat *findThermostat(const QString &id);
    void drift();
    QJsonArray buildStats() const;

    QString m_demoEmail;
    QByteArray m_demoDigest;
    QSet<QString> m_tokens;
    QList<QString> m_tokenOrder;
    QList<Location> m_locations;
    QSet<QString> m_registeredEmails; ///< lower case
    QSet<QString> m_registeredDevices; ///< upper case
    QHash<QString, QList<PendingFault>> m_faults;
    QList<ReceivedRequest> m_requests;
    std::unique_ptr<QFile> m_log;

    QSslCertificate m_certificate;
    QSslKey m_key;
    QPointer<StandinEndpoint> m_mobile;
    QPointer<StandinEndpoint> m_web;
    quint16 m_port = 0;
    quint16 m_webPort = 0;
    int m_dripIntervalMs = 1000;
    bool m_noStates = false;
};
