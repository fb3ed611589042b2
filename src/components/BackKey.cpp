/*
 * Hands each Back or Escape press to the listener added last. eventFilter() turns key events into
 * press(), which takes the top entry off the list before consumedBy names it, so a listener that
 * wants the next press must add itself again. With nobody listening, unhandled is sent instead.
 */
#include "components/BackKey.h"

#include <QKeyEvent>

#include <memory>

namespace {
std::unique_ptr<BackKey> &holder()
{
    static std::unique_ptr<BackKey> h;
    return h;
}
} // namespace

BackKey *BackKey::instance()
{
    auto &h = holder();
    if (!h)
        h.reset(new BackKey);
    return h.get();
}

BackKey *BackKey::create(QQmlEngine *, QJSEngine *)
{
    BackKey *b = instance();
    // holder() owns the object; without this the QML engine could delete it as well.
    QJSEngine::setObjectOwnership(b, QJSEngine::CppOwnership);
    return b;
}

void BackKey::resetForTest()
{
    holder().reset();
}

void BackKey::addListener(QObject *listener)
{
    if (!listener)
        return;
    // Keeps one entry per listener; with A, B listed, adding A again gives B, A.
    m_listeners.removeAll(listener);
    m_listeners.append(listener);
    emit listenersChanged();
}

void BackKey::removeListener(QObject *listener)
{
    if (m_listeners.removeAll(listener) > 0)
        emit listenersChanged();
}

bool BackKey::isListening(QObject *listener) const
{
    return listener && m_listeners.contains(listener);
}

int BackKey::listenerCount() const
{
    int n = 0;
    for (const auto &l : m_listeners)
        n += l ? 1 : 0;
    return n;
}

bool BackKey::press()
{
    // Null entries go first, or one could use up the press.
    m_listeners.removeAll(nullptr);
    if (!m_listeners.isEmpty()) {
        QObject *top = m_listeners.takeLast();
        emit listenersChanged();
        emit consumedBy(top);
        return true;
    }
    emit unhandled();
    return false;
}

void BackKey::watch(QWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

bool BackKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return false;
    key->accept();
    // Releases and repeats are swallowed without a press, so holding the key down counts once.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        press();
    return true;
}
