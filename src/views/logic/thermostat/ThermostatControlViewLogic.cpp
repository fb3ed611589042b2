#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include "controllers/Assets.h"
#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "utils/types/Convert.h"
#include "views/logic/common/RefreshLoop.h"
#include "views/logic/thermostat/ChangeConfirmation.h"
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
} // namespace

ThermostatControlViewLogic::ThermostatControlViewLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_pages(new ThermostatPagesModel(this))
    , m_loop(new RefreshLoop(this))
    , m_session(new ChangeSession(this))
    , m_confirmation(new PanelConfirmation(m_session, this))
    , m_sendImmediate([](const QString &operation, int value) {
        static const QHash<QString, void (*)(int)> sends{
            {QStringLiteral("vacation"), &Locations::performVacationSend},
            {QStringLiteral("schedule"), &Locations::performScheduleSend},
            {QStringLiteral("forceUnoccupied"), &Locations::performForceUnoccupiedSend},
            {QStringLiteral("overrideTime"), &Locations::performOverrideTimeSend},
        };
        sends.value(operation, &Locations::performOverrideTimeSend)(value);
    })
    , m_pager(addPart<PagerPart>())
    , m_weather(addPart<ControlWeatherPart>())
    , m_popups(addPart<ControlPopupsPart>())
    , m_alert(addPart<ControlAlertPart>())
{
    // One refresh at a time, also with one that another screen started; none
    // while a change waits, whose unsent values the answer would replace.
    m_loop->setRefusal([this] { return m_session->pending() || Locations::isRefreshPending(); });
    connect(m_loop, &RefreshLoop::inFlightChanged, this, [this] {
        set(m_refreshing, m_loop->inFlight());
        changed();
    });
    m_session->setConfirmation(m_confirmation);
    connect(m_session, &ChangeSession::changed, this, [this] {
        markShown();
        changed();
    });
    connect(m_session, &ChangeSession::sendingChanged, this, [this] {
        setBusy(m_session->sending());
        changed();
    });
    listen(Locations::events(), [this](const QString &name, QObject *related) { dispatch(name, related); });
    // A send of ours lands whenever its answer comes, on display or not.
    connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
        if (screenActive() || !m_session->sending())
            return;
        if (name == Events::ModeSuccess)
            modeSuccess();
        else if (name == Events::ModeFault)
            modeFault();
    });
    listen(AppEvents::events(), [this](const QString &name) { m_confirmation->heard(name); });
}

void ThermostatControlViewLogic::dispatch(const QString &name, QObject *related)
{
    using Self = ThermostatControlViewLogic;
    using Handler = std::function<void(Self *, QObject *)>;
    static const QHash<QString, Handler> handlers = [] {
        QHash<QString, Handler> h;
        for (const QString &e : {Events::Locations, Events::LocationSelectedIndex, Events::EquipmentSelectedIndex})
            h.insert(e, [](Self *self, QObject *) { self->indexChanged(); });

        // the page's steps, each a step of the change session
        h.insert(Events::EquipmentWarmer, [](Self *self, QObject *) { self->step({ChangeSession::Step::Warmer, {}}); });
        h.insert(Events::EquipmentCooler, [](Self *self, QObject *) { self->step({ChangeSession::Step::Cooler, {}}); });
        for (const QString &label : ModeLabels)
            h.insert(Events::equipmentMode(label),
                     [label](Self *self, QObject *) { self->step({ChangeSession::Step::Mode, label}); });
        h.insert(Events::ModeSuccess, [](Self *self, QObject *) { self->modeSuccess(); });
        h.insert(Events::ModeFault, [](Self *self, QObject *) { self->modeFault(); });

        // the page's pop-ups and immediate sends
        h.insert(Events::EquipmentModePopup, [](Self *self, QObject *related) { self->modePopupRequested(related); });
        h.insert(Events::EquipmentOverridePopup,
                 [](Self *self, QObject *related) { self->overridePopupRequested(related); });
        h.insert(Events::EquipmentAwayToggle, [](Self *self, QObject *) { self->offToggleRequested(true); });
        h.insert(Events::EquipmentProgramToggle, [](Self *self, QObject *) { self->offToggleRequested(false); });
        const std::pair<QString, std::pair<Immediate, bool>> results[]{
            {Events::VacationSuccess, {Immediate::Vacation, true}},
            {Events::VacationFault, {Immediate::Vacation, false}},
            {Events::ScheduleSuccess, {Immediate::Schedule, true}},
            {Events::ScheduleFault, {Immediate::Schedule, false}},
            {Events::ForceUnoccSuccess, {Immediate::ForceUnocc, true}},
            {Events::ForceUnoccFault, {Immediate::ForceUnocc, false}},
            {Events::OverrideTimeSuccess, {Immediate::OverrideTime, true}},
            {Events::OverrideTimeFault, {Immediate::OverrideTime, false}},
        };
        for (const auto &[event, result] : results)
            h.insert(event, [result = result](Self *self, QObject *) { self->immediateResult(result.first, result.second); });

        for (const QString &e : {Events::RefreshSuccess, Events::RefreshFault})
            h.insert(e, [](Self *self, QObject *) {
                if (self->ownsRefresh())
                    self->refreshFinished();
            });
        return h;
    }();
    if (const auto it = handlers.constFind(name); it != handlers.cend())
        (*it)(this, related);
}

