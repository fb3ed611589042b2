#include "services/ServiceBase.h"

#include "utils/Config.h"
#include "utils/types/Convert.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cmath>
#include <memory>

namespace {
std::unique_ptr<QNetworkAccessManager> &nam()
{
    static std::unique_ptr<QNetworkAccessManager> n;
    return n;
}
} // namespace

QNetworkAccessManager &ServiceBase::network()
{
    auto &n = nam();
    if (!n) {
        n = std::make_unique<QNetworkAccessManager>();
        // The form bodies carry the password digest and the token: a redirect
        // may never hand them to another origin.
        n->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        // Gone before the application object: its network thread must not
        // outlive the event machinery it posts to.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            qAddPostRoutine([] { nam().reset(); });
        }
    }
    return *n;
}

void ServiceBase::resetNetworkForTest()
{
    nam().reset();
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
    if (op->method == Method::Post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, op->contentType);
        reply = network().post(request, encodeForm(op->fields, values));
    } else {
        reply = network().get(request);
    }
    auto *call = new PendingCall(reply, op->decoding);
    call->setTimeLimit(Config::requestTimeoutMs());
    return call;
}
