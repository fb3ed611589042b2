#include "services/AnswerWorker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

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
}

void AnswerWorker::waitForIdle()
{
    pool()->waitForDone();
}
