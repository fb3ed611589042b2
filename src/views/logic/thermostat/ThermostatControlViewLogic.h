#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QQmlEngine>
#include <QVariantList>
#include <functional>

class ChangeConfirmation;
class RefreshLoop;
#include "views/logic/thermostat/ChangeSession.h"
#include "views/logic/thermostat/ThermostatControlViewParts.h"
#include "views/logic/thermostat/ThermostatPagesModel.h"

// The control tab's screen of both layouts: the pager of the selected
// location's thermostats, their set-point and mode steps, and the end of an
// edit. The page's requests come on Locations' channel; a step goes to the
// change session (ChangeSession), which its family's confirmation ends: on a
// phone this screen's own panel (PanelConfirmation), with the busy pop-up
// and failure message of the send, and its own ten-second refresh with the
// weather block; on a tablet the locations screen beside hosts the panel and
// the refresh (ChangeHost), reached through the application-wide channel
// (HostedConfirmation).
class ThermostatControlViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
    // The tablet's height picks its compact state.
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY shownChanged)
    Q_PROPERTY(ThermostatPagesModel *pages READ pages CONSTANT)
    // Known once the screen is complete: bindings made before read the default.
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY shownChanged)

    Q_PROPERTY(QString viewState READ viewState NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY shownChanged)
    Q_PROPERTY(bool changePending READ changePending NOTIFY shownChanged)

    // What the screen shows besides, part by part, each told on its own.
    Q_PROPERTY(PagerPart *pager READ pager CONSTANT)
    Q_PROPERTY(ControlWeatherPart *weather READ weather CONSTANT)
    // The mode and override pop-ups and the unoccupied question.
    Q_PROPERTY(ControlPopupsPart *popups READ popups CONSTANT)
    Q_PROPERTY(ControlAlertPart *alert READ alert CONSTANT)

public:
    static constexpr int CompactHeight = 320;

    explicit ThermostatControlViewLogic(QObject *parent = nullptr);
    ThermostatControlViewLogic(bool tablet, QObject *parent);
    ~ThermostatControlViewLogic() override;

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    double viewHeight() const { return m_height; }
    void setViewHeight(double height);
    ThermostatPagesModel *pages() const { return m_pages; }
    bool fullScreen() const { return m_fullScreen; }

    QString viewState() const;
    QString title() const { return m_title; }
    bool refreshing() const { return m_refreshing; }
    bool changePending() const { return m_session->pending(); }

    PagerPart *pager() const { return m_pager; }
    ControlWeatherPart *weather() const { return m_weather; }
    ControlPopupsPart *popups() const { return m_popups; }
    ControlAlertPart *alert() const { return m_alert; }

    // What the override button of this thermostat opens: the unoccupied
    // question (an occupied period without override or forced unoccupied
    // period), else the override picker with its cancel button's caption
    // and whether it acts.
    struct OverrideChoice
    {
        bool question = false;
        bool cancelEnabled = false;
        QString cancelText;
    };
    static OverrideChoice overrideChoiceFor(const QJsonObject &equipment);

    // Whether any control screen waits for its send behind the busy pop-up;
    // the frame's home and Back wait too.
    static bool anyBusy();
    // The outdoor temperature's font size and top by its value.
    static int outFontSizeFor(const QJsonValue &out);
    // A `step` x `step` picture with its first row and column in `line`, the
    // rest clear, as an image URL: tiled, it draws a grid of 1-unit lines at
    // every step for the cost of one small picture rather than of a stroke
    // per line on every sign-in.
    Q_INVOKABLE static QString gridTile(const QColor &line, int step);

    // ---- what the view forwards
    Q_INVOKABLE void refreshTapped();
    Q_INVOKABLE void sendClicked();
    Q_INVOKABLE void cancelClicked();
    // The pager's "change" at the end of a drag.
    Q_INVOKABLE void pagerChanged(int selectedIndex);
    Q_INVOKABLE void alertAccepted();
    // The mode callout: a pick at `index` of its bar; a tap on its close
    // control, a press outside it or Back.
    Q_INVOKABLE void modePicked(int index);
    Q_INVOKABLE void modeCloseClicked();
    // The override callout: a duration ("30" .. "240"), its cancel button,
    // its close control, a press outside or Back.
    Q_INVOKABLE void overrideDurationPicked(const QString &minutes);
    Q_INVOKABLE void overrideCancelClicked();
    Q_INVOKABLE void overrideCloseClicked();
    // The unoccupied question's two answers (Back declines).
    Q_INVOKABLE void unoccAccepted();
    Q_INVOKABLE void unoccDeclined();

    // ---- for tests
    void setRefreshStarterForTest(std::function<void()> starter);
    void setModeSenderForTest(std::function<void()> sender) { m_session->setSender(std::move(sender)); }
    // Immediate sends: the operation ("vacation", "schedule", "forceUnoccupied",
    // "overrideTime") and its value, instead of a cloud call.
    void setImmediateSenderForTest(std::function<void(const QString &, int)> sender)
    {
        m_sendImmediate = std::move(sender);
    }
    bool refreshTimerActive() const;
    bool confirmDelayActive() const;
    bool isActiveFlag() const { return m_isActive; }

    static const QString FaultText;
    static const QString UnoccTitle;
    static const QString UnoccText;

signals:
    void tabletChanged();
    // The view moves its pager, animated.
    void pagerMoveTo(int index);

protected:
    void build() override;
    void onActivated() override;
    void onDeactivated() override;
    void onApplicationActivated() override;
    void onApplicationDeactivated() override;

private:
    // What an event of Locations' channel does here.
    void dispatch(const QString &name, QObject *related);
    void indexChanged();
    void drawWeather();
    bool admitsStep() const;
    void step(const ChangeSession::Step &step);
    void send();
    void modeSuccess();
    void modeFault();
    void discard();
    bool compact() const { return m_tablet && m_height > 0 && m_height < CompactHeight; }

    // pop-ups and immediate sends
    enum class Immediate { None, Vacation, Schedule, ForceUnocc, OverrideTime };
    void modePopupRequested(QObject *related);
    void overridePopupRequested(QObject *related);
    void offToggleRequested(bool away);
    bool openRequest();
    void endPopup(bool holdForSend);
    void closeOverride(bool holdForSend);
    bool popupOpen() const { return m_popups->anyOpen(); }
    void dropPendingChange();
    void closePopupsLeaving();
    void writeSelected(const QJsonObject &fields, bool redraw);
    void sendImmediate(Immediate kind, int value);
    void immediateResult(Immediate kind, bool ok);
    void setBusy(bool on);

    // refresh loop: the phone's control screen refreshes itself; on a tablet
    // the locations screen beside refreshes for both
    bool ownsRefresh() const { return !m_tablet; }
    void pause();
    void resume();
    void refreshStart();
    void refreshFinished();

    void changed() override;

    bool m_tablet = false;
    bool m_fullScreen = true;
    double m_height = 0;
    ThermostatPagesModel *m_pages;
    RefreshLoop *m_loop;
    ChangeSession *m_session;
    ChangeConfirmation *m_confirmation;
    std::function<void(const QString &, int)> m_sendImmediate;

    bool m_isActive = false;

    QString m_state = QStringLiteral("default"); // the state last told
    QString m_title;
    bool m_refreshing = false;
    PagerPart *m_pager;
    ControlWeatherPart *m_weather;
    ControlPopupsPart *m_popups;
    ControlAlertPart *m_alert;

    bool m_modePick = false;   // a pick of the mode callout on its way to a step
    Immediate m_immediate = Immediate::None; // an immediate send of ours in flight
};
