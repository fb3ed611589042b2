// Login's answer handlers, fed answer bodies directly, and the local
// operations: edition flags, sign-out, country selection, time zones.

#include "TestSupport.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/CredentialStore.h"
#include "utils/Descriptor.h"
#include "utils/EventChannel.h"
#include "utils/LocalStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

// Every event of one channel, in order.
struct EventLog
{
    // Names in the order of arrival, so one comparison checks the order, the count and that
    // nothing else fired.
    QStringList names;
    QMetaObject::Connection connection;

    explicit EventLog(EventChannel *channel, const QString &prefix = {})
    {
        // The lambda writes into this object through `this`, so the connection must not outlive
        // it. The destructor cuts it before `names` is destroyed, which matters in loops and tests
        // that create more than one log on a channel.
        connection = QObject::connect(channel, &EventChannel::fired,
                                      [this, prefix](const QString &name, QObject *) { names << prefix + name; });
    }
    ~EventLog() { QObject::disconnect(connection); }
};

QString json(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The equipment ids differ, 1 for "Home" and 2 for "Cabin", so a test can tell from the selected
// equipment which location was chosen.
QJsonArray twoLocations()
{
    return QJsonArray{QJsonObject{{"name", "Home"}, {"equipment", QJsonArray{QJsonObject{{"id", 1}}}}},
                      QJsonObject{{"name", "Cabin"}, {"equipment", QJsonArray{QJsonObject{{"id", 2}}}}}};
}

// A successful sign-in held as the state that a failed one must keep.
void signInOld()
{
    // Goes through the same handler as the answers under test, so the old state is built as a real
    // success builds it. A failed QCOMPARE here marks the test as failed but returns only from
    // this helper; the caller goes on.
    Login::injectAnswerForTest(
        "login", json({{"result", QJsonObject{{"token", "old-token"}, {"name", "Old Name"}, {"stats", twoLocations()}}}}));
    QCOMPARE(Login::token(), QStringLiteral("old-token"));
}

QJsonObject country(const QString &code)
{
    return {{"code", code}, {"name", code + " land"}};
}

// By default the states hold one list, for "US", whatever the countries are. Rows about countries
// can leave it out, and rows about the shape of `states_provinces` pass their own value.
QString countriesAnswer(const QJsonArray &countries,
                        const QJsonValue &states = QJsonObject{{"US", QJsonArray{country("TX")}}})
{
    return json({{"result", QJsonObject{{"countries", countries}, {"states_provinces", states}}}});
}

// Needs the current store to be a MemoryCredentialStore, as it is after init(). The concrete type
// is wanted for hasPassword(), which answers at once without a callback.
MemoryCredentialStore &memoryStore()
{
    auto *store = dynamic_cast<MemoryCredentialStore *>(&CredentialStore::instance());
    Q_ASSERT(store);
    return *store;
}

} // namespace

