/*
 * Runs the frame around the thermostat screens: title, tabs, messages mode, Back, the location
 * switcher and the offline overlay. Events from Locations lead to redraw(), which derives the
 * title and tabs from the current selection. Messages mode is shared with the information screen
 * over the application channel: that screen asks to enter or leave it, and this frame passes on
 * send and cancel. The tablet ignores those message events and the refresh answers. State is
 * written to the parts first, then published with changed().
 */
#include "views/logic/thermostat/ThermostatViewLogic.h"

#include "components/BackKey.h"
#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include <QJsonArray>

#include <cmath>

const QString ThermostatViewLogic::MessagesTitle = QStringLiteral("Send Message");

ThermostatViewLogic::ThermostatViewLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_locationList(new LocationListModel(this))
    , m_startRefresh(&Locations::performRefresh)
    , m_tabs(addPart<FrameTabsPart>())
    , m_popups(addPart<FramePopupsPart>())
{
    // List and selection changes matter to both frames; the refresh answers only drive the overlay
    // and busy pop-up of the phone.
    listen(Locations::events(), [this](const QString &name) {
        if (Events::isListOrSelection(name)) {
            redraw();
        } else if (m_tablet) {
            return;
        } else if (name == Events::RefreshSuccess) {
            // The overlay follows the data: an answer without locations keeps it.
            m_popups->setOverlay(!hasData(), false);
            changed();
        } else if (name == Events::RefreshFault) {
            m_popups->setOverlay(true, false);
            changed();
        }
    });
    listen(AppEvents::events(), [this](const QString &name) {
        if (m_tablet)
            return;
        if (name == Events::ShowMessages)
            enterMessages();
        else if (name == Events::CloseMessages)
            leaveMessages();
    });
    connect(BackKey::instance(), &BackKey::consumedBy, this, [this](QObject *listener) {
        if (listener != this)
            return;
        // One Back uses up the registration. The flag has to drop here, or a later
        // listenForBack(true) would return early and not register again.
        m_backListening = false;
        backPressed();
    });
}

ThermostatViewLogic::ThermostatViewLogic(bool tablet, QObject *parent)
    : ThermostatViewLogic(parent)
{
    m_tablet = tablet;
    buildOnce();
}

ThermostatViewLogic::~ThermostatViewLogic()
{
    // BackKey outlives this object and must not keep it as a listener.
    listenForBack(false);
}

void ThermostatViewLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

void ThermostatViewLogic::build()
{
    redraw();
}

void ThermostatViewLogic::onActivated()
{
    // The tablet frame answers every Back while on display, so Back never
    // takes the locations screen away; the phone frame only in messages
    // mode, else Back goes to the navigator and pops the frame.
    listenForBack(m_tablet || m_messages);
}

void ThermostatViewLogic::onDeactivated()
{
    listenForBack(false);
    m_popups->setSwitcherOpen(false);
    changed();
}

void ThermostatViewLogic::listenForBack(bool on)
{
    // Keeps adding and removing in pairs, so callers can ask for the same state repeatedly.
    if (on == m_backListening)
        return;
    m_backListening = on;
    if (on)
        BackKey::instance()->addListener(this);
    else
        BackKey::instance()->removeListener(this);
}

// ---- redraw

bool ThermostatViewLogic::hasData() const
{
    return Locations::locationSelectedIndex() >= 0 && !Locations::locations().isEmpty()
        && Locations::locationDataAvailable();
}

void ThermostatViewLogic::drawTitle()
{
    if (m_messages)
        set(m_title, MessagesTitle);
    else if (Locations::hasLocationObject())
        set(m_title, Convert::valueText(Locations::locationObject().value(QLatin1String("name"))));
    else
        set(m_title, QString());
}

void ThermostatViewLogic::redraw()
{
    if (!m_tablet) {
        // The phone stops here without data: title, tabs and alert count keep their last values
        // under the overlay.
        if (!hasData()) {
            m_popups->setOverlayVisible(true);
            changed();
            return;
        }
        m_popups->setOverlayVisible(false);
    }
    drawTitle();

    const QJsonObject equipment = Locations::equipmentObject();
    const QJsonValue state = equipment.value(QLatin1String("state"));
    const double s = Convert::toDouble(state);
    // A state of 0 or more counts as reporting; -1, a missing or null state, or one that is not a
    // finite number does not. Without a selected thermostat nothing reports.
    const bool reports = Locations::hasEquipmentObject() && !state.isUndefined() && !state.isNull()
        && std::isfinite(s) && s >= 0;
    if (!reports) {
        // The first tab is the only one tabClicked() accepts while the tabs are disabled, so the
        // frame must not stay on another.
        m_tabs->setCurrent(0);
        m_tabs->setEnabled(false);
        if (!m_tablet)
            leaveMessages();
    } else {
        m_tabs->setEnabled(true);
    }
    m_tabs->setAlertCount(int(equipment.value(QLatin1String("alerts")).toArray().size()));
    changed();
}

