#pragma once

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class Timer;
#include "views/logic/common/ScreenLogic.h"
#include "views/logic/thermostat/ThermostatPagesModel.h"

// One page of the control screen's pager: what the page shows of its
// thermostat, and the requests its buttons raise on the `events` channel of
// Locations. The page never edits its record; the control screen listening
// on the channel does.
class ThermostatControlPageLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJsonObject record READ record WRITE setRecord NOTIFY recordChanged)
    // Or the page's place in the pager's model, followed as the model changes.
    Q_PROPERTY(ThermostatPagesModel *pages READ pages WRITE setPages NOTIFY recordChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY recordChanged)

    Q_PROPERTY(bool offline READ offline NOTIFY shownChanged)
    Q_PROPERTY(QString offlineText READ offlineText NOTIFY shownChanged)
    Q_PROPERTY(QString name READ name NOTIFY shownChanged)
    Q_PROPERTY(QString tempText READ tempText NOTIFY shownChanged)
    Q_PROPERTY(int tempFontSize READ tempFontSize NOTIFY shownChanged)
    Q_PROPERTY(QString heatText READ heatText NOTIFY shownChanged)
    Q_PROPERTY(int heatFontSize READ heatFontSize NOTIFY shownChanged)
    Q_PROPERTY(QString coolText READ coolText NOTIFY shownChanged)
    Q_PROPERTY(int coolFontSize READ coolFontSize NOTIFY shownChanged)
    Q_PROPERTY(QString stateText READ stateText NOTIFY shownChanged)
    Q_PROPERTY(int state READ state NOTIFY shownChanged)
    Q_PROPERTY(QString display READ display NOTIFY shownChanged)
    Q_PROPERTY(int tempTop READ tempTop NOTIFY shownChanged)
    Q_PROPERTY(int stateTop READ stateTop NOTIFY shownChanged)
    Q_PROPERTY(bool modeBarVisible READ modeBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool awayBarVisible READ awayBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool programBarVisible READ programBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool commercialBarVisible READ commercialBarVisible NOTIFY shownChanged)
    Q_PROPERTY(bool overrideEnabled READ overrideEnabled NOTIFY shownChanged)
    Q_PROPERTY(bool modeButtonEnabled READ modeButtonEnabled NOTIFY shownChanged)
    Q_PROPERTY(QStringList modeList READ modeList NOTIFY shownChanged)
    Q_PROPERTY(int modeSelectedIndex READ modeSelectedIndex NOTIFY shownChanged)
    Q_PROPERTY(bool heatVisible READ heatVisible NOTIFY shownChanged)
    Q_PROPERTY(bool coolVisible READ coolVisible NOTIFY shownChanged)
    Q_PROPERTY(bool bothSetPoints READ bothSetPoints NOTIFY shownChanged)
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY shownChanged)
    Q_PROPERTY(bool offPanelVisible READ offPanelVisible NOTIFY shownChanged)
    // Warmer and cooler act (not away, not a commercial unoccupied period).
    Q_PROPERTY(bool stepsEnabled READ stepsEnabled NOTIFY shownChanged)
    Q_PROPERTY(QString modeLine READ modeLine NOTIFY shownChanged)
    Q_PROPERTY(bool repeating READ repeating NOTIFY repeatingChanged)

