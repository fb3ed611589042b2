#pragma once

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkReply;

// One request in flight. It ends exactly once: with an answer (the body text,
// and for decoding operations the decoded value) or with a fault (no answer:
// network, TLS, time limit or HTTP error status).
class PendingCall : public QObject
{
    Q_OBJECT
public:
    enum class Decoding { Text, Json };

    PendingCall(QNetworkReply *reply, Decoding decoding, QObject *parent = nullptr);
    ~PendingCall() override;

    bool isFinished() const { return m_finished; }
    bool isFault() const { return m_fault; }
    QString bodyText() const { return m_body; }
    // For Decoding::Json: the decoded answer; undefined when it was not JSON.
    QJsonValue decoded() const { return m_decoded; }
    QString faultText() const { return m_faultText; }

    // A web answer decoded as the web client hands it over; undefined when
    // it is not JSON.
    static QJsonValue decodeJson(const QByteArray &raw);

    // Stops the request without reporting anything.
    void abandon();

signals:
    void finished(PendingCall *call);

private:
    void onReplyFinished();

    QPointer<QNetworkReply> m_reply;
    Decoding m_decoding;
    bool m_finished = false;
    bool m_fault = false;
    QString m_body;
    QJsonValue m_decoded = QJsonValue(QJsonValue::Undefined);
    QString m_faultText;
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
    QString lastResult() const { return m_lastText; }
    QJsonValue lastDecoded() const { return m_lastDecoded; }

private:
    Handler m_onResult;
    Handler m_onFault;
    QPointer<PendingCall> m_call;
    QString m_lastText;
    QJsonValue m_lastDecoded;
};
