#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

// The one background thread that turns answer bytes into JSON values and lets
// go of lists the main thread no longer needs. A large account's answer takes
// milliseconds to parse and about a fifth of that to free; neither may hold up
// a frame. Work runs in the order it was handed over, so answers finish in the
// order their replies did.
class AnswerWorker
{
public:
    AnswerWorker() = delete;

    using Done = std::function<void(const QJsonValue &decoded)>;

    // Parses `bytes` on the worker, then calls `done` on the main thread with
    // the object or list, or an undefined value when the bytes are empty or
    // not JSON. Nothing is called once `receiver` is gone, nor when
    // `cancelled` was set before the result arrived.
    static void parse(QByteArray bytes, QObject *receiver, std::shared_ptr<std::atomic_bool> cancelled, Done done);

    // The same parse, on the calling thread.
    static QJsonValue decode(const QByteArray &bytes);

    // Frees the value on the worker (a no-op for values that own nothing big);
    // a second after the last such value the worker gives the freed memory
    // back to the system.
    static void discard(QJsonValue value);

    // Waits until every handed-over job has run (tests, benchmarks, exit).
    static void waitForIdle();

    // How many times freed memory was given back so far (tests, benchmarks).
    static int heapTrims();
};
