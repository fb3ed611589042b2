/*
 * Holds one input's state; apart from a forced setText, a signalling setter given the value
 * already held returns without a signal. Text and mask are stored apart, and setText leaves the
 * mask as it was until writeMask or setMask runs.
 */
#include "views/logic/account/SignupField.h"

#include "views/logic/account/SignupInput.h"

SignupField::SignupField(const QString &name, const QString &prompt, bool password, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_prompt(prompt)
    , m_password(password)
    , m_mask(prompt)
{
}

void SignupField::setText(const QString &text, bool forceNotify)
{
    if (text == m_text && !forceNotify)
        return;
    m_text = text;
    emit textChanged();
}

void SignupField::setMask(const QString &mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    emit maskChanged();
}

void SignupField::writeMask()
{
    // Built from the text held now, so a new text has to be set first.
    setMask(SignupInput::maskText(m_text, m_password, m_prompt));
}

void SignupField::setEditable(bool on)
{
    if (on == m_editable)
        return;
    m_editable = on;
    emit editableChanged();
}

void SignupField::setInputShown(bool on)
{
    if (on == m_inputShown)
        return;
    m_inputShown = on;
    emit inputShownChanged();
}

void SignupField::setDecorated(bool on)
{
    if (on == m_decorated)
        return;
    m_decorated = on;
    emit decoratedChanged();
}
