#pragma once

#include "views/logic/common/ScreenPart.h"

#include <QString>
#include <QStringList>

// The parts of one control page, each told on its own:
// ThermostatControlPageLogic writes them at its redraw and the page binds to
// logic.status, logic.readings and so on.

// Whether the thermostat reports, its name, and which of the four displays
// ("mode", "away", "program", "commercial") its record asks for.
class ControlPageStatusPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool offline READ offline NOTIFY shownChanged)
    Q_PROPERTY(QString offlineText READ offlineText NOTIFY shownChanged)
    Q_PROPERTY(QString name READ name NOTIFY shownChanged)
    Q_PROPERTY(QString display READ display NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool offline() const { return m_offline; }
    QString offlineText() const { return m_offlineText; }
    QString name() const { return m_name; }
    QString display() const { return m_display; }

    void setOffline(bool on) { set(m_offline, on); }
    void setOfflineText(const QString &text) { set(m_offlineText, text); }
    void setName(const QString &name) { set(m_name, name); }
    void setDisplay(const QString &display) { set(m_display, display); }

private:
    bool m_offline = true;
    QString m_offlineText;
    QString m_name;
    QString m_display = QStringLiteral("mode");
};

// The indoor temperature, the state and the mode line, with their places.
class ControlPageReadingsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString tempText READ tempText NOTIFY shownChanged)
    Q_PROPERTY(int tempFontSize READ tempFontSize NOTIFY shownChanged)
    Q_PROPERTY(int tempTop READ tempTop NOTIFY shownChanged)
    Q_PROPERTY(QString stateText READ stateText NOTIFY shownChanged)
    Q_PROPERTY(int state READ state NOTIFY shownChanged)
    Q_PROPERTY(int stateTop READ stateTop NOTIFY shownChanged)
    Q_PROPERTY(QString modeLine READ modeLine NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    QString tempText() const { return m_tempText; }
    int tempFontSize() const { return m_tempFont; }
    int tempTop() const { return m_tempTop; }
    QString stateText() const { return m_stateText; }
    int state() const { return m_state; }
    int stateTop() const { return m_stateTop; }
    QString modeLine() const { return m_modeLine; }

    void setTemp(const QString &text, int fontSize)
    {
        set(m_tempText, text);
        set(m_tempFont, fontSize);
    }
    void setState(const QString &text, int state)
    {
        set(m_stateText, text);
        set(m_state, state);
    }
    void setTops(int tempTop, int stateTop)
    {
        set(m_tempTop, tempTop);
        set(m_stateTop, stateTop);
    }
    void setModeLine(const QString &line) { set(m_modeLine, line); }

private:
    QString m_tempText;
    int m_tempFont = 58;
    int m_tempTop = 26;
    QString m_stateText;
    int m_state = -1;
    int m_stateTop = 94;
    QString m_modeLine;
};

// The set points, the warmer and cooler buttons, and the off panel in their
// place.
class ControlPageSetPointsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString heatText READ heatText NOTIFY shownChanged)
    Q_PROPERTY(int heatFontSize READ heatFontSize NOTIFY shownChanged)
    Q_PROPERTY(QString coolText READ coolText NOTIFY shownChanged)
    Q_PROPERTY(int coolFontSize READ coolFontSize NOTIFY shownChanged)
    Q_PROPERTY(bool heatVisible READ heatVisible NOTIFY shownChanged)
    Q_PROPERTY(bool coolVisible READ coolVisible NOTIFY shownChanged)
    Q_PROPERTY(bool bothSetPoints READ bothSetPoints NOTIFY shownChanged)
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY shownChanged)
    Q_PROPERTY(bool offPanelVisible READ offPanelVisible NOTIFY shownChanged)
    // Warmer and cooler act (not away, not a commercial unoccupied period).
    Q_PROPERTY(bool stepsEnabled READ stepsEnabled NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    QString heatText() const { return m_heatText; }
    int heatFontSize() const { return m_heatFont; }
    QString coolText() const { return m_coolText; }
    int coolFontSize() const { return m_coolFont; }
    bool heatVisible() const { return m_heatVisible; }
    bool coolVisible() const { return m_coolVisible; }
    bool bothSetPoints() const { return m_heatVisible && m_coolVisible; }
    bool buttonsVisible() const { return m_buttonsVisible; }
    bool offPanelVisible() const { return m_offPanelVisible; }
    bool stepsEnabled() const { return m_stepsEnabled; }

    void setHeat(const QString &text, int fontSize)
    {
        set(m_heatText, text);
        set(m_heatFont, fontSize);
    }
    void setCool(const QString &text, int fontSize)
    {
        set(m_coolText, text);
        set(m_coolFont, fontSize);
    }
    void setShown(bool heat, bool cool, bool buttons, bool offPanel)
    {
        set(m_heatVisible, heat);
        set(m_coolVisible, cool);
        set(m_buttonsVisible, buttons);
        set(m_offPanelVisible, offPanel);
    }
    void setStepsEnabled(bool on) { set(m_stepsEnabled, on); }

private:
    QString m_heatText;
    int m_heatFont = 24;
    QString m_coolText;
    int m_coolFont = 24;
    bool m_heatVisible = false;
    bool m_coolVisible = false;
    bool m_buttonsVisible = false;
    bool m_offPanelVisible = false;
    bool m_stepsEnabled = false;
};

// Which bar shows under the display: the mode bar, the away bar, the
// program bar or the commercial buttons (none while offline).
class ControlPageBarsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool modeBarVisible READ modeBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool awayBarVisible READ awayBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool programBarVisible READ programBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool commercialBarVisible READ commercialBarVisible NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool modeBarVisible() const { return m_mode; }
    bool awayBarVisible() const { return m_away; }
    bool programBarVisible() const { return m_program; }
    bool commercialBarVisible() const { return m_commercial; }

    void setVisible(bool mode, bool away, bool program, bool commercial)
    {
        set(m_mode, mode);
        set(m_away, away);
        set(m_program, program);
        set(m_commercial, commercial);
    }

private:
    bool m_mode = false;
    bool m_away = false;
    bool m_program = false;
    bool m_commercial = false;
};

// The mode bar's entries and the thermostat's own among them.
class ControlPageModeBarPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList modeList READ modeList NOTIFY shownChanged)
    Q_PROPERTY(int modeSelectedIndex READ modeSelectedIndex NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    QStringList modeList() const { return m_modeList; }
    int modeSelectedIndex() const { return m_modeSelected; }

    void setModeList(const QStringList &list) { set(m_modeList, list); }
    void setModeSelectedIndex(int index) { set(m_modeSelected, index); }

private:
    QStringList m_modeList;
    int m_modeSelected = -1;
};

// The commercial buttons: Override (in a scheduled or holiday period) and
// Mode (outside them).
class ControlPageOverrideBarPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool overrideEnabled READ overrideEnabled NOTIFY shownChanged)
    Q_PROPERTY(bool modeButtonEnabled READ modeButtonEnabled NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool overrideEnabled() const { return m_override; }
    bool modeButtonEnabled() const { return m_modeButton; }

    void setEnabled(bool override, bool modeButton)
    {
        set(m_override, override);
        set(m_modeButton, modeButton);
    }

private:
    bool m_override = false;
    bool m_modeButton = false;
};
