#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The protected store that holds the one remembered password. Every call
// answers later, on the same thread, through its callback. A store that fails
// answers ok=false; callers treat that as "no password remembered".
class CredentialStore
{
public:
    using ReadDone = std::function<void(bool ok, const QString &password)>;
    using Done = std::function<void(bool ok)>;

    virtual ~CredentialStore() = default;
    virtual void readPassword(ReadDone done) = 0;
    virtual void writePassword(const QString &password, Done done = {}) = 0;
    virtual void removePassword(Done done = {}) = 0;

    // The store in use; the platform keychain unless one was installed.
    static CredentialStore &instance();
    // Takes ownership; nullptr restores the keychain store.
    static void setInstance(std::unique_ptr<CredentialStore> store);

    static constexpr const char *ServiceName = "com.norlet.cloud";
    static constexpr const char *EntryName = "remembered-password";
};

// The platform's keychain (Secret Service on Linux). Never falls back to
// plain-text storage.
class KeychainCredentialStore : public CredentialStore
{
public:
    void readPassword(ReadDone done) override;
    void writePassword(const QString &password, Done done = {}) override;
    void removePassword(Done done = {}) override;
};

// In-memory store for tests; answers on the next turn of the event loop, as
// the keychain would. failNext makes the following calls fail.
class MemoryCredentialStore : public CredentialStore
{
public:
    void readPassword(ReadDone done) override;
    void writePassword(const QString &password, Done done = {}) override;
    void removePassword(Done done = {}) override;

    bool hasPassword() const { return m_has; }
    QString password() const { return m_password; }
    void setFailing(bool failing) { m_failing = failing; }

private:
    bool m_has = false;
    bool m_failing = false;
    QString m_password;
};
