#pragma once

#include <QJsonArray>
#include <QObject>
#include <QQmlEngine>

// The alert count of the selected thermostat, for the information tab's
// badge. Computed when made and again on every change of the list or of
// the selection heard while the tab is on display.
class TabBadgeLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onDisplay READ onDisplay WRITE setOnDisplay NOTIFY onDisplayChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY countChanged)
public:
    explicit TabBadgeLogic(QObject *parent = nullptr);

    bool onDisplay() const { return m_onDisplay; }
    void setOnDisplay(bool on);
    int count() const { return m_count; }
    bool shown() const { return m_count > 0; }

    // The alerts of thermostat `equipment` of location `location`; 0 for any
    // index outside the list.
    static int alertCountAt(const QJsonArray &locations, int location, int equipment);

    Q_INVOKABLE void indexChanged();

signals:
    void onDisplayChanged();
    void countChanged();

private:
    bool m_onDisplay = false;
    int m_count = 0;
    QMetaObject::Connection m_listening;
};
