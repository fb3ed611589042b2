#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class EventChannel;

// Who is signed in, what the descriptor says about the application, and the
// operations of the mobile endpoint that concern no single thermostat:
// sign-in, sign-out, feedback and account creation. Class-level state only.
// Every operation ends in exactly one named event on events().
class Login
{
public:
    Login() = delete;

    static EventChannel *events();
    // A fresh process state: no user, no holders in flight, no lists.
    static void resetForTest();

    // -- who is signed in
    static QString username();             // as typed; null before the first sign-in
    static void setUsername(const QString &username);
    static QString personname();
    static QString token();

    // -- descriptor values, read on every call
    static QString version();
    static QString copyright();
    static bool supportPhoneNumber();      // partner edition
    static bool supportDeviceID();         // standard edition

    // -- sign-in, sign-out, feedback ("success"/"fault", "feedback_success"/"feedback_fault")
    static void performLogin(const QString &email, const QString &password);
    static bool performLogout();
    static void sendFeedback(double star, const QString &comment);

    // -- account creation
    static QJsonArray countries();          // empty before the first successful fetch
    static bool hasCountries();
    static int countriesSelectedIndex();
    static void setCountriesSelectedIndex(int index);
    static QString countriesSelectedCode(); // null when nothing valid is selected
    static QJsonObject states();            // country code -> list of StateRecord
    static int statesSelectedIndex();
    static void setStatesSelectedIndex(int index);
    static QString deviceID();
    static QString accountError();

    static void fetchCountries();           // "countries_success"/"countries_fault"
    static void performAccount(const QString &deviceMac, const QString &email);      // "account_*"
    static void performUserAccount(const QString &email);                             // "account_*"
    static void performAccountVerify(const QString &first_name, const QString &last_name, const QString &email,
                                     const QString &password, const QString &address_1,
                                     const QString &address_2, const QString &city, const QString &state,
                                     const QString &zipcode, const QString &country, const QString &timezone,
                                     const QString &deviceMac, const QString &deviceCode,
                                     const QString &deviceID);                        // "accountverify_*"
    static void performUserAccountVerify(const QString &first_name, const QString &last_name,
                                         const QString &phone, const QString &email, const QString &password,
                                         const QString &address_1, const QString &address_2,
                                         const QString &city, const QString &state, const QString &zipcode,
                                         const QString &country, const QString &timezone,
                                         const QString &deviceCode);                  // "accountverify_*"

    // Test seam: runs the named operation's answer handler on a body as if it
    // had arrived ("login", "feedback", "states" or "countries", "account",
    // "userAccount", "verifyAccount" or "verifyUserAccount", which share one
    // handler); "fault:<op>" runs its fault handler instead. Unknown names do nothing.
    static void injectAnswerForTest(const QString &operation, const QString &body);
};

struct TimezoneRecord
{
    QString code;
    QString name;
};

// The fixed table of 36 time zones offered by account creation.
class Timezone
{
public:
    Timezone() = delete;

    static const QList<TimezoneRecord> &list();
    static int selectedIndex();
    static void setSelectedIndex(int index);   // ignored outside 0..35
    static void resetSelectedIndex();          // index 5, "Central Standard Time (CST)"
    static void resetForTest();
};