ThermostatControlViewLogic::ThermostatControlViewLogic(bool tablet, QObject *parent)
    : ThermostatControlViewLogic(parent)
{
    m_tablet = tablet;
    buildOnce();
}

ThermostatControlViewLogic::~ThermostatControlViewLogic()
{
    if (m_alert->loadingOpen())
        --g_busy;
}

void ThermostatControlViewLogic::setBusy(bool on)
{
    if (on == m_alert->loadingOpen())
        return;
    g_busy += on ? 1 : -1;
    m_alert->setLoadingOpen(on);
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
    markShown();
    changed();
}

void ThermostatControlViewLogic::build()
{
    if (m_tablet) {
        // The tablet's panel is the locations screen's, beside this one.
        delete m_confirmation;
        m_confirmation = new HostedConfirmation(m_session, this);
        m_session->setConfirmation(m_confirmation);
    }
    connect(m_confirmation, &ChangeConfirmation::panelChanged, this, [this] { changed(); });
    connect(m_confirmation, &ChangeConfirmation::sendWanted, this, [this] { send(); });
    connect(m_confirmation, &ChangeConfirmation::discardWanted, this, [this] { discard(); });
    set(m_fullScreen, m_tablet || Platform::fullscreen());
    indexChanged();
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
    return m_confirmation->delayActive();
}

QString ThermostatControlViewLogic::viewState() const
{
    // The panel's "edit"; at rest the tablet's short screen has its compact state.
    if (m_confirmation->panelShown())
        return QStringLiteral("edit");
    return compact() ? QStringLiteral("defaultsmall") : QStringLiteral("default");
}

// ---- activation

void ThermostatControlViewLogic::onActivated()
{
    if (m_tablet) {
        // The selected thermostat whenever the tab shows, so a step goes to
        // the one picked in the list meanwhile.
        indexChanged();
        return;
    }
    pause();
    m_isActive = true;
    resume();
    // Everything on display redraws from the current list.
    Locations::events()->fire(Events::Locations);
}

void ThermostatControlViewLogic::onDeactivated()
{
    m_isActive = false;
    if (popupOpen())
        closePopupsLeaving();
    if (m_session->pending())
        discard();
    pause();
}

void ThermostatControlViewLogic::onApplicationActivated()
{
    resume();
}

void ThermostatControlViewLogic::onApplicationDeactivated()
{
    pause();
}

// ---- refresh loop

void ThermostatControlViewLogic::pause()
{
    if (!ownsRefresh())
        return;
    m_isActive = false;
    m_loop->pause();
}

void ThermostatControlViewLogic::resume()
{
    // An answer stored now would replace the unsent values: while a change
    // waits, the loop stays paused until it is sent or discarded; while a
    // pop-up is open or an immediate send waits for its result, likewise.
    if (!ownsRefresh() || m_session->pending() || popupOpen() || m_immediate != Immediate::None)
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
    if (ownsRefresh())
        refreshStart();
}

// ---- redraw

