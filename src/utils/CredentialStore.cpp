#include "utils/CredentialStore.h"

#include <QCoreApplication>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {
std::unique_ptr<CredentialStore> &holder()
{
    static std::unique_ptr<CredentialStore> h;
    return h;
}

QObject *jobContext()
{
    return QCoreApplication::instance();
}

void later(std::function<void()> fn)
{
    QTimer::singleShot(0, jobContext(), std::move(fn));
}
} // namespace

CredentialStore &CredentialStore::instance()
{
    auto &h = holder();
    if (!h)
        h = std::make_unique<KeychainCredentialStore>();
    return *h;
}

void CredentialStore::setInstance(std::unique_ptr<CredentialStore> store)
{
    holder() = std::move(store);
}

void KeychainCredentialStore::readPassword(ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(QLatin1String(ServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QLatin1String(EntryName));
    QObject::connect(job, &QKeychain::Job::finished, jobContext(), [done](QKeychain::Job *j) {
        auto *r = static_cast<QKeychain::ReadPasswordJob *>(j);
        const bool ok = r->error() == QKeychain::NoError;
        if (done)
            done(ok, ok ? r->textData() : QString());
    });
    job->start();
}

void KeychainCredentialStore::writePassword(const QString &password, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(QLatin1String(ServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QLatin1String(EntryName));
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, jobContext(), [done](QKeychain::Job *j) {
        if (done)
            done(j->error() == QKeychain::NoError);
    });
    job->start();
}

void KeychainCredentialStore::removePassword(Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(QLatin1String(ServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QLatin1String(EntryName));
    QObject::connect(job, &QKeychain::Job::finished, jobContext(), [done](QKeychain::Job *j) {
        // An entry that was never there is as good as removed.
        const bool ok = j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound;
        if (done)
            done(ok);
    });
    job->start();
}

void MemoryCredentialStore::readPassword(ReadDone done)
{
    const bool ok = !m_failing && m_has;
    const QString pw = ok ? m_password : QString();
    later([done, ok, pw] {
        if (done)
            done(ok, pw);
    });
}

void MemoryCredentialStore::writePassword(const QString &password, Done done)
{
    const bool ok = !m_failing;
    if (ok) {
        m_has = true;
        m_password = password;
    }
    later([done, ok] {
        if (done)
            done(ok);
    });
}

void MemoryCredentialStore::removePassword(Done done)
{
    const bool ok = !m_failing;
    if (ok) {
        m_has = false;
        m_password.clear();
    }
    later([done, ok] {
        if (done)
            done(ok);
    });
}
