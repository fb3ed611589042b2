#pragma once

#include "renderers/phone/LocationListItem.h"
#include "views/logic/common/PagerPart.h"
#include "views/logic/common/ScreenPart.h"

#include <QString>
#include <QVariantMap>

// The parts of the locations screen, each told on its own: LocationsViewLogic
// writes them and the view binds to logic.pager, logic.search and so on.

// The pager of locations: the page in view, its arrows and its dots.
class LocationsPagerPart : public PagerPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool leftNavVisible READ leftNavVisible NOTIFY shownChanged)
    Q_PROPERTY(bool rightNavVisible READ rightNavVisible NOTIFY shownChanged)
public:
    using PagerPart::PagerPart;

    bool leftNavVisible() const { return m_leftNav; }
    bool rightNavVisible() const { return m_rightNav; }

    void setNav(bool left, bool right)
    {
        set(m_leftNav, left);
        set(m_rightNav, right);
    }

private:
    bool m_leftNav = false;
    bool m_rightNav = false;
};

// The action bar: its title (on a tablet a shared location's name and owner
// in two lines instead), the search button and the options button.
class LocationsActionBarPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(bool twoLineTitleVisible READ twoLineTitleVisible NOTIFY shownChanged)
    Q_PROPERTY(QString twoLineTitle READ twoLineTitle NOTIFY shownChanged)
    Q_PROPERTY(QString twoLineSubTitle READ twoLineSubTitle NOTIFY shownChanged)
    Q_PROPERTY(bool searchButtonVisible READ searchButtonVisible NOTIFY shownChanged)
    Q_PROPERTY(bool actionButtonVisible READ actionButtonVisible NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    QString title() const { return m_title; }
    bool twoLineTitleVisible() const { return m_twoLine; }
    QString twoLineTitle() const { return m_twoLineTitle; }
    QString twoLineSubTitle() const { return m_twoLineSubTitle; }
    bool searchButtonVisible() const { return m_searchButton; }
    bool actionButtonVisible() const { return m_actionButton; }

    void setTitle(const QString &title) { set(m_title, title); }
    void setTwoLineTitleVisible(bool on) { set(m_twoLine, on); }
    void setTwoLineTitle(const QString &title, const QString &subTitle)
    {
        set(m_twoLineTitle, title);
        set(m_twoLineSubTitle, subTitle);
    }
    void setSearchButtonVisible(bool on) { set(m_searchButton, on); }
    void setActionButtonVisible(bool on) { set(m_actionButton, on); }

private:
    QString m_title;
    bool m_twoLine = false;
    QString m_twoLineTitle;
    QString m_twoLineSubTitle;
    bool m_searchButton = false;
    bool m_actionButton = true;
};

// Search: whether it is open, the typed query and its results, and the
// panel's bottom above the soft keyboard.
class LocationsSearchPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ open NOTIFY shownChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(LocationListModel *results READ results CONSTANT)
    Q_PROPERTY(int bottom READ bottom NOTIFY shownChanged)
public:
    explicit LocationsSearchPart(QObject *parent = nullptr)
        : ScreenPart(parent)
        , m_results(new LocationListModel(this))
    {
    }

    bool open() const { return m_open; }
    QString query() const { return m_query; }
    // The typing; the screen searches again on queryChanged.
    void setQuery(const QString &query)
    {
        if (query == m_query)
            return;
        m_query = query;
        emit queryChanged();
    }
    LocationListModel *results() const { return m_results; }
    int bottom() const { return m_bottom; }

    void setOpen(bool on) { set(m_open, on); }
    void setBottom(int bottom) { set(m_bottom, bottom); }

signals:
    void queryChanged();

private:
    bool m_open = false;
    QString m_query;
    LocationListModel *m_results;
    int m_bottom = 0;
};

// The offline overlay and the busy pop-up.
class LocationsPopupsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY shownChanged)
    Q_PROPERTY(bool loadingOpen READ loadingOpen NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool overlayVisible() const { return m_overlay; }
    bool loadingOpen() const { return m_loading; }

    void setOverlayVisible(bool on) { set(m_overlay, on); }
    void setLoadingOpen(bool on) { set(m_loading, on); }

private:
    bool m_overlay = false;
    bool m_loading = false;
};

// The options / account message and what the account panel shows.
class LocationsAlertPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ open NOTIFY shownChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap account READ account NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool open() const { return m_open; }
    QString kind() const { return m_kind; }
    QString title() const { return m_title; }
    QVariantMap account() const { return m_account; }

    void setOpen(bool on) { set(m_open, on); }
    void setMessage(const QString &kind, const QString &title)
    {
        set(m_title, title);
        set(m_kind, kind);
    }
    void setAccount(const QVariantMap &account) { set(m_account, account); }

private:
    bool m_open = false;
    QString m_kind;
    QString m_title;
    QVariantMap m_account;
};

// The refresh button's spinner and the last update under the pager.
class LocationsRefreshPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY shownChanged)
    Q_PROPERTY(QString lastUpdateText READ lastUpdateText NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool refreshing() const { return m_refreshing; }
    QString lastUpdateText() const { return m_lastUpdateText; }

    void setRefreshing(bool on) { set(m_refreshing, on); }
    void setLastUpdateText(const QString &text) { set(m_lastUpdateText, text); }

private:
    bool m_refreshing = false;
    QString m_lastUpdateText;
};

// The list of the selected location's thermostats: the row marked, and on a
// tablet the clipping of the list and the thermostat screen beside it.
class LocationsRowsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int selection READ selection NOTIFY shownChanged)
    Q_PROPERTY(bool clipped READ clipped NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    int selection() const { return m_selection; }
    bool clipped() const { return m_clipped; }

    void setSelection(int row) { set(m_selection, row); }
    void setClipped(bool on) { set(m_clipped, on); }

private:
    int m_selection = -1;
    bool m_clipped = false;
};

// Tablet top area for a device: k = screen height in inches / 7, never
// above 1 (nor on QNX); lastUpdateTop is -1 where the last update stays in
// the band under the pager.
struct LocationsTabletSizing
{
    double k = 1;
    double pagerHeight = 190;
    double navTop = 60;
    double dotsTop = 185;
    double bandTop = 195;
    double listTop = 225;
    double lastUpdateTop = -1;
    bool operator==(const LocationsTabletSizing &) const = default;
};

// The tablet's top area, fixed when the screen is made.
class LocationsSizingPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double pagerHeight READ pagerHeight NOTIFY shownChanged)
    Q_PROPERTY(double navTop READ navTop NOTIFY shownChanged)
    Q_PROPERTY(double dotsTop READ dotsTop NOTIFY shownChanged)
    Q_PROPERTY(double bandTop READ bandTop NOTIFY shownChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY shownChanged)
    Q_PROPERTY(double lastUpdateTop READ lastUpdateTop NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    double pagerHeight() const { return m_sizing.pagerHeight; }
    double navTop() const { return m_sizing.navTop; }
    double dotsTop() const { return m_sizing.dotsTop; }
    double bandTop() const { return m_sizing.bandTop; }
    double listTop() const { return m_sizing.listTop; }
    double lastUpdateTop() const { return m_sizing.lastUpdateTop; }

    void setSizing(const LocationsTabletSizing &sizing) { set(m_sizing, sizing); }

private:
    LocationsTabletSizing m_sizing;
};
