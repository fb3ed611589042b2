#pragma once

#include <QObject>

// Whether the application is in the foreground. The app feeds it from the
// platform's application state; tests set it directly.
class AppLifecycle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    static AppLifecycle *instance();
    static void resetForTest();

    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void activated();
    void deactivated();
    void activeChanged();

private:
    bool m_active = true;
};
