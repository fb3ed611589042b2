// The platform keychain through KeychainCredentialStore: run inside a private
// D-Bus session with an unlocked keyring (see CMakeLists.txt), never against
// the user's own.

#include "TestSupport.h"

#include "controllers/Login.h"
#include "utils/CredentialStore.h"

#include <QTest>

#include <optional>

namespace {

// An answer with `ok` false still counts as an answer. A store that never answers is shown by an
// empty optional around this struct instead.
struct ReadResult
{
    bool ok = false;
    QString password;
};

// Makes the callback interface synchronous: the event loop runs until the callback fills `result`,
// for at most 10 seconds. An empty return means that no answer came in time, which is different
// from a read that failed.
std::optional<ReadResult> readNow()
{
    std::optional<ReadResult> result;
    CredentialStore::instance().readPassword([&](bool ok, const QString &pw) { result = ReadResult{ok, pw}; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    return result;
}

std::optional<bool> writeNow(const QString &password)
{
    std::optional<bool> result;
    CredentialStore::instance().writePassword(password, [&](bool ok) { result = ok; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    return result;
}

std::optional<bool> removeNow()
{
    std::optional<bool> result;
    CredentialStore::instance().removePassword([&](bool ok) { result = ok; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    return result;
}

} // namespace

class TestKeychain : public QObject
{
    Q_OBJECT

private slots:
    // The keychain store is installed after the reset, so it is the one in place when the test
    // runs. The removal clears what an earlier run may have left; comparing with an engaged `true`
    // fails on a refusal and on a timeout alike.
    void init()
    {
        TestSupport::resetAll();
        CredentialStore::setInstance(std::make_unique<KeychainCredentialStore>());
        QCOMPARE(removeNow(), std::optional<bool>(true));
    }
    void cleanup() { removeNow(); }

    void writeReadRemove()
    {
        // Letters outside ASCII, spaces, "&" and "=" would show any loss in encoding or quoting on
        // the way to the keyring and back.
        const QString password = QString::fromUtf8("pässwörd & more = 42");
        QCOMPARE(writeNow(password), std::optional<bool>(true));
        const auto read = readNow();
        QVERIFY(read);
        QVERIFY(read->ok);
        QCOMPARE(read->password, password);

        // Replacing keeps one entry with the new value.
        QCOMPARE(writeNow("second"), std::optional<bool>(true));
        QCOMPARE(readNow()->password, QStringLiteral("second"));

        QCOMPARE(removeNow(), std::optional<bool>(true));
        const auto gone = readNow();
        QVERIFY(gone);
        QVERIFY(!gone->ok);
        QVERIFY(gone->password.isEmpty());
        // Removing what is not there is no failure.
        QCOMPARE(removeNow(), std::optional<bool>(true));
    }

    void signOutRemovesThePassword()
    {
        QCOMPARE(writeNow("remembered"), std::optional<bool>(true));
        QVERIFY(Login::performLogout());
        // The removal may still be under way when performLogout returns, so the read is repeated
        // until it reports no password.
        QTRY_VERIFY_WITH_TIMEOUT(!readNow()->ok, 10000);
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
