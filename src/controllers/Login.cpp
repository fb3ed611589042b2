#include "controllers/Login.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "services/PendingCall.h"
#include "services/TessalyCloud.h"
#include "utils/CredentialStore.h"
#include "utils/Descriptor.h"
#include "utils/EventChannel.h"
#include "utils/LocalStore.h"
#include "utils/types/Convert.h"

#include <QCryptographicHash>

#include <memory>
#include <optional>

namespace {

const QString PartnerApplicationId = QStringLiteral("com.marbrook.tessaly");

const QString TextTessalyError = QStringLiteral("Tessaly Error. Please try again later.");
const QString TextUnknownDevice = QStringLiteral("Unknown Device ID. Please try again later.");
const QString TextUnknownEmail = QStringLiteral("Unknown email address. Please try again later.");
const QString TextVerifyTessalyError = QStringLiteral("Tessaly Error.");
const QString TextVerifyRefused = QStringLiteral("Account creation error. Please try again later.");
const QString TextNetworkError = QStringLiteral("Network error. Please try again later.");

struct State
{
    QString username;
    QString personname;
    QString token;

    bool hasCountries = false;
    QJsonArray countries;
    int countriesSelectedIndex = 0;
    QJsonObject states;
    int statesSelectedIndex = 0;
    QString deviceID;
    QString accountError;

