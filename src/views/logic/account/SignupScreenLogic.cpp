/*
 * Runs what the account screens have in common: an input replaces its mask while it is edited, and
 * the mask takes over again on focus loss or Enter. The view reports clicks, focus and Enter by
 * field name, and the logic answers through property changes and focusRequested. Keyboard reports
 * end in a single offset, which follows them only while the screen is active.
 */
#include "views/logic/account/SignupScreenLogic.h"

#include "utils/Platform.h"
#include "utils/types/DeviceType.h"
#include "views/logic/account/SignupField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWindow>

SignupScreenLogic::SignupScreenLogic(QObject *parent)
    : ScreenLogic(parent)
{
    if (auto *im = QGuiApplication::inputMethod()) {
        auto report = [this, im] {
            // The input method belongs to the whole application, so an inactive screen hears it
            // too and must not move its content.
            if (!isActive())
                return;
            const QWindow *w = QGuiApplication::focusWindow();
            // Qt reports the rectangle in device-independent pixels: a height of 300 at a ratio of
            // 2 is passed on as 600.
            const double ratio = w ? w->devicePixelRatio() : 1.0;
            softKeyboardChanged(im->isVisible(), im->keyboardRectangle().height() * ratio);
        };
        connect(im, &QInputMethod::visibleChanged, this, report);
        connect(im, &QInputMethod::keyboardRectangleChanged, this, report);
    }
}

SignupField *SignupScreenLogic::addField(const QString &name, const QString &prompt, bool password)
{
    // Owned by this object through the parent; the hash only refers to it.
    auto *f = new SignupField(name, prompt, password, this);
    m_fields.insert(name, f);
    m_order.append(name);
    return f;
}

SignupField *SignupScreenLogic::field(const QString &name) const
{
    // Null for a name that was not added.
    return m_fields.value(name);
}

void SignupScreenLogic::setInputText(const QString &name, const QString &text)
{
    if (SignupField *f = field(name); f && f->editable())
        f->setText(text);
}

void SignupScreenLogic::input_fieldMaskClickHandler(const QString &name)
{
    SignupField *f = field(name);
    if (f && f->editable())
        revealInput(f);
}

void SignupScreenLogic::revealInput(SignupField *f)
{
    f->setInputShown(true);
    emit focusRequested(f->name());
}

void SignupScreenLogic::hideInput(SignupField *f)
{
    // The mask is written before it comes back into view, so it does not show the text from before
    // the edit.
    f->writeMask();
    f->setInputShown(false);
}

void SignupScreenLogic::input_focusInHandler(const QString &name)
{
    if (!field(name) || name == m_focusedField)
        return;
    m_focusedField = name;
    emit focusedFieldChanged();
}

void SignupScreenLogic::input_focusOutHandler(const QString &name)
{
    SignupField *f = field(name);
    if (!f)
        return;
    hideInput(f);
    // Another input may have reported focus already; its name must then stay.
    if (m_focusedField == name) {
        m_focusedField.clear();
        emit focusedFieldChanged();
    }
}

void SignupScreenLogic::input_enterKeyHandler(const QString &name)
{
    SignupField *f = field(name);
    if (!f)
        return;
    hideInput(f);
    // Candidates that are missing or not editable are passed over; if none is left, the empty name
    // below drops the focus.
    for (const QString &next : nextCandidates(name)) {
        SignupField *n = field(next);
        if (n && n->editable()) {
            revealInput(n);
            return;
        }
    }
    emit focusRequested(QString());
}

QStringList SignupScreenLogic::nextCandidates(const QString &) const
{
    return {};
}

void SignupScreenLogic::showAlert(const QString &title, const QString &text)
{
    m_alertTitle = title;
    m_alertText = text;
    m_alertOpen = true;
    emit alertChanged();
}

void SignupScreenLogic::closeAlert()
{
    if (!m_alertOpen)
        return;
    m_alertOpen = false;
    emit alertChanged();
}

void SignupScreenLogic::openLoading(const QString &message)
{
    m_loadingMessage = message;
    m_loading = true;
    emit loadingChanged();
}

void SignupScreenLogic::closeLoading()
{
    if (!m_loading)
        return;
    m_loading = false;
    emit loadingChanged();
}

void SignupScreenLogic::onDeactivated()
{
    // Once inactive, the screen ignores keyboard reports, so the lift is taken back here.
    softKeyboardDeactivateHandler();
}

void SignupScreenLogic::softKeyboardChanged(bool visible, double heightDevicePixels)
{
    // The tablet's form stays where it is; the keyboard covers less of it.
    if (Platform::deviceType() == DeviceType::TABLET)
        return;
    // Visible with a height of 0 does neither: the offset waits for a report that has a height.
    if (visible && heightDevicePixels > 0)
        softKeyboardActivateHandler(heightDevicePixels);
    else if (!visible)
        softKeyboardDeactivateHandler();
}

void SignupScreenLogic::softKeyboardActivateHandler(double heightDevicePixels)
{
    setKeyboardOffset(Platform::universalPixels(heightDevicePixels));
}

void SignupScreenLogic::softKeyboardDeactivateHandler()
{
    setKeyboardOffset(0);
}

void SignupScreenLogic::setKeyboardOffset(int units)
{
    if (units == m_keyboardOffset)
        return;
    m_keyboardOffset = units;
    emit keyboardOffsetChanged();
}
