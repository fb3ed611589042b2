#include "utils/LocalStore.h"

#include <QSettings>

namespace {
struct State
{
    QString path;
    std::unique_ptr<QSettings> settings;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

QSettings &LocalStore::settings()
{
    auto &s = state();
    if (!s.settings) {
        if (s.path.isEmpty())
            s.settings = std::make_unique<QSettings>(QStringLiteral("Norlet"), QStringLiteral("NorletCloud"));
        else
            s.settings = std::make_unique<QSettings>(s.path, QSettings::IniFormat);
    }
    return *s.settings;
}

QVariant LocalStore::value(const QString &key, const QVariant &fallback)
{
    return settings().value(key, fallback);
}

bool LocalStore::contains(const QString &key)
{
    return settings().contains(key);
}

void LocalStore::setValue(const QString &key, const QVariant &value)
{
    settings().setValue(key, value);
}

void LocalStore::remove(const QString &key)
{
    settings().remove(key);
}

void LocalStore::save()
{
    settings().sync();
}

void LocalStore::useFile(const QString &path)
{
    auto &s = state();
    s.settings.reset();
    s.path = path;
}

void LocalStore::resetForTest()
{
    auto &s = state();
    s.settings.reset();
}
