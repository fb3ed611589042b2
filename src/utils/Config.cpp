#include "utils/Config.h"

#include <QHostAddress>

namespace {
struct State
{
    QUrl mobile;
    QUrl web;
    int timeoutMs = Config::DefaultRequestTimeoutMs;
    qint64 maxAnswerBytes = Config::DefaultMaxAnswerBytes;
};

State &state()
{
    static State s;
    return s;
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a;
    return a.setAddress(host) && a.isLoopback();
}

QUrl parseEndpoint(const QString &value, const QString &defaultScheme, int defaultPort)
{
    QString v = value.trimmed();
    if (!v.contains(QLatin1String("://")))
        v = defaultScheme + QLatin1String("://") + v;
    QUrl url(v, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return {};
    if (url.port() == -1 && defaultPort > 0 && url.scheme() == defaultScheme)
        url.setPort(defaultPort);
    return url;
}
} // namespace

QUrl Config::mobileBaseUrl()
{
    auto &s = state();
    if (s.mobile.isEmpty()) {
        QUrl u;
        u.setScheme(QStringLiteral("https"));
        u.setHost(QLatin1String(DefaultMobileHost));
        u.setPort(MobilePort);
        return u;
    }
    return s.mobile;
}

QUrl Config::webBaseUrl()
{
    auto &s = state();
    if (s.web.isEmpty())
        return QUrl(QStringLiteral("http://") + QLatin1String(DefaultWebHost) + QStringLiteral("/rest/"));
    return s.web;
}

int Config::requestTimeoutMs()
{
    return state().timeoutMs;
}

QString Config::setMobileEndpoint(const QString &value)
{
    QUrl url = parseEndpoint(value, QStringLiteral("https"), MobilePort);
    if (url.isEmpty())
        return QStringLiteral("The mobile endpoint \"%1\" is not a valid host or address.").arg(value);
    if (url.scheme() == QLatin1String("http")) {
        if (!isLoopback(url.host()))
            return QStringLiteral("The mobile endpoint must use HTTPS; plain HTTP is only allowed "
                                  "for a loopback host (got \"%1\").")
                .arg(value);
    } else if (url.scheme() != QLatin1String("https")) {
        return QStringLiteral("The mobile endpoint must be an https:// address (got \"%1\").").arg(value);
    }
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    state().mobile = url;
    return {};
}

QString Config::setWebEndpoint(const QString &value)
{
    QUrl url = parseEndpoint(value, QStringLiteral("http"), -1);
    if (url.isEmpty() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return QStringLiteral("The web endpoint \"%1\" is not a valid host or address.").arg(value);
    if (url.path().isEmpty() || url.path() == QLatin1String("/"))
        url.setPath(QStringLiteral("/rest/"));
    else if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    state().web = url;
    return {};
}

void Config::setRequestTimeoutMs(int ms)
{
    state().timeoutMs = ms > 0 ? ms : DefaultRequestTimeoutMs;
}

qint64 Config::maxAnswerBytes()
{
    return state().maxAnswerBytes;
}

void Config::setMaxAnswerBytes(qint64 bytes)
{
    state().maxAnswerBytes = bytes > 0 ? bytes : DefaultMaxAnswerBytes;
}

QString Config::loadFromEnvironment()
{
    const QString mobile = qEnvironmentVariable("NORLET_MOBILE_HOST");
    if (!mobile.isEmpty()) {
        const QString err = setMobileEndpoint(mobile);
        if (!err.isEmpty())
            return err;
    }
    const QString web = qEnvironmentVariable("NORLET_WEB_HOST");
    if (!web.isEmpty()) {
        const QString err = setWebEndpoint(web);
        if (!err.isEmpty())
            return err;
    }
    bool ok = false;
    const QByteArray limit = qgetenv("NORLET_REQUEST_TIMEOUT_MS");
    if (!limit.isEmpty()) {
        const qint64 ms = limit.trimmed().toLongLong(&ok);
        if (!ok || ms <= 0 || ms > MaxRequestTimeoutMs)
            return QStringLiteral("NORLET_REQUEST_TIMEOUT_MS must be a positive number of milliseconds, "
                                  "at most %1 (ten minutes).")
                .arg(MaxRequestTimeoutMs);
        setRequestTimeoutMs(int(ms));
    }
    const QByteArray bound = qgetenv("NORLET_MAX_ANSWER_BYTES");
    if (!bound.isEmpty()) {
        const qint64 bytes = bound.trimmed().toLongLong(&ok);
        if (!ok || bytes <= 0)
            return QStringLiteral("NORLET_MAX_ANSWER_BYTES must be a positive number of bytes.");
        setMaxAnswerBytes(bytes);
    }
    return {};
}

void Config::resetForTest()
{
    state() = State{};
}
