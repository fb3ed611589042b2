#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ChangeConfirmation.h"
#include "views/logic/thermostat/ChangeSession.h"

#include <QTest>

using namespace ThermostatTestData;

namespace {
// A confirmation that writes down what the session tells it.
class Recorder : public ChangeConfirmation
{
public:
    Recorder(ChangeSession *session, bool restores)
        : ChangeConfirmation(session, nullptr)
        , m_restores(restores)
    {
    }
    QStringList heard;
    void stepped() override { heard << QStringLiteral("stepped"); }
    void closed() override { heard << QStringLiteral("closed"); }
    void ended(bool accepted) override { heard << (accepted ? QStringLiteral("accepted") : QStringLiteral("ended")); }
    bool restoresWhenAccepted() const override { return m_restores; }
    void swiped(int) override {}

private:
    bool m_restores;
};
} // namespace

// One change session over the working list, from the first step to its end,
// as both families' confirmations hear it.
class TestChangeSession : public QObject
{
    Q_OBJECT

    static double working(const char *key) { return Locations::equipmentObject().value(QLatin1String(key)).toDouble(); }
    static double confirmed(const char *key)
    {
        return selectedIn(Locations::baseline(), Locations::equipmentSelectedIndex()).value(QLatin1String(key)).toDouble();
    }

private slots:
    void init() { TestSupport::resetAll(); }

    // Each road: the steps ("w" warmer, "c" cooler, "m" mode Cool, "s" send,
    // "a" its success, "f" its fault, "d" discard, "o" the next thermostat
    // selected), then what the confirmation heard, what was posted, and the
    // working and confirmed heat set point and mode at the end.
    void roads_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("restores");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("posts");
        QTest::addColumn<double>("heat");
        QTest::addColumn<double>("confirmedHeat");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("pending");
        const QStringList twoStepsAccepted{"stepped", "stepped", "closed", "accepted"};
        QTest::newRow("two steps, sent, accepted") << "wwsa" << false << twoStepsAccepted << 1 << 70.0 << 70.0 << 1 << false;
        QTest::newRow("accepted, the list restored from the new baseline")
            << "wwsa" << true << twoStepsAccepted << 1 << 70.0 << 70.0 << 1 << false;
        QTest::newRow("a step and a mode, discarded: both go back")
            << "wmd" << false << QStringList{"stepped", "stepped", "closed", "ended"} << 0 << 68.0 << 68.0 << 1 << false;
        QTest::newRow("steps that cancel out: nothing to tell")
            << "wcs" << false << QStringList{"stepped", "stepped"} << 0 << 68.0 << 68.0 << 1 << true;
        QTest::newRow("another thermostat selected: nothing to tell")
            << "wos" << false << QStringList{"stepped"} << 0 << 68.0 << 68.0 << 1 << true;
        QTest::newRow("a fault keeps the change for a retry")
            << "wsf" << false << QStringList{"stepped"} << 1 << 69.0 << 68.0 << 1 << true;
        QTest::newRow("retried after a fault")
            << "wsfsa" << false << QStringList{"stepped", "closed", "accepted"} << 2 << 69.0 << 69.0 << 1 << false;
        QTest::newRow("no discard while the send is out")
            << "wsdf" << false << QStringList{"stepped"} << 1 << 69.0 << 68.0 << 1 << true;
        QTest::newRow("a mode sent") << "msa" << false << QStringList{"stepped", "closed", "accepted"} << 1 << 68.0 << 68.0
                                     << 2 << false;
    }
    void roads()
    {
        QFETCH(QString, road);
        QFETCH(bool, restores);
        Locations::setLocations(account());
        ChangeSession session;
        Recorder recorder(&session, restores);
        session.setConfirmation(&recorder);
        int posts = 0;
        session.setSender([&posts] { ++posts; });
        int listsStored = 0;
        connect(Locations::events(), &EventChannel::fired, &session, [&listsStored](const QString &name) {
            listsStored += name == Events::Locations;
        });
        int storedBefore = 0;
        // An answer to no send of this session is not its own.
        QVERIFY(!session.succeeded());
        QVERIFY(!session.failed());

        for (const QChar c : road) {
            switch (c.toLatin1()) {
            case 'w': session.step({ChangeSession::Step::Warmer, {}}); break;
            case 'c': session.step({ChangeSession::Step::Cooler, {}}); break;
            case 'm': session.step({ChangeSession::Step::Mode, QStringLiteral("Cool")}); break;
            case 's':
                if (session.send() == ChangeSession::Send::Posted)
                    QVERIFY(session.sending());
                break;
            case 'a':
                storedBefore = listsStored;
                QVERIFY(session.succeeded());
                // Only a confirmation that asks for it has every screen redraw.
                QCOMPARE(listsStored - storedBefore, restores ? 1 : 0);
                break;
            case 'f': QVERIFY(session.failed()); break;
            case 'd': session.discard(); break;
            case 'o': Locations::setEquipmentSelectedIndex(1); break;
            }
        }
        QTEST(recorder.heard, "heard");
        QTEST(posts, "posts");
        QTEST(working("heat"), "heat");
        QTEST(confirmed("heat"), "confirmedHeat");
        QTEST(int(working("mode")), "mode");
        QTEST(session.pending(), "pending");
        QVERIFY(!session.sending());
    }

    // The values before the first step are the ones a send compares with:
    // a thermostat edited away and back has nothing to tell.
    void firstStepRecordsTheThermostat()
    {
        Locations::setLocations(account());
        ChangeSession session;
        Recorder recorder(&session, false);
        session.setConfirmation(&recorder);
        session.step({ChangeSession::Step::Warmer, {}});
        QCOMPARE(session.editedId(), QString("1"));
        session.step({ChangeSession::Step::Warmer, {}});
        session.step({ChangeSession::Step::Cooler, {}});
        session.step({ChangeSession::Step::Cooler, {}});
        QCOMPARE(session.send(), ChangeSession::Send::NothingToTell);
        session.step({ChangeSession::Step::Cooler, {}});
        QCOMPARE(session.send(), ChangeSession::Send::Posted);
    }
};

QTEST_MAIN(TestChangeSession)
#include "tst_changesession.moc"
