#include "views/logic/locations/LocationsViewLogic.h"

#include "components/BackKey.h"
#include "components/SoftKeyboard.h"
#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"
#include "views/logic/common/RefreshLoop.h"
#include "views/logic/locations/LocationSearch.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QRectF>

#include <cmath>

namespace {
const QString MyLocations = QStringLiteral("My Locations");
const QString SearchTitle = QStringLiteral("Search");
} // namespace

LocationsViewLogic::LocationsViewLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_pages(new LocationPagesModel(this))
    , m_equipment(new EquipmentListModel(this))
    , m_pager(addPart<LocationsPagerPart>())
    , m_actionBar(addPart<LocationsActionBarPart>())
    , m_search(addPart<LocationsSearchPart>())
    , m_popups(addPart<LocationsPopupsPart>())
    , m_alert(addPart<LocationsAlertPart>())
    , m_refresh(addPart<LocationsRefreshPart>())
    , m_rows(addPart<LocationsRowsPart>())
    , m_sizing(addPart<LocationsSizingPart>())
    , m_loop(new RefreshLoop(this))
    , m_stopCheck(new Timer(0, true, this))
    , m_keyboardHeight([] { return double(SoftKeyboard::instance()->heightUnits()); })
    , m_title(MyLocations)
{
    m_actionBar->setTitle(MyLocations);
    connect(m_search, &LocationsSearchPart::queryChanged, this, [this] { onSearchChange(); });
    m_loop->setRefusal([this] { return refreshHeld(); });
    // While the busy pop-up waits, Back is taken here and does nothing: it
    // must not pop the screen from under a pending push or retry.
    connect(BackKey::instance(), &BackKey::consumedBy, this, [this](QObject *listener) {
        if (listener != this)
            return;
        m_backListening = false;
        syncBackListening();
    });
    connect(m_stopCheck, &Timer::timeout, this, [this] {
        if (screenActive() && !m_activationWaits && AppLifecycle::instance()->isActive())
            onActivateApp(Cause::None);
    });
    // The spinner shows before the request goes out.
    connect(m_loop, &RefreshLoop::inFlightChanged, this, [this] {
        m_refresh->setRefreshing(m_loop->inFlight());
        changed();
    });

    // Counts stored lists whether or not the screen is on display, so a return
    // can tell whether a newer list came meanwhile.
    connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
        if (name == Events::Locations)
            ++m_generation;
    });

    EventChannel *events = Locations::events();
    listen(events, [this](const QString &name) {
        if (name == Events::Locations) {
            if (m_host)
                m_host->listStored();
            reDrawInterface(Cause::Locations);
        } else if (name == Events::RefreshSuccess) {
            locationRefreshSuccess();
        } else if (name == Events::RefreshFault) {
            locationRefreshFault();
        } else if (name == Events::EquipmentSelectedIndex && m_tablet) {
            m_rows->setSelection(Locations::equipmentSelectedIndex());
            changed();
            // Another thermostat: the change of the one left is discarded,
            // whether its panel shows or still waits.
            if (m_host)
                m_host->discardChange();
        }
    });
    listen(AppEvents::events(), [this](const QString &name) {
        if (m_host)
            m_host->heard(name);
    });
}

LocationsViewLogic::LocationsViewLogic(bool tablet, QObject *parent)
    : LocationsViewLogic(parent)
{
    m_tablet = tablet;
    buildOnce();
}

LocationsViewLogic::~LocationsViewLogic()
{
    if (m_backListening)
        BackKey::instance()->removeListener(this);
}

void LocationsViewLogic::syncBackListening()
{
    const bool on = m_popups->loadingOpen() && screenActive();
    if (on == m_backListening)
        return;
    m_backListening = on;
    if (on)
        BackKey::instance()->addListener(this);
    else
        BackKey::instance()->removeListener(this);
}

void LocationsViewLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

void LocationsViewLogic::build()
{
    if (m_tablet) {
        m_sizing->setSizing(tabletSizing(DeviceProfile::current()));
    }
    reDrawInterface(Cause::None);
}

void LocationsViewLogic::setRefreshStarterForTest(std::function<void()> starter)
{
    m_loop->setStarter(std::move(starter));
}

bool LocationsViewLogic::refreshTimerActive() const
{
    return m_loop->timerActive();
}

bool LocationsViewLogic::isActiveFlag() const
{
    return m_loop->isRunning();
}

// ---- activation

