#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <functional>

class EventChannel;

// Base of every screen's C++ logic. The view sets screenActive from its
// navigator's status (or its tab's). Subscriptions made with listen() are
// connected only while the screen is active, so only screens on display react;
// the application's own foreground/background changes reach an active screen
// through onApplicationActivated/onApplicationDeactivated.
class ScreenLogic : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool screenActive READ screenActive WRITE setScreenActive NOTIFY screenActiveChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    QML_ELEMENT
    QML_UNCREATABLE("base class")
public:
    explicit ScreenLogic(QObject *parent = nullptr);
    ~ScreenLogic() override;

    bool screenActive() const { return m_screenActive; }
    void setScreenActive(bool on);
    bool isActive() const { return m_screenActive; }

signals:
    void screenActiveChanged();
    void activeChanged();

protected:
    using Handler = std::function<void(const QString &name)>;
    using RelatedHandler = std::function<void(const QString &name, QObject *related)>;
    // Hears channel's events while the screen is active.
    void listen(EventChannel *channel, Handler handler);
    // The same, with the event's related object (the control that raised it).
    void listen(EventChannel *channel, RelatedHandler handler);

    virtual void onActivated() {}
    virtual void onDeactivated() {}
    // The application came to the foreground / went to the background while
    // this screen was active.
    virtual void onApplicationActivated() {}
    virtual void onApplicationDeactivated() {}

private:
    void connectAll();
    void disconnectAll();

    struct Subscription
    {
        QPointer<EventChannel> channel;
        RelatedHandler handler;
        QMetaObject::Connection connection;
    };
    QList<Subscription> m_subs;
    bool m_screenActive = false;
};
