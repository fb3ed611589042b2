#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include "controllers/Assets.h"
#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "utils/types/Convert.h"
#include "views/logic/common/RefreshLoop.h"
#include "views/logic/thermostat/ThermostatControlPageLogic.h"
#include "views/logic/thermostat/ThermostatPagesModel.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

const QString ThermostatControlViewLogic::FaultText =
    QStringLiteral("Your changes could not be sent to your thermostat. Please try again later.");

namespace {
int g_busy = 0; // control screens whose busy pop-up is open

const QStringList ModeLabels{QStringLiteral("Off"), QStringLiteral("Heat"), QStringLiteral("Cool"),
                             QStringLiteral("Auto")};

QString idOf(const QJsonObject &equipment)
{
    return Convert::valueText(equipment.value(QLatin1String("id")));
}

QJsonObject editedValues(const QJsonObject &e)
{
    QJsonObject v;
    for (const char *key : {"heat", "cool", "mode"})
        v.insert(QLatin1String(key), e.value(QLatin1String(key)));
    return v;
}
} // namespace

ThermostatControlViewLogic::ThermostatControlViewLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_pages(new ThermostatPagesModel(this))
    , m_loop(new RefreshLoop(this))
    , m_confirmDelay(new Timer(ConfirmDelayMs, true, this))
    , m_sendMode(&Locations::performModeSend)
    , m_sendImmediate([](const QString &operation, int value) {
        if (operation == QLatin1String("vacation"))
            Locations::performVacationSend(value);
        else if (operation == QLatin1String("schedule"))
            Locations::performScheduleSend(value);
        else if (operation == QLatin1String("forceUnoccupied"))
            Locations::performForceUnoccupiedSend(value);
        else
            Locations::performOverrideTimeSend(value);
    })
{
    // One refresh at a time, also with one that another screen started; none
    // while a change waits, whose unsent values the answer would replace.
    m_loop->setRefusal([this] { return m_pending || Locations::isRefreshPending(); });
    connect(m_loop, &RefreshLoop::inFlightChanged, this, [this] {
        set(m_refreshing, m_loop->inFlight());
        changed();
    });
    connect(m_confirmDelay, &Timer::timeout, this, [this] { showChangeConfirm(); });

    listen(Locations::events(), [this](const QString &name, QObject *related) {
        if (name == QLatin1String("equipmentModePopup") || name == QLatin1String("equipmentOverridePopup")
            || name == QLatin1String("equipmentAwayToggle") || name == QLatin1String("equipmentProgramToggle")) {
            popupRequest(name, related);
            return;
        }
        static const QHash<QString, std::pair<Immediate, bool>> results{
            {QStringLiteral("vacation_success"), {Immediate::Vacation, true}},
            {QStringLiteral("vacation_fault"), {Immediate::Vacation, false}},
            {QStringLiteral("schedule_success"), {Immediate::Schedule, true}},
            {QStringLiteral("schedule_fault"), {Immediate::Schedule, false}},
            {QStringLiteral("forceunocc_success"), {Immediate::ForceUnocc, true}},
            {QStringLiteral("forceunocc_fault"), {Immediate::ForceUnocc, false}},
            {QStringLiteral("overridetime_success"), {Immediate::OverrideTime, true}},
            {QStringLiteral("overridetime_fault"), {Immediate::OverrideTime, false}},
        };
        if (const auto it = results.constFind(name); it != results.cend()) {
            immediateResult(it->first, it->second);
            return;
        }
        if (name == QLatin1String("locations") || name == QLatin1String("locationSelectedIndex")
            || name == QLatin1String("equipmentSelectedIndex")) {
            indexChanged(name);
        } else if (name == QLatin1String("equipmentWarmer") || name == QLatin1String("equipmentCooler")
                   || (name.startsWith(QLatin1String("equipmentMode")) && ModeLabels.contains(name.mid(13)))) {
            step(name);
        } else if (name == QLatin1String("mode_success")) {
            modeSuccess();
        } else if (name == QLatin1String("mode_fault")) {
            modeFault();
        } else if (!m_tablet && (name == QLatin1String("refresh_success") || name == QLatin1String("refresh_fault"))) {
            refreshFinished();
        }
    });
    // A send of ours lands whenever its answer comes, on display or not.
    connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
        if (screenActive())
            return;
        if (m_sending && name == QLatin1String("mode_success"))
            modeSuccess();
        else if (m_sending && name == QLatin1String("mode_fault"))
            modeFault();
    });
    listen(AppEvents::events(), [this](const QString &name) {
        if (!m_tablet)
            return;
        if (name == QLatin1String("equipment_change_accept"))
            send();
        else if (name == QLatin1String("equipment_change_cancel"))
            discard();
    });
}

