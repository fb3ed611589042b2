#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkReply;

// One request in flight. It ends exactly once: with an answer (the body and
// its JSON reading) or with a fault (no answer: network, TLS, time limit,
// HTTP error status, or an answer larger than Config::maxAnswerBytes()).
// The body is parsed once, from its bytes, on the answer worker; the call is
// finished only when that parse is back on the main thread.
class PendingCall : public QObject
{
    Q_OBJECT
public:
    // How the holder's handlers read the answer: as the mobile endpoint's
    // answer object (Text) or as the decoded value the web client hands over.
    enum class Decoding { Text, Json };

    PendingCall(QNetworkReply *reply, Decoding decoding, QObject *parent = nullptr);
    ~PendingCall() override;

    Decoding decoding() const { return m_decoding; }
    bool isFinished() const { return m_finished; }
    bool isFault() const { return m_fault; }
    QByteArray body() const { return m_body; }
    QString bodyText() const { return QString::fromUtf8(m_body); }
    // The answer read as JSON: an object or a list; undefined when it was
    // empty or not JSON.
    QJsonValue decoded() const { return m_decoded; }
    QString faultText() const { return m_faultText; }

    // A web answer decoded as the web client hands it over; undefined when
    // it is not JSON.
    static QJsonValue decodeJson(const QByteArray &raw);

    // Stops the request without reporting anything; a parse under way is dropped.
    void abandon();

    // Ends the request as a fault once ms have passed since it started,
    // however the answer trickles in.
    void setTimeLimit(int ms);

signals:
    void finished(PendingCall *call);

private:
    void onMetaDataChanged();
    void onReadyRead();
    void onReplyFinished();
    void onDeadline();
    void onDecoded(const QJsonValue &decoded);
    // Takes what the reply holds; false (and the call ended as a fault) once
    // the answer outgrows the bound.
    bool takeAvailable();
    void endAsTooLarge();
    void releaseReply();

    QPointer<QNetworkReply> m_reply;
    Decoding m_decoding;
    QTimer m_deadline;
    bool m_timedOut = false;
    bool m_finished = false;
    bool m_fault = false;
    QByteArray m_body;
    QJsonValue m_decoded = QJsonValue(QJsonValue::Undefined);
    QString m_faultText;
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
};

// The holder of an operation's pending call: made once per operation with its
// result and fault handlers and reused by every later call. Handing it a newer
// call abandons the older one, so a late answer can never overwrite the
// result of a newer request.
class CallResponder
{
public:
    using Handler = std::function<void()>;

    CallResponder(Handler onResult, Handler onFault);
    ~CallResponder();
    CallResponder(const CallResponder &) = delete;
    CallResponder &operator=(const CallResponder &) = delete;

    void setCall(PendingCall *call);
    bool isPending() const { return m_call && !m_call->isFinished(); }

    // The last answer's body text (mobile endpoint) or decoded value (web).
    QString lastResult() const { return QString::fromUtf8(m_lastBody); }
    QJsonValue lastDecoded() const { return m_lastDecoded; }

private:
    Handler m_onResult;
    Handler m_onFault;
    QPointer<PendingCall> m_call;
    QByteArray m_lastBody;
    QJsonValue m_lastDecoded;
};
