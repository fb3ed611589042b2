#pragma once

#include "renderers/phone/LocationListItem.h"
#include "views/logic/common/ScreenLogic.h"
#include "views/logic/thermostat/ThermostatFrameParts.h"

#include <QQmlEngine>
#include <functional>

// The thermostat screen's frame of both layouts: the location's name as
// title, the three tabs (information and configuration only while the
// selected thermostat reports a state), home and Back. The phone frame adds
// the location switcher, the messages mode of its action bar and the offline
// overlay with its retry.
class ThermostatViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
    Q_PROPERTY(LocationListModel *locationList READ locationList CONSTANT)

    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(bool messagesMode READ messagesMode NOTIFY shownChanged)
    // The tabs and the pop-ups, each told on its own.
    Q_PROPERTY(FrameTabsPart *tabs READ tabs CONSTANT)
    Q_PROPERTY(FramePopupsPart *popups READ popups CONSTANT)

public:
    explicit ThermostatViewLogic(QObject *parent = nullptr);
    ThermostatViewLogic(bool tablet, QObject *parent);
    ~ThermostatViewLogic() override;

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    LocationListModel *locationList() const { return m_locationList; }

    QString title() const { return m_title; }
    bool messagesMode() const { return m_messages; }
    FrameTabsPart *tabs() const { return m_tabs; }
    FramePopupsPart *popups() const { return m_popups; }

    static const QString MessagesTitle;

    // ---- what the view forwards
    Q_INVOKABLE void homeClicked();
    Q_INVOKABLE void closeClicked();
    Q_INVOKABLE void sendClicked();
    // The user chose a tab.
    Q_INVOKABLE void tabClicked(int index);
    Q_INVOKABLE void locationButtonClicked();
    Q_INVOKABLE void locationPicked(int row);
    // A press outside the switcher, or its Back.
    Q_INVOKABLE void switcherClosed();
    Q_INVOKABLE void offlineRetry();
    Q_INVOKABLE void signOut();

    // ---- for tests
    void setRefreshStarterForTest(std::function<void()> starter) { m_startRefresh = std::move(starter); }
    // The hardware Back key, as BackKey delivers it.
    void backPressed();

signals:
    void tabletChanged();
    // The view performs these.
    void popFrame();
    void returnToFirstScreen();

protected:
    void build() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void redraw();
    bool hasData() const;
    bool waiting() const;
    void enterMessages();
    void leaveMessages();
    void listenForBack(bool on);
    void drawTitle();

    bool m_tablet = false;
    LocationListModel *m_locationList;
    std::function<void()> m_startRefresh;
    bool m_backListening = false;

    QString m_title;
    bool m_messages = false;
    FrameTabsPart *m_tabs;
    FramePopupsPart *m_popups;
};
