#pragma once

#include <QVariant>
#include <memory>

class QSettings;

// The application's small local key-value store (the sign-in store). One
// store for the whole process, opened on first use and kept open.
//
// Only a regular file (or a path not yet taken) is ever opened: a folder,
// a pipe or a device at the store's path would block the start or swallow
// what is written. The store then lives in memory for this run only and
// save() reports that nothing was kept.
//
// A file larger than MaxFileBytes (the real store is a few hundred bytes) is
// never read: it starts empty, like a store that cannot be parsed, and the
// first save replaces it with a fresh store.
class LocalStore
{
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    static QVariant value(const QString &key, const QVariant &fallback = {});
    static bool contains(const QString &key);
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);
    // Writes pending changes to disk; false when they could not be written
    // (an unwritable file or folder, or a store held in memory only).
    static bool save();

    // Points the store at a file of its own (tests, the demo, --store); an
    // empty path restores the platform's default location. Returns a message
    // for the user when the path is not a regular file; the store is then
    // held in memory only.
    static QString useFile(const QString &path);
    // Why the store is held in memory only; empty while it has a file.
    static QString problem();
    static void resetForTest();

private:
    static QString checkPath(const QString &path);
    static QSettings *settings();
};