ThermostatControlViewLogic::ThermostatControlViewLogic(bool tablet, QObject *parent)
    : ThermostatControlViewLogic(parent)
{
    m_tablet = tablet;
    buildOnce();
}

ThermostatControlViewLogic::~ThermostatControlViewLogic()
{
    if (m_loading)
        --g_busy;
}

void ThermostatControlViewLogic::setBusy(bool on)
{
    if (on == m_loading)
        return;
    g_busy += on ? 1 : -1;
    set(m_loading, on);
}

void ThermostatControlViewLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

void ThermostatControlViewLogic::setViewHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    // The compact state follows the height only where the state is a resting one.
    if (m_tablet && (m_state == QLatin1String("default") || m_state == QLatin1String("defaultsmall")))
        setState(m_height > 0 && m_height < CompactHeight ? QStringLiteral("defaultsmall") : QStringLiteral("default"));
    markShown();
    changed();
}

void ThermostatControlViewLogic::build()
{
    set(m_fullScreen, m_tablet || Platform::fullscreen());
    if (m_tablet && m_height > 0 && m_height < CompactHeight)
        setState(QStringLiteral("defaultsmall"));
    indexChanged(QString());
}

bool ThermostatControlViewLogic::anyBusy()
{
    return g_busy > 0;
}

void ThermostatControlViewLogic::setRefreshStarterForTest(std::function<void()> starter)
{
    m_loop->setStarter(std::move(starter));
}

bool ThermostatControlViewLogic::refreshTimerActive() const
{
    return m_loop->timerActive();
}

bool ThermostatControlViewLogic::confirmDelayActive() const
{
    return m_confirmDelay->isActive();
}

// ---- activation

void ThermostatControlViewLogic::onActivated()
{
    if (m_tablet) {
        // The selected thermostat whenever the tab shows, so a step goes to
        // the one picked in the list meanwhile.
        indexChanged(QString());
        return;
    }
    pause();
    m_isActive = true;
    resume();
    // Everything on display redraws from the current list.
    Locations::events()->fire(QStringLiteral("locations"));
}

void ThermostatControlViewLogic::onDeactivated()
{
    if (m_tablet) {
        if (popupOpen())
            closePopupsLeaving();
        if (m_pending)
            discard();
        return;
    }
    m_isActive = false;
    if (popupOpen())
        closePopupsLeaving();
    if (m_pending)
        discard();
    pause();
}

void ThermostatControlViewLogic::onApplicationActivated()
{
    if (!m_tablet)
        resume();
}

void ThermostatControlViewLogic::onApplicationDeactivated()
{
    if (!m_tablet)
        pause();
}

// ---- refresh loop (phone)

void ThermostatControlViewLogic::pause()
{
    m_isActive = false;
    m_loop->pause();
}

void ThermostatControlViewLogic::resume()
{
    // An answer stored now would replace the unsent values: while a change
    // waits, the loop stays paused until it is sent or discarded; while a
    // pop-up is open or an immediate send waits for its result, likewise.
    if (m_pending || popupOpen() || m_immediate != Immediate::None)
        return;
    m_isActive = true;
    m_loop->resume();
}

void ThermostatControlViewLogic::refreshStart()
{
    m_loop->start();
}

void ThermostatControlViewLogic::refreshFinished()
{
    m_loop->finished();
}

void ThermostatControlViewLogic::refreshTapped()
{
    if (!m_tablet)
        refreshStart();
}

// ---- redraw

bool ThermostatControlViewLogic::selectionLeftEdit() const
{
    return idOf(Locations::equipmentObject()) != m_editedId || !Locations::hasEquipmentObject();
}

