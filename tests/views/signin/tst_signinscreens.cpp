// The sign-in screens through the real QML on the offscreen platform: the app
// signs in by itself against the stand-in cloud, and every screen is rendered
// to PNG (build folder, renders/) for a look.

#include "ScreenHarness.h"
#include "StandinFixture.h"

#include "controllers/Login.h"
#include "utils/Config.h"
#include "utils/CredentialStore.h"
#include "utils/DeviceProfile.h"
#include "utils/LocalStore.h"
#include "utils/Platform.h"
#include "views/logic/common/OrientationLock.h"
#include "views/logic/signin/LoginViewLogic.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Nothing in this C++ code refers to the QML modules, so a linker may drop them when they are
// static libraries. These macros reference their plugins and keep the modules available to the QML
// engine.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;
using App = ScreenHarness::Screen;
using ScreenHarness::isScreen;
using ScreenHarness::typeText;

// `QVERIFY` leaves its function with a bare return on failure, so this wrapper is void. The tests
// call it before `start`, so that the screens are built under the right device profile.
void useProfile(const QString &name)
{
    QVERIFY(ScreenHarness::useProfile(name));
}
} // namespace

// Each test picks a profile, fills the stores if it needs to, starts the app for one family and
// then works on the logic objects behind the screens, by name, through Qt's meta-object system.
// Results are read back from the QML items, the stores and `Login`. The cloud is renewed before
// each test and data row, and the app goes away with the test's own pointer.
class TestSigninScreens : public StandinFixture
{
    Q_OBJECT

    std::unique_ptr<App> start(const QString &family, QSize size)
    {
        // The family becomes part of a resource path, so "Phone" loads
        // qrc:/Norlet/Phone/Application.qml. Such paths are case-sensitive: the family is written
        // with a capital, the profile without. Callers check the returned pointer before use.
        return ScreenHarness::start(ScreenHarness::FamilyRoot, size,
                                    {{QStringLiteral("navigatorUrl"),
                                      QStringLiteral("qrc:/Norlet/%1/Application.qml").arg(family)}});
    }

    // Lets transitions finish and a frame draw, then saves the window.
    void render(App &app, const QString &name)
    {
        // The fixed wait stands before the idle check because an app can look idle in the moment
        // before a transition begins.
        QTest::qWait(450);
        QTRY_VERIFY(app.idle());
        QVERIFY(ScreenHarness::saveRender(app, name));
    }

    // Leaves the stores as an earlier remembered sign-in would. The address and the flag go to
    // `LocalStore`, the password to `CredentialStore` alone. It has to run before `start`, as the
    // sign-in screen takes its fields from there.
    void remember()
    {
        LocalStore::setValue(QStringLiteral("username"), DemoEmail);
        LocalStore::setValue(QStringLiteral("remember"), true);
        LocalStore::save();
        CredentialStore::instance().writePassword(DemoPassword);
    }

private slots:
    void initTestCase()
    {
        // Loaded once, before a window exists, so that each render has its fonts.
        QVERIFY(ScreenHarness::loadFonts());
        QVERIFY(listenCloud());
    }

    void init()
    {
        QVERIFY(freshCloud());
        // The lock is shared by the whole process. Left over from an earlier row, it could satisfy
        // the orientation check without the app having set it.
        OrientationLock::resetForTest();
    }

