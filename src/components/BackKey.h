#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QWindow>

// The hardware Back key. The root window hands Back (and Escape on a desktop)
// to press() before any item sees it, so it works whatever item has focus.
// One press acts once: on the topmost dialog that listens, else BackKey emits
// unhandled() and the active navigator goes back. A dialog that consumes a
// press never lets the same press navigate.
class BackKey : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int listenerCount READ listenerCount NOTIFY listenersChanged)
public:
    static BackKey *instance();
    static BackKey *create(QQmlEngine *, QJSEngine *);
    static void resetForTest();

    // A listening dialog registers itself; press() removes the topmost and
    // tells it through consumedBy(), so it has stopped listening when it hears.
    Q_INVOKABLE void addListener(QObject *listener);
    Q_INVOKABLE void removeListener(QObject *listener);
    Q_INVOKABLE bool isListening(QObject *listener) const;
    int listenerCount() const;

    // Returns true when a dialog consumed the press.
    Q_INVOKABLE bool press();

    // Takes Back and Escape from `window` ahead of its items: a press acts, its
    // release is swallowed so the platform never also handles it (on a phone an
    // unaccepted Back would close the app).
    Q_INVOKABLE void watch(QWindow *window);

signals:
    // Delivered to the topmost listener only (compare the argument).
    void consumedBy(QObject *listener);
    void unhandled();
    void listenersChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Not default-constructible, so QML too goes through create() and shares
    // the one instance that C++ listeners use.
    BackKey() = default;

    QList<QPointer<QObject>> m_listeners;
};