// ---- messages mode (phone)

void ThermostatViewLogic::enterMessages()
{
    if (m_messages)
        return;
    m_messages = true;
    markShown();
    drawTitle();
    // Off display, Back is left alone; onActivated() registers later because m_messages is already
    // set.
    if (screenActive())
        listenForBack(true);
    changed();
}

void ThermostatViewLogic::leaveMessages()
{
    if (!m_messages)
        return;
    // Changed before drawTitle(), which then goes back to the location's name.
    m_messages = false;
    markShown();
    drawTitle();
    if (!m_tablet)
        listenForBack(false);
    changed();
}

void ThermostatViewLogic::closeClicked()
{
    if (!m_messages)
        return;
    // The frame leaves messages mode itself, since the composer's cancel handler only clears the
    // draft and fires no CloseMessages in return.
    leaveMessages();
    AppEvents::events()->fire(Events::CancelMessages);
}

void ThermostatViewLogic::sendClicked()
{
    // The mode stays on until CloseMessages arrives after a successful send, so a failed one
    // leaves the draft in view.
    if (m_messages)
        AppEvents::events()->fire(Events::AcceptMessages);
}

void ThermostatViewLogic::tabClicked(int index)
{
    // Valid tabs are 0 to 2. With the tabs disabled, 1 and 2 are refused and 0 still works.
    if (index < 0 || index > 2 || (index > 0 && !m_tabs->enabled()))
        return;
    // Clicking the tab already in view keeps messages mode.
    if (index != m_tabs->current())
        leaveMessages();
    m_tabs->setCurrent(index);
    changed();
}

// ---- home and Back

bool ThermostatViewLogic::waiting() const
{
    // A busy pop-up waits for an answer that belongs to this frame's screens.
    return m_popups->loadingOpen() || ThermostatControlViewLogic::anyBusy();
}

void ThermostatViewLogic::homeClicked()
{
    if (waiting())
        return;
    if (m_tablet)
        m_tabs->setCurrent(0);
    changed();
    emit popFrame();
}

void ThermostatViewLogic::backPressed()
{
    // On the phone the first Back only closes the composer; the frame stays.
    if (m_messages && !m_tablet) {
        closeClicked();
        return;
    }
    homeClicked();
    // Back was used up by this press, and homeClicked() may have done nothing while an answer is
    // awaited. A tablet frame still on display therefore registers again.
    if (m_tablet && screenActive())
        listenForBack(true);
}

// ---- location switcher (phone)

void ThermostatViewLogic::locationButtonClicked()
{
    // Built anew at each opening, so the switcher shows the locations as they are now.
    QList<LocationListItem> items;
    const QJsonArray locations = Locations::locations();
    for (int i = 0; i < locations.size(); ++i)
        items.append(LocationListItem::fromLocation(locations.at(i).toObject(), i));
    m_locationList->setItems(items);
    m_popups->setSwitcherOpen(true);
    changed();
}

void ThermostatViewLogic::locationPicked(int row)
{
    if (row < 0 || row >= m_locationList->rowCount())
        return;
    const LocationListItem item = m_locationList->get(row);
    m_popups->setSwitcherOpen(false);
    changed();
    // Both indexes are set before the event, because its listeners read the selection from
    // Locations. The equipment index returns to 0, as the old one belonged to the former
    // location's list.
    Locations::setLocationSelectedIndex(item.id);
    Locations::setEquipmentSelectedIndex(0);
    Locations::events()->fire(Events::Locations);
}

void ThermostatViewLogic::switcherClosed()
{
    m_popups->setSwitcherOpen(false);
    changed();
}

// ---- offline overlay (phone)

void ThermostatViewLogic::offlineRetry()
{
    // The overlay gives way to the busy pop-up before the refresh starts. A RefreshFault brings
    // the overlay back, and a RefreshSuccess closes both if there is data.
    m_popups->setOverlay(false, true);
    changed();
    m_startRefresh();
}

void ThermostatViewLogic::signOut()
{
    m_popups->setLoadingOpen(false);
    changed();
    // The first screen is asked for only when performLogout() returns true; otherwise the frame
    // stays.
    if (Login::performLogout())
        emit returnToFirstScreen();
}
