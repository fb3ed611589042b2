/*
 * Runs the feedback form: it holds the rating and comment, passes them to Login and reacts to the
 * answer that comes back as a named event. The busy state set by a send is also the gate for that
 * answer, so both answer handlers do nothing while it is off. Success closes the form by a signal
 * on the phone or through the navigator channel on the tablet, while a fault shows an alert and
 * keeps the input. Separately, keyboard changes become a content offset on the phone only.
 */
#include "views/logic/signin/FeedbackViewLogic.h"

#include "components/SoftKeyboard.h"
#include "controllers/Events.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"


FeedbackViewLogic::FeedbackViewLogic(QObject *parent)
    : MessageScreenLogic(parent)
{
    listen(Login::events(), [this](const QString &name) {
        if (name == Events::FeedbackSuccess)
            onFeedbackSuccess();
        else if (name == Events::FeedbackFault)
            onFeedbackFault();
    });

    SoftKeyboard *keyboard = SoftKeyboard::instance();
    connect(keyboard, &SoftKeyboard::changed, this, [this, keyboard] {
        softKeyboardChanged(keyboard->isVisible(), keyboard->heightDevicePixels());
    });
}

QString FeedbackViewLogic::faultText()
{
    return QStringLiteral("Your comments could not be sent. Please try again later.");
}

void FeedbackViewLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

void FeedbackViewLogic::setComment(const QString &text)
{
    if (text == m_comment)
        return;
    m_comment = text;
    emit commentChanged();
}

QObject *FeedbackViewLogic::navigatorEvents() const
{
    return m_navigatorEvents;
}

void FeedbackViewLogic::setNavigatorEvents(QObject *channel)
{
    // An object of another type casts to null and so clears the channel; the success handler
    // checks for null before it fires.
    auto *c = qobject_cast<EventChannel *>(channel);
    if (c == m_navigatorEvents)
        return;
    m_navigatorEvents = c;
    emit navigatorEventsChanged();
}

void FeedbackViewLogic::setCommentFocused(bool on)
{
    if (on == m_commentFocused)
        return;
    m_commentFocused = on;
    emit commentFocusedChanged();
}

void FeedbackViewLogic::onActivated()
{
    if (m_tablet)
        resetForm();
}

void FeedbackViewLogic::onDeactivated()
{
    // The answer of a send still running is no longer heard here.
    setLoading(false);
    // The callout closed: the next opening starts empty.
    if (m_tablet)
        resetForm();
}

void FeedbackViewLogic::resetForm()
{
    // Both values count: tapping the first star leaves m_stars at 0 but m_lit at 1, and that star
    // must still go dark.
    const bool changed = m_stars != 0 || m_lit != 0;
    m_stars = 0;
    m_lit = 0;
    if (changed)
        emit starsChanged();
    setComment(QString());
}

void FeedbackViewLogic::setStar(int value)
{
    // Positions run from 0 to 4: tapping the third star passes 2, so 2 is sent and three stars
    // light up.
    if (value < 0 || value > 4)
        return;
    m_stars = value;
    m_lit = value + 1;
    emit starsChanged();
}

void FeedbackViewLogic::send_clickHandler()
{
    // No checks: an untouched rating and an empty comment go as they are.
    setLoading(true);
    // Busy is already set here, so even an answer arriving during this call is accepted.
    Login::sendFeedback(m_stars, m_comment);
}

void FeedbackViewLogic::onFeedbackSuccess()
{
    // Only the answer to this showing's own send closes the form.
    if (!loading())
        return;
    setLoading(false);
    if (!m_tablet)
        close_clickHandler();
    else if (m_navigatorEvents)
        m_navigatorEvents->fire(QStringLiteral("close_feedback"));
}

void FeedbackViewLogic::onFeedbackFault()
{
    if (!loading())
        return;
    setLoading(false);
    showAlert(faultText());
}

void FeedbackViewLogic::close_clickHandler()
{
    emit closeRequested();
}

void FeedbackViewLogic::mainview_clickHandler(const QString &part)
{
    if (part == QLatin1String("commentField"))
        return;
    emit focusCleared();
    if (!m_tablet)
        setKeyboardOffset(0);
}

void FeedbackViewLogic::softKeyboardChanged(bool visible, double heightDevicePixels)
{
    if (m_tablet)
        return;
    // A visible keyboard without comment focus or height leaves the current offset alone.
    if (visible && heightDevicePixels > 0 && m_commentFocused)
        softKeyboardActivateHandler(heightDevicePixels);
    else if (!visible)
        softKeyboardDeactivateHandler();
}

void FeedbackViewLogic::softKeyboardActivateHandler(double heightDevicePixels)
{
    // Measured after the keyboard has settled for this frame.
    const quint64 generation = ++m_keyboardGeneration;
    Timer::singleShotCall(0, this, [this, generation, heightDevicePixels] {
        // Two changes before the timers run, say generations 1 and 2, apply only the second
        // height.
        if (generation == m_keyboardGeneration)
            setKeyboardOffset(Platform::universalPixels(heightDevicePixels));
    });
}

void FeedbackViewLogic::softKeyboardDeactivateHandler()
{
    // Outdates a measurement still waiting, which would otherwise lift the content after the
    // keyboard has gone.
    ++m_keyboardGeneration;
    setKeyboardOffset(0);
}

void FeedbackViewLogic::setKeyboardOffset(int units)
{
    if (units == m_keyboardOffset)
        return;
    m_keyboardOffset = units;
    emit keyboardOffsetChanged();
}

