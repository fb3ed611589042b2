// What a screen reader meets in the window the application itself loads,
// against the stand-in cloud, on both families: every control a tap
// activates does the same on its accessibility Press action, and controls out
// of view are not exposed.

#include "AppWindowHarness.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

class TestAppAccessibility : public AppWindowHarness
{
    Q_OBJECT

    // The one of that name the user sees: shown, its middle inside the window
    // (the pager keeps its neighbours beside the page on display).
    QQuickItem *visibleItem(const QString &name) const override
    {
        const QRectF window(QPointF(0, 0), m_window->size());
        QQuickItem *found = nullptr;
        for (QQuickItem *candidate : items(name))
            if (shownOnScreen(candidate)
                && window.contains(candidate->mapToScene(QPointF(candidate->width() / 2, candidate->height() / 2))))
                found = candidate;
        return found;
    }
    // As visibleItem, or one scrolled out of view (a screen reader reaches it too).
    QQuickItem *shownItem(const QString &name) const
    {
        if (QQuickItem *item = visibleItem(name))
            return item;
        QQuickItem *found = nullptr;
        for (QQuickItem *candidate : items(name))
            found = shownOnScreen(candidate) ? candidate : found;
        return found;
    }
    // Each row starts the application in a process of its own, so no row
    // meets what an earlier one left in the process.
    static bool inChild() { return qEnvironmentVariableIsSet("NORLET_ONE_ROW"); }
    void runInChild()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NORLET_ONE_ROW"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                 QString::fromUtf8(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        if (output.contains("SKIP   :"))
            QSKIP(output.mid(output.indexOf("SKIP   :")).left(200).constData());
    }
    // Inside the window, as a screen reader is told.
    bool exposedInWindow(QQuickItem *item) const
    {
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(item);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
        return a11y && window && !a11y->state().invisible && !a11y->rect().isEmpty() && window->rect().contains(a11y->rect());
    }
    bool hiddenFromReaders(QQuickItem *item) const
    {
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(item);
        return !a11y || (a11y->state().invisible && a11y->rect().isEmpty());
    }
    QObject *login() const { return logicOf(QStringLiteral("LoginView")); }
    QObject *frame() const { return logicOf(QStringLiteral("ThermostatView")); }

    // Sign in; the locations screen shows.
    void signIn()
    {
        QObject *l = login();
        QVERIFY(l);
        l->setProperty("username", TestSupport::DemoEmail);
        l->setProperty("password", TestSupport::DemoPassword);
        QMetaObject::invokeMethod(l, "loginButton_clickHandler");
        QVERIFY(until([this] { return isScreen(current(), "LocationsView") && idle(); }));
    }
    // Sign in and show the first location's first thermostat, on its control tab.
    void openThermostat()
    {
        signIn();
        if (QTest::currentTestFailed())
            return;
        QObject *locations = logicOf(QStringLiteral("LocationsView"));
        QVERIFY(locations);
        QMetaObject::invokeMethod(locations, "rowTapped", Q_ARG(int, 0));
        QVERIFY(until([this] { return frame() && frame()->property("screenActive").toBool() && idle(); }));
        QVERIFY2(until([this] { return visibleItem(QStringLiteral("warmerButton")) != nullptr; }),
                 "the control tab shows no thermostat");
    }
    void showTab(int index, const char *body)
    {
        tap(QStringLiteral("tab%1").arg(index));
        QVERIFY(until([this, index, body] {
            QObject *b = logicOf(QLatin1String(body));
            return frame()->property("tabs").value<QObject *>()->property("current").toInt() == index && b && b->property("screenActive").toBool();
        }));
    }

    // Brings the app to the screen a row of the table is about.
    void reach(const QString &screen)
    {
        if (screen == QLatin1String("signup")) {
            QMetaObject::invokeMethod(login(), "signupButton_clickHandler");
            QVERIFY(until([this] { return isScreen(current(), "SignupView") && idle(); }));
        } else if (screen == QLatin1String("message")) {
            QMetaObject::invokeMethod(login(), "loginButton_clickHandler");
            QVERIFY(until([this] { return login()->property("alertOpen").toBool()
                                          && visibleItem(QStringLiteral("btns_one_btn")); }));
        } else if (screen == QLatin1String("feedback")) {
            QMetaObject::invokeMethod(login(), "feedback_clickHandler");
            QVERIFY(until([this] { return visibleItem(QStringLiteral("star3")) && idle(); }));
        } else if (screen == QLatin1String("control")) {
            openThermostat();
        } else if (screen == QLatin1String("edit")) {
            openThermostat();
            tap(QStringLiteral("warmerButton"));
            const QString cancel = tablet() ? QStringLiteral("editCancel") : QStringLiteral("hwConfirmationPanelButton1");
            QVERIFY(until([this, cancel] { return visibleItem(cancel) != nullptr; }));
            QTest::qWait(400);
        } else if (screen == QLatin1String("info")) {
            openThermostat();
            showTab(1, "thermostatInfoBody");
        } else if (screen == QLatin1String("configure") || screen == QLatin1String("fan")) {
            openThermostat();
            showTab(2, "thermostatConfigureBody");
            if (screen == QLatin1String("fan")) {
                tap(QStringLiteral("fanButton"));
                QVERIFY(until([this] { return logicOf(QStringLiteral("thermostatConfigureBody"))->property("dialogOpen").toBool()
                                              && visibleItem(QStringLiteral("segment1")); }));
                QTest::qWait(300);
            }
        }
    }

    // What a row expects of the press, written "kind:what":
    //   screen:LoginView        that screen is on display
    //   true:View.property      the logic's property has become true (false: likewise)
    //   flip:View.property      the logic's property differs from before the press
    //   shown:name / hidden:name  the item of that name is (no longer) on view
    struct Effect
    {
        QString kind, view, property, value;
        QVariant before;
    };
    Effect parseEffect(const QString &text) const
    {
        Effect e;
        e.kind = text.section(QLatin1Char(':'), 0, 0);
        e.value = text.section(QLatin1Char(':'), 1);
        e.view = e.value.section(QLatin1Char('.'), 0, 0);
        e.property = e.value.section(QLatin1Char('.'), 1);
        if (QObject *logic = logicOf(e.view); logic && !e.property.isEmpty())
            e.before = propertyAt(logic, e.property);
        return e;
    }
    // A property of the logic or, with dots, of one of its parts ("changeHost.viewState").
    static QVariant propertyAt(QObject *logic, const QString &path)
    {
        const QStringList names = path.split(QLatin1Char('.'));
        for (int i = 0; logic && i < names.size() - 1; ++i)
            logic = logic->property(names.at(i).toLatin1()).value<QObject *>();
        return logic ? logic->property(names.last().toLatin1()) : QVariant();
    }
    bool holds(const Effect &e) const
    {
        if (e.kind == QLatin1String("screen"))
            return isScreen(current(), e.value) && idle();
        if (e.kind == QLatin1String("shown"))
            return visibleItem(e.value) != nullptr;
        if (e.kind == QLatin1String("hidden"))
            return visibleItem(e.value) == nullptr;
        QObject *logic = logicOf(e.view);
        if (!logic)
            return false;
        const QVariant now = propertyAt(logic, e.property);
        if (e.kind == QLatin1String("flip"))
            return now != e.before;
        return now.toBool() == (e.kind == QLatin1String("true"));
    }

    // The pager on display: the locations screen's (inside its "pagerArea")
    // or the control screen's.
    QQuickItem *pagerOnView(bool locations) const
    {
        for (QQuickItem *scroller : items(QStringLiteral("scroller"))) {
            bool inPagerArea = false;
            for (QQuickItem *i = scroller->parentItem(); i; i = i->parentItem())
                inPagerArea = inPagerArea || i->objectName() == QLatin1String("pagerArea");
            if (inPagerArea == locations && shownOnScreen(scroller))
                return scroller;
        }
        return nullptr;
    }
    static void namedControls(QQuickItem *item, QList<QQuickItem *> *out)
    {
        if (QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(item);
            a11y && !a11y->text(QAccessible::Name).isEmpty())
            out->append(item);
        for (QQuickItem *child : item->childItems())
            namedControls(child, out);
    }
    // Empty when the pager's page in view shows its controls to a reader and
    // every other page made hides all of its own; else what is wrong.
    QString readersReachOnly(QQuickItem *pager, int shown) const
    {
        QQuickItem *strip = pager->findChild<QQuickItem *>(QStringLiteral("strip"));
        if (!strip)
            return QStringLiteral("no strip");
        QString wrong;
        int pages = 0;
        for (QQuickItem *page : strip->childItems()) {
            const int index = qRound(page->x() / pager->width());
            QList<QQuickItem *> controls;
            namedControls(page, &controls);
            if (controls.isEmpty())
                return QStringLiteral("page %1 has no named control").arg(index);
            ++pages;
            int exposed = 0;
            for (QQuickItem *control : controls) {
                if (exposedInWindow(control))
                    ++exposed;
                if (index != shown && !hiddenFromReaders(control))
                    wrong += QStringLiteral(" page %1 exposes %2;").arg(index).arg(control->objectName());
            }
            if (index == shown && exposed == 0)
                wrong += QStringLiteral(" page %1 in view exposes nothing;").arg(index);
        }
        return pages < 2 ? QStringLiteral("no neighbour made") : wrong;
    }

