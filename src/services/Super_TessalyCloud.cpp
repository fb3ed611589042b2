/*
 * Describes the requests of two endpoint clients as tables and sends them by name. initialize
 * stores the table in the base class; each request method then passes its name and values to send,
 * which looks up the row, pairs values with fields by position and returns a PendingCall.
 * initialize has to run before any request, as send asserts that the name is found. The mobile
 * client posts forms whose answers are marked as text, while the web client makes a single GET
 * marked as JSON.
 */
#include "services/Super_TessalyCloud.h"

#include "utils/Config.h"

namespace {
const QString FormType = QStringLiteral("application/x-www-form-urlencoded");

// Builds one table row, with the name doubling as the path: "login" is posted to "/login" below
// the base path. Since the path brings its own slash, send adds none.
ServiceBase::Operation post(const QString &name, QStringList fields)
{
    // Sign-in and the reads change nothing on the service; every other
    // operation changes a thermostat, sends a message or mail, or creates an
    // account, and must arrive at most once.
    static const QStringList repeatable = {QStringLiteral("login"), QStringLiteral("refresh"),
                                           QStringLiteral("sensors")};
    // A name outside the list gets false, and send then uses the separate network access with a
    // body that cannot be rewound. A new read operation has to be added to the list before the
    // network layer may resend it.
    return {name, QLatin1Char('/') + name, ServiceBase::Method::Post, std::move(fields), FormType,
            PendingCall::Decoding::Text, repeatable.contains(name)};
}
} // namespace

// The field order in each row is a contract with the method of the same name. encodeForm takes
// value i for field i and compares neither names nor counts: a missing value travels empty and a
// surplus one is dropped. Moving a field here without moving the argument below sends a value
// under another field's name.
void Super_TessalyCloud::initialize()
{
    const QString email = QStringLiteral("email"), token = QStringLiteral("token"), id = QStringLiteral("id");
    // The base URL is copied in here, so a later change in Config does not reach a client that is
    // already initialized.
    initializeService(
        Config::mobileBaseUrl(),
        {
            post(QStringLiteral("login"), {email, QStringLiteral("password"), QStringLiteral("version")}),
            post(QStringLiteral("refresh"), {email, token, QStringLiteral("version")}),
            post(QStringLiteral("change"), {email, token, id, QStringLiteral("hsp"), QStringLiteral("csp"),
                                            QStringLiteral("mode"), QStringLiteral("vacation"),
                                            QStringLiteral("schedule")}),
            post(QStringLiteral("message"), {email, token, id, QStringLiteral("text")}),
            post(QStringLiteral("feedback"), {email, QStringLiteral("star"), QStringLiteral("comment")}),
            post(QStringLiteral("fan"), {email, token, id, QStringLiteral("fan")}),
            post(QStringLiteral("forceUnoccupied"), {email, token, id, QStringLiteral("forceUnoccupied")}),
            post(QStringLiteral("overrideTime"), {email, token, id, QStringLiteral("overrideTime")}),
            post(QStringLiteral("holiday"), {email, token, id, QStringLiteral("holiday")}),
            post(QStringLiteral("sensors"), {email, token, id}),
            post(QStringLiteral("account"), {QStringLiteral("deviceMac"), email}),
            post(QStringLiteral("userAccount"), {email}),
            post(QStringLiteral("verifyAccount"),
                 {QStringLiteral("first_name"), QStringLiteral("last_name"), email, QStringLiteral("password"),
                  QStringLiteral("address_1"), QStringLiteral("address_2"), QStringLiteral("city"),
                  QStringLiteral("state"), QStringLiteral("zipcode"), QStringLiteral("country"),
                  QStringLiteral("timezone"), QStringLiteral("deviceMac"), QStringLiteral("deviceCode"),
                  QStringLiteral("deviceID")}),
            post(QStringLiteral("verifyUserAccount"),
                 {QStringLiteral("first_name"), QStringLiteral("last_name"), QStringLiteral("phone"), email,
                  QStringLiteral("password"), QStringLiteral("address_1"), QStringLiteral("address_2"),
                  QStringLiteral("city"), QStringLiteral("state"), QStringLiteral("zipcode"),
                  QStringLiteral("country"), QStringLiteral("timezone"), QStringLiteral("deviceCode")}),
            post(QStringLiteral("away"), {email, token, id, QStringLiteral("away")}),
        });
}

// The password is form-encoded exactly as given; any digest has to be made by the caller. As with
// every request here, the returned call has no parent, so the caller owns it until it is handed to
// a CallResponder, which deletes it.
PendingCall *Super_TessalyCloud::login(const QString &email, const QString &password, const QString &version)
{
    return send(QStringLiteral("login"), {email, password, version});
}

// Listed as repeatable, so it goes through the shared network access, where a resend after a
// dropped connection is acceptable.
PendingCall *Super_TessalyCloud::refresh(const QString &email, const QString &token, const QString &version)
{
    return send(QStringLiteral("refresh"), {email, token, version});
}