    void rememberedSignsInByItself_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Qt::ScreenOrientation>("orientation");
        QTest::newRow("phone") << "Phone" << "phone" << QSize(320, 480) << Qt::PortraitOrientation;
        QTest::newRow("tablet") << "Tablet" << "tablet" << QSize(1024, 768) << Qt::LandscapeOrientation;
    }
    void rememberedSignsInByItself()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        QFETCH(Qt::ScreenOrientation, orientation);
        useProfile(profile);
        remember();

        auto app = start(family, size);
        QVERIFY(app);
        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        // The logic is known here only as a `QObject`, hence the string form of the signal. `wait`
        // counts only a signal that comes during the wait, so the spy has to be attached while the
        // sign-in is still under way.
        QSignalSpy signedIn(login, SIGNAL(signedIn()));
        QVERIFY(signedIn.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(isScreen(app->current(), QStringLiteral("LocationsView")), 10000);
        // Two screens deep: the locations screen was pushed on top of the sign-in screen and did
        // not replace it.
        QCOMPARE(app->navigator()->property("depth").toInt(), 2);
        QCOMPARE(OrientationLock::locked(), orientation);
        QVERIFY(!Login::token().isEmpty());
        QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), DemoEmail);
        // The password may live in the credential store only; the plain settings must not gain a
        // copy through the sign-in.
        QVERIFY(!LocalStore::contains(QStringLiteral("password")));
    }

    // Phone: the links push their screens; back on the sign-in screen the
    // fields show the stores again, not what was typed.
    void phoneScreens()
    {
        useProfile(QStringLiteral("phone"));
        LocalStore::setValue(QStringLiteral("username"), DemoEmail);
        // With the flag off the address is still filled in, but the app does not sign in by
        // itself, so the test keeps the sign-in screen to work with.
        LocalStore::setValue(QStringLiteral("remember"), false);
        auto app = start(QStringLiteral("Phone"), QSize(320, 480));
        QVERIFY(app);
        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        QTRY_COMPARE(login->property("username").toString(), DemoEmail);
        auto *field = app->find<QQuickItem>(QStringLiteral("usernameField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), DemoEmail);
        render(*app, QStringLiteral("phone-login"));

        // Handlers are called by name at run time. A renamed one would still compile here and show
        // up only in the checks that follow. The password is still empty, so the message opens
        // within the call, with no request to wait for.
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QVERIFY(login->property("alertOpen").toBool());
        render(*app, QStringLiteral("phone-login-alert"));
        QMetaObject::invokeMethod(login, "onAlertAccept");

        // A refused sign-in: the fixed message, nothing stored, still here.
        login->setProperty("password", QStringLiteral("cold-house"));
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        // The busy state starts within the call, while the refusal comes later through the event
        // loop; that is why this line checks at once and the next one waits.
        QVERIFY(login->property("loading").toBool());
        QTRY_VERIFY(login->property("alertOpen").toBool());
        QVERIFY(login->property("alertText").toString().startsWith(QStringLiteral("Something has gone wrong")));
        QVERIFY(isScreen(app->current(), QStringLiteral("LoginView")));
        QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), false);
        render(*app, QStringLiteral("phone-login-fault"));
        QMetaObject::invokeMethod(login, "onAlertAccept");

        // An address that is in no store serves as a marker: once the terms are closed, the field
        // must show the stored one again.
        login->setProperty("username", QStringLiteral("typed@norlet.example"));
        QMetaObject::invokeMethod(login, "terms_clickHandler");
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("TermsView")));
        QObject *terms = app->logicOf(QStringLiteral("TermsView"));
        QVERIFY(terms);
        QTRY_VERIFY(terms->property("text").toString().contains(QStringLiteral("Norlet Cloud")));
        render(*app, QStringLiteral("phone-terms"));
        QMetaObject::invokeMethod(terms, "close_clickHandler");
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("LoginView")));
        QTRY_COMPARE(field->property("text").toString(), DemoEmail);

        QMetaObject::invokeMethod(login, "feedback_clickHandler");
        // The feedback form sends `Login::username()` as its e-mail, so by now this must be the
        // restored address and not the typed one.
        QCOMPARE(Login::username(), DemoEmail);
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("FeedbackView")));
        QObject *feedback = app->logicOf(QStringLiteral("FeedbackView"));
        QVERIFY(feedback);
        // `Q_ARG` must name the exact parameter type, or the call is not matched to the slot.
        QMetaObject::invokeMethod(feedback, "setStar", Q_ARG(int, 3));
        render(*app, QStringLiteral("phone-feedback"));
        QMetaObject::invokeMethod(feedback, "send_clickHandler");
        // A successful send takes the phone back to the sign-in screen without any close call from
        // the test.
        QTRY_VERIFY_WITH_TIMEOUT(isScreen(app->current(), QStringLiteral("LoginView")), 5000);
    }

    // Without a keychain a remembered sign-in says once that the password was
    // not saved, and the locations screen follows the message, on both families.
    void passwordNotSaved_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "Phone" << "phone" << QSize(320, 480);
        QTest::newRow("tablet") << "Tablet" << "tablet" << QSize(1024, 768);
    }
    void passwordNotSaved()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        useProfile(profile);
        // The cast is unchecked and holds only while the fixture's credential store is a
        // `MemoryCredentialStore`. Failing is switched on before the app starts, so writing the
        // password cannot succeed later.
        static_cast<MemoryCredentialStore &>(CredentialStore::instance()).setFailing(true);
        auto app = start(family, size);
        QVERIFY(app);
        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        // The screen fills its fields from the stores as it appears. Setting them before it has
        // settled could have the values overwritten.
        QTRY_VERIFY(app->idle());
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);
        login->setProperty("remember", true);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QTRY_VERIFY_WITH_TIMEOUT(login->property("alertOpen").toBool(), 5000);
        QCOMPARE(login->property("alertText").toString(), LoginViewLogic::passwordNotSavedText());
        // The sign-in call itself is over, yet the app stays on this screen until the message is
        // accepted; only then does the locations screen come.
        QVERIFY(!login->property("loading").toBool());
        QVERIFY(isScreen(app->current(), QStringLiteral("LoginView")));
        render(*app, profile + QStringLiteral("-password-not-saved"));

        QMetaObject::invokeMethod(login, "onAlertAccept");
        QTRY_VERIFY_WITH_TIMEOUT(isScreen(app->current(), QStringLiteral("LocationsView")), 10000);
        QCOMPARE(LocalStore::value(QStringLiteral("username")).toString(), DemoEmail);
        // The box was ticked, but the stored flag ends up false because there is no saved password
        // for the next start to sign in with. The address is kept all the same.
        QCOMPARE(LocalStore::value(QStringLiteral("remember")).toBool(), false);
    }

    // Taps and keys through the real controls: the panel picks an input by
    // where it is tapped, Enter moves on and never signs in, the remember
    // panel toggles the box once, and a link acts on the press itself.
    void phoneTapsAndKeys()
    {
        useProfile(QStringLiteral("phone"));
        auto app = start(QStringLiteral("Phone"), QSize(320, 480));
        QVERIFY(app);
        QTRY_VERIFY(app->idle());
        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        auto *panel = app->find<QQuickItem>(QStringLiteral("userinfoPanel"));
        auto *username = app->find<QQuickItem>(QStringLiteral("usernameField"));
        auto *password = app->find<QQuickItem>(QStringLiteral("passwordField"));
        auto *remember = app->find<QQuickItem>(QStringLiteral("rememberPanel"));
        auto *checkbox = app->find<QQuickItem>(QStringLiteral("rememberCheckbox"));
        auto *terms = app->find<QQuickItem>(QStringLiteral("termsLink"));
        // Checked together before anything is clicked, since the lines below read sizes from these
        // items without a further test.
        QVERIFY(login && panel && username && password && remember && checkbox && terms);
        // Mouse events take window coordinates, while the tests think in those of an item. Mapping
        // through the scene accounts for each parent's offset.
        auto at = [](QQuickItem *item, qreal x, qreal y) { return item->mapToScene(QPointF(x, y)).toPoint(); };

        // The panel's bare edge: the lower half picks the password input.
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(panel, 4, panel->height() * 0.75));
        QTRY_VERIFY(password->hasActiveFocus());
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(panel, 4, panel->height() * 0.25));
        QTRY_VERIFY(username->hasActiveFocus());

        // Keys go to whichever item has the focus, so each piece of typing waits for the focus to
        // arrive first.
        typeText(app->window, DemoEmail);
        QCOMPARE(login->property("username").toString(), DemoEmail);
        QTest::keyClick(app->window, Qt::Key_Return);
        QTRY_VERIFY(password->hasActiveFocus());
        typeText(app->window, DemoPassword);
        QCOMPARE(login->property("password").toString(), DemoPassword);
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        QTest::keyClick(app->window, Qt::Key_Return);
        QTRY_VERIFY(!password->hasActiveFocus());
        QVERIFY(!username->hasActiveFocus());
        // Both fields are filled at this point, so a sign-in set off by Enter would have gone out
        // and turned the busy state on.
        QVERIFY(!login->property("loading").toBool());

        // A tap on the background takes the keyboard away.
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(username, 10, username->height() / 2));
        QTRY_VERIFY(username->hasActiveFocus());
        QTest::mouseClick(app->window, Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(!username->hasActiveFocus());

        // Ten units from the right edge hits the panel away from the box, and the next click hits
        // the box itself. If the panel and the box both reacted to one tap, the value would flip
        // twice and end where it began.
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(remember, remember->width() - 10, remember->height() / 2));
        QTRY_VERIFY(login->property("remember").toBool());
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(checkbox, 10, checkbox->height() / 2));
        QTRY_VERIFY(!login->property("remember").toBool());
        QVERIFY(!checkbox->property("checked").toBool());
        // The box still follows the logic after toggling itself.
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(remember, remember->width() - 10, remember->height() / 2));
        QTRY_VERIFY(login->property("remember").toBool());
        // In QML, a control that assigns its own property can lose the binding on it. The box
        // toggled itself on the tap before; this tap goes through the panel, so the box is right
        // only if it still follows the logic.
        QVERIFY(checkbox->property("checked").toBool());

        QTest::mousePress(app->window, Qt::LeftButton, {}, at(terms, terms->width() / 2, terms->height() / 2));
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("TermsView")));
        // The release comes after the terms screen is up. It completes the press, so that later
        // clicks start from an unpressed button.
        QTest::mouseRelease(app->window, Qt::LeftButton, {}, at(terms, terms->width() / 2, terms->height() / 2));

        // A second press while the first screen slides in pushes nothing more.
        QTRY_VERIFY(app->idle());
        QMetaObject::invokeMethod(app->logicOf(QStringLiteral("TermsView")), "close_clickHandler");
        QTRY_VERIFY(app->idle());
        QVERIFY(isScreen(app->current(), QStringLiteral("LoginView")));
        // Two links in one turn: the first starts a push, and the second arrives before that
        // transition is over and must be ignored.
        QMetaObject::invokeMethod(login, "feedback_clickHandler");
        QMetaObject::invokeMethod(login, "terms_clickHandler");
        QTRY_VERIFY(app->idle());
        // The pause gives a wrongly queued second push time to begin before the depth is read.
        // Depth 2 means the sign-in screen plus one.
        QTest::qWait(100);
        QTRY_VERIFY(app->idle());
        QCOMPARE(app->navigator()->property("depth").toInt(), 2);
        QVERIFY(isScreen(app->current(), QStringLiteral("FeedbackView")));
    }

    // A long remembered address shows from its start and ends in an
    // ellipsis, not in a letter cut at the field's edge; editing shows it all.
    void longRememberedEmail_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "Phone" << "phone" << QSize(320, 480);
        QTest::newRow("small phone") << "Phone" << "smallphone" << QSize(284, 427);
        QTest::newRow("tablet") << "Tablet" << "tablet" << QSize(1024, 768);
    }
    void longRememberedEmail()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        const QString address = QStringLiteral("margaret.featherstonehaugh-winterbottom@holiday-homes.norlet.example");
        useProfile(profile);
        LocalStore::setValue(QStringLiteral("username"), address);
        LocalStore::setValue(QStringLiteral("remember"), false);
        LocalStore::save();
        auto app = start(family, size);
        QVERIFY(app);
        auto *field = app->find<QQuickItem>(QStringLiteral("usernameField"));
        QVERIFY(field);
        QTRY_COMPARE(field->property("text").toString(), address);
        // While the field is not being edited, a separate text item is drawn in its place. It
        // holds the full address and only its drawing is shortened, so both texts are compared
        // with the whole address.
        auto *shown = field->findChild<QQuickItem *>(QStringLiteral("elidedText"));
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->property("text").toString(), address);
        // `truncated` is true only when the text did not fit and was cut, which proves that the
        // address is long enough for the test to mean something at each size.
        QVERIFY(shown->property("truncated").toBool());
        QVERIFY(shown->width() <= field->width());
        QCOMPARE(field->property("cursorPosition").toInt(), 0);
        render(*app, profile + QStringLiteral("-login-long-email"));

        QTest::mouseClick(app->window, Qt::LeftButton, {},
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(!shown->isVisible());
        // The click lands in the middle of the field, yet the cursor goes to the end of the
        // address, ready for more typing.
        QCOMPARE(field->property("cursorPosition").toInt(), address.size());
    }

    void smallPhone()
    {
        useProfile(QStringLiteral("smallphone"));
        QVERIFY(!Platform::fullscreen());
        auto app = start(QStringLiteral("Phone"), QSize(284, 427));
        QVERIFY(app);
        auto *group = app->find<QQuickItem>(QStringLiteral("loginGroup"));
        QVERIFY(group);
        // The group's centre must lie 24 above the middle of the window: 427 / 2 - 24 = 189.5. A
        // group 200 high would therefore have its top at 89.5, with half a unit allowed for
        // rounding.
        QVERIFY(qAbs(group->y() + group->height() / 2 - (427 / 2.0 - 24)) <= 0.5);
        render(*app, QStringLiteral("smallphone-login"));

        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        QMetaObject::invokeMethod(login, "terms_clickHandler");
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("TermsView")));
        render(*app, QStringLiteral("smallphone-terms"));
        QMetaObject::invokeMethod(app->logicOf(QStringLiteral("TermsView")), "close_clickHandler");
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("LoginView")));
        QMetaObject::invokeMethod(login, "feedback_clickHandler");
        QTRY_VERIFY(isScreen(app->current(), QStringLiteral("FeedbackView")));
        render(*app, QStringLiteral("smallphone-feedback"));
    }

    // The message, the busy pop-up and the tablet's callouts are made the
    // first time they show, not with the screen; once made, each shows and
    // goes as before.
    void partsMadeWhenFirstShown_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << "Phone" << "phone" << QSize(320, 480);
        QTest::newRow("tablet") << "Tablet" << "tablet" << QSize(1024, 768);
    }
    void partsMadeWhenFirstShown()
    {
        QFETCH(QString, family);
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        const bool tablet = family == QLatin1String("Tablet");
        useProfile(profile);
        auto app = start(family, size);
        QVERIFY(app);
        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        QTRY_VERIFY(app->idle());
        // This has to be checked before any handler runs. `object` gives null for a part that does
        // not exist yet, and `QVERIFY2` prints the name of the one found too early.
        for (const char *name : {"alert", "alertLoading", "termsCallout", "feedbackCallout", "feedbackNavigator"})
            QVERIFY2(!app->object(QString::fromLatin1(name)), name);

        // Empty fields: the message.
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QVERIFY(login->property("alertOpen").toBool());
        // Looked up straight after the call, so the message must be made and opened within it and
        // not on a later turn of the event loop.
        QObject *alert = app->object(QStringLiteral("alert"));
        QVERIFY(alert);
        QVERIFY(alert->property("opened").toBool());
        QCOMPARE(alert->property("text").toString(), login->property("alertText").toString());
        QMetaObject::invokeMethod(login, "onAlertAccept");
        // Closing hides the message but keeps the object, so the pointer can still be read here.
        QTRY_VERIFY(!alert->property("visible").toBool());

        // Tablet: a link makes and opens its callout.
        if (tablet) {
            // Showing the message must not have made the callouts along the way; each part waits
            // for its own first use.
            QVERIFY(!app->object(QStringLiteral("termsCallout")));
            QMetaObject::invokeMethod(login, "terms_clickHandler");
            QObject *terms = app->object(QStringLiteral("termsCallout"));
            QVERIFY(terms);
            QTRY_VERIFY(terms->property("opened").toBool());
            QMetaObject::invokeMethod(login, "termsClose_clickHandler");
            QTRY_VERIFY(!terms->property("visible").toBool());
            QMetaObject::invokeMethod(login, "feedback_clickHandler");
            QObject *feedback = app->object(QStringLiteral("feedbackCallout"));
            QVERIFY(feedback);
            QTRY_VERIFY(feedback->property("opened").toBool());
            // The feedback screen's own message and busy pop-up wait for their
            // first showing too: the sign-in screen's are the only ones made.
            QCOMPARE(app->window->findChildren<QObject *>(QStringLiteral("alertLoading")).size(), 1);
            QMetaObject::invokeMethod(login, "feedbackClose_clickHandler");
            QTRY_VERIFY(!feedback->property("visible").toBool());
        }

        // A sign-in: the busy pop-up shows while the call is out.
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QVERIFY(login->property("loading").toBool());
        // The event loop has not run since the click, so the answer cannot have come and the
        // pop-up must be visible already.
        QObject *busy = app->object(QStringLiteral("alertLoading"));
        QVERIFY(busy);
        QVERIFY(busy->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(isScreen(app->current(), QStringLiteral("LocationsView")), 10000);
        // The pop-up is awaited separately because it may still be fading when the locations
        // screen is already current.
        QTRY_VERIFY(!busy->property("visible").toBool());
    }

    // Tablet: the links open callouts over the sign-in screen, which stays on
    // display, so neither restores the fields nor signs in again.
    void tabletCallouts()
    {
        useProfile(QStringLiteral("tablet"));
        auto app = start(QStringLiteral("Tablet"), QSize(1024, 768));
        QVERIFY(app);
        QObject *login = app->logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        render(*app, QStringLiteral("tablet-login"));

        // The typed address is the probe for the whole test. If a callout made the sign-in screen
        // restore its fields, the stored value would replace it.
        login->setProperty("username", QStringLiteral("typed@norlet.example"));
        QMetaObject::invokeMethod(login, "terms_clickHandler");
        auto *termsCallout = app->find<QObject>(QStringLiteral("termsCallout"));
        QVERIFY(termsCallout);
        QTRY_VERIFY(termsCallout->property("opened").toBool());
        QObject *terms = app->logicOf(QStringLiteral("TermsView"));
        QVERIFY(terms);
        QTRY_VERIFY(terms->property("active").toBool());
        QVERIFY(terms->property("text").toString().contains(QStringLiteral("Norlet Cloud")));
        render(*app, QStringLiteral("tablet-terms"));
        QMetaObject::invokeMethod(login, "termsClose_clickHandler");
        QTRY_VERIFY(!termsCallout->property("visible").toBool());
        // Closing must also take the terms screen off display, not just hide the pop-up: the logic
        // reads its text when it becomes active, so it has to go inactive in between.
        QTRY_VERIFY(!terms->property("active").toBool());

        QMetaObject::invokeMethod(login, "feedback_clickHandler");
        auto *feedbackCallout = app->find<QObject>(QStringLiteral("feedbackCallout"));
        QVERIFY(feedbackCallout);
        QTRY_VERIFY(feedbackCallout->property("opened").toBool());
        // The feedback callout holds a navigator of its own, apart from the app's. The screen is
        // therefore taken from that navigator's `currentItem`, and its logic from the screen.
        auto *feedbackNavigator = app->find<QQuickItem>(QStringLiteral("feedbackNavigator"));
        QVERIFY(feedbackNavigator);
        auto *feedbackView = feedbackNavigator->property("currentItem").value<QQuickItem *>();
        QVERIFY(isScreen(feedbackView, QStringLiteral("FeedbackView")));
        QObject *feedback = feedbackView->property("logic").value<QObject *>();
        QVERIFY(feedback);
        QTRY_VERIFY(feedback->property("active").toBool());
        // Stars and a comment are set so that the empty form after the send shows a real reset and
        // not just untouched fields.
        QMetaObject::invokeMethod(feedback, "setStar", Q_ARG(int, 2));
        feedback->setProperty("comment", QStringLiteral("Lovely and warm"));
        render(*app, QStringLiteral("tablet-feedback"));

        // A successful send closes the callout through the feedback navigator.
        QMetaObject::invokeMethod(feedback, "send_clickHandler");
        QTRY_VERIFY_WITH_TIMEOUT(!feedbackCallout->property("visible").toBool(), 5000);
        // Once the callout has closed, the form leaves the display, and on the tablet that clears
        // it. The pointer still works because the callout is hidden, not destroyed.
        QCOMPARE(feedback->property("litStars").toInt(), 0);
        QCOMPARE(feedback->property("comment").toString(), QString());
        QCOMPARE(login->property("username").toString(), QStringLiteral("typed@norlet.example"));
        QVERIFY(!login->property("loading").toBool());

        // Through the real controls: a link opens its callout on the press;
        // the close control and a press outside both close it.
        auto at = [](QQuickItem *item, qreal x, qreal y) { return item->mapToScene(QPointF(x, y)).toPoint(); };
        auto *termsLink = app->find<QQuickItem>(QStringLiteral("termsLink"));
        auto *feedbackLink = app->find<QQuickItem>(QStringLiteral("feedbackLink"));
        QVERIFY(termsLink && feedbackLink);
        QTest::mousePress(app->window, Qt::LeftButton, {}, at(termsLink, termsLink->width() / 2, termsLink->height() / 2));
        QTRY_VERIFY(termsCallout->property("opened").toBool());
        QVERIFY(login->property("termsOpen").toBool());
        QTest::mouseRelease(app->window, Qt::LeftButton, {}, at(termsLink, termsLink->width() / 2, termsLink->height() / 2));
        // The button comes up with the callout already open. That release belongs to the press
        // that opened it and must not count as a tap that closes it.
        QVERIFY(termsCallout->property("opened").toBool());
        // Close to the lower right corner of the 1024 by 768 window, clear of the callout.
        QTest::mouseClick(app->window, Qt::LeftButton, {}, QPoint(1000, 740));
        QTRY_VERIFY(!termsCallout->property("visible").toBool());
        // A press outside closes the pop-up without going through the logic's close handler, so
        // the closing has to be carried back to the logic's own flag, or the two would disagree.
        QVERIFY(!login->property("termsOpen").toBool());

        QTest::mousePress(app->window, Qt::LeftButton, {}, at(feedbackLink, feedbackLink->width() / 2, feedbackLink->height() / 2));
        QTRY_VERIFY(feedbackCallout->property("opened").toBool());
        QTest::mouseRelease(app->window, Qt::LeftButton, {}, at(feedbackLink, feedbackLink->width() / 2, feedbackLink->height() / 2));
        // Searched for inside the feedback callout, because the name alone does not say which
        // callout's close control is meant.
        auto *close = feedbackCallout->findChild<QQuickItem *>(QStringLiteral("calloutClose"));
        QVERIFY(close);
        QTest::mouseClick(app->window, Qt::LeftButton, {}, at(close, close->width() / 2, close->height() / 2));
        QTRY_VERIFY(!feedbackCallout->property("visible").toBool());
        QVERIFY(!login->property("feedbackOpen").toBool());
        // Neither callout restored the fields.
        QCOMPARE(login->property("username").toString(), QStringLiteral("typed@norlet.example"));
    }
};

QTEST_MAIN(TestSigninScreens)
#include "tst_signinscreens.moc"
