#pragma once

#include "renderers/phone/LocationListItem.h"
#include "views/logic/common/ScreenLogic.h"
#include "views/logic/locations/LocationsModels.h"

#include <QDateTime>
#include <QQmlEngine>
#include <functional>

struct DeviceFacts;
class RefreshLoop;
class Timer;

// The locations screen of both layouts: the pager of locations, the selected
// location's thermostats, the ten-second refresh loop, the offline overlay,
// search, the options and account dialogs and sign-out. The view binds to the
// properties and forwards taps; everything it shows is decided here.
class LocationsViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)

    Q_PROPERTY(LocationPagesModel *pages READ pages CONSTANT)
    Q_PROPERTY(EquipmentListModel *equipment READ equipment CONSTANT)
    Q_PROPERTY(LocationListModel *searchResults READ searchResults CONSTANT)

    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY shownChanged)
    Q_PROPERTY(bool loadingOpen READ loadingOpen NOTIFY shownChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY shownChanged)
    Q_PROPERTY(int pagerIndex READ pagerIndex NOTIFY shownChanged)
    Q_PROPERTY(bool leftNavVisible READ leftNavVisible NOTIFY shownChanged)
    Q_PROPERTY(bool rightNavVisible READ rightNavVisible NOTIFY shownChanged)
    Q_PROPERTY(bool searchButtonVisible READ searchButtonVisible NOTIFY shownChanged)
    Q_PROPERTY(bool dotsVisible READ dotsVisible NOTIFY shownChanged)
    Q_PROPERTY(int dotsCount READ dotsCount NOTIFY shownChanged)
    Q_PROPERTY(int dotsCurrent READ dotsCurrent NOTIFY shownChanged)
    Q_PROPERTY(int listSelection READ listSelection NOTIFY shownChanged)
    Q_PROPERTY(QString lastUpdateText READ lastUpdateText NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(bool twoLineTitleVisible READ twoLineTitleVisible NOTIFY shownChanged)
    Q_PROPERTY(QString twoLineTitle READ twoLineTitle NOTIFY shownChanged)
    Q_PROPERTY(QString twoLineSubTitle READ twoLineSubTitle NOTIFY shownChanged)
    Q_PROPERTY(bool clipped READ clipped NOTIFY shownChanged)

    Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY shownChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(bool actionButtonVisible READ actionButtonVisible NOTIFY shownChanged)
    Q_PROPERTY(int searchBottom READ searchBottom NOTIFY shownChanged)

    Q_PROPERTY(bool actionAlertOpen READ actionAlertOpen NOTIFY shownChanged)
    Q_PROPERTY(QString actionAlertKind READ actionAlertKind NOTIFY shownChanged)
    Q_PROPERTY(QString actionAlertTitle READ actionAlertTitle NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap account READ account NOTIFY shownChanged)

    // Tablet change-confirmation host: a change edited without the panel,
    // the delay before the panel, and the panel's state ("default", "edit").
    Q_PROPERTY(bool editing READ editing NOTIFY shownChanged)
    Q_PROPERTY(bool changeWaiting READ changeWaiting NOTIFY shownChanged)
    Q_PROPERTY(QString viewState READ viewState NOTIFY shownChanged)

    // Tablet top area, fixed when the screen is made.
    Q_PROPERTY(double pagerHeight READ pagerHeight NOTIFY sizingChanged)
    Q_PROPERTY(double navTop READ navTop NOTIFY sizingChanged)
    Q_PROPERTY(double dotsTop READ dotsTop NOTIFY sizingChanged)
    Q_PROPERTY(double bandTop READ bandTop NOTIFY sizingChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY sizingChanged)
    Q_PROPERTY(double lastUpdateTop READ lastUpdateTop NOTIFY sizingChanged)

public:
    static constexpr int RowOpenDelayMs = 500;
    static constexpr int SearchFocusDelayMs = 50;
    static constexpr int PickRedrawDelayMs = 100;
    static constexpr int KeyboardDelayMs = 100;
    static constexpr int ChangeConfirmDelayMs = 500;

    // From QML: made at componentComplete, once the layout's settings are in.
    explicit LocationsViewLogic(QObject *parent = nullptr);
    // From C++: made at once.
    LocationsViewLogic(bool tablet, QObject *parent);
    ~LocationsViewLogic() override;

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);

    LocationPagesModel *pages() const { return m_pages; }
    EquipmentListModel *equipment() const { return m_equipment; }
    LocationListModel *searchResults() const { return m_searchResults; }

    bool overlayVisible() const { return m_overlay; }
    bool loadingOpen() const { return m_loading; }
    bool refreshing() const;
    int pagerIndex() const { return m_pagerIndex; }
    bool leftNavVisible() const { return m_leftNav; }
    bool rightNavVisible() const { return m_rightNav; }
    bool searchButtonVisible() const { return m_searchButton; }
    bool dotsVisible() const { return m_dots; }
    int dotsCount() const { return m_dotsCount; }
    int dotsCurrent() const { return m_dotsCurrent; }
    int listSelection() const { return m_listSelection; }
    QString lastUpdateText() const { return m_lastUpdateText; }
    QString title() const { return m_titleShown; }
    bool twoLineTitleVisible() const { return m_twoLine; }
    QString twoLineTitle() const { return m_twoLineTitle; }
    QString twoLineSubTitle() const { return m_twoLineSubTitle; }
    bool clipped() const { return m_clipped; }

    bool searchOpen() const { return m_searchOpen; }
    QString searchQuery() const { return m_query; }
    void setSearchQuery(const QString &query);
    bool actionButtonVisible() const { return m_actionButton; }
    int searchBottom() const { return m_searchBottom; }

    bool actionAlertOpen() const { return m_alertOpen; }
    QString actionAlertKind() const { return m_alertKind; }
    QString actionAlertTitle() const { return m_alertTitle; }
    QVariantMap account() const;

    bool editing() const { return m_editing; }
    bool changeWaiting() const;
    QString viewState() const { return m_viewState; }

    double pagerHeight() const { return m_sizing.pagerHeight; }
    double navTop() const { return m_sizing.navTop; }
    double dotsTop() const { return m_sizing.dotsTop; }
    double bandTop() const { return m_sizing.bandTop; }
    double listTop() const { return m_sizing.listTop; }
    double lastUpdateTop() const { return m_sizing.lastUpdateTop; }

    // Tablet top area for a device: k = screen height in inches / 7, never
    // above 1 (nor on QNX); lastUpdateTop is -1 where the last update stays
    // in the band under the pager.
    struct TabletSizing
    {
        double k = 1;
        double pagerHeight = 190;
        double navTop = 60;
        double dotsTop = 185;
        double bandTop = 195;
        double listTop = 225;
        double lastUpdateTop = -1;
    };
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
    // The tablet panel's Send and Cancel.
    Q_INVOKABLE void editAccept_clickHandler();
    Q_INVOKABLE void editCancel_clickHandler();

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
    void searchQueryChanged();
    void sizingChanged();
    // The view performs these.
    void openThermostat();
    void returnToFirstScreen();
    void focusSearchInput();
    void pagerMoveTo(int index);

