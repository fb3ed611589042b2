#include "components/ModeBarLogic.h"

#include <QPointer>

void ModeBarLogic::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void ModeBarLogic::setCount(int n)
{
    n = std::max(0, n);
    if (n == m_count)
        return;
    m_count = n;
    emit countChanged();
}

void ModeBarLogic::pick(int index)
{
    if (index < 0 || index >= m_count || index == m_selectedIndex)
        return;
    // Listeners may hand the event on; it lives until the next turn of the loop.
    auto *event = new IndexChangeEvent(QStringLiteral("changing"), m_selectedIndex, index, this);
    QQmlEngine::setObjectOwnership(event, QQmlEngine::CppOwnership);
    // A listener may close the callout and destroy the picker, and the event with it.
    const QPointer<ModeBarLogic> alive(this);
    emit changing(event);
    if (!alive)
        return;
    const bool prevented = event->isDefaultPrevented();
    event->deleteLater();
    if (!prevented)
        setSelectedIndex(index);
}
