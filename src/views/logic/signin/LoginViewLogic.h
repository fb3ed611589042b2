#pragma once

#include "views/logic/common/MessageScreenLogic.h"

#include <QString>
#include <QUrl>

class EventChannel;

// The sign-in screen of both families: restores the fields from the sign-in
// store and the protected credential store every time the screen shows,
// signs in by itself when "remember" is on, checks the form, runs the sign-in
// and writes the stores on success. The view binds the fields and the box to
// username/password/remember, opens and closes its pop-ups from alertOpen and
// loading, and performs the navigation the signals ask for.
class LoginViewLogic : public MessageScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool remember READ remember WRITE setRemember NOTIFY rememberChanged)
    Q_PROPERTY(bool fullscreen READ fullscreen CONSTANT)
    Q_PROPERTY(int formOffset READ formOffset NOTIFY tabletChanged)
    Q_PROPERTY(bool termsOpen READ termsOpen NOTIFY termsOpenChanged)
    Q_PROPERTY(bool feedbackOpen READ feedbackOpen NOTIFY feedbackOpenChanged)
    Q_PROPERTY(QObject *feedbackNavigatorEvents READ feedbackNavigatorEvents CONSTANT)
    Q_PROPERTY(QUrl signupUrl READ signupUrl CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString copyright READ copyright CONSTANT)
public:
    explicit LoginViewLogic(QObject *parent = nullptr);
    ~LoginViewLogic() override;

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    QString username() const { return m_username; }
    void setUsername(const QString &text);
    QString password() const { return m_password; }
    void setPassword(const QString &text);
    bool remember() const { return m_remember; }
    void setRemember(bool on);
    bool fullscreen() const;
    // Vertical offset of the form from the screen's centre.
    int formOffset() const;
    bool termsOpen() const { return m_termsOpen; }
    bool feedbackOpen() const { return m_feedbackOpen; }
    QObject *feedbackNavigatorEvents() const;
    QUrl signupUrl() const;
    QString version() const;
    QString copyright() const;

    Q_INVOKABLE void restoreFields();
    Q_INVOKABLE void loginButton_clickHandler();
    void onAlertAccept() override;
    Q_INVOKABLE void signupButton_clickHandler();
    Q_INVOKABLE void terms_clickHandler();
    Q_INVOKABLE void feedback_clickHandler();
    Q_INVOKABLE void termsClose_clickHandler();
    Q_INVOKABLE void feedbackClose_clickHandler();

    // Taps, named by the part of the screen they land on: "usernameField",
    // "passwordField" (the text inside an input), "usernameLabel",
    // "passwordLabel", "userinfoPanel", "rememberPanel", "rememberCheckbox",
    // or anything else for the rest of the screen.
    Q_INVOKABLE void mainview_clickHandler(const QString &part);
    Q_INVOKABLE void userinfoPanel_clickHandler(const QString &part, qreal y, qreal panelHeight);
    Q_INVOKABLE void rememberPanel_clickHandler(const QString &part);
    Q_INVOKABLE void usernameField_keyUpHandler(int key);
    Q_INVOKABLE void passwordField_keyUpHandler(int key);

    static QString emptyUsernameText();
    static QString invalidEmailText();
    static QString emptyPasswordText();
    static QString loginFaultText();
    static QString passwordNotSavedText();
    static QString detailsNotSavedText();
    // How long a sign-in waits for the keychain before it goes on without it.
    static constexpr int KeychainWaitMs = 5000;

signals:
    void tabletChanged();
    void usernameChanged();
    void passwordChanged();
    void rememberChanged();
    void termsOpenChanged();
    void feedbackOpenChanged();

    // "username", "password", or "" to clear keyboard focus.
    void focusRequested(const QString &target);
    // Navigation the view performs.
    void signedIn();
    void openTerms();
    void openFeedback();
    void openSignup();

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void onLoginSuccess();
    void onLoginFault();
    enum class Kept { All, UsernameOnly, Nothing };
    void rememberSignIn();
    void onRemembered(quint64 attempt, Kept kept);
    void fillFields(quint64 generation);
    void setFields(const QString &username, const QString &password, bool remember);
    bool current(quint64 generation) const { return generation == m_restoreGeneration && isActive(); }

    bool m_tablet = false;
    QString m_username;
    QString m_password;
    bool m_remember = false;
    bool m_termsOpen = false;
    bool m_feedbackOpen = false;
    EventChannel *m_feedbackNavigatorEvents = nullptr;
    // Every restore gets a number; an answer of the credential store that
    // belongs to an earlier one, or comes after the screen was covered, is dropped.
    quint64 m_restoreGeneration = 0;
    // Every sign-in started here gets a number; the keychain's answer for an
    // earlier one is not acted on.
    quint64 m_signInAttempt = 0;
    // A message about what could not be kept shows before the locations screen.
    bool m_signedInAfterAlert = false;
};
