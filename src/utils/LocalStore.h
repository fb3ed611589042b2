#pragma once

#include <QVariant>
#include <memory>

class QSettings;

// The application's small local key-value store (the sign-in store). One
// store for the whole process, opened on first use and kept open.
class LocalStore
{
public:
    static QVariant value(const QString &key, const QVariant &fallback = {});
    static bool contains(const QString &key);
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);
    // Writes pending changes to disk.
    static void save();

    // Points the store at a file of its own (tests, the demo); nullptr path
    // restores the platform's default location.
    static void useFile(const QString &path);
    static void resetForTest();

private:
    static QSettings &settings();
};