protected:
    void build() override;
    void changed() override;
    void onActivated() override;
    void onDeactivated() override;
    void onApplicationActivated() override;
    void onApplicationDeactivated() override;

private:
    enum class Cause { None, Locations, Other };

    void onActivateApp(Cause cause);
    void onDeactivateApp();
    void locationRefreshStart();
    void locationRefreshStart2();
    void locationRefreshSuccess();
    void locationRefreshFault();
    void reDrawInterface(Cause cause);
    void updateSearchElements();
    void onSearchChange();
    bool refreshHeld() const;
    void onEquipmentControlStart();
    void onEquipmentControlStartOnly();
    void onEquipmentControlStop();
    void showChangeConfirm();
    bool changeUnderWay() const;
    void cancelChange();
    void discardChangeFirst();
    void syncBackListening();
    bool hasData() const;

    bool m_tablet = false;
    LocationPagesModel *m_pages;
    EquipmentListModel *m_equipment;
    LocationListModel *m_searchResults;
    RefreshLoop *m_loop;
    Timer *m_changeTimeout;
    Timer *m_stopCheck;
    bool m_editing = false;
    QString m_viewState = QStringLiteral("default");
    bool m_leaving = false;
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

    bool m_overlay = false;
    bool m_loading = false;
    int m_pagerIndex = 0;
    bool m_leftNav = false;
    bool m_rightNav = false;
    bool m_searchButton = false;
    bool m_dots = false;
    int m_dotsCount = 0;
    int m_dotsCurrent = 0;
    int m_listSelection = -1;
    QString m_lastUpdateText;
    QString m_title;      // tablet: the plain title the last redraw left
    QString m_titleShown; // the title in the action bar
    bool m_twoLine = false;
    QString m_twoLineTitle;
    QString m_twoLineSubTitle;
    bool m_clipped = false;

    bool m_searchOpen = false;
    QString m_query;
    bool m_actionButton = true;
    int m_searchBottom = 0;

    bool m_alertOpen = false;
    QString m_alertKind;
    QString m_alertTitle;

    TabletSizing m_sizing;
    int m_pagerHanded = 0;
    int m_redraws = 0;
};
