#include "services/PendingCall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

PendingCall::PendingCall(QNetworkReply *reply, Decoding decoding, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_decoding(decoding)
{
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, &PendingCall::onReplyFinished);
}

PendingCall::~PendingCall()
{
    abandon();
}

void PendingCall::abandon()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_finished = true;
}

void PendingCall::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_finished)
        return;
    m_finished = true;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        m_fault = true;
        m_faultText = reply->errorString();
    } else {
        const QByteArray raw = reply->readAll();
        m_body = QString::fromUtf8(raw);
        if (m_decoding == Decoding::Json)
            m_decoded = decodeJson(raw);
    }
    m_reply = nullptr;
    reply->deleteLater();
    emit finished(this);
}

QJsonValue PendingCall::decodeJson(const QByteArray &raw)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(raw, &err);
    if (err.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

CallResponder::CallResponder(Handler onResult, Handler onFault)
    : m_onResult(std::move(onResult))
    , m_onFault(std::move(onFault))
{
}

CallResponder::~CallResponder()
{
    if (m_call)
        delete m_call.data();
}

void CallResponder::setCall(PendingCall *call)
{
    if (m_call && m_call != call)
    {
        m_call->abandon();
        m_call->deleteLater();
    }
    m_call = call;
    if (!call)
        return;
    QObject::connect(call, &PendingCall::finished, call, [this](PendingCall *c) {
        if (c != m_call)
            return;
        m_call = nullptr;
        c->deleteLater();
        if (c->isFault()) {
            if (m_onFault)
                m_onFault();
            return;
        }
        m_lastText = c->bodyText();
        m_lastDecoded = c->decoded();
        if (m_onResult)
            m_onResult();
    });
}
