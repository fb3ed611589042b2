// The window the application itself loads (NorletCloud and its root QML),
// driven by keys and presses as a user would: what the screen tests, which
// build their own root, cannot see.

#include "AppWindowHarness.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using TestSupport::DemoEmail;
using TestSupport::DemoPassword;
} // namespace

// On the real clock: the splash and the sign-in's call run as they would.
class TestAppRoot : public AppWindowHarness
{
    Q_OBJECT

    bool start(const QString &profile)
    {
        if (!launch(profile))
            return false;
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        // The first frame shows the splash; the navigator is made right after it.
        return swapped.wait(5000) && QTest::qWaitFor([this] { return navigator() != nullptr; }, 5000);
    }
    bool isPrepared(const QUrl &url) const
    {
        QVariant ready;
        QMetaObject::invokeMethod(navigator(), "isPrepared", Q_RETURN_ARG(QVariant, ready), Q_ARG(QVariant, url));
        return ready.toBool();
    }
    void click(const QString &name)
    {
        QQuickItem *item = nullptr;
        for (QQuickItem *candidate : m_window->findChildren<QQuickItem *>(name))
            item = candidate->isVisible() ? candidate : item;
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // A check message on the sign-in screen, answered with its own button.
    void showAndAnswerMessage(QObject *login)
    {
        login->setProperty("username", QString());
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QTRY_VERIFY(login->property("alertOpen").toBool());
        QTest::qWait(50);
        click(QStringLiteral("btns_one_btn"));
        QTRY_VERIFY(!login->property("alertOpen").toBool());
    }

private slots:
    void initTestCase() { listenCloud(); }
    void init()
    {
        QVERIFY(freshCloud());
        OrientationLock::resetForTest();
    }
    void cleanup()
    {
        m_app.reset();
        m_window = nullptr;
    }

    // The packaged typeface is in use once the splash is up, both weights,
    // its glyphs and tables readable where they lie in the resources.
    void packagedTypeface()
    {
        QVERIFY(start(QStringLiteral("phone")));
        QTRY_VERIFY(QFontDatabase::families().contains(QStringLiteral("TeX Gyre Heros")));
        for (const bool bold : {false, true}) {
            QFont font(QStringLiteral("TeX Gyre Heros"), 16, bold ? QFont::Bold : QFont::Normal);
            const QFontInfo info(font);
            QCOMPARE(info.family(), QStringLiteral("TeX Gyre Heros"));
            QCOMPARE(info.bold(), bold);
            const QRawFont raw = QRawFont::fromFont(font);
            QVERIFY(raw.isValid());
            QVERIFY(!raw.fontTable("head").isEmpty());
            const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Sign In"));
            QCOMPARE(glyphs.size(), 7);
            QVERIFY(!glyphs.contains(0u));
            QVERIFY(!raw.pathForGlyph(glyphs.first()).isEmpty());
        }
    }

    // Back acts after any number of dialogs and busy pop-ups, wherever the
    // focus was left: on the sign-in screen's links, and after signing in.
    void backAfterDialogs_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::newRow("phone") << "phone";
        QTest::newRow("tablet") << "tablet";
    }
    void backAfterDialogs()
    {
        QFETCH(QString, profile);
        const bool tablet = profile == QLatin1String("tablet");
        QVERIFY(start(profile));
        QTRY_VERIFY(idle());
        QObject *login = logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);