// Login, Locations and Timezone are used through static calls and keep their state between calls,
// so init() resets them before each test and each data row. Most tests then follow one pattern:
// build a known earlier state, start an EventLog, feed one body through injectAnswerForTest, and
// compare the events and the state left behind.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::resetAll(); }

    void stateBeforeSignIn()
    {
        // Null, not merely empty: after a sign-out the person name is empty but not null, so the
        // two states can be told apart.
        QVERIFY(Login::username().isNull());
        QVERIFY(Login::token().isNull());
        QVERIFY(Login::personname().isNull());
        QVERIFY(!Login::hasCountries());
        QVERIFY(Login::countriesSelectedCode().isNull());
    }

    // The rows fall into two groups. A body that is no JSON object, or whose `result` is missing
    // or one of false, 0, empty text and null, is a fault and leaves the old sign-in whole. Any
    // other `result` shown here is a success and replaces token, name and locations together, even
    // where the answer leaves some of them out.
    void signInAnswers_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("token");      // after the answer
        QTest::addColumn<QString>("personname");
        QTest::addColumn<int>("locationCount");

        // These must match what signInOld() sets, along with its two locations, since a fault row
        // expects exactly that state back.
        const QString old = "old-token", oldName = "Old Name";
        QTest::newRow("empty") << "" << "fault" << old << oldName << 2;
        QTest::newRow("not JSON") << "<html>busy</html>" << "fault" << old << oldName << 2;
        // This parses as JSON on its own, but the answer has to be an object, so it is judged like
        // a body that cannot be read.
        QTest::newRow("the text true") << "true" << "fault" << old << oldName << 2;
        QTest::newRow("a JSON list") << "[{\"result\":true}]" << "fault" << old << oldName << 2;
        QTest::newRow("JSON without result") << "{\"token\":\"x\"}" << "fault" << old << oldName << 2;
        QTest::newRow("result false") << "{\"result\":false}" << "fault" << old << oldName << 2;
        QTest::newRow("result 0") << "{\"result\":0}" << "fault" << old << oldName << 2;
        QTest::newRow("result empty text") << "{\"result\":\"\"}" << "fault" << old << oldName << 2;
        QTest::newRow("result null") << "{\"result\":null}" << "fault" << old << oldName << 2;
        QTest::newRow("success") << json({{"result", QJsonObject{{"token", "new"}, {"name", "New Name"},
                                                                 {"stats", QJsonArray{twoLocations().at(0)}}}}})
                                 << "success" << "new" << "New Name" << 1;
        QTest::newRow("success without stats")
            << json({{"result", QJsonObject{{"token", "new"}, {"name", "New Name"}}}}) << "success" << "new"
            << "New Name" << 0;
        // A `stats` of the wrong type counts as an empty list and does not turn the sign-in into a
        // fault.
        QTest::newRow("success with stats not a list")
            << json({{"result", QJsonObject{{"token", "new"}, {"name", "N"}, {"stats", 5}}}}) << "success" << "new"
            << "N" << 0;
        // The missing token becomes null instead of staying "old-token", so a new sign-in cannot
        // go on with the token of the previous one.
        QTest::newRow("success without token")
            << json({{"result", QJsonObject{{"name", "New Name"}, {"stats", twoLocations()}}}}) << "success"
            << QString() << "New Name" << 2;
        // `true` passes the check on `result` but has no fields to read. The outcome is a success
        // with a null token, no name and no locations.
        QTest::newRow("result true carries nothing") << "{\"result\":true}" << "success" << QString() << QString()
                                                     << 0;
    }
    void signInAnswers()
    {
        QFETCH(QString, body);
        QFETCH(QString, event);
        QFETCH(QString, token);
        QFETCH(QString, personname);
        QFETCH(int, locationCount);

        signInOld();
        // Has to follow signInOld(), because a successful sign-in puts the selection back to 0.
        // Index 1 differs from both 0 and -1, so a kept selection cannot be mistaken for a reset
        // one. The log is created last so that it misses the events of this setup.
        Locations::setLocationSelectedIndex(1);
        EventLog log(Login::events());
        Login::injectAnswerForTest("login", body);

        QCOMPARE(log.names, QStringList{event});
        QCOMPARE(Login::token(), token);
        // QString compares null and empty as equal, so the line above would accept either. This
        // one tells a missing token from an empty one.
        QCOMPARE(Login::token().isNull(), token.isNull());
        QCOMPARE(Login::personname(), personname);
        QCOMPARE(Locations::locations().size(), locationCount);
        QCOMPARE(Locations::locationDataAvailable(), locationCount > 0);
        // A fault keeps the selection; a success selects the first location.
        QCOMPARE(Locations::locationSelectedIndex(), event == "fault" ? 1 : (locationCount ? 0 : -1));
    }

    void signInTransportFault()
    {
        signInOld();
        EventLog log(Login::events());
        // The prefix "fault:" reaches the handler for a request that failed in transport, so there
        // is no body to judge. The outcome must be the same as for an unusable answer.
        Login::injectAnswerForTest("fault:login", {});
        QCOMPARE(log.names, QStringList{"fault"});
        QCOMPARE(Login::token(), QStringLiteral("old-token"));
        QCOMPARE(Locations::locations().size(), 2);
    }

    // Locations hears the list and both selections before the sign-in screen hears "success".
    void successEventOrder()
    {
        // Both channels append to this one list, which makes the order between them visible; a
        // separate log for each channel could not show it.
        QStringList all;
        EventLog login(Login::events(), "Login:");
        QObject::connect(Locations::events(), &EventChannel::fired, [&](const QString &n) { all << "Locations:" + n; });
        QObject::connect(Login::events(), &EventChannel::fired, [&](const QString &n) { all << "Login:" + n; });

        Login::injectAnswerForTest("login", json({{"result", QJsonObject{{"token", "t"}, {"stats", twoLocations()}}}}));

        QCOMPARE(login.names, QStringList{"Login:success"});
        // Guards the mid() call below, which needs four entries counted from the end.
        QVERIFY(all.size() >= 4);
        QCOMPARE(all.last(), QStringLiteral("Login:success"));
        // Takes the three events just before the last one. With exactly four entries this is
        // mid(0, 3), entries 0 to 2; earlier events, if there are any, are not checked.
        QCOMPARE(all.mid(all.size() - 4, 3),
                 (QStringList{"Locations:locations", "Locations:equipmentSelectedIndex",
                              "Locations:locationSelectedIndex"}));
        // Id 1 belongs to "Home", so by the time of "success" the equipment of the first location
        // is already selected.
        QCOMPARE(Locations::equipmentObject().value("id").toInt(), 1);
    }

    // Only the exact identifier turns the partner edition on. A change of letter case or a
    // trailing space gives the standard edition, so the comparison must neither fold case nor
    // trim.
    void editionFlags_data()
    {
        QTest::addColumn<QString>("applicationId");
        QTest::addColumn<bool>("partner");

        QTest::newRow("partner identifier") << "com.marbrook.tessaly" << true;
        QTest::newRow("standard identifier") << "com.norlet.cloud" << false;
        QTest::newRow("differs in letter case") << "com.Marbrook.tessaly" << false;
        QTest::newRow("all capitals") << "COM.MARBROOK.TESSALY" << false;
        QTest::newRow("trailing space") << "com.marbrook.tessaly " << false;
        QTest::newRow("empty") << "" << false;
    }
    void editionFlags()
    {
        QFETCH(QString, applicationId);
        QFETCH(bool, partner);

        // The value before the row sets its identifier. In the partner row the flag then has to
        // change from false to true, which a value kept from this call would prevent.
        QCOMPARE(Login::supportPhoneNumber(), false);
        // Read from the descriptor on every call, never cached.
        Descriptor::setForTest(applicationId, "9.8.7");
        QCOMPARE(Login::supportPhoneNumber(), partner);
        // The two flags are opposites: each identifier turns on exactly one of them.
        QCOMPARE(Login::supportDeviceID(), !partner);
        QCOMPARE(Login::version(), QStringLiteral("9.8.7"));
    }

    // Signs out two times in a row. The second round starts with the password gone and the name
    // empty, and must still return true, fire the same two events and leave the same state.
    void signOutTwice()
    {
        signInOld();
        Login::setUsername("Typed@Example.com");
        Locations::setLocationSelectedIndex(1);
        LocalStore::setValue("remember", true);
        LocalStore::setValue("username", "Typed@Example.com");
        memoryStore().writePassword("secret");
        // The write is given no callback, so the test waits until the store holds the password.
        // Otherwise the removal checked below could pass without anything having been stored.
        QTRY_VERIFY(memoryStore().hasPassword());

        for (int round = 0; round < 2; ++round) {
            // A new log for each round, so the second round is compared with its own two events
            // and not with four.
            EventLog log(Locations::events());
            QVERIFY(Login::performLogout());
            QCOMPARE(log.names, (QStringList{"equipmentSelectedIndex", "locationSelectedIndex"}));
            QCOMPARE(Login::personname(), QStringLiteral(""));
            // The comparison above would also accept a null string. Signing out sets an empty
            // name, unlike the null one before any sign-in.
            QVERIFY(!Login::personname().isNull());
            // The selection returns to the first location, not to -1, because the list of
            // locations itself is kept.
            QCOMPARE(Locations::locationSelectedIndex(), 0);
            QCOMPARE(LocalStore::value("remember").toBool(), false);
            // A missing key would also read as false above, so this shows that false was stored
            // and the key not removed.
            QVERIFY(LocalStore::contains("remember"));
            // The removal may finish after performLogout has returned, hence the wait.
            QTRY_VERIFY(!memoryStore().hasPassword());
        }
        // Left for the next sign-in to replace.
        QCOMPARE(Login::token(), QStringLiteral("old-token"));
        QCOMPARE(Login::username(), QStringLiteral("Typed@Example.com"));
        QCOMPARE(LocalStore::value("username").toString(), QStringLiteral("Typed@Example.com"));
        QCOMPARE(Locations::locations().size(), 2);
    }

    // Here the answer body is not judged at all: even an empty one, an HTML page or a `result` of
    // false means delivered. Only a transport failure gives the fault event, unlike the sign-in
    // and account handlers.
    void feedbackAnswers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("event");

        QTest::newRow("JSON") << "feedback" << "{\"result\":true}" << "feedback_success";
        QTest::newRow("result false still delivered") << "feedback" << "{\"result\":false}" << "feedback_success";
        QTest::newRow("empty") << "feedback" << "" << "feedback_success";
        QTest::newRow("not JSON") << "feedback" << "<html>" << "feedback_success";
        QTest::newRow("transport failure") << "fault:feedback" << "" << "feedback_fault";
    }
    void feedbackAnswers()
    {
        QFETCH(QString, operation);
        QFETCH(QString, body);
        QFETCH(QString, event);
        EventLog log(Login::events());
        Login::injectAnswerForTest(operation, body);
        QCOMPARE(log.names, QStringList{event});
    }

    void countries_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("event");
        // A separate mark is needed because 0 is a real outcome of a success. It also picks the
        // branch of checks in countries().
        QTest::addColumn<int>("selected");   // -2: the previous list is kept
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("stateCountries"); // the countries with a list of states, after

        const QStringList us{"US"};
        QJsonArray us3and40;
        // Fills 45 entries with "C0", "C1" and so on, except for "US" at 3 and 40. The expected
        // index 40 shows that the last match wins; a search that stops at the first one would give
        // 3.
        for (int i = 0; i < 45; ++i)
            us3and40.append(country(i == 3 || i == 40 ? "US" : QStringLiteral("C%1").arg(i)));
        QTest::newRow("US at 3 and 40 selects 40")
            << countriesAnswer(us3and40) << "countries_success" << 40 << "US" << us;
        // "CA" stands first and no entry matches "US", so the selection falls back to index 0.
        QTest::newRow("no US selects the first")
            << countriesAnswer({country("CA"), country("DE")}) << "countries_success" << 0 << "CA" << us;
        QTest::newRow("lower-case us is not US")
            << countriesAnswer({country("CA"), country("us")}) << "countries_success" << 0 << "CA" << us;
        // Index 0 is set although nothing stands there, so the code read for it is null. An empty
        // list of countries is still a success.
        QTest::newRow("empty list") << countriesAnswer({}) << "countries_success" << 0 << QString() << us;
        QTest::newRow("no states as an empty map")
            << countriesAnswer({country("US")}, QJsonObject{}) << "countries_success" << 0 << "US" << QStringList();
        // An empty JSON list is taken as a map without entries. A list with content, as in the
        // next row, is a fault.
        QTest::newRow("no states as an empty list")
            << countriesAnswer({country("US")}, QJsonArray{}) << "countries_success" << 0 << "US" << QStringList();
        QTest::newRow("states as a list of lists")
            << countriesAnswer({country("US")}, QJsonArray{QJsonArray{country("TX")}}) << "countries_fault" << -2
            << "" << QStringList();
        QTest::newRow("states as a text")
            << countriesAnswer({country("US")}, "US") << "countries_fault" << -2 << "" << QStringList();
        // Both keys have to be present and of the right type. One good key does not save the
        // answer, and nothing of it is taken over.
        QTest::newRow("without countries")
            << json({{"result", QJsonObject{{"states_provinces", QJsonObject{}}}}}) << "countries_fault" << -2 << ""
            << QStringList();
        QTest::newRow("without states_provinces")
            << json({{"result", QJsonObject{{"countries", QJsonArray{country("US")}}}}}) << "countries_fault" << -2
            << "" << QStringList();
        QTest::newRow("countries not a list")
            << json({{"result", QJsonObject{{"countries", "US"}, {"states_provinces", QJsonObject{}}}}})
            << "countries_fault" << -2 << "" << QStringList();
        // The list stands at the top level here. It is looked for only inside `result`, so this is
        // a fault.
        QTest::newRow("without result") << "{\"countries\":[]}" << "countries_fault" << -2 << "" << QStringList();
        QTest::newRow("empty") << "" << "countries_fault" << -2 << "" << QStringList();
        QTest::newRow("not JSON") << "<html>" << "countries_fault" << -2 << "" << QStringList();
    }
    void countries()
    {
        QFETCH(QString, body);
        QFETCH(QString, event);
        QFETCH(int, selected);
        QFETCH(QString, code);
        QFETCH(QStringList, stateCountries);

        // A previous list with a selection made in the form.
        Login::injectAnswerForTest("states", countriesAnswer({country("AU"), country("NZ"), country("GB")}));
        // Index 2 is "GB". Neither this 2 nor the 7 below equals the 0 that a success sets for the
        // state selection, so kept values and fresh ones stay distinguishable.
        Login::setCountriesSelectedIndex(2);
        Login::setStatesSelectedIndex(7);

        EventLog log(Login::events());
        Login::injectAnswerForTest("states", body);
        QCOMPARE(log.names, QStringList{event});
        // After a fault the list, both selections and the states must all be the earlier ones; a
        // half-applied answer would show in one of these checks.
        if (selected == -2) {
            QCOMPARE(Login::countries().size(), 3);
            QCOMPARE(Login::countriesSelectedIndex(), 2);
            QCOMPARE(Login::countriesSelectedCode(), QStringLiteral("GB"));
            QCOMPARE(Login::statesSelectedIndex(), 7);
            QCOMPARE(Login::states().keys(), QStringList{"US"});
        } else {
            QCOMPARE(Login::countriesSelectedIndex(), selected);
            QCOMPARE(Login::countriesSelectedCode(), code);
            // The old state index 7 belonged to the previous list, so a success puts it back to 0.
            QCOMPARE(Login::statesSelectedIndex(), 0);
            QCOMPARE(Login::states().keys(), stateCountries);
        }
    }

    void countriesTransportFault()
    {
        EventLog log(Login::events());
        Login::injectAnswerForTest("fault:states", {});
        QCOMPARE(log.names, QStringList{"countries_fault"});
        // Nothing was loaded before in this test, so the fault must not make an empty list count
        // as loaded.
        QVERIFY(!Login::hasCountries());
    }

    void countriesSelectedCode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << 0 << "CA";
        QTest::newRow("last") << 1 << "US";
        QTest::newRow("past the end") << 2 << QString();
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("far out") << 1000 << QString();
    }
    void countriesSelectedCode()
    {
        QFETCH(int, index);
        QFETCH(QString, code);
        // This answer selects index 1 by itself, because "US" stands there. The row's index
        // therefore has to be set after it.
        Login::injectAnswerForTest("states", countriesAnswer({country("CA"), country("US")}));
        Login::setCountriesSelectedIndex(index);
        // Stored as given; only the code read is guarded.
        QCOMPARE(Login::countriesSelectedIndex(), index);
        QCOMPARE(Login::countriesSelectedCode(), code);
        // Out of range must give null, which the comparison above cannot tell from an empty code.
        QCOMPARE(Login::countriesSelectedCode().isNull(), code.isNull());
    }

    // The handlers judge in steps. A body that is no JSON object gives the operation's "Tessaly"
    // text. An object that is refused gives its `reason` if that is a text, and the operation's
    // own default otherwise. A transport failure gives the network text. A success leaves the last
    // error text in place, so callers must go by the event and not by accountError().
    void accountAnswers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("accountError");
        QTest::addColumn<QString>("deviceID");

        // Each row starts after a transport failure of `account` and an accepted
        // identifier "TS-PREV", so a success shows that both are kept.
        const QString net = "Network error. Please try again later.";
        const QString prev = "TS-PREV";
        const QString tessaly = "Tessaly Error. Please try again later.";
        const QString device = "Unknown Device ID. Please try again later.";
        const QString email = "Unknown email address. Please try again later.";
        const QString verifyTessaly = "Tessaly Error.";
        const QString verifyRefused = "Account creation error. Please try again later.";

        // account
        QTest::newRow("account accepted") << "account" << "{\"result\":true,\"deviceID\":\"TS-4D5E\"}"
                                          << "account_success" << net << "TS-4D5E";
        // A numeric id is turned into text, 4242 into "4242", and a `result` of 1 counts as
        // accepted just like true.
        QTest::newRow("account numeric deviceID") << "account" << "{\"result\":1,\"deviceID\":4242}"
                                                  << "account_success" << net << "4242";
        QTest::newRow("account empty") << "account" << "" << "account_fault" << tessaly << prev;
        QTest::newRow("account not JSON") << "account" << "<html>" << "account_fault" << tessaly << prev;
        QTest::newRow("account without deviceID") << "account" << "{\"result\":true}" << "account_fault" << device
                                                  << prev;
        // An empty id counts as a missing one; accepting it would overwrite "TS-PREV" with
        // nothing.
        QTest::newRow("account deviceID empty") << "account" << "{\"result\":true,\"deviceID\":\"\"}"
                                                << "account_fault" << device << prev;
        // A refused answer may carry an id, but it is not taken over: the previous one stays.
        QTest::newRow("account result false") << "account" << "{\"result\":false,\"deviceID\":\"TS-1\"}"
                                              << "account_fault" << device << prev;
        QTest::newRow("account without result") << "account" << "{\"deviceID\":\"TS-1\"}" << "account_fault"
                                                << device << prev;
        QTest::newRow("account reason") << "account" << "{\"result\":false,\"reason\":\"Already registered.\"}"
                                        << "account_fault" << "Already registered." << prev;
        // `result` is true here, yet the missing id makes it a fault, and the `reason` is used for
        // that case too.
        QTest::newRow("account reason without deviceID")
            << "account" << "{\"result\":true,\"reason\":\"No device.\"}" << "account_fault" << "No device." << prev;
        // What matters is that `reason` is a text, not that it says something. An empty one is
        // kept and replaces the default message, so accountError() can be empty after a fault.
        QTest::newRow("account reason empty kept") << "account" << "{\"result\":false,\"reason\":\"\"}"
                                                   << "account_fault" << "" << prev;
        // A null `reason` is no text, so the default message for `account` is used.
        QTest::newRow("account reason not a text") << "account" << "{\"result\":false,\"reason\":null}"
                                                   << "account_fault" << device << prev;
        QTest::newRow("account transport failure") << "fault:account" << "" << "account_fault" << net << prev;

        // userAccount
        QTest::newRow("userAccount accepted") << "userAccount" << "{\"result\":true}" << "account_success" << net
                                              << prev;
        QTest::newRow("userAccount empty") << "userAccount" << "" << "account_fault" << tessaly << prev;
        // Valid JSON but not an object, so it gets the text for an unreadable answer and not the
        // one for a refusal.
        QTest::newRow("userAccount not JSON") << "userAccount" << "true" << "account_fault" << tessaly << prev;
        QTest::newRow("userAccount refused") << "userAccount" << "{\"result\":0}" << "account_fault" << email << prev;
        QTest::newRow("userAccount reason") << "userAccount" << "{\"result\":false,\"reason\":\"Taken.\"}"
                                            << "account_fault" << "Taken." << prev;
        QTest::newRow("userAccount reason empty kept") << "userAccount" << "{\"result\":\"\",\"reason\":\"\"}"
                                                       << "account_fault" << "" << prev;
        QTest::newRow("userAccount transport failure") << "fault:userAccount" << "" << "account_fault" << net
                                                       << prev;

        // the two verify operations share one holder and one rule
        for (const QString op : {"verifyAccount", "verifyUserAccount"}) {
            // Puts the operation in front of the row name, as in "verifyAccount accepted", so the
            // rows of the two rounds have different names.
            const QByteArray p = op.toLatin1() + " ";
            QTest::newRow(p + "accepted") << op << "{\"result\":true}" << "accountverify_success" << net << prev;
            QTest::newRow(p + "empty") << op << "" << "accountverify_fault" << verifyTessaly << prev;
            QTest::newRow(p + "not JSON") << op << "oops" << "accountverify_fault" << verifyTessaly << prev;
            QTest::newRow(p + "refused") << op << "{\"result\":false}" << "accountverify_fault" << verifyRefused
                                         << prev;
            // An empty object can be read, so this is a refusal with its own text, while an empty
            // body counts as unreadable.
            QTest::newRow(p + "without result") << op << "{}" << "accountverify_fault" << verifyRefused << prev;
            QTest::newRow(p + "reason") << op << "{\"result\":null,\"reason\":\"Wrong code.\"}"
                                        << "accountverify_fault" << "Wrong code." << prev;
            QTest::newRow(p + "reason empty kept") << op << "{\"result\":false,\"reason\":\"\"}"
                                                   << "accountverify_fault" << "" << prev;
            QTest::newRow(p + "transport failure") << "fault:" + op << "" << "accountverify_fault" << net << prev;
        }
    }
    void accountAnswers()
    {
        QFETCH(QString, operation);
        QFETCH(QString, body);
        QFETCH(QString, event);
        QFETCH(QString, accountError);
        QFETCH(QString, deviceID);

        // These two calls leave "TS-PREV" as the identifier and the network text as the error. The
        // log starts only afterwards, so their events are not in the compared list.
        Login::injectAnswerForTest("account", "{\"result\":true,\"deviceID\":\"TS-PREV\"}");
        Login::injectAnswerForTest("fault:account", {});

        EventLog log(Login::events());
        Login::injectAnswerForTest(operation, body);
        QCOMPARE(log.names, QStringList{event});
        QCOMPARE(Login::accountError(), accountError);
        QCOMPARE(Login::deviceID(), deviceID);
    }

    // Each check judges by its own rule, also after the other one was used.
    void accountFailsThenUserAccountSucceeds()
    {
        EventLog log(Login::events());
        // The same body goes to both operations. `account` needs a `deviceID` and fails,
        // `userAccount` needs only `result` and succeeds. The failure must not carry over, and
        // neither call may set an identifier.
        Login::injectAnswerForTest("account", "{\"result\":true}");
        Login::injectAnswerForTest("userAccount", "{\"result\":true}");
        QCOMPARE(log.names, (QStringList{"account_fault", "account_success"}));
        QVERIFY(Login::deviceID().isEmpty());
    }

    void timezoneTable()
    {
        const auto &list = Timezone::list();
        // The selection is a position in this table, so a changed order would give a stored index
        // another meaning. The checks on single positions below pin that order.
        QCOMPARE(list.size(), 36);
        QCOMPARE(list.first().code, QStringLiteral("19"));
        QCOMPARE(list.first().name, QStringLiteral("Hawaii Standard Time (HST)"));
        QCOMPARE(list.last().code, QStringLiteral("31"));
        QCOMPARE(list.last().name, QStringLiteral("Central African Time (CAT)"));
        // Not sorted by code: Newfoundland ("28") stands before Puerto Rico ("27").
        QCOMPARE(list.at(8).code, QStringLiteral("28"));
        QCOMPARE(list.at(9).code, QStringLiteral("27"));
        // The codes "0" to "36" without "1", each once.
        QSet<QString> codes;
        // The set drops duplicates. Together with the size of 36 checked above, equality with the
        // expected set proves that each code occurs once: a repeated code would leave the set one
        // short.
        for (const auto &tz : list)
            codes.insert(tz.code);
        QSet<QString> expected;
        // 0 to 36 are 37 numbers; without 1 there are 36, the length of the table.
        for (int c = 0; c <= 36; ++c)
            if (c != 1)
                expected.insert(QString::number(c));
        QCOMPARE(codes, expected);
        QCOMPARE(list.at(21).name, QStringLiteral("Australia Eastern Time (ACT)"));
    }

    // Valid positions are 0 to 35. The value 36, one past the end, and -1 are ignored and leave
    // the earlier 12, unlike the country index, which is stored as given.
    void timezoneSelection_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("selected");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 35 << 35;
        QTest::newRow("36 ignored") << 36 << 12;
        QTest::newRow("-1 ignored") << -1 << 12;
    }
    void timezoneSelection()
    {
        QFETCH(int, value);
        QFETCH(int, selected);
        QCOMPARE(Timezone::selectedIndex(), 0);
        // 12 differs from the start value 0 and from the reset value 5, so the rows with ignored
        // values show that the earlier selection really stayed.
        Timezone::setSelectedIndex(12);
        Timezone::setSelectedIndex(value);
        QCOMPARE(Timezone::selectedIndex(), selected);
        // The reset goes to position 5, Central Standard Time, and not back to the 0 from the
        // start of the test. The code "24" there shows again that position and code are different
        // numbers.
        Timezone::resetSelectedIndex();
        QCOMPARE(Timezone::selectedIndex(), 5);
        QCOMPARE(Timezone::list().at(Timezone::selectedIndex()).code, QStringLiteral("24"));
        QCOMPARE(Timezone::list().at(Timezone::selectedIndex()).name, QStringLiteral("Central Standard Time (CST)"));
    }
};

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
