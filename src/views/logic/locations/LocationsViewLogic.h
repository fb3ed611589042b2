#pragma once

#include "renderers/phone/LocationListItem.h"
#include "views/logic/common/ScreenLogic.h"
#include "views/logic/locations/LocationsModels.h"
#include "views/logic/thermostat/ChangeHost.h"
#include "views/logic/locations/LocationsParts.h"

#include <QDateTime>
#include <QPointer>
#include <QQmlEngine>
#include <functional>

struct DeviceFacts;
class RefreshLoop;
class Timer;

// The locations screen of both layouts: the pager of locations, the selected
// location's thermostats, the ten-second refresh loop, the offline overlay,
// search, the options and account dialogs and sign-out. The view binds to the
// parts (LocationsParts.h) and forwards taps; everything it shows is decided
// here.
class LocationsViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)

    Q_PROPERTY(LocationPagesModel *pages READ pages CONSTANT)
    Q_PROPERTY(EquipmentListModel *equipment READ equipment CONSTANT)

    // What the screen shows, part by part, each told on its own.
    Q_PROPERTY(LocationsPagerPart *pager READ pager CONSTANT)
    Q_PROPERTY(LocationsActionBarPart *actionBar READ actionBar CONSTANT)
    Q_PROPERTY(LocationsSearchPart *search READ search CONSTANT)
    Q_PROPERTY(LocationsPopupsPart *popups READ popups CONSTANT)
    Q_PROPERTY(LocationsAlertPart *alert READ alert CONSTANT)
    Q_PROPERTY(LocationsRefreshPart *refresh READ refresh CONSTANT)
    Q_PROPERTY(LocationsRowsPart *rows READ rows CONSTANT)
    // Tablet top area, fixed when the screen is made.
    Q_PROPERTY(LocationsSizingPart *sizing READ sizing CONSTANT)

    // The tablet's change confirmation for the control screen beside the
    // list, made by the tablet's view; none on a phone.
    Q_PROPERTY(ChangeHost *changeHost READ changeHost WRITE setChangeHost NOTIFY changeHostChanged)

public:
    static constexpr int RowOpenDelayMs = 500;
    static constexpr int SearchFocusDelayMs = 50;
    static constexpr int PickRedrawDelayMs = 100;
    static constexpr int KeyboardDelayMs = 100;

    // From QML: made at componentComplete, once the layout's settings are in.
    explicit LocationsViewLogic(QObject *parent = nullptr);
    // From C++: made at once.
    LocationsViewLogic(bool tablet, QObject *parent);
    ~LocationsViewLogic() override;

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);

    LocationPagesModel *pages() const { return m_pages; }
    EquipmentListModel *equipment() const { return m_equipment; }

    LocationsPagerPart *pager() const { return m_pager; }
    LocationsActionBarPart *actionBar() const { return m_actionBar; }
    LocationsSearchPart *search() const { return m_search; }
    LocationsPopupsPart *popups() const { return m_popups; }
    LocationsAlertPart *alert() const { return m_alert; }
    LocationsRefreshPart *refresh() const { return m_refresh; }
    LocationsRowsPart *rows() const { return m_rows; }
    LocationsSizingPart *sizing() const { return m_sizing; }

    ChangeHost *changeHost() const { return m_host; }
    void setChangeHost(ChangeHost *host);

    using TabletSizing = LocationsTabletSizing;
    static TabletSizing tabletSizing(const DeviceFacts &facts);

    // "Last updated on Jan 1, 9:05 AM", in English whatever the system's language.
    static QString lastUpdateLabel(const QDateTime &when);

    // ---- what the view forwards
    Q_INVOKABLE void refreshTapped();
    Q_INVOKABLE void offlineRetry();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void pagerChanged(int selectedIndex);
    Q_INVOKABLE void leftNavClicked();
    Q_INVOKABLE void rightNavClicked();
    Q_INVOKABLE void rowTapped(int index);
    Q_INVOKABLE void searchButtonClicked();
    Q_INVOKABLE void searchCancelClicked();
    Q_INVOKABLE void searchPicked(int row);
    Q_INVOKABLE void keyboardShown();
    Q_INVOKABLE void keyboardHidden();
    Q_INVOKABLE void searchListPressed();
    Q_INVOKABLE void actionButtonClicked();
    Q_INVOKABLE void accountButtonClicked();
    Q_INVOKABLE void actionAccepted();

    // ---- for tests and benchmarks
    // Replaces the reading of the soft keyboard's height in design units.
    void setKeyboardHeightForTest(std::function<double()> height) { m_keyboardHeight = std::move(height); }
    // Replaces the call that asks the cloud for a refresh.
    void setRefreshStarterForTest(std::function<void()> starter);
    bool refreshTimerActive() const;
    int pagerDataHandedCount() const { return m_pagerHanded; }
    int redrawCount() const { return m_redraws; }
    bool isActiveFlag() const;

signals:
    void tabletChanged();
    void changeHostChanged();
    // The view performs these.
    void openThermostat();
    void returnToFirstScreen();
    void focusSearchInput();
    void pagerMoveTo(int index);

protected:
    void build() override;
    void changed() override;
    void onActivating() override;
    void onActivated() override;
    void onDeactivated() override;
    void onApplicationActivated() override;
    void onApplicationDeactivated() override;

private:
    enum class Cause { None, Locations, Other };

    void onActivateApp(Cause cause);
    // A list came, or another location was chosen, since the screen last drew.
    bool drawnIsOld() const;
    void onDeactivateApp();
    void locationRefreshStart();
    void locationRefreshStart2();
    void locationRefreshSuccess();
    void locationRefreshFault();
    void reDrawInterface(Cause cause);
    void updateSearchElements();
    void onSearchChange();
    bool refreshHeld() const;
    void discardChangeFirst();
    void syncBackListening();
    bool hasData() const;
    // What the account panel shows.
    void drawAccount();

    bool m_tablet = false;
    LocationPagesModel *m_pages;
    EquipmentListModel *m_equipment;
    LocationsPagerPart *m_pager;
    LocationsActionBarPart *m_actionBar;
    LocationsSearchPart *m_search;
    LocationsPopupsPart *m_popups;
    LocationsAlertPart *m_alert;
    LocationsRefreshPart *m_refresh;
    LocationsRowsPart *m_rows;
    LocationsSizingPart *m_sizing;
    RefreshLoop *m_loop;
    QPointer<ChangeHost> m_host;
    Timer *m_stopCheck;
    bool m_backListening = false;
    std::function<double()> m_keyboardHeight;

    // The stamp of the list the last redraw read: the time it was stored and
    // the count of lists stored, so a list stored twice in one millisecond
    // still differs.
    QDateTime m_refreshTime;
    quint64 m_refreshGeneration = 0;
    quint64 m_generation = 0;
    int m_drawnLocation = -1;
    bool m_activationWaits = false; // shown in the background: checked on return
    bool m_pushPending = false;

    QString m_title; // tablet: the plain title the last redraw left

    int m_pagerHanded = 0;
    int m_redraws = 0;
};
