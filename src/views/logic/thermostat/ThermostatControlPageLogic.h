#pragma once

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class Timer;
#include "views/logic/thermostat/ThermostatControlPageParts.h"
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

    // What the page shows, part by part, each told on its own.
    Q_PROPERTY(ControlPageStatusPart *status READ status CONSTANT)
    Q_PROPERTY(ControlPageReadingsPart *readings READ readings CONSTANT)
    Q_PROPERTY(ControlPageSetPointsPart *setPoints READ setPoints CONSTANT)
    Q_PROPERTY(ControlPageBarsPart *bars READ bars CONSTANT)
    Q_PROPERTY(ControlPageModeBarPart *modeBar READ modeBar CONSTANT)
    Q_PROPERTY(ControlPageOverrideBarPart *overrideBar READ overrideBar CONSTANT)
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

    ControlPageStatusPart *status() const { return m_status; }
    ControlPageReadingsPart *readings() const { return m_readings; }
    ControlPageSetPointsPart *setPoints() const { return m_setPoints; }
    ControlPageBarsPart *bars() const { return m_bars; }
    ControlPageModeBarPart *modeBar() const { return m_modeBar; }
    ControlPageOverrideBarPart *overrideBar() const { return m_overrideBar; }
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
    void repeatingChanged();
    // Every redraw: the bar shows the thermostat's own mode again, even when
    // a pick that was not carried out left another entry lit.
    void showMode(int index);

private:
    void stopRepeat();
    void raise(const QString &name, QObject *related = nullptr);
    // Tells the view of each part that changed.
    void tell();

    void takeFromModel();

    QJsonObject m_record;
    ThermostatPagesModel *m_pages = nullptr;
    QMetaObject::Connection m_pagesConnection;
    int m_index = -1;
    bool m_hasRecord = false;
    bool m_listening = true;
    Timer *m_repeat;
    QString m_repeatRequest;

    ControlPageStatusPart *m_status;
    ControlPageReadingsPart *m_readings;
    ControlPageSetPointsPart *m_setPoints;
    ControlPageBarsPart *m_bars;
    ControlPageModeBarPart *m_modeBar;
    ControlPageOverrideBarPart *m_overrideBar;
    bool m_modeAvailSet = false;
    double m_modeAvail = 0;
    bool m_modeSet = false;
    double m_modeIndex = 0;
    int m_redraws = 0;
};
