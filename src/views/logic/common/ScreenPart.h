#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QObject>
#include <QQmlEngine>

// One part of what a screen shows (its pager, its search, a bar...): values
// the view binds to, told through the part's own signal, so a binding wakes
// only when its part changes. The screen's logic writes them and, once its
// change is complete, calls changed(): a part that changed tells once.
class ScreenPart : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    // Tells the view of what changed since the last call, if anything did.
    void changed()
    {
        if (m_shown.take())
            emit shownChanged();
    }
    // A change the values do not show themselves (a value read afresh).
    void markShown() { m_shown.mark(); }

signals:
    void shownChanged();

protected:
    template <typename T>
    void set(T &member, const T &value)
    {
        m_shown.set(member, value);
    }

private:
    ShownChanges m_shown;
};
