#include "services/ServiceBase.h"

#include "utils/Config.h"
#include "utils/types/Convert.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {
std::unique_ptr<QNetworkAccessManager> &nam()
{
    static std::unique_ptr<QNetworkAccessManager> n;
    return n;
}

std::unique_ptr<QNetworkAccessManager> &onceNam()
{
    static std::unique_ptr<QNetworkAccessManager> n;
    return n;
}

QNetworkAccessManager &made(std::unique_ptr<QNetworkAccessManager> &n)
{
    if (!n) {
        n = std::make_unique<QNetworkAccessManager>();
        // The form bodies carry the password digest and the token: a redirect
        // may never hand them to another origin.
        n->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        // Gone before the application object: their network threads must not
        // outlive the event machinery they post to.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            qAddPostRoutine([] {
                nam().reset();
                onceNam().reset();
            });
        }
    }
    return *n;
}

// A body that can be read once. Qt resends a request whose connection failed
// before the answer by rewinding its body; this one refuses to rewind, so the
// request ends as a fault (ContentReSendError) instead of arriving twice.
class OnceBody : public QIODevice
{
public:
    explicit OnceBody(QByteArray data)
        : m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = qMin(max, qint64(m_data.size() - m_pos));
        memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};
} // namespace

QNetworkAccessManager &ServiceBase::network()
{
    return made(nam());
}

QNetworkAccessManager &ServiceBase::onceNetwork()
{
    return made(onceNam());
}

void ServiceBase::resetNetworkForTest()
{
    nam().reset();
    onceNam().reset();
}

const ServiceBase::Operation *ServiceBase::operation(const QString &name) const
{
    for (const auto &op : m_operations)
        if (op.name == name)
            return &op;
    return nullptr;
}

void ServiceBase::initializeService(const QUrl &baseUrl, QList<Operation> operations)
{
    m_baseUrl = baseUrl;
    m_operations = std::move(operations);
    preInitializeService();
}

QString ServiceBase::valueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Shortest decimal text without an exponent for whole numbers (1000000, not 1e+06).
        return Convert::numberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

QByteArray ServiceBase::encodeForm(const QStringList &fields, const QVariantList &values)
{
    QByteArray body;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            body += '&';
        body += QUrl::toPercentEncoding(fields.at(i));
        body += '=';
        body += QUrl::toPercentEncoding(valueText(values.value(i)));
    }
    return body;
}

PendingCall *ServiceBase::send(const QString &name, const QVariantList &values) const
{
    const Operation *op = operation(name);
    Q_ASSERT(op);
    QUrl url = m_baseUrl;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')) && !op->path.startsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + op->path);

    QNetworkRequest request(url);
    QNetworkReply *reply = nullptr;
    if (op->method == Method::Post && op->repeatable) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, op->contentType);
        reply = network().post(request, encodeForm(op->fields, values));
    } else if (op->method == Method::Post) {
        const QByteArray body = encodeForm(op->fields, values);
        request.setHeader(QNetworkRequest::ContentTypeHeader, op->contentType);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setRawHeader("Connection", "close");
        // HTTP/1.1, whose resend rules are the ones guarded against here.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // Unbuffered, Qt reads the body from the device itself and can only
        // resend by rewinding it.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *device = new OnceBody(body);
        reply = onceNetwork().post(request, device);
        device->setParent(reply);
    } else {
        reply = network().get(request);
    }
    auto *call = new PendingCall(reply, op->decoding);
    call->setTimeLimit(Config::requestTimeoutMs());
    return call;
}