void ThermostatControlViewLogic::indexChanged(const QString &)
{
    // A pick elsewhere (the location switcher, a row) that leaves the edited
    // thermostat ends its change first: it was never sent, so it must not
    // stay in the list nor reach another thermostat.
    if (m_pending && !m_discarding && !m_sending && selectionLeftEdit())
        discard();

    const QJsonObject location = Locations::locationObject();
    const QJsonValue equipment = location.value(QLatin1String("equipment"));
    const int count = equipment.isArray() ? int(equipment.toArray().size()) : 0;
    // The pages follow the working list on their own; the pager moves to them.
    m_pages->follow();
    if (Locations::hasLocationObject() && equipment.isArray())
        set(m_pagerIndex, Locations::equipmentSelectedIndex());
    else
        set(m_pagerIndex, 0);
    emit pagerMoveTo(m_pagerIndex);

    if (Locations::hasEquipmentObject()) {
        set(m_title, Convert::valueText(Locations::equipmentObject().value(QLatin1String("name"))));
        set(m_dots, count > 1);
        set(m_dotsCount, count);
        set(m_dotsCurrent, Locations::equipmentSelectedIndex());
    } else {
        set(m_title, QString());
        set(m_dots, false);
        set(m_dotsCount, 0);
        set(m_dotsCurrent, 0);
    }
    if (!m_tablet)
        drawWeather();
    changed();
}

int ThermostatControlViewLogic::outFontSizeFor(const QJsonValue &out)
{
    const std::optional<double> n = Convert::toNumber(out);
    return n && *n > 99 ? 30 : 42;
}

