// The e-mail validator, the feedback form and the terms screen, without pixels.

#include "StandinFixture.h"
#include "TestSupport.h"

#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/EventChannel.h"
#include "views/logic/common/EmailValidator.h"
#include "views/logic/signin/FeedbackViewLogic.h"
#include "views/logic/signin/TermsViewLogic.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// A feedback form on display, with what it tells its navigator and its view.
struct ShownFeedback
{
    // The initialisers below have already run when this body starts, so both spies are listening
    // before the form is shown. The family and the navigator's channel are set before the screen
    // goes active, so the form has both from its first moment on display.
    explicit ShownFeedback(bool tablet)
    {
        logic.setTablet(tablet);
        logic.setNavigatorEvents(&navigator);
        logic.setScreenActive(true);
    }
    EventChannel navigator;
    // Declaration order matters here: the spy takes the channel's address, and so does `closed`
    // with `logic`, so each spy must stand after the object it watches. Destruction runs the other
    // way, which keeps the channel alive until the logic that points to it is gone.
    QSignalSpy navigatorEvents{&navigator, &EventChannel::fired};
    FeedbackViewLogic logic;
    QSignalSpy closed{&logic, &FeedbackViewLogic::closeRequested};
};
} // namespace

class TestSigninForms : public StandinFixture
{
    Q_OBJECT

    QList<ReceivedRequest> feedbackRequests() const
    {
        // Keeps the cloud's order and drops other operations, so `first()` and `last()` on the
        // result mean the earliest and the latest feedback sent.
        QList<ReceivedRequest> out;
        for (const auto &r : m_cloud.requests()) {
            if (r.op == QLatin1String("feedback"))
                out << r;
        }
        return out;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // Truncating makes a second write replace the whole text. The file closes as `f` leaves
        // scope, so the bytes are on disk before the caller shows the screen that reads them.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(listenCloud(Account::None));
    }

    void init()
    {
        QVERIFY(freshCloud());
    }