// A screen made ahead, while the sign-in call was out, drew itself without a
// list and asked for the offline overlay. When activation will draw the list
// that has come since, the overlay goes now, before the screen hears it is
// active: else it is made for nothing, the moment between.
void LocationsViewLogic::onActivating()
{
    if (m_popups->overlayVisible() && hasData() && m_loop->resumeWouldBe() == RefreshLoop::Resumed::Fresh
        && drawnIsOld())
        m_popups->setOverlayVisible(false);
}

void LocationsViewLogic::onActivated()
{
    // Shown while the application is in the background (a sign-in that ends
    // there): the loop waits for the application's return, or it would poll
    // the cloud from the background.
    if (!AppLifecycle::instance()->isActive()) {
        m_activationWaits = true;
        m_loop->pause();
        return;
    }
    onActivateApp(Cause::None);
}

void LocationsViewLogic::onDeactivated()
{
    m_activationWaits = false;
    // No row stays marked, so the same row can be tapped again after a return.
    m_rows->setSelection(-1);
    onDeactivateApp();
}

void LocationsViewLogic::onApplicationActivated()
{
    const bool screenActivation = m_activationWaits;
    m_activationWaits = false;
    onActivateApp(screenActivation ? Cause::None : Cause::Other);
}

void LocationsViewLogic::onApplicationDeactivated()
{
    onDeactivateApp();
}

void LocationsViewLogic::onActivateApp(Cause cause)
{
    if (m_loop->resume() != RefreshLoop::Resumed::Fresh) {
        changed();
        return;
    }
    // A newer list, or a location chosen elsewhere while covered, is drawn now.
    if (drawnIsOld())
        reDrawInterface(cause);
    changed();
}

bool LocationsViewLogic::drawnIsOld() const
{
    return Locations::locationLastUpdate() != m_refreshTime || m_generation != m_refreshGeneration
        || Locations::locationSelectedIndex() != m_drawnLocation;
}

void LocationsViewLogic::onDeactivateApp()
{
    // A change waiting or shown is discarded first; one already sent is
    // not: its answer ends it, and the panel holds the refresh until then.
    if (m_host)
        m_host->leave();
    m_stopCheck->stop();
    m_loop->pause();
    changed();
}

// ---- refresh loop

bool LocationsViewLogic::refreshHeld() const
{
    // The loop itself allows one refresh at a time; on a tablet no refresh
    // may replace a change being edited, waiting or shown.
    return m_host && m_host->holdsRefresh();
}

void LocationsViewLogic::setChangeHost(ChangeHost *host)
{
    if (host == m_host)
        return;
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    // The check waits for the end of the current event: a step sent with the
    // stop (a mode picked as its pop-up closes) arms its delay first, so no
    // refresh starts that would replace the picked mode.
    if (m_host)
        connect(m_host, &ChangeHost::released, this, [this] { m_stopCheck->start(); });
    emit changeHostChanged();
}

void LocationsViewLogic::locationRefreshStart()
{
    m_loop->start();
}

void LocationsViewLogic::locationRefreshStart2()
{
    m_popups->setOverlayVisible(false);
    // The busy pop-up only over a refresh that really starts, so it cannot
    // stay up over a held one.
    if (m_loop->canStart())
        m_popups->setLoadingOpen(true);
    changed();
    locationRefreshStart();
    changed();
}

void LocationsViewLogic::locationRefreshSuccess()
{
    // The overlay follows the data: an answer without locations keeps it up.
    m_popups->setOverlayVisible(!hasData());
    m_popups->setLoadingOpen(false);
    m_loop->finished();
    changed();
}

void LocationsViewLogic::locationRefreshFault()
{
    const bool running = screenActive() && m_loop->isRunning();
    m_loop->finished();
    if (!running) {
        changed();
        return;
    }
    m_popups->setOverlayVisible(true);
    m_popups->setLoadingOpen(false);
    changed();
}

void LocationsViewLogic::refreshTapped()
{
    locationRefreshStart();
}

void LocationsViewLogic::offlineRetry()
{
    locationRefreshStart2();
}

// ---- redraw

bool LocationsViewLogic::hasData() const
{
    return Locations::locationSelectedIndex() >= 0 && !Locations::locations().isEmpty()
        && Locations::locationDataAvailable();
}

