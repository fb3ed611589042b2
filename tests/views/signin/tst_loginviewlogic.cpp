// The sign-in screen's rules without pixels: what each showing restores from
// the two stores, the checks, and what a sign-in writes, against the stand-in.

#include "StandinFixture.h"
#include "TestSupport.h"

#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/CredentialStore.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/LocalStore.h"
#include "utils/Platform.h"
#include "views/logic/common/EmailValidator.h"
#include "views/logic/common/OrientationLock.h"
#include "views/logic/signin/LoginViewLogic.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

// The cast is unchecked, so call this only while the installed store is a MemoryCredentialStore. A
// test that installs another kind has to keep its own pointer to it, as rememberWhatCanBeKept()
// does with its held store.
MemoryCredentialStore &keychain()
{
    return *static_cast<MemoryCredentialStore *>(&CredentialStore::instance());
}

// A keychain whose writes answer only when the test says so.
class HeldCredentialStore : public CredentialStore
{
public:
    // Reads answer at once, inside the call; only writes are held back.
    void readPassword(ReadDone done) override { done(m_has, m_password); }
    // Nothing is stored yet: the password and its callback wait in the queue, and hasPassword()
    // stays as it was until answerWrite(true).
    void writePassword(const QString &password, Done done) override { m_writes.append({password, done}); }
    // Takes effect at once but leaves queued writes alone, so a write answered with true after a
    // removal puts a password back.
    void removePassword(Done done) override
    {
        m_has = false;
        m_password.clear();
        if (done)
            done(true);
    }
    // Answers the oldest write.
    void answerWrite(bool ok)
    {
        // Needs a queued write, since takeFirst() must not be called on an empty list. The entry
        // leaves the queue before its callback runs, so a callback that writes again only appends
        // a new one.
        const auto write = m_writes.takeFirst();
        // The stored state changes before the callback is called, so code reacting to the answer
        // already sees the new password. A refused write leaves the earlier state in place.
        if (ok) {
            m_has = true;
            m_password = write.first;
        }
        // The callback may be empty, as removePassword() also allows.
        if (write.second)
            write.second(ok);
    }
    bool hasPassword() const { return m_has; }

private:
    // Oldest first: the password to store and the callback to answer.
    QList<QPair<QString, Done>> m_writes;
    bool m_has = false;
    QString m_password;
};