void ThermostatControlViewLogic::indexChanged()
{
    // A pick elsewhere (the location switcher, a row) that leaves the edited
    // thermostat ends its change first: it was never sent, so it must not
    // stay in the list nor reach another thermostat.
    if (m_session->pending() && !m_session->discarding() && !m_session->sending() && m_session->selectionLeft())
        discard();

    const QJsonObject location = Locations::locationObject();
    const QJsonValue equipment = location.value(QLatin1String("equipment"));
    const int count = equipment.isArray() ? int(equipment.toArray().size()) : 0;
    // The pages follow the working list on their own; the pager moves to them.
    m_pages->follow();
    m_pager->setIndex(Locations::hasLocationObject() && equipment.isArray() ? Locations::equipmentSelectedIndex() : 0);
    emit pagerMoveTo(m_pager->index());

    if (Locations::hasEquipmentObject()) {
        set(m_title, Convert::valueText(Locations::equipmentObject().value(QLatin1String("name"))));
        m_pager->setDots(count > 1, count, Locations::equipmentSelectedIndex());
    } else {
        set(m_title, QString());
        m_pager->setDots(false, 0, 0);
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
    // A small screen leaves out weather the location has: it shows on the
    // locations screen instead.
    m_weather->setVisible(shown, shown ? QString()
                                 : hasWeather ? QStringLiteral("The weather is on the locations screen")
                                              : QStringLiteral("No weather for this location"));
    if (!shown)
        return;
    const QString icon = Convert::valueText(weather.value(QLatin1String("icon")));
    m_weather->setToday(icon.isEmpty() ? QString() : Assets::weatherImageUrl(icon),
                        Convert::valueText(weather.value(QLatin1String("now"))));
    const QJsonValue out = weather.value(QLatin1String("out"));
    m_weather->setOut(ThermostatControlPageLogic::temperature(out), outFontSizeFor(out));
    m_weather->setHiLo(ThermostatControlPageLogic::temperature(weather.value(QLatin1String("hi"))),
                       ThermostatControlPageLogic::temperature(weather.value(QLatin1String("lo"))));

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
    m_weather->setForecast(columns);
}

// ---- editing: the road of a change

bool ThermostatControlViewLogic::admitsStep() const
{
    // On either family a refresh in flight would store its answer over the
    // edit, so no step starts one while it runs.
    if (m_session->sending() || m_immediate != Immediate::None || !Locations::hasEquipmentObject()
        || Locations::isRefreshPending())
        return false;
    if (ownsRefresh()) {
        // The input gate: no step while a refresh is in flight (its answer
        // would replace the edit) or while the loop is paused without a change.
        // A pick of the mode callout passes: the callout paused the loop, and
        // its close keeps it paused for the step.
        return (m_loop->timerActive() || m_session->pending() || m_modePick) && !m_loop->inFlight();
    }
    // The host's refresh answer would replace the edit.
    return !RefreshLoop::anyInFlight();
}

void ThermostatControlViewLogic::step(const ChangeSession::Step &step)
{
    if (!admitsStep())
        return;
    pause();
    m_modePick = false;
    m_session->step(step);
}

void ThermostatControlViewLogic::sendClicked()
{
    m_confirmation->sendClicked();
}

void ThermostatControlViewLogic::send()
{
    if (m_session->send() == ChangeSession::Send::NothingToTell)
        discard();
}

void ThermostatControlViewLogic::modeSuccess()
{
    if (!m_session->succeeded())
        return;
    if (screenActive())
        resume();
    changed();
}

void ThermostatControlViewLogic::modeFault()
{
    if (!m_session->failed())
        return;
    m_alert->openWith(FaultText);
    changed();
}

void ThermostatControlViewLogic::alertAccepted()
{
    m_alert->close();
    changed();
}

void ThermostatControlViewLogic::cancelClicked()
{
    m_confirmation->cancelClicked();
}

void ThermostatControlViewLogic::discard()
{
    if (!m_session->discard())
        return;
    // Leaving the screen discards too; the loop stays stopped then.
    if (screenActive())
        resume();
    changed();
}

void ThermostatControlViewLogic::pagerChanged(int selectedIndex)
{
    if (selectedIndex == Locations::equipmentSelectedIndex() || m_session->sending() || m_immediate != Immediate::None)
        return;
    m_confirmation->swiped(selectedIndex);
    resume();
}

// ---- change notification

void ThermostatControlViewLogic::changed()
{
    set(m_state, viewState());
    ScreenLogic::changed();
}