void LocationsViewLogic::reDrawInterface(Cause cause)
{
    ++m_redraws;
    m_refreshTime = Locations::locationLastUpdate();
    m_refreshGeneration = m_generation;
    const int selected = Locations::locationSelectedIndex();
    m_drawnLocation = selected;

    const QJsonArray locations = Locations::locations();
    // A pick must never select by a stale position: an open search follows
    // every new list.
    if (cause == Cause::Locations && m_search->open())
        onSearchChange();
    drawAccount();

    if (!hasData()) {
        m_popups->setOverlayVisible(true);
        changed();
        return;
    }
    m_popups->setOverlayVisible(false);
    m_popups->setLoadingOpen(false);
    if (m_tablet)
        m_rows->setClipped(true);

    if (cause == Cause::None || cause == Cause::Locations) {
        m_pages->setLocations(locations);
        ++m_pagerHanded;
    }
    m_pager->setIndex(selected);
    emit pagerMoveTo(selected);

    const int count = int(locations.size());
    m_pager->setNav(selected != 0, count > 1 && selected < count - 1);
    m_actionBar->setSearchButtonVisible(count > 1);

    const QJsonObject location = locations.at(selected).toObject();
    m_equipment->setEquipment(location.value(QLatin1String("equipment")).toArray());
    if (m_tablet)
        m_rows->setSelection(Locations::equipmentSelectedIndex());

    if (m_tablet) {
        const QString name = Convert::valueText(location.value(QLatin1String("name")));
        if (LocationListItem::isShared(location)) {
            m_actionBar->setTwoLineTitle(
                name, QStringLiteral("Owner: ") + Convert::valueText(location.value(QLatin1String("owner"))));
            m_actionBar->setTwoLineTitleVisible(true);
        } else {
            m_actionBar->setTitle(name);
            m_actionBar->setTwoLineTitleVisible(false);
        }
        m_title = m_actionBar->title();
    }

    m_pager->setDots(count > 1, count, selected);
    m_refresh->setLastUpdateText(lastUpdateLabel(Locations::locationLastUpdate()));
    changed();
}

QString LocationsViewLogic::lastUpdateLabel(const QDateTime &when)
{
    // Qt spells the upper-case AM/PM marker "AP".
    return QStringLiteral("Last updated on ")
        + QLocale(QLocale::English).toString(when.toLocalTime(), QStringLiteral("MMM d, h:mm AP"));
}

LocationsViewLogic::TabletSizing LocationsViewLogic::tabletSizing(const DeviceFacts &facts)
{
    TabletSizing s;
    // A density of 0 is a broken report: keep the full size rather than divide.
    s.k = facts.dpi > 0 ? facts.resolution.height() / facts.dpi / 7.0 : 1.0;
    if (s.k > 1 || facts.os.contains(QLatin1String("QNX")))
        s.k = 1;
    s.pagerHeight = 190 * s.k;
    s.navTop = (s.pagerHeight - 70) / 2;
    s.dotsTop = s.pagerHeight - 5;
    s.bandTop = s.pagerHeight + 5;
    s.listTop = s.pagerHeight + 35;
    const double heightUnits = facts.dpi > 0 ? facts.resolution.height() * 160.0 / facts.dpi
                                             : facts.resolution.height();
    // Top 175 is the pager's bottom edge only on a pager of (nearly) full
    // height; a scaled-down pager ends above it, and the two would sit over
    // the list, so there they stay in the band.
    s.lastUpdateTop = heightUnits < 600 && s.pagerHeight > 175 ? 175 : -1;
    return s;
}

// ---- changing the location

void LocationsViewLogic::discardChangeFirst()
{
    // The change belongs to the thermostat shown now: it is discarded before
    // the selection moves, so no other thermostat inherits its panel.
    if (m_host)
        m_host->discardChange();
}

void LocationsViewLogic::pagerChanged(int selectedIndex)
{
    discardChangeFirst();
    Locations::setLocationSelectedIndex(selectedIndex);
    Locations::setEquipmentSelectedIndex(0);
    reDrawInterface(Cause::Other);
}

void LocationsViewLogic::leftNavClicked()
{
    discardChangeFirst();
    Locations::setLocationSelectedIndex(Locations::locationSelectedIndex() - 1);
    Locations::setEquipmentSelectedIndex(0);
    reDrawInterface(Cause::Other);
}

void LocationsViewLogic::rightNavClicked()
{
    discardChangeFirst();
    Locations::setLocationSelectedIndex(Locations::locationSelectedIndex() + 1);
    Locations::setEquipmentSelectedIndex(0);
    reDrawInterface(Cause::Other);
}

