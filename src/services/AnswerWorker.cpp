#include "services/AnswerWorker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include "utils/Clock.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QThreadPool *pool()
{
    static QThreadPool *p = [] {
        auto *created = new QThreadPool;
        // One thread keeps the jobs in order; kept alive so that no answer
        // pays for starting a thread on the main thread.
        created->setMaxThreadCount(1);
        created->setExpiryTimeout(-1);
        // Jobs still queued at exit finish before the application object
        // they report to goes away.
        qAddPostRoutine([] { pool()->waitForDone(); });
        return created;
    }();
    return p;
}

bool worthDiscarding(const QJsonValue &value)
{
    return value.isArray() || value.isObject();
}

// A freed account list leaves its pages resident inside the heap, where the
// next answer's allocations land elsewhere: every refresh of a large account
// would add megabytes that are never given back. Once the lists have settled
// the worker hands the free pages back to the system. It waits until no list
// has been let go of for a while, so the main thread, busy showing the new
// list, never waits on the allocator while the heap is walked.
constexpr int TrimDelayMs = 1000;
std::atomic<int> trims{0};

void scheduleTrim()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, &scheduleTrim, Qt::QueuedConnection);
        return;
    }
    static QPointer<Timer> timer;
    if (!timer) {
        timer = new Timer(TrimDelayMs, true, app);
        QObject::connect(timer, &Timer::timeout, [] {
            pool()->start([] {
#ifdef __GLIBC__
                malloc_trim(0);
#endif
                ++trims;
            });
        });
    }
    timer->start();
}

} // namespace

QJsonValue AnswerWorker::decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // Broken UTF-8 inside a text reads as replacement characters, as the
    // answer's text would show it, rather than making the answer unreadable.
    if (err.error == QJsonParseError::IllegalUTF8String)
        doc = QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

void AnswerWorker::parse(QByteArray bytes, QObject *receiver, std::shared_ptr<std::atomic_bool> cancelled, Done done)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        // No event loop to come back to: answer in place.
        if (!(cancelled && *cancelled))
            done(decode(bytes));
        return;
    }
    QPointer<QObject> guard(receiver);
    pool()->start([bytes = std::move(bytes), guard = std::move(guard), cancelled = std::move(cancelled),
                   done = std::move(done), app]() mutable {
        if (cancelled && *cancelled)
            return;
        QJsonValue decoded = decode(bytes);
        bytes = QByteArray();
        // Posted to the application object, which outlives every receiver;
        // whether the receiver still wants it is decided on the main thread.
        QMetaObject::invokeMethod(
            app,
            [decoded = std::move(decoded), guard = std::move(guard), cancelled = std::move(cancelled),
             done = std::move(done)]() mutable {
                if (guard && !(cancelled && *cancelled))
                    done(decoded);
                // The answer is let go of on the worker when nobody took it.
                discard(std::move(decoded));
            },
            Qt::QueuedConnection);
    });
}

void AnswerWorker::discard(QJsonValue value)
{
    if (!worthDiscarding(value) || !QCoreApplication::instance())
        return;
    pool()->start([value = std::move(value)]() mutable { value = QJsonValue(); });
    scheduleTrim();
}

void AnswerWorker::waitForIdle()
{
    pool()->waitForDone();
}

int AnswerWorker::heapTrims()
{
    return trims;
}
