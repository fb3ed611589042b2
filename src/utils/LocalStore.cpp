/*
 * Keeps the process-wide key-value store in one State that the functions here share. The first
 * access decides once where values live: in a QSettings file, or in a memory map when the path is
 * no regular file or the file is too large. Reads and writes then go to whichever was chosen. A
 * save turns the memory of an oversized store into a fresh file, while a store with a bad path
 * stays in memory. Pointing the store at another path discards the State, so the choice is made
 * again.
 */
#include "utils/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString Organization = QStringLiteral("Norlet");
const QString Application = QStringLiteral("NorletCloud");

struct State
{
    QString path;
    // Tells "not decided yet" from "decided, in memory"; the settings pointer is null in both
    // cases.
    bool opened = false;
    std::unique_ptr<QSettings> settings; // null once opened: held in memory
    QVariantMap memory;
    QString problem;
    QString oversized; // a file too large to read, replaced at the first save
};
State &state()
{
    static State s;
    return s;
}

// Where QSettings keeps the default store on this platform, when it is a
// plain file we can look at before opening it.
QString defaultPath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Has to name the same file that QSettings picks for this organization and application,
    // because the checks look at this path while openFile() lets QSettings find its own.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + Organization + QLatin1Char('/') + Application + QStringLiteral(".conf");
#else
    // With an empty path both the file-type check and the size check are passed over, and
    // QSettings opens its default store directly.
    return {};
#endif
}

void openFile(State &s)
{
    if (s.path.isEmpty())
        s.settings = std::make_unique<QSettings>(Organization, Application);
    else
        s.settings = std::make_unique<QSettings>(s.path, QSettings::IniFormat);
}
} // namespace

QString LocalStore::checkPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // A path that does not exist yet is accepted, since QSettings can create the file.
    if (!info.exists() || info.isFile())
        return {};
    return QStringLiteral("The sign-in store \"%1\" is %2, not a file.")
        .arg(QDir::toNativeSeparators(path),
             info.isDir() ? QStringLiteral("a folder") : QStringLiteral("a pipe, socket or device"));
}

QSettings *LocalStore::settings()
{
    auto &s = state();
    if (!s.opened) {
        // Set before the checks, so a failed one is not repeated, nor its warning printed, on each
        // access.
        s.opened = true;
        const QString path = s.path.isEmpty() ? defaultPath() : s.path;
        s.problem = checkPath(path);
        if (!s.problem.isEmpty()) {
            s.problem += QStringLiteral(" Sign-in details are not kept in this run.");
            // The limit itself is still read: 65536 bytes opens normally, 65537 does not.
            qWarning("%s", qPrintable(s.problem));
        } else if (!path.isEmpty() && QFileInfo(path).size() > MaxFileBytes) {
            // QSettings reads the whole file before it answers the first value.
            s.oversized = path;
            qWarning("The sign-in store \"%s\" is larger than %lld bytes and is not read; the next save "
                     "replaces it.",
                     qPrintable(QDir::toNativeSeparators(path)), MaxFileBytes);
        } else {
            openFile(s);
        }
    }
    return s.settings.get();
}

QVariant LocalStore::value(const QString &key, const QVariant &fallback)
{
    QSettings *file = settings();
    return file ? file->value(key, fallback) : state().memory.value(key, fallback);
}

bool LocalStore::contains(const QString &key)
{
    QSettings *file = settings();
    return file ? file->contains(key) : state().memory.contains(key);
}

void LocalStore::setValue(const QString &key, const QVariant &value)
{
    if (QSettings *file = settings())
        file->setValue(key, value);
    else
        state().memory.insert(key, value);
}

void LocalStore::remove(const QString &key)
{
    if (QSettings *file = settings())
        file->remove(key);
    else
        state().memory.remove(key);
}

bool LocalStore::save()
{
    QSettings *file = settings();
    auto &s = state();
    // Holds only for an oversized store. If the old file cannot be removed, its path and the
    // values in memory both stay, so a later save can try again.
    if (!file && !s.oversized.isEmpty()) {
        if (!QFile::remove(s.oversized))
            return false;
        s.oversized.clear();
        openFile(s);
        file = s.settings.get();
        // The values must be copied before the map is cleared, because from here on reads go to
        // the file.
        for (auto it = s.memory.cbegin(); it != s.memory.cend(); ++it)
            file->setValue(it.key(), it.value());
        s.memory.clear();
    }
    if (!file)
        return false;
    // setValue() only changes QSettings' own copy; status() tells whether the write worked once
    // sync() has run.
    file->sync();
    return file->status() == QSettings::NoError;
}

QString LocalStore::useFile(const QString &path)
{
    auto &s = state();
    // Drops values held in memory. An open QSettings is destroyed here and writes its pending
    // changes to the old file as it goes.
    s = State{};
    s.path = path;
    QString problem = checkPath(path);
    if (!problem.isEmpty()) {
        // Held in memory from the start: the path is never opened.
        problem += QStringLiteral(" Give the path of a file, or leave the setting out for the default.");
        s.opened = true;
        s.problem = problem;
    }
    return problem;
}

QString LocalStore::problem()
{
    // Called for its effect: the problem text is filled in when the store is first opened.
    settings();
    return state().problem;
}

void LocalStore::resetForTest()
{
    // A copy is needed, as useFile() takes a reference and overwrites the State that holds the
    // original before it reads the path.
    const QString path = state().path;
    useFile(path);
}