public:
    static constexpr int RepeatMs = 250;

    // The four displays, by the record's kind, away and program.
    enum class Display { Mode, Away, ProgramOn, Commercial };
    static Display displayOf(const QJsonObject &record);
    static QString displayName(Display d);
    // Top offsets of the temperature line and the state line per display.
    static int tempTopOf(Display d);
    static int stateTopOf(Display d);
    // A temperature as shown: number and "°", "--" without a finite number.
    static QString temperature(const QJsonValue &value);
    // The mode line under the temperature.
    static QString modeLineOf(const QJsonObject &record);
    // Whether the warmer and cooler buttons act for this record.
    static bool stepsAllowed(const QJsonObject &record);
    // The mode bar's entry for `mode` in `labels`, -1 when none.
    static int modeIndexIn(const QStringList &labels, double mode);

    explicit ThermostatControlPageLogic(QObject *parent = nullptr);
    ~ThermostatControlPageLogic() override;

    QJsonObject record() const { return m_record; }
    void setRecord(const QJsonObject &record);
    ThermostatPagesModel *pages() const { return m_pages; }
    void setPages(ThermostatPagesModel *pages);
    int index() const { return m_index; }
    void setIndex(int index);
    // The redraw; with "equipment" it acts only for the selected thermostat.
    Q_INVOKABLE void updateBindings(const QString &event = QString());

    bool offline() const { return m_offline; }
    QString offlineText() const { return m_offlineText; }
    QString name() const { return m_name; }
    QString tempText() const { return m_tempText; }
    int tempFontSize() const { return m_tempFont; }
    QString heatText() const { return m_heatText; }
    int heatFontSize() const { return m_heatFont; }
    QString coolText() const { return m_coolText; }
    int coolFontSize() const { return m_coolFont; }
    QString stateText() const { return m_stateText; }
    int state() const { return m_state; }
    QString display() const { return displayName(m_display); }
    int tempTop() const { return tempTopOf(m_display); }
    int stateTop() const { return stateTopOf(m_display); }
    bool modeBarVisible() const { return !m_offline && m_display == Display::Mode; }
    bool awayBarVisible() const { return !m_offline && m_display == Display::Away; }
    bool programBarVisible() const { return !m_offline && m_display == Display::ProgramOn; }
    bool commercialBarVisible() const { return !m_offline && m_display == Display::Commercial; }
    bool overrideEnabled() const { return m_overrideEnabled; }
    bool modeButtonEnabled() const { return m_modeButtonEnabled; }
    QStringList modeList() const { return m_modeList; }
    int modeSelectedIndex() const { return m_modeSelected; }
    bool heatVisible() const { return m_heatVisible; }
    bool coolVisible() const { return m_coolVisible; }
    bool bothSetPoints() const { return m_heatVisible && m_coolVisible; }
    bool buttonsVisible() const { return m_buttonsVisible; }
    bool offPanelVisible() const { return m_offPanelVisible; }
    bool stepsEnabled() const { return m_stepsEnabled; }
    QString modeLine() const { return m_modeLine; }
    bool repeating() const;

    // ---- what the page's controls forward; `kind` is "warmer" or "cooler"
    Q_INVOKABLE void stepPressed(const QString &kind);
    // Released over the button, or the pointer left it while pressed.
    Q_INVOKABLE void stepReleased();
    Q_INVOKABLE void stepClicked(const QString &kind);
    // A pick of position `index` on the mode bar or in the mode pop-up.
    Q_INVOKABLE void mode_changingHandler(int index);
    Q_INVOKABLE void modeButtonClicked(QObject *button);
    Q_INVOKABLE void overrideButtonClicked(QObject *button);
    Q_INVOKABLE void awayButtonClicked(QObject *button);
    Q_INVOKABLE void programButtonClicked(QObject *button);
    // The page left the display: it stops listening and repeating.
    Q_INVOKABLE void removed();

    int redrawCount() const { return m_redraws; }

signals:
    void recordChanged();
    void shownChanged();
    void repeatingChanged();
    // Every redraw: the bar shows the thermostat's own mode again, even when
    // a pick that was not carried out left another entry lit.
    void showMode(int index);

private:
    void stopRepeat();
    void raise(const QString &name, QObject *related = nullptr);

    void takeFromModel();

    QJsonObject m_record;
    ThermostatPagesModel *m_pages = nullptr;
    QMetaObject::Connection m_pagesConnection;
    int m_index = -1;
    bool m_hasRecord = false;
    bool m_listening = true;
    Timer *m_repeat;
    QString m_repeatRequest;

    bool m_offline = true;
    QString m_offlineText;
    QString m_name;
    QString m_tempText;
    int m_tempFont = 58;
    QString m_heatText;
    int m_heatFont = 24;
    QString m_coolText;
    int m_coolFont = 24;
    QString m_stateText;
    int m_state = -1;
    Display m_display = Display::Mode;
    bool m_overrideEnabled = false;
    bool m_modeButtonEnabled = false;
    QStringList m_modeList;
    int m_modeSelected = -1;
    bool m_modeAvailSet = false;
    double m_modeAvail = 0;
    bool m_modeSet = false;
    double m_modeIndex = 0;
    bool m_heatVisible = false;
    bool m_coolVisible = false;
    bool m_buttonsVisible = false;
    bool m_offPanelVisible = false;
    bool m_stepsEnabled = false;
    QString m_modeLine;
    ShownChanges m_shown;
    int m_redraws = 0;
};