private slots:
    void initTestCase() { listenCloud(); }
    void init() { resetApp(); }
    void cleanup() { closeApp(); }

    // Press, a screen reader's way to activate, does what a tap does on every
    // kind of control; it is the control's first action, but for check boxes
    // and the choices of a segmented bar, whose first is Toggle (it does the same).
    void pressDoesWhatATapDoes_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("effect");
        // Empty: the first action; else that action.
        QTest::addColumn<QString>("action");
        for (const char *profile : {"phone", "tablet"}) {
            const bool tab = qstrcmp(profile, "tablet") == 0;
            auto row = [profile](const char *screen, const char *control, const QString &effect) {
                QTest::addRow("%s, %s, %s", profile, screen, control) << profile << screen << control << effect << QString();
            };
            auto press = [profile](const char *screen, const char *control, const QString &effect) {
                QTest::addRow("%s, %s, %s, Press", profile, screen, control)
                    << profile << screen << control << effect << QAccessibleActionInterface::pressAction();
            };
            row("login", "loginButton", "true:LoginView.alertOpen");
            row("login", "signupButton", "screen:SignupView");
            row("login", "rememberCheckbox", "flip:LoginView.remember");
            press("login", "rememberCheckbox", "flip:LoginView.remember");
            row("login", "termsLink", tab ? "true:LoginView.termsOpen" : "screen:TermsView");
            row("login", "feedbackLink", tab ? "true:LoginView.feedbackOpen" : "screen:FeedbackView");
            row("message", "btns_one_btn", "false:LoginView.alertOpen");
            row("signup", "closeButton", "screen:LoginView");
            row("signup", "createButton", "true:SignupView.alertOpen");
            row("signup", "firstnameFieldMask", "shown:firstnameField");
            row("feedback", "star3", "flip:feedbackBody.litStars");
            row("control", "tab1", "flip:ThermostatView.tabs.current");
            row("control", "warmerButton", tab ? "flip:LocationsView.changeHost.viewState" : "flip:ThermostatControlView.viewState");
            row("edit", tab ? "editCancel" : "hwConfirmationPanelButton1",
                tab ? "flip:LocationsView.changeHost.viewState" : "flip:ThermostatControlView.viewState");
            row("info", "alertsButton", "true:thermostatInfoBody.dialogOpen");
            row("configure", "fanButton", "true:thermostatConfigureBody.dialogOpen");
            row("fan", "otherSegment", "flip:thermostatConfigureBody.barIndex");
            press("fan", "otherSegment", "flip:thermostatConfigureBody.barIndex");
            row("fan", "btns_two_btn_two", "false:thermostatConfigureBody.dialogOpen");
        }
    }
    void pressDoesWhatATapDoes()
    {
        QFETCH(QString, profile);
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, effect);
        QFETCH(QString, action);
        if (!inChild()) {
            runInChild();
            return;
        }
        QVERIFY(start(profile));
        reach(screen);
        if (QTest::currentTestFailed())
            return;
        settle();
        if (control == QLatin1String("otherSegment"))
            control = QStringLiteral("segment%1").arg(logicOf(QStringLiteral("thermostatConfigureBody"))->property("barIndex").toInt() == 0 ? 1 : 0);
        QQuickItem *item = shownItem(control);
        QVERIFY2(item, qPrintable(control));
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(item);
        QVERIFY(a11y);
        QVERIFY(!a11y->state().invisible);
        QAccessibleActionInterface *actions = a11y->actionInterface();
        QVERIFY(actions);
        const QStringList names = actions->actionNames();
        QVERIFY2(names.contains(QAccessibleActionInterface::pressAction()), qPrintable(names.join(u',')));
        const QAccessible::Role role = a11y->role();
        if (role == QAccessible::CheckBox || role == QAccessible::RadioButton)
            QCOMPARE(names.first(), QAccessibleActionInterface::toggleAction());
        else
            QCOMPARE(names.first(), QAccessibleActionInterface::pressAction());

        const Effect expected = parseEffect(effect);
        QVERIFY2(!holds(expected), "the effect is there before the press");
        actions->doAction(action.isEmpty() ? names.first() : action);
        QVERIFY2(until([&] { return holds(expected); }, 1500), qPrintable(effect));
    }

    void families_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::newRow("phone") << "phone";
        QTest::newRow("small phone") << "smallphone";
        QTest::newRow("tablet") << "tablet";
    }

    // A screen reader reaches the controls of the pager's page in view, not
    // those of the neighbours beside it, and after a swipe the new page's
    // and no longer the old one's.
    void pagerNeighboursHiddenFromReaders_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("locations");
        for (const char *profile : {"phone", "tablet"}) {
            QTest::addRow("%s, locations pager", profile) << profile << true;
            QTest::addRow("%s, thermostat pager", profile) << profile << false;
        }
    }
    void pagerNeighboursHiddenFromReaders()
    {
        QFETCH(QString, profile);
        QFETCH(bool, locations);
        if (!inChild()) {
            runInChild();
            return;
        }
        QVERIFY(start(profile));
        if (locations)
            signIn();
        else
            openThermostat();
        if (QTest::currentTestFailed())
            return;
        QQuickItem *pager = nullptr;
        QVERIFY(until([&] { return (pager = pagerOnView(locations)) && pager->property("selectedItem").value<QQuickItem *>(); }));
        QObject *rules = pager->property("logic").value<QObject *>();
        QVERIFY(rules);
        QVERIFY(until([&] { return !rules->property("animating").toBool(); }));
        settle();
        const int first = pager->property("selectedIndex").toInt();
        QCOMPARE(first, 0);
        QCOMPARE(readersReachOnly(pager, first), QString());

        // A swipe on, along the top of the page.
        const QPointF start = pager->mapToScene(QPointF(pager->width() * 0.85, 12));
        const qreal travel = pager->width() * 0.6;
        QTest::mousePress(m_window, Qt::LeftButton, {}, start.toPoint());
        for (int k = 1; k <= 12; ++k)
            QTest::mouseMove(m_window, (start - QPointF(travel * k / 12, 0)).toPoint());
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, (start - QPointF(travel, 0)).toPoint());
        QVERIFY(until([&] { return pager->property("selectedIndex").toInt() == 1 && !rules->property("animating").toBool(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        QCOMPARE(readersReachOnly(pager, 1), QString());
    }

    // The confirmation panel's Cancel and Send reach a screen reader only
    // while the panel is on view: not before the change, not after Cancel.
    void confirmationButtonsHiddenWhileOut_data() { families_data(); }
    void confirmationButtonsHiddenWhileOut()
    {
        QFETCH(QString, profile);
        if (!inChild()) {
            runInChild();
            return;
        }
        QVERIFY(start(profile));
        openThermostat();
        const QStringList buttons = tablet() ? QStringList{QStringLiteral("editCancel"), QStringLiteral("editAccept")}
                                             : QStringList{QStringLiteral("hwConfirmationPanelButton1"), QStringLiteral("hwConfirmationPanelButton2")};
        settle();
        for (const QString &name : buttons)
            QVERIFY2(hiddenFromReaders(anyItem(name)), qPrintable(name));

        tap(QStringLiteral("warmerButton"));
        QVERIFY(until([&] { return visibleItem(buttons.first()) != nullptr; }));
        QTest::qWait(400); // it slides in
        settle();
        for (const QString &name : buttons)
            QVERIFY2(exposedInWindow(anyItem(name)), qPrintable(name));

        tap(buttons.first());
        QVERIFY(until([&] { return hiddenFromReaders(anyItem(buttons.first())); }));
        for (const QString &name : buttons)
            QVERIFY2(hiddenFromReaders(anyItem(name)), qPrintable(name));
    }
};

QTEST_MAIN(TestAppAccessibility)
#include "tst_appaccessibility.moc"
