#pragma once

#include "renderers/phone/LocationListItem.h"
#include "views/logic/common/ScreenLogic.h"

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
    Q_PROPERTY(bool tabsEnabled READ tabsEnabled NOTIFY shownChanged)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY shownChanged)
    Q_PROPERTY(int alertCount READ alertCount NOTIFY shownChanged)
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY shownChanged)
    Q_PROPERTY(bool loadingOpen READ loadingOpen NOTIFY shownChanged)
    Q_PROPERTY(bool switcherOpen READ switcherOpen NOTIFY shownChanged)

public:
    explicit ThermostatViewLogic(QObject *parent = nullptr);
    ThermostatViewLogic(bool tablet, QObject *parent);
    ~ThermostatViewLogic() override;

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    LocationListModel *locationList() const { return m_locationList; }

    QString title() const { return m_title; }
    bool messagesMode() const { return m_messages; }
    bool tabsEnabled() const { return m_tabsEnabled; }
    int currentTab() const { return m_tab; }
    int alertCount() const { return m_alertCount; }
    bool overlayVisible() const { return m_overlay; }
    bool loadingOpen() const { return m_loading; }
    bool switcherOpen() const { return m_switcherOpen; }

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
    bool m_tabsEnabled = false;
    int m_tab = 0;
    int m_alertCount = 0;
    bool m_overlay = false;
    bool m_loading = false;
    bool m_switcherOpen = false;
};