    void validator_data()
    {
        QTest::addColumn<QString>("address");
        // The lists are compared whole, so a row fixes the number and the order of the messages as
        // well as which ones appear.
        QTest::addColumn<QStringList>("errors");

        using V = EmailValidator;
        QTest::newRow("plain") << "demo.owner@norlet.example" << QStringList{};
        QTest::newRow("capitals") << "Demo.Owner@Norlet.example" << QStringList{};
        QTest::newRow("plus and subdomain") << "ops+alerts@mail.norlet.co.uk" << QStringList{};
        QTest::newRow("hyphen in domain") << "a@north-wing.example" << QStringList{};
        QTest::newRow("letters beyond ASCII") << "ren\u00e9@caf\u00e9.example" << QStringList{};
        // Empty input gives the required message alone; the missing at sign is not reported on top
        // of it.
        QTest::newRow("empty") << "" << QStringList{V::requiredMessage()};
        QTest::newRow("no at sign") << "demo.owner.norlet.example" << QStringList{V::missingAtMessage()};
        // Blanks are not trimmed away, so this is not an empty address. The missing at sign is
        // also reported alone, although a space elsewhere draws the invalid character message:
        // without exactly one at sign there is no name and domain to look into.
        QTest::newRow("spaces") << "   " << QStringList{V::missingAtMessage()};
        QTest::newRow("two at signs") << "demo@owner@norlet.example" << QStringList{V::tooManyAtMessage()};
        QTest::newRow("nothing before at") << "@norlet.example" << QStringList{V::missingNameMessage()};
        QTest::newRow("nothing after at") << "demo@" << QStringList{V::missingDomainMessage()};
        QTest::newRow("domain without period") << "demo@localhost" << QStringList{V::missingPeriodMessage()};
        QTest::newRow("leading space") << " demo@norlet.example" << QStringList{V::invalidCharacterMessage()};
        // The space belongs to the last label here, "example ", so it breaks the domain as well
        // and gives two messages. The leading space in the row above sits in the name and gives
        // only one.
        QTest::newRow("trailing space") << "demo@norlet.example " << QStringList{V::invalidCharacterMessage(), V::badDomainMessage()};
        QTest::newRow("comma") << "demo,owner@norlet.example" << QStringList{V::invalidCharacterMessage()};
        QTest::newRow("underscore in domain") << "demo@nor_let.example" << QStringList{V::invalidCharacterMessage()};
        QTest::newRow("double period in name") << "demo..owner@norlet.example" << QStringList{V::badNameMessage()};
        QTest::newRow("name ends in period") << "demo.@norlet.example" << QStringList{V::badNameMessage()};
        QTest::newRow("double period in domain") << "demo@norlet..example" << QStringList{V::badDomainMessage()};
        QTest::newRow("domain ends in period") << "demo@norlet.example." << QStringList{V::badDomainMessage()};
        QTest::newRow("label starts with hyphen") << "demo@-norlet.example" << QStringList{V::badDomainMessage()};
        // The last label is "e", too short for a top level. In the next row the last label is "1",
        // which is no top level either, so a numeric address is refused as a bad domain.
        QTest::newRow("one-letter top level") << "demo@norlet.e" << QStringList{V::badDomainMessage()};
        QTest::newRow("numeric top level") << "demo@10.0.0.1" << QStringList{V::badDomainMessage()};
        // A bad character does not end the checks: the space in the name is reported first, then
        // the domain "norlet" for having no period.
        QTest::newRow("space and no period") << "de mo@norlet" << QStringList{V::invalidCharacterMessage(), V::missingPeriodMessage()};
    }
    void validator()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, errors);
        QCOMPARE(EmailValidator::validate(address, true), errors);
    }

    void validatorOptional()
    {
        // The second argument says whether an address is required. With false, an empty one
        // passes, but anything typed is still checked in full, as "x" shows.
        QCOMPARE(EmailValidator::validate(QString(), false), QStringList{});
        QCOMPARE(EmailValidator::validate(QStringLiteral("x"), false), QStringList{EmailValidator::missingAtMessage()});
    }

    void stars_data()
    {
        QTest::addColumn<QList<int>>("taps");   // star positions minus one, in order
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("opaque");

        // Before any tap both values are 0. After a tap at position n, `stars()` is n and
        // `litStars()` is n + 1, so a tap on the first star sends the same 0 as no tap at all, and
        // only the lit count tells them apart.
        QTest::newRow("untouched") << QList<int>{} << 0 << 0;
        QTest::newRow("first") << QList<int>{0} << 0 << 1;
        QTest::newRow("second") << QList<int>{1} << 1 << 2;
        QTest::newRow("fourth") << QList<int>{3} << 3 << 4;
        QTest::newRow("fifth") << QList<int>{4} << 4 << 5;
        // The last valid tap decides, also downwards: 2 lights three stars, then 0 leaves one lit.
        QTest::newRow("third, then first") << QList<int>{2, 0} << 0 << 1;
        QTest::newRow("fifth, then second") << QList<int>{4, 1} << 1 << 2;
        // Positions run from 0 to 4. Both 5 and -1 are dropped without touching the earlier
        // choice, so position 2 stays, with three stars lit.
        QTest::newRow("out of range ignored") << QList<int>{2, 5, -1} << 2 << 3;
    }
    void stars()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, sent);
        QFETCH(int, opaque);

        FeedbackViewLogic logic;
        logic.setScreenActive(true);
        for (int t : taps)
            logic.setStar(t);
        QCOMPARE(logic.stars(), sent);
        QCOMPARE(logic.litStars(), opaque);

        // No checks before sending: an empty comment goes as it is.
        Login::setUsername(QStringLiteral("Typed@Norlet.example"));
        // No family is set in this test, and the form then behaves as on the phone, closing
        // through `closeRequested`. The busy flag is checked straight after the call, before the
        // event loop can bring the answer.
        QSignalSpy closed(&logic, &FeedbackViewLogic::closeRequested);
        logic.send_clickHandler();
        QVERIFY(logic.loading());
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!logic.loading());
        const auto sentRequests = feedbackRequests();
        QCOMPARE(sentRequests.size(), 1);
        // The position goes out, not the number of lit stars: the "fourth" row sends 3 while four
        // are lit.
        QCOMPARE(sentRequests.first().value(QStringLiteral("star")).toDouble(), double(sent));
        QCOMPARE(sentRequests.first().value(QStringLiteral("comment")), QString());
        // The form has no address of its own to send; the e-mail comes from `Login`, with its
        // capitals as typed.
        QCOMPARE(sentRequests.first().value(QStringLiteral("email")), QStringLiteral("Typed@Norlet.example"));
    }

    void sendOutcome_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("fails");
        QTest::newRow("phone, sent") << false << false;
        QTest::newRow("phone, not sent") << false << true;
        QTest::newRow("tablet, sent") << true << false;
        QTest::newRow("tablet, not sent") << true << true;
    }
    void sendOutcome()
    {
        QFETCH(bool, tablet);
        QFETCH(bool, fails);

        ShownFeedback form(tablet);
        auto &logic = form.logic;
        auto &navigatorEvents = form.navigatorEvents;
        auto &closed = form.closed;
        logic.setStar(3);
        logic.setComment(QStringLiteral("Warm & cosy"));
        // The fault must be in place before the send. It may hit one request only, since the
        // second try further down expects to succeed.
        if (fails)
            m_cloud.injectFault(QStringLiteral("feedback"), StandinServer::Fault::Http500);

        logic.send_clickHandler();
        // What follows is compared without waiting, so the alert, the close signal and the
        // navigator event all have to be settled once the busy flag is down.
        QTRY_VERIFY(!logic.loading());
        QCOMPARE(logic.alertOpen(), fails);
        if (fails) {
            QCOMPARE(logic.alertText(), QStringLiteral("Your comments could not be sent. Please try again later."));
            QCOMPARE(closed.count(), 0);
            QCOMPARE(navigatorEvents.count(), 0);
            // The form keeps its content for another try.
            QCOMPARE(logic.stars(), 3);
            QCOMPARE(logic.comment(), QStringLiteral("Warm & cosy"));
            logic.onAlertAccept();
            QVERIFY(!logic.alertOpen());
            logic.send_clickHandler();
            QTRY_VERIFY(!logic.loading());
            QVERIFY(!logic.alertOpen());
            // The refused request was received and logged too, so the retry makes two.
            QCOMPARE(feedbackRequests().size(), 2);
        } else {
            // The two families close by different routes. The phone form emits `closeRequested`;
            // the tablet form fires "close_feedback" on its navigator's channel. Neither may use
            // the other's route.
            QCOMPARE(closed.count(), tablet ? 0 : 1);
            QCOMPARE(navigatorEvents.count(), tablet ? 1 : 0);
            if (tablet)
                QCOMPARE(navigatorEvents.first().first().toString(), QStringLiteral("close_feedback"));
        }
        QCOMPARE(feedbackRequests().last().value(QStringLiteral("comment")), QStringLiteral("Warm & cosy"));
    }

    void clearing_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone keeps while covered") << false;
        QTest::newRow("tablet clears when the callout closes") << true;
    }
    void clearing()
    {
        QFETCH(bool, tablet);
        FeedbackViewLogic logic;
        QCOMPARE(logic.litStars(), 0);
        QCOMPARE(logic.comment(), QString());
        logic.setTablet(tablet);
        logic.setScreenActive(true);
        logic.setStar(4);
        logic.setComment(QStringLiteral("Nice"));
        logic.setScreenActive(false);
        // Position 4 lights five stars. Leaving the display resets stars and comment on the tablet
        // only; on the phone both must outlast being covered.
        QCOMPARE(logic.litStars(), tablet ? 0 : 5);
        QCOMPARE(logic.comment(), tablet ? QString() : QStringLiteral("Nice"));
    }

    // An answer for a screen that left the display is not handled by it.
    void answerWhileHiddenIgnored_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("phone") << false << false;
        QTest::newRow("tablet") << true << false;
        // The callout opened again before the earlier send's answer came.
        QTest::newRow("tablet, shown again") << true << true;
    }
    void answerWhileHiddenIgnored()
    {
        QFETCH(bool, tablet);
        QFETCH(bool, shownAgain);
        ShownFeedback form(tablet);
        auto &logic = form.logic;
        auto &navigatorEvents = form.navigatorEvents;
        auto &closed = form.closed;
        // This spy proves that the answer did arrive. Without waiting for it, the zero counts
        // below would hold simply because nothing had happened yet.
        QSignalSpy loginEvents(Login::events(), &EventChannel::fired);
        logic.send_clickHandler();
        // Hidden in the same turn as the send, before the event loop runs, so the answer cannot
        // slip in while the form is still active.
        logic.setScreenActive(false);
        // No busy pop-up waits for an answer this screen will not hear.
        QVERIFY(!logic.loading());
        if (shownAgain)
            logic.setScreenActive(true);
        QTRY_COMPARE(loginEvents.count(), 1);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(navigatorEvents.count(), 0);
        QVERIFY(!logic.loading());
        // In the last row the screen is active again, yet a fault must open no alert: leaving the
        // display gave up the wait for that send, and coming back does not resume it.
        Login::events()->fire(QStringLiteral("feedback_fault"));
        QVERIFY(!logic.alertOpen());
    }

    void softKeyboard_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("commentFocused");
        QTest::addColumn<int>("offset");
        // The phone profile is 320 dpi: 400 device pixels are 200 units.
        QTest::newRow("phone, comment") << false << true << 200;
        QTest::newRow("phone, other input") << false << false << 0;
        QTest::newRow("tablet") << true << true << 0;
    }
    void softKeyboard()
    {
        QFETCH(bool, tablet);
        QFETCH(bool, commentFocused);
        QFETCH(int, offset);

        // With the clock under the test's control, the deferred offset stays at 0 until
        // `advance(0)` runs what is due now.
        ManualClock clock;
        FeedbackViewLogic logic;
        logic.setTablet(tablet);
        logic.setScreenActive(true);
        logic.setCommentFocused(commentFocused);
        logic.softKeyboardChanged(true, 400);
        QCOMPARE(logic.keyboardOffset(), 0); // on the next screen update
        clock.advance(0);
        QCOMPARE(logic.keyboardOffset(), offset);

        // A tap on the comment's text keeps it; anywhere else drops it.
        QSignalSpy cleared(&logic, &FeedbackViewLogic::focusCleared);
        logic.mainview_clickHandler(QStringLiteral("commentField"));
        QCOMPARE(logic.keyboardOffset(), offset);
        QCOMPARE(cleared.count(), 0);
        logic.mainview_clickHandler(QString());
        QCOMPARE(logic.keyboardOffset(), 0);
        // The signal is expected in every row, also where the offset was 0 from the start, so it
        // does not depend on the layout having moved.
        QCOMPARE(cleared.count(), 1);

        // Opening and closing before the clock moves must end at 0: the update still pending from
        // the opening may not lift the form after the keyboard has gone.
        logic.softKeyboardChanged(true, 400);
        logic.softKeyboardChanged(false, 0);
        clock.advance(0);
        QCOMPARE(logic.keyboardOffset(), 0);
    }

    void termsReadAfresh()
    {
        const QString path = TestSupport::tempPath(QStringLiteral("Terms.html"));
        writeFile(path, "<p>First version</p>");
        TermsViewLogic logic;
        // The path is set before the screen is shown because showing is what reads the file. That
        // is also why the rewritten file stays unseen until the next showing.
        logic.setSource(path);
        logic.setScreenActive(true);
        QCOMPARE(logic.text(), QStringLiteral("<p>First version</p>"));

        logic.setScreenActive(false);
        writeFile(path, "<p>Second version</p>");
        QCOMPARE(logic.text(), QStringLiteral("<p>First version</p>"));
        logic.setScreenActive(true);
        QCOMPARE(logic.text(), QStringLiteral("<p>Second version</p>"));

        // Gone between two showings: the area empties, the screen still closes.
        logic.setScreenActive(false);
        QVERIFY(QFile::remove(path));
        logic.setScreenActive(true);
        QCOMPARE(logic.text(), QString());
        QSignalSpy closed(&logic, &TermsViewLogic::closeRequested);
        logic.close_clickHandler();
        QCOMPARE(closed.count(), 1);
    }

    void termsMissingFile()
    {
        TermsViewLogic logic;
        logic.setSource(TestSupport::tempPath(QStringLiteral("no-such-terms.html")));
        logic.setScreenActive(true);
        QCOMPARE(logic.text(), QString());
    }

    void termsPackaged()
    {
        TermsViewLogic logic;
        // With no `setSource` call the logic points at the terms compiled into the program as a Qt
        // resource, so this test needs no file on disk.
        QCOMPARE(logic.source(), QStringLiteral(":/com/norlet/other/Terms.html"));
        logic.setScreenActive(true);
        QVERIFY(logic.text().contains(QStringLiteral("Norlet Cloud")));
        QVERIFY(logic.text().contains(QStringLiteral("</p>")));
    }
};

// The class with `Q_OBJECT` stands in a .cpp file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestSigninForms)
#include "tst_signinforms.moc"
