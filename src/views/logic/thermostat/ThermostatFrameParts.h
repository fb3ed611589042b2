#pragma once

#include "views/logic/common/ScreenPart.h"

// The parts of the thermostat screen's frame, each told on its own:
// ThermostatViewLogic writes them and the view binds to logic.tabs and
// logic.popups.

// The three tabs: the one in view, whether the information and configuration
// tabs act (the selected thermostat reports a state), and the selected
// thermostat's alerts.
class FrameTabsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled NOTIFY shownChanged)
    Q_PROPERTY(int current READ current NOTIFY shownChanged)
    Q_PROPERTY(int alertCount READ alertCount NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool enabled() const { return m_enabled; }
    int current() const { return m_current; }
    int alertCount() const { return m_alertCount; }

    void setEnabled(bool on) { set(m_enabled, on); }
    void setCurrent(int tab) { set(m_current, tab); }
    void setAlertCount(int count) { set(m_alertCount, count); }

private:
    bool m_enabled = false;
    int m_current = 0;
    int m_alertCount = 0;
};

// The phone frame's offline overlay, its busy pop-up and the location
// switcher.
class FramePopupsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY shownChanged)
    Q_PROPERTY(bool loadingOpen READ loadingOpen NOTIFY shownChanged)
    Q_PROPERTY(bool switcherOpen READ switcherOpen NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool overlayVisible() const { return m_overlay; }
    bool loadingOpen() const { return m_loading; }
    bool switcherOpen() const { return m_switcher; }

    void setOverlay(bool overlay, bool loading)
    {
        set(m_overlay, overlay);
        set(m_loading, loading);
    }
    void setOverlayVisible(bool on) { set(m_overlay, on); }
    void setLoadingOpen(bool on) { set(m_loading, on); }
    void setSwitcherOpen(bool on) { set(m_switcher, on); }

private:
    bool m_overlay = false;
    bool m_loading = false;
    bool m_switcher = false;
};