QString ThermostatControlViewLogic::gridTile(const QColor &line, int step)
{
    step = std::clamp(step, 1, 64);
    static QHash<QPair<QRgb, int>, QString> made;
    const auto key = qMakePair(line.rgba(), step);
    if (const auto it = made.constFind(key); it != made.cend())
        return *it;
    QImage tile(step, step, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    for (int i = 0; i < step; ++i) {
        tile.setPixelColor(i, 0, line);
        tile.setPixelColor(0, i, line);
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    tile.save(&out, "PNG");
    return made.insert(key, QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())).value();
}

void ThermostatControlViewLogic::drawWeather()
{
    const QJsonObject location = Locations::locationObject();
    const QJsonValue weatherValue = location.value(QLatin1String("weather"));
    const QJsonObject weather = weatherValue.toObject();
    const bool hasWeather = Locations::hasLocationObject() && weatherValue.isObject()
        && weather.contains(QLatin1String("cast"));
    const bool shown = m_fullScreen && hasWeather;
    set(m_weather, shown);
    // A small screen leaves out weather the location has: it shows on the
    // locations screen instead.
    set(m_noWeatherText, shown ? QString()
                        : hasWeather ? QStringLiteral("The weather is on the locations screen")
                                     : QStringLiteral("No weather for this location"));
    if (!shown)
        return;
    const QString icon = Convert::valueText(weather.value(QLatin1String("icon")));
    set(m_weatherImage, icon.isEmpty() ? QString() : Assets::weatherImageUrl(icon));
    set(m_weatherNow, Convert::valueText(weather.value(QLatin1String("now"))));
    const QJsonValue out = weather.value(QLatin1String("out"));
    set(m_weatherOut, ThermostatControlPageLogic::temperature(out));
    set(m_outFont, outFontSizeFor(out));
    set(m_outTop, m_outFont == 30 ? 10 : 4);
    set(m_weatherHi, ThermostatControlPageLogic::temperature(weather.value(QLatin1String("hi"))));
    set(m_weatherLo, ThermostatControlPageLogic::temperature(weather.value(QLatin1String("lo"))));

    QVariantList columns;
    const QJsonArray cast = weather.value(QLatin1String("cast")).toArray();
    for (int k = 1; k <= 3; ++k) {
        const QJsonObject day = cast.at(k).toObject();
        const QString dayIcon = Convert::valueText(day.value(QLatin1String("icon")));
        QVariantMap column{{QStringLiteral("image"), QString()},
                           {QStringLiteral("name"), QString()},
                           {QStringLiteral("hilo"), QString()}};
        if (k < cast.size() && !dayIcon.isEmpty()) {
            column[QStringLiteral("image")] = Assets::weatherImageUrl(dayIcon);
            column[QStringLiteral("name")] = Convert::valueText(day.value(QLatin1String("name")));
            column[QStringLiteral("hilo")] = ThermostatControlPageLogic::temperature(day.value(QLatin1String("hi")))
                + QLatin1Char(' ') + ThermostatControlPageLogic::temperature(day.value(QLatin1String("lo")));
        }
        columns.append(column);
    }
    set(m_forecast, columns);
}

// ---- editing

void ThermostatControlViewLogic::step(const QString &request)
{
    // On either layout a refresh in flight would store its answer over the
    // edit, so no step starts one while it runs.
    if (m_sending || m_immediate != Immediate::None || !Locations::hasEquipmentObject()
        || Locations::isRefreshPending())
        return;
    if (!m_tablet) {
        // The input gate: no step while a refresh is in flight (its answer
        // would replace the edit) or while the loop is paused without a change.
        // A pick of the mode callout passes: the callout paused the loop, and
        // its close keeps it paused for the step.
        if (!(m_loop->timerActive() || m_pending || m_modePick) || m_loop->inFlight())
            return;
        pause();
    } else if (RefreshLoop::anyInFlight() || Locations::isRefreshPending()) {
        // The host's refresh answer would replace the edit.
        return;
    }
    m_modePick = false;
    if (!m_pending) {
        m_editedId = idOf(Locations::equipmentObject());
        m_before = editedValues(Locations::equipmentObject());
    }
    m_pending = true;
    if (request == QLatin1String("equipmentWarmer"))
        Locations::setSetpoint(1);
    else if (request == QLatin1String("equipmentCooler"))
        Locations::setSetpoint(-1);
    else
        Locations::setMode(request.mid(13));

    if (m_tablet) {
        markShown();
        changed();
        AppEvents::events()->fire(QStringLiteral("equipment_change_start"));
        return;
    }
    m_confirmDelay->start();
    markShown();
    changed();
}

void ThermostatControlViewLogic::showChangeConfirm()
{
    if (m_pending)
        setState(QStringLiteral("edit"));
    changed();
}

bool ThermostatControlViewLogic::editedThermostatUnchanged() const
{
    return editedValues(Locations::equipmentObject()) == m_before;
}

void ThermostatControlViewLogic::sendClicked()
{
    if (!m_tablet)
        send();
}

void ThermostatControlViewLogic::send()
{
    if (!m_pending || m_sending)
        return;
    // Nothing to tell the thermostat: the values are its confirmed ones
    // (a step at a limit), or the selection is no longer the edited one.
    if (selectionLeftEdit() || editedThermostatUnchanged()) {
        discard();
        return;
    }
    m_sending = true;
    setBusy(true);
    changed();
    m_sendMode();
}

void ThermostatControlViewLogic::modeSuccess()
{
    if (!m_sending)
        return;
    m_sending = false;
    setBusy(false);
    Locations::acceptLocations();
    if (m_tablet) {
        discard();
        return;
    }
    setState(QStringLiteral("default"));
    m_confirmDelay->stop();
    m_pending = false;
    m_editedId.clear();
    if (screenActive())
        resume();
    changed();
}

void ThermostatControlViewLogic::modeFault()
{
    if (!m_sending)
        return;
    m_sending = false;
    setBusy(false);
    set(m_alertText, FaultText);
    set(m_alert, true);
    changed();
}

void ThermostatControlViewLogic::alertAccepted()
{
    set(m_alert, false);
    changed();
}

void ThermostatControlViewLogic::cancelClicked()
{
    if (!m_tablet && !m_sending)
        discard();
}

void ThermostatControlViewLogic::discard()
{
    // A change already sent is ended by its answer alone.
    if (m_discarding || m_sending)
        return;
    m_discarding = true;
    m_confirmDelay->stop();
    m_pending = false;
    m_editedId.clear();
    if (m_tablet) {
        setState(m_height > 0 && m_height < CompactHeight ? QStringLiteral("defaultsmall") : QStringLiteral("default"));
        changed();
        Locations::resetLocations();
        m_discarding = false;
        AppEvents::events()->fire(QStringLiteral("equipment_change_stop"));
        return;
    }
    setState(QStringLiteral("default"));
    changed();
    Locations::resetLocations();
    m_discarding = false;
    // Leaving the screen discards too; the loop stays stopped then.
    if (screenActive())
        resume();
    changed();
}

void ThermostatControlViewLogic::pagerChanged(int selectedIndex)
{
    if (selectedIndex == Locations::equipmentSelectedIndex() || m_sending || m_immediate != Immediate::None)
        return;
    if (m_tablet) {
        m_discarding = true;
        Locations::setEquipmentSelectedIndex(selectedIndex);
        m_discarding = false;
        // The host ends its change state whether or not a step was made.
        m_pending = true;
        discard();
        return;
    }
    if (m_pending)
        discard();
    Locations::setEquipmentSelectedIndex(selectedIndex);
    resume();
}

// ---- change notification

void ThermostatControlViewLogic::setState(const QString &state)
{
    set(m_state, state);
}
