/*
 * Keeps a pool of delegate items and maps them onto the dots in view. relayout() does the work: it
 * finds the range of dots the owner's width touches, grows or shrinks the pool, then places each
 * slot. Property changes, a new delegate and component completion all lead to it, and it does
 * nothing until the item is complete and has a delegate.
 */
#include "components/DotRow.h"

#include <QQmlContext>

#include <algorithm>
#include <cmath>

namespace {
// A dot past the owner's width by more than this many is not worth a slot
// (a row of a thousand pages off the owner's edges).
constexpr int MaxSlots = 4096;

int clampedInt(double v, int lo, int hi)
{
    // NaN passes through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(v))
        return lo;
    return int(std::clamp(v, double(lo), double(hi)));
}
} // namespace

DotRow::DotRow(QQuickItem *parent)
    : QQuickItem(parent)
{
}

DotRow::~DotRow()
{
    for (const QPointer<QQuickItem> &slot : m_slots)
        delete slot.data();
}

void DotRow::setDelegate(QQmlComponent *delegate)
{
    if (delegate == m_delegate)
        return;
    // Slots made by the old delegate cannot serve the new one.
    dropSlots();
    m_delegate = delegate;
    emit delegateChanged();
    relayout();
}

void DotRow::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

void DotRow::dropSlots()
{
    for (const QPointer<QQuickItem> &slot : m_slots)
        if (slot) {
            slot->setParentItem(nullptr);
            slot->deleteLater();
        }
    m_slots.clear();
}

void DotRow::relayout()
{
    if (!isComponentComplete() || !m_delegate)
        return;
    const int count = std::max(0, m_count);
    const qreal step = m_dotSize + m_spacing;
    int first = 0;
    int last = count - 1;
    int wanted = count;
    if (m_bounded && step > 0) {
        first = std::max(0, clampedInt(std::floor((-m_rowLeft - m_dotSize) / step), -1, count) + 1);
        last = std::min(count - 1, clampedInt(std::ceil((m_reach - m_rowLeft) / step), -1, count));
        // Depends on reach but not on rowLeft, so moving the row reuses the slots. With dots of 8,
        // spacing 6, reach 320 and rowLeft -900, the range is dots 64 to 88 and wanted is 25.
        wanted = clampedInt(std::ceil((m_reach + m_dotSize) / step), -1, MaxSlots) + 1;
    }
    wanted = std::clamp(wanted, 0, MaxSlots);

    QQmlContext *context = m_delegate->creationContext();
    if (!context)
        context = qmlContext(this);
    while (int(m_slots.size()) < wanted && context) {
        QObject *object = m_delegate->create(context);
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            // A delegate that yields no item ends the loop, which would otherwise never fill the
            // pool.
            delete object;
            break;
        }
        item->setParent(this);
        item->setParentItem(this);
        m_slots.emplace_back(item);
    }
    while (int(m_slots.size()) > wanted) {
        if (QQuickItem *item = m_slots.back()) {
            item->setParentItem(nullptr);
            item->deleteLater();
        }
        m_slots.pop_back();
    }
    for (int i = 0; i < int(m_slots.size()); ++i) {
        QQuickItem *item = m_slots[i];
        if (!item)
            continue;
        const int dot = first + i;
        const bool used = dot <= last;
        item->setVisible(used);
        item->setX(dot * step);
        item->setWidth(used ? m_dotSize : 0);
        item->setOpacity(dot == m_current ? 1 : 0.3);
    }
}