        for (int round = 0; round < 2; ++round) {
            showAndAnswerMessage(login);
            QMetaObject::invokeMethod(login, "terms_clickHandler");
            if (tablet) {
                QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("termsCallout"))->property("opened").toBool());
                back();
                QTRY_VERIFY(!login->property("termsOpen").toBool());
            } else {
                QTRY_VERIFY(isScreen(current(), QStringLiteral("TermsView")));
                QTRY_VERIFY(idle());
                back();
                QTRY_VERIFY(isScreen(current(), QStringLiteral("LoginView")));
                QTRY_VERIFY(idle());
            }
        }

        // Sign in: the busy pop-up comes and goes.
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QTRY_VERIFY_WITH_TIMEOUT(isScreen(current(), QStringLiteral("LocationsView")), 10000);
        QTRY_VERIFY(idle());
        QTRY_VERIFY(!login->property("loading").toBool());
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        QVERIFY(locations);

        if (!tablet) {
            // A thermostat opens on top of the locations; Back returns.
            QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 0));
            QTRY_VERIFY_WITH_TIMEOUT(navigator()->property("depth").toInt() == 3, 5000);
            QTRY_VERIFY(idle());
            back();
            QTRY_VERIFY(isScreen(current(), QStringLiteral("LocationsView")));
            QTRY_VERIFY(idle());
        }
        // The options dialog answers Back itself; Back never goes through it.
        QMetaObject::invokeMethod(locations, "actionButtonClicked");
        QTRY_VERIFY(locations->property("alert").value<QObject *>()->property("open").toBool());
        back();
        QTest::qWait(100);
        QVERIFY(isScreen(current(), QStringLiteral("LocationsView")));
        QMetaObject::invokeMethod(locations, "actionAccepted");
        QTRY_VERIFY(!locations->property("alert").value<QObject *>()->property("open").toBool());

        // With every dialog gone, Back goes back to the sign-in screen on a
        // phone; on a tablet the locations screen stays (sign-out leaves it).
        back();
        if (tablet) {
            QTest::qWait(100);
            QVERIFY(isScreen(current(), QStringLiteral("LocationsView")));
        } else {
            QTRY_VERIFY(isScreen(current(), QStringLiteral("LoginView")));
        }
    }

    // The locations screen is made while the sign-in call is out: a failed
    // call lets it go, a pushed one is destroyed once signing out takes it
    // off the stack (the navigator did not make it, so it would otherwise
    // live on, unseen, listening to every answer).
    void screenMadeAheadWhileSigningIn_data() { backAfterDialogs_data(); }
    void screenMadeAheadWhileSigningIn()
    {
        QFETCH(QString, profile);
        QVERIFY(start(profile));
        QTRY_VERIFY(idle());
        QObject *login = logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);

        Config::setRequestTimeoutMs(1500);
        m_cloud.injectFault(QStringLiteral("login"), StandinServer::Fault::Stall);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QTRY_COMPARE(navigator()->property("aheadCount").toInt(), 1);
        // Made to the end while the call is out, a slice at a time.
        const QUrl url(QStringLiteral("qrc:/Norlet/%1/LocationsView.qml").arg(profile == QLatin1String("tablet") ? "Tablet" : "Phone"));
        QTRY_VERIFY_WITH_TIMEOUT(isPrepared(url), 1000);
        QVERIFY(isScreen(current(), QStringLiteral("LoginView")));
        QTRY_VERIFY_WITH_TIMEOUT(login->property("alertOpen").toBool(), 5000);
        QTRY_COMPARE(navigator()->property("aheadCount").toInt(), 0);
        QVERIFY(isScreen(current(), QStringLiteral("LoginView")));
        QTest::qWait(50);
        click(QStringLiteral("btns_one_btn"));
        QTRY_VERIFY(!login->property("alertOpen").toBool());

        for (int round = 0; round < 2; ++round) {
            login->setProperty("username", DemoEmail);
            login->setProperty("password", DemoPassword);
            QMetaObject::invokeMethod(login, "loginButton_clickHandler");
            QTRY_VERIFY_WITH_TIMEOUT(isScreen(current(), QStringLiteral("LocationsView")), 10000);
            QTRY_VERIFY(idle());
            QCOMPARE(navigator()->property("aheadCount").toInt(), 0);
            QPointer<QQuickItem> screen = current();
            QObject *locations = logicOf(QStringLiteral("LocationsView"));
            QVERIFY(locations);
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->size(), navigator()->size());
            // Its pages, made while the call was out, show the answer: two
            // made, no more, the first on show with its record. The tablet's
            // thermostat pager beside the list likewise.
            struct Pager { const char *area, *label, *text; };
            QList<Pager> pagers{{"pagerArea", "weatherHiLabel", "47°"}};
            if (profile == QLatin1String("tablet"))
                pagers.append({"ThermostatControlView", "indoorTempLabel", "66°"});
            // Made before the list came, it asked for the offline overlay
            // then; shown with the list, it never made it.
            auto *overlay = screen->findChild<QQuickItem *>(QStringLiteral("offlineHUD"));
            QVERIFY(overlay);
            QVERIFY(!overlay->property("active").toBool());
            for (const auto &[area, label, shownText] : pagers) {
                auto *holder = screen->findChild<QQuickItem *>(QLatin1String(area));
                QVERIFY2(holder, area);
                auto *strip = holder->findChild<QQuickItem *>(QStringLiteral("strip"));
                QVERIFY2(strip, area);
                QCOMPARE(strip->property("pagesMade").toInt(), 2);
                auto *page = strip->property("selectedItem").value<QQuickItem *>();
                QVERIFY2(page && page->isVisible(), area);
                QCOMPARE(page->property("index").toInt(), 0);
                auto *text = page->findChild<QQuickItem *>(QLatin1String(label));
                QVERIFY2(text, label);
                QCOMPARE(text->property("text").toString(), QString::fromUtf8(shownText));
            }
            // It follows the window as the screens the navigator makes do (a turn).
            const QSize turned = m_window->size().transposed();
            m_window->resize(turned);
            QTRY_COMPARE(navigator()->size(), QSizeF(turned));
            QCOMPARE(screen->size(), navigator()->size());
            m_window->resize(turned.transposed());

            QMetaObject::invokeMethod(locations, "signOut");
            QTRY_VERIFY(isScreen(current(), QStringLiteral("LoginView")));
            QTRY_VERIFY(idle());
            QTRY_VERIFY(screen.isNull());
        }
    }

    // A sign-in refused for its password, then one that succeeds: the tablet
    // shows the selected thermostat beside the list, its pages and controls,
    // however quickly the refusal came back while the screen was being made.
    void tabletSignInAfterARefusal_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::newRow("one refusal") << 1;
        QTest::newRow("three refusals") << 3;
    }
    void tabletSignInAfterARefusal()
    {
        QFETCH(int, refusals);
        QVERIFY(start(QStringLiteral("tablet")));
        QTRY_VERIFY(idle());
        QObject *login = logicOf(QStringLiteral("LoginView"));
        QVERIFY(login);
        for (int i = 0; i < refusals; ++i) {
            login->setProperty("username", DemoEmail);
            login->setProperty("password", QStringLiteral("not-the-password"));
            QMetaObject::invokeMethod(login, "loginButton_clickHandler");
            QTRY_VERIFY_WITH_TIMEOUT(login->property("alertOpen").toBool(), 5000);
            QTRY_COMPARE(navigator()->property("aheadCount").toInt(), 0);
            QTest::qWait(50);
            click(QStringLiteral("btns_one_btn"));
            QTRY_VERIFY(!login->property("alertOpen").toBool());
        }
        login->setProperty("username", DemoEmail);
        login->setProperty("password", DemoPassword);
        QMetaObject::invokeMethod(login, "loginButton_clickHandler");
        QTRY_VERIFY_WITH_TIMEOUT(isScreen(current(), QStringLiteral("LocationsView")), 10000);
        QTRY_VERIFY(idle());

        auto *area = m_window->findChild<QQuickItem *>(QStringLiteral("thermostatArea"));
        QVERIFY(area);
        // The frame, its control tab and the selected thermostat's page, on show.
        const auto shownIn = [area](const char *name) -> QQuickItem * {
            for (QQuickItem *item : area->findChildren<QQuickItem *>(QLatin1String(name)))
                if (item->isVisible() && item->width() > 0 && item->height() > 0)
                    return item;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownIn("ThermostatView"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(shownIn("ThermostatControlView"), 5000);
        QObject *control = shownIn("ThermostatControlView")->property("logic").value<QObject *>();
        QVERIFY(control);
        QTRY_VERIFY(control->property("screenActive").toBool());
        QObject *pages = control->property("pages").value<QObject *>();
        QVERIFY(pages);
        QTRY_COMPARE(pages->property("count").toInt(), 4);
        QCOMPARE(control->property("title").toString(), QStringLiteral("Living Room"));
        QTRY_VERIFY_WITH_TIMEOUT(shownIn("warmerButton"), 5000);
    }
};

QTEST_MAIN(TestAppRoot)
#include "tst_approot.moc"
