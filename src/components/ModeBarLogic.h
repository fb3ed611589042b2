#pragma once

#include <QObject>
#include <QQmlEngine>

// The announcement of a pick on a segmented bar, before it takes effect.
// A listener that calls preventDefault() keeps the old selection.
class IndexChangeEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("raised by a segmented bar")
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(int oldIndex READ oldIndex CONSTANT)
    Q_PROPERTY(int newIndex READ newIndex CONSTANT)
    Q_PROPERTY(bool defaultPrevented READ isDefaultPrevented NOTIFY defaultPreventedChanged)
public:
    IndexChangeEvent(const QString &type, int oldIndex, int newIndex, QObject *parent = nullptr)
        : QObject(parent), m_type(type), m_oldIndex(oldIndex), m_newIndex(newIndex) {}

    QString type() const { return m_type; }
    int oldIndex() const { return m_oldIndex; }
    int newIndex() const { return m_newIndex; }
    bool isDefaultPrevented() const { return m_prevented; }
    Q_INVOKABLE void preventDefault()
    {
        if (!m_prevented) {
            m_prevented = true;
            emit defaultPreventedChanged();
        }
    }

signals:
    void defaultPreventedChanged();

private:
    QString m_type;
    int m_oldIndex;
    int m_newIndex;
    bool m_prevented = false;
};

// Selection of a segmented bar whose change can be cancelled: a pick first
// raises changing(event), and only an event nobody prevented moves the selection.
class ModeBarLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
public:
    using QObject::QObject;

    int selectedIndex() const { return m_selectedIndex; }
    // The owner's own writes are not announced as changes.
    void setSelectedIndex(int index);
    int count() const { return m_count; }
    void setCount(int n);

    // The user picked button `index`.
    Q_INVOKABLE void pick(int index);

signals:
    void selectedIndexChanged();
    void countChanged();
    void changing(IndexChangeEvent *event);

private:
    int m_selectedIndex = -1;
    int m_count = 0;
};
