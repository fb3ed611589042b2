#pragma once

#include <QObject>
#include <QQmlEngine>

// A screen made ahead in script belongs to nothing; once a navigator shows it,
// it is given to the navigator as the screens the navigator makes itself are:
// found among its children and never taken by the script collector.
class ScreenOwner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void adopt(QObject *screen, QObject *owner);
    // Destroyed once the current event is handled, as a navigator does with
    // the screens it made.
    Q_INVOKABLE static void release(QObject *screen);
};