// Lets the in-memory keychain and the sockets answer.
void settle()
{
    // One pass may queue work for the next, such as a callback that starts another keychain call,
    // hence several rounds. processEvents() does not wait for events still to come, so results
    // that must arrive over a socket are awaited with the QTRY_ macros instead.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class TestLoginViewLogic : public StandinFixture
{
    Q_OBJECT

    QString m_storeFile;

    // Shows the screen and lets the deferred restore and the keychain run.
    void show(LoginViewLogic &logic, ManualClock &clock)
    {
        // The order matters: activating the screen schedules the restore, advancing the manual
        // clock by 0 runs what is due now, and settling delivers the keychain's answer. Tests that
        // need to act between these steps call them one by one instead of using show().
        logic.setScreenActive(true);
        clock.advance(0);
        settle();
    }

    int loginRequests() const
    {
        int n = 0;
        for (const auto &r : m_cloud.requests())
            n += r.op == QLatin1String("login");
        return n;
    }

    // Saves first, so that the bytes reflect values still held in memory. A file that cannot be
    // opened gives an empty array.
    QByteArray storeFileBytes()
    {
        LocalStore::save();
        QFile f(m_storeFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(listenCloud());
    }

    // Runs before every data row, not just every test function, so no row sees the requests,
    // orientation lock or stored values of the row before.
    void init()
    {
        QVERIFY(freshCloud());
        OrientationLock::resetForTest();
        // The counter survives between calls and gives each row its own file: signin-1.ini,
        // signin-2.ini and so on.
        static int n = 0;
        m_storeFile = TestSupport::tempPath(QStringLiteral("signin-%1.ini").arg(++n));
        LocalStore::useFile(m_storeFile);
    }

    // The first five columns are the state before the showing, the rest what is expected after it.
    // An absent key and a blank one are different cases, which is why the stored values are
    // QVariants.
    void restore_data()
    {
        QTest::addColumn<QVariant>("remember");   // invalid: key absent
        QTest::addColumn<QVariant>("username");
        QTest::addColumn<QVariant>("legacy");     // the old clear-text "password" key
        QTest::addColumn<QVariant>("keychain");   // invalid: no entry
        QTest::addColumn<bool>("keychainFails");
        QTest::addColumn<QString>("shownUsername");
        QTest::addColumn<QString>("shownPassword");
        QTest::addColumn<bool>("shownRemember");
        QTest::addColumn<QVariant>("keychainAfter");
        QTest::addColumn<QString>("message");

        // A default QVariant is invalid and means "do not write this". QVariant(QString()) in the
        // rows below is valid and writes a blank value.
        const QVariant none;
        QTest::newRow("empty store") << none << none << none << none << false
                                     << "" << "" << false << none << QString();
        QTest::newRow("remembered") << QVariant(true) << QVariant(DemoEmail) << none << QVariant(DemoPassword) << false
                                    << DemoEmail << DemoPassword << true << QVariant(DemoPassword) << QString();
        // With "remember" on, the restore is all or nothing: when the password is missing, the
        // address is not shown either. Compare "after sign-out" below, where "remember" is off and
        // the address alone is restored.
        QTest::newRow("remembered without password") << QVariant(true) << QVariant(DemoEmail) << none << none << false
                                                     << "" << "" << false << none << QString();
        // A failing read looks like a missing password on screen and raises no message, but the
        // entry must still be there once the keychain works again.
        QTest::newRow("remembered, keychain failing") << QVariant(true) << QVariant(DemoEmail) << none << QVariant(DemoPassword) << true
                                                      << "" << "" << false << QVariant(DemoPassword) << QString();
        QTest::newRow("remembered without username") << QVariant(true) << none << none << QVariant(DemoPassword) << false
                                                     << "" << "" << false << QVariant(DemoPassword) << QString();
        QTest::newRow("after sign-out") << QVariant(false) << QVariant(DemoEmail) << none << none << false
                                        << DemoEmail << "" << false << none << QString();
        QTest::newRow("not remembered, username blank") << QVariant(false) << QVariant(QString()) << none << none << false
                                                        << "" << "" << false << none << QString();
        // The value is neither true nor false, so nothing is restored even though an address and a
        // password exist, and the keychain entry is left untouched.
        QTest::newRow("remember unreadable") << QVariant(QStringLiteral("sometimes")) << QVariant(DemoEmail) << none << QVariant(DemoPassword) << false
                                             << "" << "" << false << QVariant(DemoPassword) << QString();
        // The clear-text password ends up in the keychain, is gone from the local store, and
        // serves for the automatic sign-in in the same showing.
        QTest::newRow("legacy password moves") << QVariant(true) << QVariant(DemoEmail) << QVariant(DemoPassword) << none << false
                                               << DemoEmail << DemoPassword << true << QVariant(DemoPassword) << QString();
        // An existing keychain entry wins: "stale" is dropped, not moved over it.
        QTest::newRow("legacy beside a keychain entry") << QVariant(true) << QVariant(DemoEmail) << QVariant(QStringLiteral("stale")) << QVariant(DemoPassword) << false
                                                        << DemoEmail << DemoPassword << true << QVariant(DemoPassword) << QString();
        // With "remember" off the old password is deleted without being moved, so the keychain
        // stays empty.
        QTest::newRow("legacy, remember off") << QVariant(false) << QVariant(DemoEmail) << QVariant(DemoPassword) << none << false
                                              << DemoEmail << "" << false << none << QString();
        // A blank legacy value counts as no password and gives the same result as "remembered
        // without password".
        QTest::newRow("legacy empty") << QVariant(true) << QVariant(DemoEmail) << QVariant(QString()) << none << false
                                      << "" << "" << false << none << QString();
        // The password cannot move: the address stays, "remember" goes off, and the user hears it once.
        QTest::newRow("legacy, keychain failing") << QVariant(true) << QVariant(DemoEmail) << QVariant(DemoPassword) << none << true
                                                  << DemoEmail << "" << false << none
                                                  << LoginViewLogic::passwordNotSavedText();
    }
    void restore()
    {
        QFETCH(QVariant, remember);
        QFETCH(QVariant, username);
        QFETCH(QVariant, legacy);
        // This local hides the function of the same name, so the helper has to be called as
        // ::keychain() in this test.
        QFETCH(QVariant, keychain);
        QFETCH(bool, keychainFails);
        QFETCH(QString, shownUsername);
        QFETCH(QString, shownPassword);
        QFETCH(bool, shownRemember);
        QFETCH(QVariant, keychainAfter);
        QFETCH(QString, message);

        if (remember.isValid())
            LocalStore::setValue(QStringLiteral("remember"), remember);
        if (username.isValid())
            LocalStore::setValue(QStringLiteral("username"), username);
        if (legacy.isValid())
            LocalStore::setValue(QStringLiteral("password"), legacy);
        // Puts the legacy "password" key on disk, so that the later look at the file's bytes shows
        // it was really erased there and not merely in memory.
        LocalStore::save();
        // Seeded before the keychain is told to fail, because a failing one would refuse this
        // write too.
        if (keychain.isValid())
            ::keychain().writePassword(keychain.toString());
        ::keychain().setFailing(keychainFails);
        // Lets the seeding write finish before the screen reads the keychain.
        settle();

        ManualClock clock;
        LoginViewLogic logic;
        // What the user typed before the screen was covered never survives.
        logic.setUsername(QStringLiteral("typed@before.example"));
        // Both fields are filled so that rows expecting empty ones show that the restore clears
        // them, not just that they were never set.
        logic.setPassword(QStringLiteral("typed"));
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        show(logic, clock);

        QCOMPARE(logic.username(), shownUsername);
        QCOMPARE(logic.password(), shownPassword);
        QCOMPARE(logic.remember(), shownRemember);
        // Holds in every row, also where the move to the keychain failed: the clear-text key never
        // outlives a showing.
        QVERIFY(!LocalStore::contains(QStringLiteral("password")));
        QVERIFY(!storeFileBytes().contains("password"));
        ::keychain().setFailing(false);
        // Checked with the keychain working again, so a failing row reports what is stored and not
        // the failure.
        QCOMPARE(::keychain().hasPassword(), keychainAfter.isValid());
        if (keychainAfter.isValid())
            QCOMPARE(::keychain().password(), keychainAfter.toString());

        // The box on after restoring signs in by itself, exactly once.
        QCOMPARE(logic.loading(), shownRemember);
        // Only the row whose legacy password could not be moved carries a message. "remember" must
        // then be off in the store as well as on screen, or the next showing would look for a
        // password that was never kept.
        QCOMPARE(logic.alertOpen(), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(logic.alertText(), message);
            QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), false);
        }
        // The answer comes over a socket and is waited for. In the other rows a few event rounds
        // give an unwanted request the chance to show up before zero is asserted.
        if (shownRemember) {
            QTRY_COMPARE(signedIn.count(), 1);
            QCOMPARE(loginRequests(), 1);
            QCOMPARE(Login::username(), DemoEmail);
        } else {
            settle();
            QCOMPARE(loginRequests(), 0);
        }
    }

    // Restoring waits for the keychain; a screen covered meanwhile neither
    // fills its fields nor signs in.
    void restoreDroppedWhenCoveredMeanwhile()
    {
        // A complete remembered sign-in, so that a restore that was not dropped would fill the
        // form and send a request.
        LocalStore::setValue(QStringLiteral("remember"), true);
        LocalStore::setValue(QStringLiteral("username"), DemoEmail);
        keychain().writePassword(DemoPassword);
        settle();

        ManualClock clock;
        LoginViewLogic logic;
        logic.setScreenActive(true);
        // Starts the restore without settling, which leaves the keychain's answer pending while
        // the next line covers the screen. Calling show() here would deliver the answer too early.
        clock.advance(0);
        logic.setScreenActive(false);
        settle();
        QCOMPARE(logic.username(), QString());
        QVERIFY(!logic.loading());
        QCOMPARE(loginRequests(), 0);
    }

    // A showing always starts from the stores: edits to the form that were never signed in with,
    // the box included, are lost when the screen is covered and shown again.
    void restoredOnEveryShowing()
    {
        LocalStore::setValue(QStringLiteral("remember"), false);
        LocalStore::setValue(QStringLiteral("username"), DemoEmail);
        ManualClock clock;
        LoginViewLogic logic;
        show(logic, clock);
        QCOMPARE(logic.username(), DemoEmail);

        logic.setUsername(QStringLiteral("other@norlet.example"));
        logic.setRemember(true);
        // The screen has to go inactive in between, so that the second show() is a new showing.
        logic.setScreenActive(false);
        show(logic, clock);
        QCOMPARE(logic.username(), DemoEmail);
        QCOMPARE(logic.remember(), false);
    }

    // The rows also fix the order of the checks: blank address, malformed address, blank password.
    // "demo@" with no password, for instance, reports the missing domain and not the missing
    // password.
    void checks_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message"); // empty: the sign-in starts

        // The address messages are a specific reason from EmailValidator followed by this common
        // ending.
        const QString invalid = QStringLiteral("\n\nPlease enter a valid email address and try again.");
        QTest::newRow("both empty") << "" << "" << "Please enter your username and try again.";
        QTest::newRow("username empty") << "" << DemoPassword << "Please enter your username and try again.";
        // Three spaces are not treated as blank: they reach the address check and fail there for
        // want of an at sign.
        QTest::newRow("spaces only, not trimmed")
            << "   " << "" << EmailValidator::missingAtMessage() + invalid;
        QTest::newRow("no at sign") << "demo.owner" << DemoPassword << EmailValidator::missingAtMessage() + invalid;
        QTest::newRow("e-mail before password") << "demo@" << "" << EmailValidator::missingDomainMessage() + invalid;
        QTest::newRow("password empty") << DemoEmail << "" << "Please enter your password and try again.";
        // Only an empty password is refused locally; judging any other is left to the server, so
        // this row ends with a request.
        QTest::newRow("password of spaces passes") << DemoEmail << "   " << "";
        QTest::newRow("all good") << DemoEmail << DemoPassword << "";
    }
    void checks()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, message);

        ManualClock clock;
        LoginViewLogic logic;
        // The fields are set after the showing, because the restore would overwrite anything typed
        // before it.
        show(logic, clock);
        logic.setUsername(username);
        logic.setPassword(password);
        logic.loginButton_clickHandler();

        QCOMPARE(logic.alertOpen(), !message.isEmpty());
        QCOMPARE(logic.alertText(), message);
        QCOMPARE(logic.loading(), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(Login::username(), username);
        } else {
            // Null, not merely empty: a form that fails its checks hands no name to Login at all.
            QVERIFY(Login::username().isNull());
            logic.onAlertAccept();
            QVERIFY(!logic.alertOpen());
        }
        // Waits only where a request is due. The settling that follows lets a surplus request
        // arrive, so the count proves exactly one, or none.
        if (message.isEmpty())
            QTRY_COMPARE(loginRequests(), 1);
        settle();
        QCOMPARE(loginRequests(), message.isEmpty() ? 1 : 0);
    }

    // The box decides what a successful sign-in stores. After a failed one it must make no
    // difference, hence the wrong password with the box both on and off.
    void signInWrites_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("succeeds");

        QTest::newRow("box on") << true << DemoPassword << true;
        QTest::newRow("box off") << false << DemoPassword << true;
        QTest::newRow("wrong password, box on") << true << "cold-house" << false;
        QTest::newRow("wrong password, box off") << false << "cold-house" << false;
    }
    void signInWrites()
    {
        QFETCH(bool, box);
        QFETCH(QString, password);
        QFETCH(bool, succeeds);

        // What an earlier remembered sign-in left.
        LocalStore::setValue(QStringLiteral("remember"), false);
        // Left-overs that differ from the demo details, so overwritten, erased and untouched can
        // be told apart. With "remember" off they do not set off an automatic sign-in.
        LocalStore::setValue(QStringLiteral("username"), QStringLiteral("Earlier@Norlet.example"));
        keychain().writePassword(QStringLiteral("earlier-secret"));
        settle();

        ManualClock clock;
        LoginViewLogic logic;
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        show(logic, clock);
        logic.setUsername(DemoEmail);
        logic.setPassword(password);
        logic.setRemember(box);
        logic.loginButton_clickHandler();
        QVERIFY(logic.loading());
        // The busy state ends with the answer on success and on failure alike; the settling after
        // it lets the keychain finish its write or removal.
        QTRY_VERIFY(!logic.loading());
        settle();

        QCOMPARE(signedIn.count(), succeeds ? 1 : 0);
        QCOMPARE(logic.alertOpen(), !succeeds);
        if (succeeds) {
            // Capitals kept as typed; the password only ever in the keychain.
            QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), box ? DemoEmail : QString());
            // Success with the box off is not a no-op: it blanks the earlier address and removes
            // the earlier password from the keychain.
            QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), box);
            QCOMPARE(keychain().hasPassword(), box);
            QCOMPARE(keychain().password(), box ? DemoPassword : QString());
        } else {
            QCOMPARE(logic.alertText(),
                     QStringLiteral("Something has gone wrong during the login process.\n\n"
                                    "Please make sure there is network connection and you entered the correct username and password."));
            // A refused sign-in writes nothing, so the earlier address, box and password all
            // survive it.
            QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), QStringLiteral("Earlier@Norlet.example"));
            QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), false);
            QCOMPARE(keychain().password(), QStringLiteral("earlier-secret"));
            // The form stays for another try.
            QCOMPARE(logic.password(), password);
        }
        // Checked after failures too: the typed password must not reach the file in any row.
        QVERIFY(!storeFileBytes().contains(password.toUtf8()));
    }

    // An answer that never ends, one byte at a time, still ends the sign-in
    // within its time limit: the busy pop-up gives way to the failure message.
    void drippedSignInEnds()
    {
        // The limit has to cover the whole answer. Bytes come every 100 ms, so a 400 ms timer
        // restarted by each byte would never run out, while a total limit ends the request after
        // about 400 ms.
        Config::setRequestTimeoutMs(400);
        m_cloud.setDripIntervalMs(100);
        QVERIFY(m_cloud.injectFault(QStringLiteral("login"), QStringLiteral("drip")));

        ManualClock clock;
        LoginViewLogic logic;
        show(logic, clock);
        logic.setUsername(DemoEmail);
        logic.setPassword(DemoPassword);
        logic.loginButton_clickHandler();
        QVERIFY(logic.loading());
        // These timers run in real time and not on the manual clock; the 5000 ms is only a
        // generous upper bound.
        QTRY_VERIFY_WITH_TIMEOUT(!logic.loading(), 5000);
        QVERIFY(logic.alertOpen());
        QCOMPARE(logic.alertText(), LoginViewLogic::loginFaultText());

        // The next try is answered as usual.
        logic.onAlertAccept();
        // Created after the failure, so it counts the second try alone. The form still holds the
        // address and password, which is why nothing is typed again.
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        logic.loginButton_clickHandler();
        QTRY_COMPARE(signedIn.count(), 1);
    }

    // "Remember" with a keychain or a local store that cannot keep what they
    // are given: the two never disagree, the address is kept wherever the
    // local store can keep it, and the user is told once, before the
    // locations screen, what was not saved.
    void rememberWhatCanBeKept_data()
    {
        // "fails" answers with an error, while "silent" does not answer until the test makes it,
        // so the sign-in has to give up waiting by itself.
        QTest::addColumn<QString>("keychainKind"); // "works", "fails", "silent"
        QTest::addColumn<bool>("storeWritable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("remembered");

        QTest::newRow("both keep it") << "works" << true << "" << true;
        QTest::newRow("no keychain") << "fails" << true << LoginViewLogic::passwordNotSavedText() << false;
        QTest::newRow("keychain never answers") << "silent" << true << LoginViewLogic::passwordNotSavedText()
                                                << false;
        // The keychain works here, yet nothing counts as remembered: a password without a stored
        // address and box would leave the two stores disagreeing.
        QTest::newRow("local store unwritable") << "works" << false << LoginViewLogic::detailsNotSavedText() << false;
        // When both fail, the local store's message is the one shown, since it covers more than
        // the password.
        QTest::newRow("neither can keep it") << "fails" << false << LoginViewLogic::detailsNotSavedText() << false;
    }
    void rememberWhatCanBeKept()
    {
        QFETCH(QString, keychainKind);
        QFETCH(bool, storeWritable);
        QFETCH(QString, message);
        QFETCH(bool, remembered);

        // Stays null unless the silent store is installed; the rest of the test uses it to tell
        // the two kinds of keychain apart.
        HeldCredentialStore *held = nullptr;
        if (keychainKind == QLatin1String("silent")) {
            auto store = std::make_unique<HeldCredentialStore>();
            // The plain pointer is taken before ownership moves to CredentialStore, and is valid
            // only as long as that store stays installed.
            held = store.get();
            CredentialStore::setInstance(std::move(store));
        } else {
            keychain().setFailing(keychainKind == QLatin1String("fails"));
        }
        if (!storeWritable) {
            // Its folder cannot be made: the parent is a file.
            QFile blocker(m_storeFile);
            // Creates an ordinary file at the path that the store's new location needs as a
            // folder, so saving fails without touching any permissions.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            LocalStore::useFile(m_storeFile + QStringLiteral("/store.ini"));
        }
        // Asks whichever store is installed; keychain() would cast the held one to the wrong type.
        auto keychainHolds = [&] { return held ? held->hasPassword() : keychain().hasPassword(); };

        ManualClock clock;
        LoginViewLogic logic;
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        show(logic, clock);
        logic.setUsername(DemoEmail);
        logic.setPassword(DemoPassword);
        logic.setRemember(true);
        logic.loginButton_clickHandler();
        // A token shows that the server has accepted the sign-in. Waiting for the busy state to
        // end would not do here, because the silent keychain keeps it up.
        QTRY_COMPARE(Login::token().isEmpty(), false);
        settle();
        if (held) {
            // The busy pop-up waits for the keychain, for a while only.
            QVERIFY(logic.loading());
            // Moves the manual clock to the end of the wait, so the time limit is reached without
            // real waiting.
            clock.advance(LoginViewLogic::KeychainWaitMs);
        }
        QVERIFY(!logic.loading());

        QCOMPARE(logic.alertOpen(), !message.isEmpty());
        // The text is compared only in rows that expect a message; for an empty one the value is
        // compared with itself.
        QCOMPARE(logic.alertText(), message.isEmpty() ? logic.alertText() : message);
        // While a message is up the signal is held back, and accepting the message releases it.
        // The user therefore reads what was not saved before leaving the screen, and signedIn
        // still comes exactly once.
        QCOMPARE(signedIn.count(), message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) {
            logic.onAlertAccept();
            QCOMPARE(signedIn.count(), 1);
        }
        if (held) {
            // The late answer finds the sign-in gone on without it.
            held->answerWrite(true);
            // The late success has just put the password into the held store. The row expects
            // none, so the logic must react by removing it again, or the keychain would hold a
            // password that the local store says is not remembered.
            settle();
        }
        QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), remembered);
        QCOMPARE(keychainHolds(), remembered);
        // Confirms the set-up itself: saving fails exactly in the rows with the blocked path.
        QCOMPARE(LocalStore::save(), storeWritable);

        // The next showing: the address stays, the box is off, no sign-in by
        // itself; nothing is said again.
        logic.setScreenActive(false);
        // The keychain works again for the next showing, so the silence expected there is not due
        // to a failing read.
        if (!held)
            keychain().setFailing(false);
        // The row that was remembered would sign in by itself when shown again, which restore()
        // already covers.
        if (remembered)
            return;
        // The first sign-in is already counted, so only a difference would reveal another.
        const int before = loginRequests();
        show(logic, clock);
        QCOMPARE(logic.username(), DemoEmail);
        QCOMPARE(logic.password(), QString());
        QCOMPARE(logic.remember(), false);
        QVERIFY(!logic.loading());
        QVERIFY(!logic.alertOpen());
        QCOMPARE(loginRequests(), before);
    }

    // Signing out must switch "remember" off and drop the password while keeping the address.
    // Otherwise the next showing would sign the user straight back in.
    void signOutThenShow()
    {
        LocalStore::setValue(QStringLiteral("remember"), true);
        LocalStore::setValue(QStringLiteral("username"), DemoEmail);
        keychain().writePassword(DemoPassword);
        settle();

        ManualClock clock;
        LoginViewLogic logic;
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        show(logic, clock);
        // This first sign-in is the automatic one, started by the showing itself; it is the single
        // request counted at the end.
        QTRY_COMPARE(signedIn.count(), 1);
        logic.setScreenActive(false); // the locations screen covers it

        QVERIFY(Login::performLogout());
        settle();
        show(logic, clock);
        QCOMPARE(logic.username(), DemoEmail);
        QCOMPARE(logic.password(), QString());
        QCOMPARE(logic.remember(), false);
        QVERIFY(!logic.loading());
        settle();
        // Still one after settling: the showing that followed the sign-out sent nothing.
        QCOMPARE(loginRequests(), 1);
    }

    // Subscriptions exist only while the screen is on display: an answer that
    // lands while another screen covers it is not handled here.
    void answerWhileCoveredIgnored_data()
    {
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("still covered") << false;
        // The answer of the earlier sign-in lands on the screen shown anew.
        QTest::newRow("shown again") << true;
    }
    void answerWhileCoveredIgnored()
    {
        QFETCH(bool, shownAgain);
        ManualClock clock;
        LoginViewLogic logic;
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        // Listens to Login directly, independent of the screen. Without it the test could not tell
        // an ignored answer from one that never came.
        QSignalSpy loginEvents(Login::events(), &EventChannel::fired);
        show(logic, clock);
        logic.setUsername(DemoEmail);
        logic.setPassword(DemoPassword);
        // With the box on, an answer handled by mistake would leave traces in both stores, which
        // the checks below look for.
        logic.setRemember(true);
        logic.loginButton_clickHandler();
        logic.setScreenActive(false);
        // No busy pop-up waits for an answer this screen will not hear.
        QVERIFY(!logic.loading());
        if (shownAgain) {
            // Shown without settling, so that the earlier sign-in's answer arrives after the
            // screen is active again.
            logic.setScreenActive(true);
            clock.advance(0);
        }

        QTRY_COMPARE(loginEvents.count(), 1);
        QCOMPARE(loginEvents.first().first().toString(), QStringLiteral("success"));
        settle();
        // Being active again is not enough: the answer belongs to a sign-in begun in an earlier
        // showing and must neither move the user on nor store anything.
        QCOMPARE(signedIn.count(), 0);
        QVERIFY(!logic.loading());
        QVERIFY(!LocalStore::contains(QStringLiteral("remember")));
        QVERIFY(!keychain().hasPassword());
        // A stray fault opens no message either.
        Login::events()->fire(QStringLiteral("fault"));
        QVERIFY(!logic.alertOpen());
    }

    // The keychain answers only after the user has acted on the form.
    void lateKeychainAnswer_data()
    {
        QTest::addColumn<bool>("typed");          // a full form signed in by hand, box off
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("shownUsername");
        QTest::addColumn<bool>("shownRemember");
        QTest::addColumn<bool>("alertOpen");
        // The typed address is in lower case, so it can be told from the stored one if the late
        // answer overwrites the form.
        QTest::newRow("signed in by hand meanwhile") << true << 1 << DemoEmail.toLower() << false << false;
        // The click on a still empty form opens the blank-username message. The late answer then
        // fills the form, but the open message keeps the automatic sign-in from starting, hence
        // zero requests with the box on.
        QTest::newRow("check message showing") << false << 0 << DemoEmail << true << true;
    }
    void lateKeychainAnswer()
    {
        QFETCH(bool, typed);
        QFETCH(int, requests);
        QFETCH(QString, shownUsername);
        QFETCH(bool, shownRemember);
        QFETCH(bool, alertOpen);

        LocalStore::setValue(QStringLiteral("remember"), true);
        LocalStore::setValue(QStringLiteral("username"), DemoEmail);
        keychain().writePassword(DemoPassword);
        settle();

        ManualClock clock;
        LoginViewLogic logic;
        QSignalSpy signedIn(&logic, &LoginViewLogic::signedIn);
        // Not show(), because its settling would deliver the keychain's answer before the user has
        // acted.
        logic.setScreenActive(true);
        clock.advance(0); // the restore now waits for the keychain
        if (typed) {
            logic.setUsername(DemoEmail.toLower());
            logic.setPassword(DemoPassword);
        }
        logic.loginButton_clickHandler();
        QCOMPARE(logic.loading(), typed);
        // The keychain's answer arrives here, after the click.
        settle();

        QCOMPARE(logic.username(), shownUsername);
        QCOMPARE(logic.remember(), shownRemember);
        QCOMPARE(logic.alertOpen(), alertOpen);
        if (typed) {
            QTRY_COMPARE(signedIn.count(), 1);
            // Stored from the form that signed in, not the keychain's answer.
            QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), false);
            QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), QString());
            // Signing in with the box off also removes the remembered password; the removal is
            // answered later, so it is waited for.
            QTRY_VERIFY(!keychain().hasPassword());
        } else {
            QVERIFY(!logic.loading());
            QCOMPARE(logic.alertText(), LoginViewLogic::emptyUsernameText());
        }
        settle();
        // One request in the typed row: the late answer did not start a second sign-in beside the
        // one begun by hand.
        QCOMPARE(loginRequests(), requests);
    }

    // "y" is the tap's height within the panel for "userinfoPanel" rows, but carries the key code
    // for the two key handlers.
    void focusRules_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("part");
        QTest::addColumn<double>("y");
        QTest::addColumn<QVariant>("focus"); // invalid: focus untouched

        const QVariant none;
        // A valid but empty string expects a signal that takes the focus away from both fields,
        // whereas "none" expects no signal at all.
        const QVariant cleared(QString{});
        QTest::newRow("screen tap clears") << "mainview" << "" << 0.0 << cleared;
        QTest::newRow("tap on a button clears") << "mainview" << "loginButton" << 0.0 << cleared;
        QTest::newRow("tap on the box clears") << "mainview" << "rememberCheckbox" << 0.0 << cleared;
        QTest::newRow("tap in the e-mail text keeps") << "mainview" << "usernameField" << 0.0 << none;
        QTest::newRow("tap in the password text keeps") << "mainview" << "passwordField" << 0.0 << none;
        QTest::newRow("tap on the form panel keeps") << "mainview" << "userinfoPanel" << 0.0 << none;
        QTest::newRow("tap on the remember panel keeps") << "mainview" << "rememberPanel" << 0.0 << none;
        // The captions override the position: 80 lies in the lower half and still selects the
        // e-mail field, just as 10 on the password caption selects the password.
        QTest::newRow("e-mail caption") << "userinfoPanel" << "usernameLabel" << 80.0 << QVariant("username");
        QTest::newRow("password caption") << "userinfoPanel" << "passwordLabel" << 10.0 << QVariant("password");
        // The panel is 89 high in this test, so its middle is 44.5: 44 falls in the upper half and
        // 45 in the lower.
        QTest::newRow("panel, top half") << "userinfoPanel" << "userinfoPanel" << 44.0 << QVariant("username");
        QTest::newRow("panel, bottom half") << "userinfoPanel" << "userinfoPanel" << 45.0 << QVariant("password");
        QTest::newRow("Enter in e-mail") << "usernameKey" << "" << double(Qt::Key_Return) << QVariant("password");
        QTest::newRow("keypad Enter in e-mail") << "usernameKey" << "" << double(Qt::Key_Enter) << QVariant("password");
        QTest::newRow("Enter in password") << "passwordKey" << "" << double(Qt::Key_Return) << cleared;
        QTest::newRow("other key") << "passwordKey" << "" << double(Qt::Key_A) << none;
    }
    void focusRules()
    {
        QFETCH(QString, handler);
        QFETCH(QString, part);
        QFETCH(double, y);
        QFETCH(QVariant, focus);

        // The screen is never shown, as these handlers need neither a restore nor the clock. The
        // form holds valid details, so an Enter that did sign in would turn loading on.
        LoginViewLogic logic;
        logic.setUsername(DemoEmail);
        logic.setPassword(DemoPassword);
        QSignalSpy spy(&logic, &LoginViewLogic::focusRequested);
        if (handler == QLatin1String("mainview"))
            logic.mainview_clickHandler(part);
        else if (handler == QLatin1String("userinfoPanel"))
            logic.userinfoPanel_clickHandler(part, y, 89);
        else if (handler == QLatin1String("usernameKey"))
            logic.usernameField_keyUpHandler(int(y));
        else
            logic.passwordField_keyUpHandler(int(y));

        // Exactly one request per action, so the focus does not jump by way of a second field.
        QCOMPARE(spy.count(), focus.isValid() ? 1 : 0);
        if (focus.isValid())
            QCOMPARE(spy.first().first().toString(), focus.toString());
        // Enter never signs in.
        QVERIFY(!logic.loading());
        QVERIFY(!logic.alertOpen());
    }

    // The handler gets the name of the part that was tapped: the panel and its caption flip the
    // value, the checkbox does not.
    void rememberPanelToggles()
    {
        LoginViewLogic logic;
        logic.rememberPanel_clickHandler(QStringLiteral("rememberPanel"));
        QVERIFY(logic.remember());
        logic.rememberPanel_clickHandler(QStringLiteral("rememberCaption"));
        QVERIFY(!logic.remember());
        // The box toggles itself; the panel must not toggle it back.
        logic.rememberPanel_clickHandler(QStringLiteral("rememberCheckbox"));
        QVERIFY(!logic.remember());
    }

    void links_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void links()
    {
        QFETCH(bool, tablet);
        ManualClock clock;
        LoginViewLogic logic;
        // Set before the showing, which is when the orientation is locked to suit the layout.
        logic.setTablet(tablet);
        QSignalSpy terms(&logic, &LoginViewLogic::openTerms);
        QSignalSpy feedback(&logic, &LoginViewLogic::openFeedback);
        QSignalSpy signup(&logic, &LoginViewLogic::openSignup);
        show(logic, clock);
        QCOMPARE(OrientationLock::locked(), tablet ? Qt::LandscapeOrientation : Qt::PortraitOrientation);

        logic.terms_clickHandler();
        // A phone asks for a separate screen through a signal, while a tablet opens a callout
        // within this one and sends no signal.
        QCOMPARE(terms.count(), tablet ? 0 : 1);
        QCOMPARE(logic.termsOpen(), tablet);
        logic.termsClose_clickHandler();
        // The second call checks that closing something already closed changes nothing, so it does
        // not act as a toggle.
        logic.termsClose_clickHandler();
        QVERIFY(!logic.termsOpen());

        // Feedback goes out under whatever the e-mail field holds, even nothing.
        Login::setUsername(QStringLiteral("Earlier@Norlet.example"));
        logic.setUsername(QString());
        logic.feedback_clickHandler();
        // The blank field replaces the earlier name; it must not fall back on the previous user's.
        QCOMPARE(Login::username(), QString());
        logic.setUsername(QStringLiteral("Typed@Norlet.example"));
        logic.feedback_clickHandler();
        QCOMPARE(Login::username(), QStringLiteral("Typed@Norlet.example"));
        // Two clicks give two signals on a phone; on a tablet the callout is simply still open.
        QCOMPARE(feedback.count(), tablet ? 0 : 2);
        QCOMPARE(logic.feedbackOpen(), tablet);

        // The tablet feedback screen closes its callout through its navigator.
        auto *navigator = qobject_cast<EventChannel *>(logic.feedbackNavigatorEvents());
        QVERIFY(navigator);
        // On a phone the callout was never open, so this must merely leave it closed.
        navigator->fire(QStringLiteral("close_feedback"));
        QVERIFY(!logic.feedbackOpen());

        // Sign-up uses the signal in both layouts, and does not count as a sign-in.
        logic.signupButton_clickHandler();
        QCOMPARE(signup.count(), 1);
        QVERIFY(!logic.loading());
    }

    // Only the small phone moves its form, by -24; the ordinary phone and the tablet keep 0.
    void smallPhoneOffset_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("offset");
        QTest::newRow("phone") << "phone" << false << 0;
        QTest::newRow("small phone") << "smallphone" << false << -24;
        QTest::newRow("tablet") << "tablet" << true << 0;
    }
    void smallPhoneOffset()
    {
        QFETCH(QString, profile);
        QFETCH(bool, tablet);
        QFETCH(int, offset);
        DeviceFacts facts;
        QVERIFY(DeviceProfile::parse(profile, &facts));
        // The profile is made current and Platform reset before the logic is built, so the offset
        // is worked out from this row's device.
        DeviceProfile::setCurrent(facts);
        Platform::resetForTest();
        LoginViewLogic logic;
        logic.setTablet(tablet);
        QCOMPARE(logic.formOffset(), offset);
    }
};

// Supplies main() with an application object and event loop support. The moc include after it has
// to stay, because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestLoginViewLogic)
#include "tst_loginviewlogic.moc"
