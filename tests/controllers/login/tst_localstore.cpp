// The sign-in store's file: what it opens, what it refuses, and whether a
// save reports the truth. A pipe at the store's path once blocked the start.

#include "NorletCloud.h"
#include "TestSupport.h"

#include "utils/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestLocalStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Makes what the row names at a fresh path and returns the path.
    QString make(const QString &kind)
    {
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("store-%1-%2").arg(kind).arg(++n));
        if (kind == QLatin1String("file")) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write("[General]\nremember=false\n");
        } else if (kind == QLatin1String("folder")) {
            QDir().mkpath(path);
        } else if (kind == QLatin1String("pipe")) {
            mkfifo(QFile::encodeName(path).constData(), 0600);
        } else if (kind == QLatin1String("link to a pipe")) {
            const QString pipe = path + QStringLiteral(".fifo");
            mkfifo(QFile::encodeName(pipe).constData(), 0600);
            QFile::link(pipe, path);
        }
        return path;
    }

private slots:
    void init() { TestSupport::resetAll(); }
    void cleanup() { LocalStore::useFile(QString()); }

    void paths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no file yet") << "none" << true;
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("link to a pipe") << "link to a pipe" << false;
    }
    void paths()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const QString path = make(kind);
        QVERIFY(QFileInfo(path).exists() || kind == QLatin1String("none"));

        const QString message = LocalStore::useFile(path);
        QCOMPARE(message.isEmpty(), accepted);
        QCOMPARE(LocalStore::problem(), message);
        // Never opened when refused: reading a pipe would wait for a writer
        // for ever. The store still works, for this run only.
        QVERIFY(!LocalStore::contains(QStringLiteral("username")));
        LocalStore::setValue(QStringLiteral("username"), QStringLiteral("a@b.example"));
        QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), QStringLiteral("a@b.example"));
        QCOMPARE(LocalStore::save(), accepted);
        if (!accepted) {
            QVERIFY(message.contains(QDir::toNativeSeparators(path)));
            // Left as it was: nothing written into the folder or the pipe.
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir(path).isEmpty());
        } else {
            LocalStore::useFile(path); // read back from the disk
            QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), QStringLiteral("a@b.example"));
        }
    }

    // The store is a few hundred bytes; a file past the bound is not read
    // at all (it would be read whole, at every start) but starts empty, as
    // an unreadable store does, and the first save puts a fresh store in
    // its place.
    void oversizedFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << qint64(64 * 1024) << true;
        QTest::newRow("one byte over") << qint64(64 * 1024 + 1) << false;
        QTest::newRow("a megabyte") << qint64(1024 * 1024) << false;
    }
    void oversizedFile()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        // A real store at the top, padded with a comment to the size.
        const QString path = m_dir.filePath(QStringLiteral("store-big-%1").arg(size));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray text = "[General]\nusername=kept@b.example\n;";
            text += QByteArray(size - text.size() - 1, 'x') + '\n';
            QCOMPARE(f.write(text), size);
        }
        QCOMPARE(LocalStore::useFile(path), QString());
        if (!read)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not read")));
        QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(),
                 read ? QStringLiteral("kept@b.example") : QString());
        QCOMPARE(LocalStore::problem(), QString());

        LocalStore::setValue(QStringLiteral("remember"), true);
        QVERIFY(LocalStore::save());
        if (!read) {
            QVERIFY(QFileInfo(path).size() < 1024);
            LocalStore::useFile(path); // read back from the disk
            QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), true);
            QVERIFY(!LocalStore::contains(QStringLiteral("username")));
        }
    }

    // A folder that cannot be made (its parent is a file) or written: the
    // save says so instead of reporting success.
    void unwritableSaveFails()
    {
        const QString blocker = make(QStringLiteral("file"));
        QVERIFY(LocalStore::useFile(blocker + QStringLiteral("/store.ini")).isEmpty());
        LocalStore::setValue(QStringLiteral("remember"), true);
        QVERIFY(!LocalStore::save());
    }

    // From the command line and the environment, a store that is not a file
    // refuses the start with the message, before any window.
    void appRefusesABadStore_data()
    {
        QTest::addColumn<bool>("fromEnvironment");
        QTest::newRow("--store") << false;
        QTest::newRow("NORLET_STORE") << true;
    }
    void appRefusesABadStore()
    {
        QFETCH(bool, fromEnvironment);
        const QString pipe = make(QStringLiteral("pipe"));
        QStringList arguments{QStringLiteral("norletcloud")};
        if (fromEnvironment)
            qputenv("NORLET_STORE", QFile::encodeName(pipe));
        else
            arguments << QStringLiteral("--store") << pipe;
        const QString error = NorletCloud::configure(arguments);
        qunsetenv("NORLET_STORE");
        QVERIFY(error.contains(QStringLiteral("not a file")));
        QVERIFY(error.contains(pipe));

        const QString file = make(QStringLiteral("file"));
        QCOMPARE(NorletCloud::configure({QStringLiteral("norletcloud"), QStringLiteral("--store"), file}), QString());
    }
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_localstore.moc"
