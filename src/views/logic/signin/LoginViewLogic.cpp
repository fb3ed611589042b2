#include "views/logic/signin/LoginViewLogic.h"

#include "controllers/Events.h"
#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/CredentialStore.h"
#include "utils/EventChannel.h"
#include "utils/LocalStore.h"
#include "utils/Platform.h"
#include "views/logic/common/EmailValidator.h"
#include "views/logic/common/OrientationLock.h"

#include <QFile>
#include <QPointer>

#include <memory>
#include <utility>

namespace {
const QString UsernameKey = QStringLiteral("username");
const QString RememberKey = QStringLiteral("remember");
// Where an earlier version kept the remembered password in the clear.
const QString LegacyPasswordKey = QStringLiteral("password");

// "remember" as stored; anything but a plain yes or no counts as unreadable.
bool readBool(const QVariant &v, bool *ok)
{
    *ok = true;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0"))
        return false;
    *ok = false;
    return false;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

LoginViewLogic::LoginViewLogic(QObject *parent)
    : MessageScreenLogic(parent)
    , m_feedbackNavigatorEvents(new EventChannel(this))
{
    listen(Login::events(), [this](const QString &name) {
        if (name == Events::LoginSuccess)
            onLoginSuccess();
        else if (name == Events::LoginFault)
            onLoginFault();
    });
    listen(m_feedbackNavigatorEvents, [this](const QString &name) {
        if (name == QLatin1String("close_feedback"))
            feedbackClose_clickHandler();
    });
}

LoginViewLogic::~LoginViewLogic() = default;

QString LoginViewLogic::emptyUsernameText()
{
    return QStringLiteral("Please enter your username and try again.");
}
QString LoginViewLogic::invalidEmailText()
{
    return QStringLiteral("Please enter a valid email address and try again.");
}
QString LoginViewLogic::emptyPasswordText()
{
    return QStringLiteral("Please enter your password and try again.");
}
QString LoginViewLogic::loginFaultText()
{
    return QStringLiteral("Something has gone wrong during the login process.") + QStringLiteral("\n\n")
        + QStringLiteral("Please make sure there is network connection and you entered the correct username and password.");
}

QString LoginViewLogic::passwordNotSavedText()
{
    return QStringLiteral("Your password could not be saved on this device.");
}
QString LoginViewLogic::detailsNotSavedText()
{
    return QStringLiteral("Your sign-in details could not be saved on this device.");
}

void LoginViewLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

void LoginViewLogic::setUsername(const QString &text)
{
    if (text == m_username)
        return;
    m_username = text;
    emit usernameChanged();
}

void LoginViewLogic::setPassword(const QString &text)
{
    if (text == m_password)
        return;
    m_password = text;
    emit passwordChanged();
}

void LoginViewLogic::setRemember(bool on)
{
    if (on == m_remember)
        return;
    m_remember = on;
    emit rememberChanged();
}

bool LoginViewLogic::fullscreen() const
{
    return Platform::fullscreen();
}

int LoginViewLogic::formOffset() const
{
    return !m_tablet && !Platform::fullscreen() ? -24 : 0;
}

QObject *LoginViewLogic::feedbackNavigatorEvents() const
{
    return m_feedbackNavigatorEvents;
}

QUrl LoginViewLogic::signupUrl() const
{
    // Account creation serves both families from the phone module.
    static const QString path = QStringLiteral(":/Norlet/Phone/SignupView.qml");
    return QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
}

QString LoginViewLogic::version() const
{
    return Login::version();
}

QString LoginViewLogic::copyright() const
{
    return Login::copyright();
}

void LoginViewLogic::onActivated()
{
    OrientationLock::lock(m_tablet ? Qt::LandscapeOrientation : Qt::PortraitOrientation);
    // After the view's controls exist and have taken their bindings.
    const quint64 generation = ++m_restoreGeneration;
    Timer::singleShotCall(0, this, [this, generation] {
        if (current(generation))
            restoreFields();
    });
}

void LoginViewLogic::onDeactivated()
{
    // The answer of a sign-in still running is no longer heard here; keeping
    // the busy pop-up would leave it up for good when the screen shows again.
    setLoading(false);
    m_signedInAfterAlert = false;
}

void LoginViewLogic::restoreFields()
{
    const quint64 generation = ++m_restoreGeneration;

    // A password left in the clear by an earlier version moves once into the
    // protected store; the key goes in every case, before anything else runs.
    QString legacy;
    bool moveLegacy = false;
    if (LocalStore::contains(LegacyPasswordKey)) {
        legacy = LocalStore::value(LegacyPasswordKey).toString();
        bool ok = false;
        const bool remember = readBool(LocalStore::value(RememberKey), &ok);
        moveLegacy = ok && remember && !legacy.isEmpty();
        LocalStore::remove(LegacyPasswordKey);
        LocalStore::save();
    }
    if (!moveLegacy) {
        fillFields(generation);
        return;
    }

    QPointer<LoginViewLogic> self(this);
    CredentialStore::instance().readPassword([self, generation, legacy](bool held, const QString &) {
        if (!self)
            return;
        if (held) {
            self->fillFields(generation);
            return;
        }
        CredentialStore::instance().writePassword(legacy, [self, generation](bool ok) {
            // Not kept: "remember" may no longer promise a password, but the
            // address stays.
            if (!ok) {
                LocalStore::setValue(RememberKey, false);
                LocalStore::save();
            }
            if (!self)
                return;
            self->fillFields(generation);
            if (!ok && self->current(generation))
                self->showAlert(passwordNotSavedText());
        });
    });
}

void LoginViewLogic::fillFields(quint64 generation)
{
    if (!current(generation))
        return;
    if (!LocalStore::contains(RememberKey)) {
        setFields(QString(), QString(), false);
        return;
    }
    bool ok = false;
    const bool remember = readBool(LocalStore::value(RememberKey), &ok);
    if (!ok || !LocalStore::contains(UsernameKey)) {
        setFields(QString(), QString(), false);
        return;
    }
    const QString username = LocalStore::value(UsernameKey).toString();
    if (!remember) {
        setFields(username, QString(), false);
        return;
    }

    QPointer<LoginViewLogic> self(this);
    CredentialStore::instance().readPassword([self, generation, username](bool held, const QString &password) {
        if (!self || !self->current(generation))
            return;
        // The user signed in by hand before the keychain answered: that
        // sign-in stands, with the fields it was started from.
        if (self->loading())
            return;
        // A store that fails, or holds nothing, remembers no password.
        if (!held || password.isEmpty()) {
            self->setFields(QString(), QString(), false);
            return;
        }
        self->setFields(username, password, true);
        // A message the user is reading (a check that ran before the keychain
        // answered) is not covered by a sign-in they did not ask for.
        if (!self->alertOpen())
            self->loginButton_clickHandler();
    });
}

void LoginViewLogic::setFields(const QString &username, const QString &password, bool remember)
{
    setUsername(username);
    setPassword(password);
    setRemember(remember);
}

void LoginViewLogic::loginButton_clickHandler()
{
    if (loading())
        return;
    if (m_username.isEmpty()) {
        showAlert(emptyUsernameText());
        return;
    }
    const QStringList errors = EmailValidator::validate(m_username, true);
    if (!errors.isEmpty()) {
        showAlert(errors.first() + QStringLiteral("\n\n") + invalidEmailText());
        return;
    }
    if (m_password.isEmpty()) {
        showAlert(emptyPasswordText());
        return;
    }
    setLoading(true);
    ++m_signInAttempt;
    Login::performLogin(m_username, m_password);
}

void LoginViewLogic::onLoginSuccess()
{
    // Only the answer to this screen's own sign-in writes the stores.
    if (!loading())
        return;
    if (m_remember) {
        // The busy pop-up stays until the keychain has answered.
        rememberSignIn();
        return;
    }
    setLoading(false);
    LocalStore::setValue(UsernameKey, QString());
    LocalStore::setValue(RememberKey, false);
    LocalStore::save();
    CredentialStore::instance().removePassword();
    emit signedIn();
}

// "remember" turns true only once the password is kept, and a password stays
// kept only while "remember" is stored, so the two stores never disagree. The
// stores are written whatever becomes of this screen meanwhile.
void LoginViewLogic::rememberSignIn()
{
    const quint64 attempt = m_signInAttempt;
    const QString username = m_username;
    QPointer<LoginViewLogic> self(this);
    auto settled = std::make_shared<bool>(false);
    auto finish = [self, attempt](Kept kept) {
        if (self)
            self->onRemembered(attempt, kept);
    };
    // Without the password the address is still worth keeping.
    auto keepUsernameOnly = [username]() {
        LocalStore::setValue(UsernameKey, username);
        LocalStore::setValue(RememberKey, false);
        return LocalStore::save() ? Kept::UsernameOnly : Kept::Nothing;
    };

    CredentialStore::instance().writePassword(m_password, [=](bool ok) {
        if (*settled) {
            // The sign-in went on without it: what came late may not stay.
            if (ok)
                CredentialStore::instance().removePassword();
            return;
        }
        *settled = true;
        if (!ok) {
            finish(keepUsernameOnly());
            return;
        }
        LocalStore::setValue(UsernameKey, username);
        LocalStore::setValue(RememberKey, true);
        if (LocalStore::save()) {
            finish(Kept::All);
            return;
        }
        // The local store could not take it: no password left behind, and
        // this run no longer believes it is remembered either.
        CredentialStore::instance().removePassword();
        LocalStore::setValue(RememberKey, false);
        finish(Kept::Nothing);
    });
    // A keychain that never answers must not hold the busy pop-up up.
    Timer::singleShotCall(KeychainWaitMs, this, [=] {
        if (*settled)
            return;
        *settled = true;
        finish(keepUsernameOnly());
    });
}

void LoginViewLogic::onRemembered(quint64 attempt, Kept kept)
{
    if (!loading() || attempt != m_signInAttempt)
        return;
    setLoading(false);
    if (kept == Kept::All) {
        emit signedIn();
        return;
    }
    m_signedInAfterAlert = true;
    showAlert(kept == Kept::UsernameOnly ? passwordNotSavedText() : detailsNotSavedText());
}

void LoginViewLogic::onLoginFault()
{
    if (!loading())
        return;
    setLoading(false);
    showAlert(loginFaultText());
}

void LoginViewLogic::onAlertAccept()
{
    if (!closeAlert())
        return;
    if (std::exchange(m_signedInAfterAlert, false))
        emit signedIn();
}

void LoginViewLogic::signupButton_clickHandler()
{
    emit openSignup();
}

void LoginViewLogic::terms_clickHandler()
{
    if (!m_tablet) {
        emit openTerms();
        return;
    }
    if (!m_termsOpen) {
        m_termsOpen = true;
        emit termsOpenChanged();
    }
}

void LoginViewLogic::feedback_clickHandler()
{
    // The feedback request carries this as the sender, typed or not.
    Login::setUsername(m_username);
    if (!m_tablet) {
        emit openFeedback();
        return;
    }
    if (!m_feedbackOpen) {
        m_feedbackOpen = true;
        emit feedbackOpenChanged();
    }
}

void LoginViewLogic::termsClose_clickHandler()
{
    if (!m_termsOpen)
        return;
    m_termsOpen = false;
    emit termsOpenChanged();
}

void LoginViewLogic::feedbackClose_clickHandler()
{
    if (!m_feedbackOpen)
        return;
    m_feedbackOpen = false;
    emit feedbackOpenChanged();
}

void LoginViewLogic::mainview_clickHandler(const QString &part)
{
    // Taps that will place the caret or pick an input keep the keyboard up.
    static const QStringList keep = {QStringLiteral("usernameField"), QStringLiteral("passwordField"),
                                     QStringLiteral("userinfoPanel"), QStringLiteral("rememberPanel")};
    if (!keep.contains(part))
        emit focusRequested(QString());
}

void LoginViewLogic::userinfoPanel_clickHandler(const QString &part, qreal y, qreal panelHeight)
{
    if (part == QLatin1String("usernameLabel") || part == QLatin1String("usernameField"))
        emit focusRequested(QStringLiteral("username"));
    else if (part == QLatin1String("passwordLabel") || part == QLatin1String("passwordField"))
        emit focusRequested(QStringLiteral("password"));
    else
        emit focusRequested(y <= panelHeight / 2 ? QStringLiteral("username") : QStringLiteral("password"));
}

void LoginViewLogic::rememberPanel_clickHandler(const QString &part)
{
    // The box toggles itself; toggling here too would undo it.
    if (part != QLatin1String("rememberCheckbox"))
        setRemember(!m_remember);
}

void LoginViewLogic::usernameField_keyUpHandler(int key)
{
    if (isEnter(key))
        emit focusRequested(QStringLiteral("password"));
}

void LoginViewLogic::passwordField_keyUpHandler(int key)
{
    if (isEnter(key))
        emit focusRequested(QString());
}
