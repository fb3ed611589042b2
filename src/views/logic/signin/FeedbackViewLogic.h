#pragma once

#include "views/logic/common/MessageScreenLogic.h"

#include <QPointer>
#include <QString>

class EventChannel;

// The feedback form of both families: a rating by the star tapped last, a
// comment, and the send through Login. The phone screen pops itself after a
// send and keeps its content above the soft keyboard; the tablet screen lives
// in a callout, asks its navigator to close it ("close_feedback") and starts
// empty at every showing.
class FeedbackViewLogic : public MessageScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
    Q_PROPERTY(int stars READ stars NOTIFY starsChanged)
    Q_PROPERTY(int litStars READ litStars NOTIFY starsChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(QObject *navigatorEvents READ navigatorEvents WRITE setNavigatorEvents NOTIFY navigatorEventsChanged)
    Q_PROPERTY(bool commentFocused READ commentFocused WRITE setCommentFocused NOTIFY commentFocusedChanged)
    Q_PROPERTY(int keyboardOffset READ keyboardOffset NOTIFY keyboardOffsetChanged)
public:
    explicit FeedbackViewLogic(QObject *parent = nullptr);

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    // The rating sent: the last tapped star's position minus one.
    int stars() const { return m_stars; }
    // How many stars show fully opaque (0 until a star is tapped).
    int litStars() const { return m_lit; }
    QString comment() const { return m_comment; }
    void setComment(const QString &text);
    QObject *navigatorEvents() const;
    void setNavigatorEvents(QObject *channel);
    bool commentFocused() const { return m_commentFocused; }
    void setCommentFocused(bool on);
    // Design units the phone content moves up for the soft keyboard.
    int keyboardOffset() const { return m_keyboardOffset; }

    Q_INVOKABLE void resetForm();
    Q_INVOKABLE void setStar(int value);
    Q_INVOKABLE void send_clickHandler();
    Q_INVOKABLE void close_clickHandler();
    // A tap anywhere in the screen; part "commentField" is the text inside the
    // comment input.
    Q_INVOKABLE void mainview_clickHandler(const QString &part);

    // The keyboard's state as the platform reports it, in device pixels.
    void softKeyboardChanged(bool visible, double heightDevicePixels);

    static QString faultText();

signals:
    void tabletChanged();
    void starsChanged();
    void commentChanged();
    void navigatorEventsChanged();
    void commentFocusedChanged();
    void keyboardOffsetChanged();
    void focusCleared();
    // The phone view pops the screen.
    void closeRequested();

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void onFeedbackSuccess();
    void onFeedbackFault();
    void softKeyboardActivateHandler(double heightDevicePixels);
    void softKeyboardDeactivateHandler();
    void setKeyboardOffset(int units);

    bool m_tablet = false;
    int m_stars = 0;
    int m_lit = 0;
    QString m_comment;
    QPointer<EventChannel> m_navigatorEvents;
    bool m_commentFocused = false;
    int m_keyboardOffset = 0;
    quint64 m_keyboardGeneration = 0;
};
