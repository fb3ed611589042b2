#include "services/PendingCall.h"

#include "services/AnswerWorker.h"
#include "utils/Config.h"

#include <QNetworkReply>

PendingCall::PendingCall(QNetworkReply *reply, Decoding decoding, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_decoding(decoding)
{
    reply->setParent(this);
    connect(reply, &QNetworkReply::metaDataChanged, this, &PendingCall::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &PendingCall::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &PendingCall::onReplyFinished);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &PendingCall::onDeadline);
}

void PendingCall::setTimeLimit(int ms)
{
    // Wall time, not the app's clock: the server and the sockets run on it.
    if (!m_finished && ms > 0)
        m_deadline.start(ms);
}

void PendingCall::onDeadline()
{
    if (m_finished || !m_reply)
        return;
    m_timedOut = true;
    // abort() reports through finished, as any other failure does.
    m_reply->abort();
}

PendingCall::~PendingCall()
{
    abandon();
}

void PendingCall::releaseReply()
{
    m_deadline.stop();
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

void PendingCall::abandon()
{
    releaseReply();
    *m_cancelled = true;
    m_finished = true;
}

void PendingCall::onMetaDataChanged()
{
    // A declared length over the bound ends the call before any of it is read.
    bool ok = false;
    const qint64 declared = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok) : 0;
    if (ok && declared > Config::maxAnswerBytes())
        endAsTooLarge();
}

void PendingCall::onReadyRead()
{
    takeAvailable();
}

bool PendingCall::takeAvailable()
{
    if (!m_reply)
        return false;
    // Counted on what arrives, not on what was declared: a chunked or
    // compressed answer has no trustworthy length.
    const qint64 available = m_reply->bytesAvailable();
    if (m_body.size() + available > Config::maxAnswerBytes()) {
        endAsTooLarge();
        return false;
    }
    if (available > 0)
        m_body += m_reply->read(available);
    return true;
}

void PendingCall::endAsTooLarge()
{
    if (m_finished)
        return;
    releaseReply();
    m_finished = true;
    m_fault = true;
    m_body = QByteArray();
    m_faultText = tr("The answer is larger than %1 bytes.").arg(Config::maxAnswerBytes());
    emit finished(this);
}

void PendingCall::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_finished)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        releaseReply();
        m_finished = true;
        m_fault = true;
        if (m_timedOut)
            m_faultText = tr("No answer within the time limit.");
        else if (reply->error() == QNetworkReply::ContentReSendError)
            m_faultText = tr("The connection failed before an answer; the request was not sent again.");
        else
            m_faultText = reply->errorString();
        m_body = QByteArray();
        emit finished(this);
        return;
    }
    if (!takeAvailable())
        return;
    releaseReply();
    // Still pending until the parse is back: a newer call or an abandon in
    // the meantime drops it.
    AnswerWorker::parse(m_body, this, m_cancelled, [this](const QJsonValue &decoded) { onDecoded(decoded); });
}

void PendingCall::onDecoded(const QJsonValue &decoded)
{
    if (m_finished)
        return;
    m_finished = true;
    m_decoded = decoded;
    emit finished(this);
}

QJsonValue PendingCall::decodeJson(const QByteArray &raw)
{
    return AnswerWorker::decode(raw);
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
    AnswerWorker::discard(std::move(m_lastDecoded));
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
        m_lastBody = c->body();
        // The previous answer may hold the whole previous list: it is freed
        // on the worker, not here.
        AnswerWorker::discard(std::exchange(m_lastDecoded, c->decoded()));
        if (m_onResult)
            m_onResult();
    });
}