void LocationsViewLogic::rowTapped(int index)
{
    if (index < 0)
        return;
    if (m_tablet) {
        discardChangeFirst();
        Locations::setEquipmentSelectedIndex(index);
        return;
    }
    // The busy pop-up covers the screen until the push; a second tap in the
    // meantime would push twice.
    if (m_pushPending)
        return;
    m_pushPending = true;
    m_rows->setSelection(index);
    Locations::setEquipmentSelectedIndex(index);
    m_popups->setLoadingOpen(true);
    changed();
    Timer::singleShotCall(RowOpenDelayMs, this, [this] {
        m_pushPending = false;
        emit openThermostat();
        m_popups->setLoadingOpen(false);
        changed();
    });
}

// ---- search

void LocationsViewLogic::onSearchChange()
{
    m_search->results()->setItems(LocationSearch::search(Locations::locations(), m_search->query()));
}

void LocationsViewLogic::updateSearchElements()
{
    if (m_search->open()) {
        m_actionBar->setTitle(SearchTitle);
        m_actionBar->setActionButtonVisible(false);
        onSearchChange();
        Timer::singleShotCall(SearchFocusDelayMs, this, [this] {
            if (m_search->open())
                emit focusSearchInput();
        });
    } else {
        m_actionBar->setTitle(m_tablet ? m_title : MyLocations);
        m_actionBar->setActionButtonVisible(true);
        m_search->setBottom(0);
    }
    changed();
}

void LocationsViewLogic::searchButtonClicked()
{
    m_search->setOpen(!m_search->open());
    updateSearchElements();
}

void LocationsViewLogic::searchCancelClicked()
{
    m_search->setOpen(false);
    m_search->setQuery(QString());
    updateSearchElements();
}

void LocationsViewLogic::searchPicked(int row)
{
    if (row < 0 || row >= m_search->results()->rowCount())
        return;
    const LocationListItem item = m_search->results()->get(row);
    m_search->setOpen(false);
    updateSearchElements();
    discardChangeFirst();
    Locations::setLocationSelectedIndex(item.id);
    Locations::setEquipmentSelectedIndex(0);
    Timer::singleShotCall(PickRedrawDelayMs, this, [this] { reDrawInterface(Cause::Other); });
}

void LocationsViewLogic::keyboardShown()
{
    Timer::singleShotCall(KeyboardDelayMs, this, [this] {
        m_search->setBottom(int(std::ceil(m_keyboardHeight())));
        changed();
    });
}

void LocationsViewLogic::keyboardHidden()
{
    m_search->setBottom(0);
    changed();
}

void LocationsViewLogic::searchListPressed()
{
    keyboardHidden();
}

// ---- options, account, sign-out

void LocationsViewLogic::actionButtonClicked()
{
    m_alert->setOpen(true);
    m_alert->setMessage(QStringLiteral("options"), QStringLiteral("Options"));
    drawAccount();
    changed();
}

void LocationsViewLogic::accountButtonClicked()
{
    m_alert->setOpen(true);
    m_alert->setMessage(QStringLiteral("account"), QStringLiteral("Account"));
    drawAccount(); // the account's figures are read afresh
    changed();
}

void LocationsViewLogic::actionAccepted()
{
    m_alert->setOpen(false);
    drawAccount();
    changed();
}

void LocationsViewLogic::drawAccount()
{
    // The counts walk every thermostat of the account and the view reads them
    // at every redraw: only the open account panel needs them.
    const bool counted = m_alert->open() && m_alert->kind() == QLatin1String("account");
    m_alert->setAccount({{QStringLiteral("personname"), Login::personname()},
            {QStringLiteral("username"), Login::username()},
            {QStringLiteral("copyright"), Login::copyright()},
            {QStringLiteral("version"), Login::version()},
            {QStringLiteral("alertCount"), counted ? Locations::alertCount() : 0},
            {QStringLiteral("equipmentCount"), counted ? Locations::equipmentCount() : 0},
            {QStringLiteral("locationCount"), int(Locations::locations().size())}});
}

void LocationsViewLogic::signOut()
{
    m_alert->setOpen(false);
    drawAccount();
    changed();
    if (Login::performLogout())
        emit returnToFirstScreen();
}

// ---- change notification

void LocationsViewLogic::changed()
{
    syncBackListening();
    // The offline overlay covers the screen; a search left open would sit
    // under it, or over it, taking the typing meant for nothing on show.
    if (m_popups->overlayVisible() && m_search->open()) {
        m_search->setOpen(false);
        updateSearchElements();
        return;
    }
    ScreenLogic::changed();
}
