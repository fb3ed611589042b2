#pragma once

#include <QObject>
#include <QString>

// A named-event channel. Events carry no data (at most a related object);
// listeners read the sender's state. Delivery is synchronous: every listener
// has run before fire() returns, so event order is observable and testable.
class EventChannel : public QObject
{
    Q_OBJECT
public:
    explicit EventChannel(QObject *parent = nullptr);

    Q_INVOKABLE void fire(const QString &name, QObject *related = nullptr);

signals:
    void fired(const QString &name, QObject *related);
};

// The application-wide channel that carries messages between screens.
class AppEvents
{
public:
    static EventChannel *events();
    static void resetForTest();
};
