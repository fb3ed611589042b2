#pragma once

#include <QString>
#include <QUrl>

// Where the two cloud endpoints live and how long a request may take.
// Defaults live here and nowhere else; the app overrides them from its
// command line and environment, tests set them directly.
class Config
{
public:
    static constexpr const char *DefaultMobileHost = "mobile.tessaly-cloud.com";
    static constexpr int MobilePort = 9090;
    static constexpr const char *DefaultWebHost = "www.tessaly-cloud.com";
    static constexpr int DefaultRequestTimeoutMs = 30000;
    // Ten minutes: longer than any answer is worth waiting for; a larger
    // setting would leave a stalled request up for days.
    static constexpr int MaxRequestTimeoutMs = 600000;
    // Far above the largest real account (200 locations of 50 thermostats
    // answer in under 5 MB); a larger answer is a fault, not a list.
    static constexpr qint64 DefaultMaxAnswerBytes = 64LL * 1024 * 1024;

    // e.g. "https://mobile.tessaly-cloud.com:9090"; operations are appended as "/<name>".
    static QUrl mobileBaseUrl();
    // e.g. "http://www.tessaly-cloud.com/rest/"
    static QUrl webBaseUrl();
    static int requestTimeoutMs();
    static qint64 maxAnswerBytes();

    // Accepts a bare host ("cloud.example"), "host:port" or a full URL.
    // The mobile endpoint carries the password digest and the token, so plain
    // HTTP is refused unless the host is a loopback address. Returns an error
    // message, or an empty string when the value was taken.
    static QString setMobileEndpoint(const QString &value);
    static QString setWebEndpoint(const QString &value);
    static void setRequestTimeoutMs(int ms);
    // A bound of 0 or less restores the default.
    static void setMaxAnswerBytes(qint64 bytes);

    // Reads NORLET_MOBILE_HOST, NORLET_WEB_HOST, NORLET_REQUEST_TIMEOUT_MS and
    // NORLET_MAX_ANSWER_BYTES.
    static QString loadFromEnvironment();

    static void resetForTest();
};