    std::unique_ptr<CallResponder> signIn;
    std::unique_ptr<CallResponder> feedback;
    std::unique_ptr<CallResponder> countriesHolder;
    std::unique_ptr<CallResponder> account;
    std::unique_ptr<CallResponder> userAccount;
    std::unique_ptr<CallResponder> verify;
};

std::unique_ptr<State> &statePtr()
{
    static std::unique_ptr<State> s;
    return s;
}

State &st()
{
    auto &s = statePtr();
    if (!s)
        s = std::make_unique<State>();
    return *s;
}

std::unique_ptr<EventChannel> &channelPtr()
{
    static std::unique_ptr<EventChannel> c;
    return c;
}

void fire(const QString &name)
{
    Login::events()->fire(name);
}

// A text field of the answer; absent or null stays without value.
QString textOf(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    return Convert::valueText(value);
}

// The service's own message for a refused account operation. Only a text
// counts; an empty text is kept as sent.
std::optional<QString> reasonOf(const QJsonObject &answer)
{
    const QJsonValue reason = answer.value(QLatin1String("reason"));
    if (!reason.isString())
        return std::nullopt;
    return reason.toString();
}

// --- answer handlers ---------------------------------------------------------------------

// `answer` is the sign-in answer object, none when it was empty or not JSON.
void responderResult(const std::optional<QJsonObject> &answer)
{
    if (!answer) {
        fire(Events::LoginFault);
        return;
    }
    const QJsonValue result = answer->value(QLatin1String("result"));
    if (!Convert::countsAsTrue(result)) {
        fire(Events::LoginFault);
        return;
    }
    const QJsonObject r = result.toObject(); // a result of true carries no fields
    State &s = st();
    s.token = textOf(r.value(QLatin1String("token")));
    s.personname = textOf(r.value(QLatin1String("name")));
    Locations::dropPendingCalls();
    Locations::setLocations(r.value(QLatin1String("stats")).toArray());
    Locations::setEquipmentSelectedIndex(0);
    Locations::setLocationSelectedIndex(0);
    fire(Events::LoginSuccess);
}

void responderFault()
{
    fire(Events::LoginFault);
}

void responderFeedbackResult(const QString &)
{
    fire(Events::FeedbackSuccess);
}

void responderFeedbackFault()
{
    fire(Events::FeedbackFault);
}

void responderCountriesResult(const QJsonValue &decoded)
{
    const QJsonValue result = decoded.toObject().value(QLatin1String("result"));
    const QJsonValue countries = result.toObject().value(QLatin1String("countries"));
    const QJsonValue states = result.toObject().value(QLatin1String("states_provinces"));
    // A server that writes an empty map as an empty list means "no states".
    const bool noStates = states.isArray() && states.toArray().isEmpty();
    // Anything but the two lists in their expected shape keeps the previous ones.
    if (!countries.isArray() || !(states.isObject() || noStates)) {
        fire(Events::CountriesFault);
        return;
    }
    State &s = st();
    s.countries = countries.toArray();
    s.states = noStates ? QJsonObject() : states.toObject();
    s.hasCountries = true;
    s.countriesSelectedIndex = 0;
    for (qsizetype i = 0; i < s.countries.size(); ++i) {
        const QJsonValue code = s.countries.at(i).toObject().value(QLatin1String("code"));
        if (code.isString() && code.toString() == QLatin1String("US"))
            s.countriesSelectedIndex = int(i);
    }
    s.statesSelectedIndex = 0;
    fire(Events::CountriesSuccess);
}

void responderCountriesFault()
{
    fire(Events::CountriesFault);
}

void accountFault(const QString &message)
{
    st().accountError = message;
    fire(Events::AccountFault);
}

void responderAccountResult(const QString &text)
{
    const auto answer = Convert::parseAnswer(text);
    if (!answer) {
        accountFault(TextTessalyError);
        return;
    }
    const QJsonValue deviceID = answer->value(QLatin1String("deviceID"));
    if (!Convert::countsAsTrue(answer->value(QLatin1String("result"))) || !Convert::countsAsTrue(deviceID)) {
        accountFault(reasonOf(*answer).value_or(TextUnknownDevice));
        return;
    }
    st().deviceID = Convert::valueText(deviceID);
    fire(Events::AccountSuccess);
}

void responderUserAccountResult(const QString &text)
{
    const auto answer = Convert::parseAnswer(text);
    if (!answer) {
        accountFault(TextTessalyError);
        return;
    }
    if (!Convert::countsAsTrue(answer->value(QLatin1String("result")))) {
        accountFault(reasonOf(*answer).value_or(TextUnknownEmail));
        return;
    }
    fire(Events::AccountSuccess);
}

void responderAccountFault()
{
    accountFault(TextNetworkError);
}

void verifyFault(const QString &message)
{
    st().accountError = message;
    fire(Events::AccountVerifyFault);
}

void responderAccountVerifyResult(const QString &text)
{
    const auto answer = Convert::parseAnswer(text);
    if (!answer) {
        verifyFault(TextVerifyTessalyError);
        return;
    }
    if (!Convert::countsAsTrue(answer->value(QLatin1String("result")))) {
        verifyFault(reasonOf(*answer).value_or(TextVerifyRefused));
        return;
    }
    fire(Events::AccountVerifySuccess);
}

void responderAccountVerifyFault()
{
    verifyFault(TextNetworkError);
}

// --- holders -----------------------------------------------------------------------------

using Slot = std::unique_ptr<CallResponder> State::*;

// The holder in `slot`, made with its handlers on first use. The handlers read
// the holder's last result at the time the answer arrives.
CallResponder &textHolder(Slot slot, void (*onResult)(const QString &), void (*onFault)())
{
    auto &h = st().*slot;
    if (!h) {
        h = std::make_unique<CallResponder>(
            [slot, onResult] {
                const auto &self = st().*slot;
                onResult(self ? self->lastResult() : QString());
            },
            onFault);
    }
    return *h;
}

CallResponder &signInHolder()
{
    auto &h = st().signIn;
    if (!h) {
        // Parsed on the answer worker: the whole account arrives with it.
        h = std::make_unique<CallResponder>(
            [] {
                const auto &self = st().signIn;
                responderResult(Convert::answerOf(self ? self->lastDecoded() : QJsonValue(QJsonValue::Undefined)));
            },
            responderFault);
    }
    return *h;
}

CallResponder &feedbackHolder()
{
    return textHolder(&State::feedback, responderFeedbackResult, responderFeedbackFault);
}

CallResponder &accountHolder()
{
    return textHolder(&State::account, responderAccountResult, responderAccountFault);
}

CallResponder &userAccountHolder()
{
    return textHolder(&State::userAccount, responderUserAccountResult, responderAccountFault);
}

CallResponder &verifyHolder()
{
    return textHolder(&State::verify, responderAccountVerifyResult, responderAccountVerifyFault);
}

CallResponder &countriesHolder()
{
    auto &h = st().countriesHolder;
    if (!h) {
        h = std::make_unique<CallResponder>(
            [] {
                const auto &self = st().countriesHolder;
                responderCountriesResult(self ? self->lastDecoded() : QJsonValue(QJsonValue::Undefined));
            },
            responderCountriesFault);
    }
    return *h;
}

// 32 lower-case hex digits of the MD5 of the password's UTF-8 bytes; the
// bytes are wiped once hashed.
QString passwordDigest(const QString &password)
{
    QByteArray bytes = password.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    bytes.fill('\0');
    return QString::fromLatin1(digest);
}

} // namespace

// --- channel and state -------------------------------------------------------------------

EventChannel *Login::events()
{
    auto &c = channelPtr();
    if (!c)
        c = std::make_unique<EventChannel>();
    return c.get();
}

void Login::resetForTest()
{
    // Destroying the holders abandons their calls, so no old answer reaches the new state.
    statePtr().reset();
    channelPtr().reset();
}

QString Login::username()
{
    return st().username;
}

void Login::setUsername(const QString &username)
{
    st().username = username;
}

QString Login::personname()
{
    return st().personname;
}

QString Login::token()
{
    return st().token;
}

QString Login::version()
{
    return Descriptor::version();
}

QString Login::copyright()
{
    return Descriptor::copyright();
}

bool Login::supportPhoneNumber()
{
    return Descriptor::applicationId() == PartnerApplicationId;
}

bool Login::supportDeviceID()
{
    return !supportPhoneNumber();
}

// --- sign-in, sign-out, feedback ---------------------------------------------------------

