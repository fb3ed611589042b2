/*
 * Ties the dialog's open state to its place among BackKey's listeners and swaps the body item in
 * the content area. open() registers through listen(), a consumed press returns through
 * onBackConsumed(), and close() or the destructor ends it through stopListening(). Answers only
 * raise accept() or cancel(); m_opened changes in open() and close() alone. Body and area may
 * arrive in either order, as place() runs when either is set.
 */
#include "components/AlertLogic.h"

#include "components/BackKey.h"

AlertLogic::AlertLogic(QObject *parent)
    : QObject(parent)
{
}

AlertLogic::~AlertLogic()
{
    stopListening();
}

void AlertLogic::setButtons(const QStringList &b)
{
    if (b == m_buttons)
        return;
    m_buttons = b;
    emit buttonsChanged();
}

bool AlertLogic::isListening() const
{
    return m_backConnection && BackKey::instance()->isListening(const_cast<AlertLogic *>(this));
}

void AlertLogic::open()
{
    if (!m_created) {
        m_created = true;
        if (m_buttons.size() == 1 || m_buttons.size() == 2) {
            m_rowButtons = m_buttons;
            emit rowButtonsChanged();
        }
    }
    if (!m_opened) {
        m_opened = true;
        emit openedChanged();
    }
    // Runs on an already open dialog too, which moves it to the top of BackKey's list.
    listen();
}

void AlertLogic::close()
{
    stopListening();
    if (m_opened) {
        m_opened = false;
        emit openedChanged();
    }
}

void AlertLogic::pressButton(int index)
{
    if (!m_opened || index < 0 || index >= m_rowButtons.size())
        return;
    if (!keepsConsumingBack())
        stopListening();
    if (index == 0)
        emit accept();
    else
        emit cancel();
}

void AlertLogic::listen()
{
    BackKey *back = BackKey::instance();
    if (!m_backConnection)
        m_backConnection = connect(back, &BackKey::consumedBy, this, &AlertLogic::onBackConsumed);
    back->addListener(this);
    emit listeningChanged();
}

void AlertLogic::stopListening()
{
    // The connection marks the registration, so a second call, such as the destructor's after
    // close(), does nothing.
    if (!m_backConnection)
        return;
    disconnect(m_backConnection);
    m_backConnection = {};
    BackKey::instance()->removeListener(this);
    emit listeningChanged();
}

void AlertLogic::onBackConsumed(QObject *listener)
{
    if (listener != this)
        return;
    // BackKey has already dropped us; stay on top while the dialog is open.
    if (keepsConsumingBack())
        BackKey::instance()->addListener(this);
    else
        stopListening();
    emit listeningChanged();
    // Sent last: a handler may call close(), and adding the listener after that would leave a
    // closed dialog registered.
    emit cancel();
}

void AlertLogic::setText(const QString &t)
{
    m_text = t;
    if (m_label)
        m_label->setProperty("text", t);
    emit textChanged();
    setContent(m_label);
    // Must follow setContent(), which clears the flag; setLabel() reads it to decide whether to
    // show the stored text.
    m_bodyIsText = true;
}

void AlertLogic::setContent(QQuickItem *item)
{
    m_bodyIsText = false;
    if (item == m_content) {
        place(item);
        return;
    }
    // An item its owner has since moved elsewhere keeps its new parent.
    if (m_content && m_content->parentItem() == m_contentArea)
        m_content->setParentItem(nullptr);
    m_content = item;
    place(item);
    emit contentChanged();
}

void AlertLogic::place(QQuickItem *item)
{
    if (item && m_contentArea && item->parentItem() != m_contentArea)
        item->setParentItem(m_contentArea);
    if (item)
        item->setVisible(true);
}

void AlertLogic::setContentArea(QQuickItem *area)
{
    if (area == m_contentArea)
        return;
    m_contentArea = area;
    place(m_content);
    emit contentAreaChanged();
}

void AlertLogic::setLabel(QQuickItem *label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
    // A text written before the label existed shows now.
    if (m_bodyIsText)
        setText(m_text);
}