// All eight fields travel in every request. A null QVariant goes out as an empty field rather than
// being left out: hsp 72.5 with a null csp gives "hsp=72.5&csp=".
PendingCall *Super_TessalyCloud::change(const QString &email, const QString &token, const QString &id,
                                        const QVariant &hsp, const QVariant &csp, const QVariant &mode,
                                        const QVariant &vacation, const QVariant &schedule)
{
    return send(QStringLiteral("change"), {email, token, id, hsp, csp, mode, vacation, schedule});
}

// Sent at most once, so a connection lost before the answer ends in a fault. That fault does not
// prove the service never received the text.
PendingCall *Super_TessalyCloud::message(const QString &email, const QString &token, const QString &id,
                                         const QString &text)
{
    return send(QStringLiteral("message"), {email, token, id, text});
}

// Carries no token, only the email. A whole star value loses its decimals on the way: 4.0 is sent
// as "4", 4.5 as "4.5".
PendingCall *Super_TessalyCloud::feedback(const QString &email, double star, const QString &comment)
{
    return send(QStringLiteral("feedback"), {email, star, comment});
}

// A bool is sent as "1" or "0" and a text unchanged, so the variant's type decides what the
// service reads.
PendingCall *Super_TessalyCloud::fan(const QString &email, const QString &token, const QString &id,
                                     const QVariant &fan)
{
    return send(QStringLiteral("fan"), {email, token, id, fan});
}

// A plain int cannot be null, so unlike the QVariant setters this one has no way to send an empty
// value.
PendingCall *Super_TessalyCloud::forceUnoccupied(const QString &email, const QString &token, const QString &id,
                                                 int forceUnoccupied)
{
    return send(QStringLiteral("forceUnoccupied"), {email, token, id, forceUnoccupied});
}

PendingCall *Super_TessalyCloud::overrideTime(const QString &email, const QString &token, const QString &id,
                                              int overrideTime)
{
    return send(QStringLiteral("overrideTime"), {email, token, id, overrideTime});
}

PendingCall *Super_TessalyCloud::holiday(const QString &email, const QString &token, const QString &id,
                                         const QVariant &holiday)
{
    return send(QStringLiteral("holiday"), {email, token, id, holiday});
}

PendingCall *Super_TessalyCloud::sensors(const QString &email, const QString &token, const QString &id)
{
    return send(QStringLiteral("sensors"), {email, token, id});
}

// deviceMac comes before email, matching the table. Both are strings, so the compiler would not
// notice a swap.
PendingCall *Super_TessalyCloud::account(const QString &deviceMac, const QString &email)
{
    return send(QStringLiteral("account"), {deviceMac, email});
}

PendingCall *Super_TessalyCloud::userAccount(const QString &email)
{
    return send(QStringLiteral("userAccount"), {email});
}

// Fourteen strings in table order; only their position tells them apart, so a new field has to
// take the same place in the table, the parameters and the list below.
PendingCall *Super_TessalyCloud::verifyAccount(const QString &first_name, const QString &last_name,
                                               const QString &email, const QString &password,
                                               const QString &address_1, const QString &address_2,
                                               const QString &city, const QString &state, const QString &zipcode,
                                               const QString &country, const QString &timezone,
                                               const QString &deviceMac, const QString &deviceCode,
                                               const QString &deviceID)
{
    return send(QStringLiteral("verifyAccount"),
                {first_name, last_name, email, password, address_1, address_2, city, state, zipcode, country,
                 timezone, deviceMac, deviceCode, deviceID});
}

// Differs from verifyAccount in order as well as content: phone sits before email, which moves
// email to fourth place, and deviceCode is the only device field.
PendingCall *Super_TessalyCloud::verifyUserAccount(const QString &first_name, const QString &last_name,
                                                   const QString &phone, const QString &email,
                                                   const QString &password, const QString &address_1,
                                                   const QString &address_2, const QString &city,
                                                   const QString &state, const QString &zipcode,
                                                   const QString &country, const QString &timezone,
                                                   const QString &deviceCode)
{
    return send(QStringLiteral("verifyUserAccount"),
                {first_name, last_name, phone, email, password, address_1, address_2, city, state, zipcode,
                 country, timezone, deviceCode});
}

PendingCall *Super_TessalyCloud::away(const QString &email, const QString &token, const QString &id,
                                      const QVariant &away)
{
    return send(QStringLiteral("away"), {email, token, id, away});
}

// This path has no leading slash, so send inserts one when the base path does not end in it: "/x"
// becomes "/x/common/states.json". A GET has no form, hence the empty fields and content type, and
// send consults the repeatable flag only for posts.
void Super_TessalyCloudWeb::initialize()
{
    initializeService(Config::webBaseUrl(),
                      {{QStringLiteral("states"), QStringLiteral("common/states.json"), Method::Get, {}, {},
                        PendingCall::Decoding::Json, true}});
}

// The empty value list matches the row's empty field list; nothing is sent besides the URL.
PendingCall *Super_TessalyCloudWeb::states()
{
    return send(QStringLiteral("states"), {});
}