void Login::performLogin(const QString &email, const QString &password)
{
    CallResponder &holder = signInHolder();
    TessalyCloud cloud;
    st().username = email;
    holder.setCall(cloud.login(email.toLower(), passwordDigest(password), version()));
}

bool Login::performLogout()
{
    st().personname = QString::fromLatin1("");
    Locations::setEquipmentSelectedIndex(0);
    Locations::setLocationSelectedIndex(0);
    LocalStore::setValue(QStringLiteral("remember"), false);
    LocalStore::save();
    CredentialStore::instance().removePassword();
    return true;
}

void Login::sendFeedback(double star, const QString &comment)
{
    CallResponder &holder = feedbackHolder();
    TessalyCloud cloud;
    holder.setCall(cloud.feedback(username(), star, comment));
}

// --- account creation --------------------------------------------------------------------

QJsonArray Login::countries()
{
    return st().countries;
}

bool Login::hasCountries()
{
    return st().hasCountries;
}

int Login::countriesSelectedIndex()
{
    return st().countriesSelectedIndex;
}

void Login::setCountriesSelectedIndex(int index)
{
    st().countriesSelectedIndex = index;
}

QString Login::countriesSelectedCode()
{
    const State &s = st();
    if (s.countriesSelectedIndex < 0 || s.countriesSelectedIndex >= s.countries.size())
        return {};
    return textOf(s.countries.at(s.countriesSelectedIndex).toObject().value(QLatin1String("code")));
}

QJsonObject Login::states()
{
    return st().states;
}

int Login::statesSelectedIndex()
{
    return st().statesSelectedIndex;
}

void Login::setStatesSelectedIndex(int index)
{
    st().statesSelectedIndex = index;
}

QString Login::deviceID()
{
    return st().deviceID;
}

QString Login::accountError()
{
    return st().accountError;
}

void Login::fetchCountries()
{
    CallResponder &holder = countriesHolder();
    TessalyCloudWeb web;
    holder.setCall(web.states());
}

void Login::performAccount(const QString &deviceMac, const QString &email)
{
    CallResponder &holder = accountHolder();
    TessalyCloud cloud;
    holder.setCall(cloud.account(deviceMac, email));
}

void Login::performUserAccount(const QString &email)
{
    CallResponder &holder = userAccountHolder();
    TessalyCloud cloud;
    holder.setCall(cloud.userAccount(email));
}

void Login::performAccountVerify(const QString &first_name, const QString &last_name, const QString &email,
                                 const QString &password, const QString &address_1, const QString &address_2,
                                 const QString &city, const QString &state, const QString &zipcode,
                                 const QString &country, const QString &timezone, const QString &deviceMac,
                                 const QString &deviceCode, const QString &deviceID)
{
    CallResponder &holder = verifyHolder();
    TessalyCloud cloud;
    holder.setCall(cloud.verifyAccount(first_name, last_name, email, password, address_1, address_2, city, state,
                                       zipcode, country, timezone, deviceMac, deviceCode, deviceID));
}

void Login::performUserAccountVerify(const QString &first_name, const QString &last_name, const QString &phone,
                                     const QString &email, const QString &password, const QString &address_1,
                                     const QString &address_2, const QString &city, const QString &state,
                                     const QString &zipcode, const QString &country, const QString &timezone,
                                     const QString &deviceCode)
{
    CallResponder &holder = verifyHolder();
    TessalyCloud cloud;
    holder.setCall(cloud.verifyUserAccount(first_name, last_name, phone, email, password, address_1, address_2,
                                           city, state, zipcode, country, timezone, deviceCode));
}

// --- test seam ---------------------------------------------------------------------------

void Login::injectAnswerForTest(const QString &operation, const QString &body)
{
    const bool fault = operation.startsWith(QLatin1String("fault:"));
    const QString op = fault ? operation.mid(6) : operation;
    if (op == QLatin1String("login")) {
        signInHolder();
        fault ? responderFault() : responderResult(Convert::parseAnswer(body));
    } else if (op == QLatin1String("feedback")) {
        feedbackHolder();
        fault ? responderFeedbackFault() : responderFeedbackResult(body);
    } else if (op == QLatin1String("states") || op == QLatin1String("countries")) {
        countriesHolder();
        if (fault) {
            responderCountriesFault();
        } else {
            // Decoded the way the web client decodes its answers.
            const QJsonValue decoded = PendingCall::decodeJson(body.toUtf8());
            responderCountriesResult(decoded);
        }
    } else if (op == QLatin1String("account")) {
        accountHolder();
        fault ? responderAccountFault() : responderAccountResult(body);
    } else if (op == QLatin1String("userAccount")) {
        userAccountHolder();
        fault ? responderAccountFault() : responderUserAccountResult(body);
    } else if (op == QLatin1String("verifyAccount") || op == QLatin1String("verifyUserAccount")) {
        verifyHolder();
        fault ? responderAccountVerifyFault() : responderAccountVerifyResult(body);
    }
}
