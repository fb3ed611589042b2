#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <functional>
#include <utility>

class EventChannel;
class ScreenPart;

// Changes to what a view shows, gathered while a redraw moves several values
// so that the view is told once, at the end.
class ShownChanges
{
public:
    // Takes the value; a change only when it differs.
    template <typename T>
    void set(T &member, const T &value)
    {
        if (member != value) {
            member = value;
            m_pending = true;
        }
    }
    // A change the values themselves do not show (a value read afresh).
    void mark() { m_pending = true; }
    // Whether anything changed since the last call.
    bool take() { return std::exchange(m_pending, false); }

private:
    bool m_pending = false;
};

// Base of every screen's C++ logic. The view sets screenActive from its
// navigator's status (or its tab's). Subscriptions made with listen() are
// connected only while the screen is active, so only screens on display react;
// the application's own foreground/background changes reach an active screen
// through onApplicationActivated/onApplicationDeactivated.
//
// A screen is built once: from QML at componentComplete, once the layout's
// settings are in; from C++ by its constructor that takes them. What it shows
// changes through set() and reaches the view with changed().
class ScreenLogic : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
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

    void classBegin() override {}
    void componentComplete() override { buildOnce(); }

signals:
    void screenActiveChanged();
    void activeChanged();
    void shownChanged();

protected:
    // Builds the screen the first time only.
    void buildOnce();
    virtual void build() {}

    template <typename T>
    void set(T &member, const T &value)
    {
        m_shown.set(member, value);
    }
    void markShown() { m_shown.mark(); }
    // Tells the view of what changed since the last call, if anything did:
    // each part that changed, then the screen's own values.
    virtual void changed();
    // A part of the screen, told by changed().
    template <typename Part>
    Part *addPart()
    {
        auto *part = new Part(this);
        m_parts.append(part);
        return part;
    }

    using Handler = std::function<void(const QString &name)>;
    using RelatedHandler = std::function<void(const QString &name, QObject *related)>;
    // Hears channel's events while the screen is active.
    void listen(EventChannel *channel, Handler handler);
    // The same, with the event's related object (the control that raised it).
    void listen(EventChannel *channel, RelatedHandler handler);

    // As the screen turns active, before its parts and its owner hear of it.
    virtual void onActivating() {}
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
    bool m_built = false;
    ShownChanges m_shown;
    QList<ScreenPart *> m_parts;
};
