/*
 * Holds the busy and message state for the view, signalling loading only on a change.
 */
#include "views/logic/common/MessageScreenLogic.h"

MessageScreenLogic::MessageScreenLogic(QObject *parent)
    : ScreenLogic(parent)
{
}

void MessageScreenLogic::onAlertAccept()
{
    closeAlert();
}

void MessageScreenLogic::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

void MessageScreenLogic::showAlert(const QString &text)
{
    m_alertText = text;
    m_alertOpen = true;
    // Sent even when a message is already open, because its text may differ.
    emit alertChanged();
}

bool MessageScreenLogic::closeAlert()
{
    if (!m_alertOpen)
        return false;
    m_alertOpen = false;
    emit alertChanged();
    return true;
}
