// Account creation through the real QML on the offscreen platform, against
// the stand-in cloud: a new account in each edition, from the sign-in
// screen's button to the success message, in both families. Every screen is
// rendered to PNG (build folder, renders/) for a look.

#include "ScreenHarness.h"
#include "StandinFixture.h"

#include "components/BackKey.h"
#include "controllers/Login.h"
#include "utils/Config.h"
#include "utils/Descriptor.h"
#include "utils/DeviceProfile.h"
#include "utils/Platform.h"
#include "views/logic/account/SignupScreenLogic.h"
#include "views/logic/common/OrientationLock.h"

#include <QAccessible>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Drives the sign-up screens as a user would: mouse presses and key strokes go to a real window,
// and the results are read back from QML properties and from the requests the test cloud received.
// A test chooses a device profile, starts the application, and takes the form from openForm(),
// which waits until it is loaded. Items are found by object name, and a form row has three related
// ones: the input "idField", its label "idFieldMask" and its tap area "idFieldMaskArea". Screens
// change asynchronously, so steps that depend on a change poll for it before going on. The cloud
// object is shared by the tests, and init() renews its state before each one.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {
using ScreenHarness::logicOf;
using ScreenHarness::typeText;

// Eleven characters, with capitals, a symbol, a space and a digit. The label check on the phone
// derives its row of asterisks from this length, so the value can change without touching that
// check.
const QString Password = QStringLiteral("Snow&Pine 7");

// Adds questions about the navigator to the harness's screen, and is the type that
// ScreenHarness::start() is asked to create.
struct App : ScreenHarness::Screen
{
    // Number of pages on the navigator's stack. The tests expect 1 after a finished sign-up, which
    // shows that the form and the verification screen were removed and that no second sign-in
    // screen was put on top of them.
    int depth() const { return navigator()->property("depth").toInt(); }
    // True only when the named screen is current and the application is idle as well. Waiting on
    // this therefore also waits out the change of screen, so that a press that follows does not
    // land in the middle of it.
    bool showing(const QString &name) const
    {
        QQuickItem *c = current();
        return c && c->objectName() == name && idle();
    }
};

// Searches the whole object tree below the view, not just direct children, and gives null when the
// view is null or the name is not found.
QQuickItem *inView(QQuickItem *view, const QString &name)
{
    return view ? view->findChild<QQuickItem *>(name) : nullptr;
}

// The middle of the item in scene coordinates, which is what QTest::mouseClick() takes for a
// window. An item of 40 x 20 at (100, 200) gives (120, 210). The point may lie outside the visible
// area, so a scrolled row has to be brought into view first.
QPoint centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Whole inside the form's scroller, as the user sees it.
bool inScrollerView(QQuickItem *view, QQuickItem *item)
{
    // The view must contain an item named "scroller"; it is used without a null check.
    auto *scroller = inView(view, QStringLiteral("scroller"));
    // The frame is widened by one unit on each side, so that rounding of positions does not fail a
    // row that sits exactly on the edge: a scroller from 0 to 400 accepts an item from -1 to 401.
    const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height())).adjusted(-1, -1, 1, 1);
    return shown.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

// The visible controls of a screen that a reader cannot name.
QStringList unnamedControls(QQuickItem *root)
{
    // Collects names rather than answering yes or no, so that a failing check can print which
    // controls lack one.
    QStringList out;
    const auto items = root->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        // isVisible() is false for an item inside a hidden parent too, so rows switched off for an
        // edition are not examined. An item without width offers nothing to press.
        if (!item->isVisible() || item->width() <= 0)
            continue;
        // A type written in QML gets a generated class name with a suffix after the type's own
        // name, so the bar's buttons below are recognised by prefix and not by the full name.
        const QString cls = QString::fromLatin1(item->metaObject()->className());
        // Buttons, check boxes and inputs, and the bar's own icon buttons.
        const bool control = item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
                          || cls.startsWith(QLatin1String("ActionBarButton_"));
        if (!control)
            continue;
        // A control without any accessible interface counts as unnamed, and so does one whose name
        // is only white space.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            out << (item->objectName().isEmpty() ? cls : item->objectName());
    }
    return out;
}

// No text on display holds the password itself.
bool passwordShown(QQuickItem *root)
{
    // Hidden items are searched as well as visible ones, so a label that holds the password fails
    // the check even while it is not on display.
    const auto items = root->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        const QString cls = QString::fromLatin1(item->metaObject()->className());
        if (cls.contains(QLatin1String("TextField")) || cls.contains(QLatin1String("TextInput")))
            continue; // the inputs hide it by their echo mode
        // An item without a text property yields an invalid variant, which converts to an empty
        // string and never matches, so no check of the item's type is needed.
        if (item->property("text").toString().contains(Password))
            return true;
    }
    return false;
}
} // namespace

// The server is started once and listens for the whole run, while each test builds its own
// application and owns it through a unique_ptr. Helpers that use QVERIFY return only from
// themselves when a check fails; the test function that called them carries on unless it asks
// QTest::currentTestFailed().
class TestSignupScreens : public StandinFixture
{
    Q_OBJECT

    std::unique_ptr<App> start(const QString &family, QSize size)
    {
        // The family picks the root page by resource path: "Phone" loads
        // qrc:/Norlet/Phone/Application.qml. Callers verify the returned pointer before they use
        // it.
        return ScreenHarness::start<App>(ScreenHarness::FamilyRoot, size,
                                         {{QStringLiteral("navigatorUrl"),
                                           QStringLiteral("qrc:/Norlet/%1/Application.qml").arg(family)}});
    }

    void render(App &app, const QString &name)
    {
        // The fixed pause comes first because QTRY_VERIFY returns at once when idle() is already
        // true, which would leave no time for anything that idle() does not cover.
        QTest::qWait(350);
        QTRY_VERIFY(app.idle());
        QVERIFY(ScreenHarness::saveRender(app, name));
    }

    void useProfile(const QString &name)
    {
        // Called before start() in every test, so that the application is built under the chosen
        // profile.
        QVERIFY(ScreenHarness::useProfile(name));
    }

    void click(App &app, QQuickItem *item)
    {
        // A missing item is reported as a failed check here instead of being dereferenced in
        // centre().
        QVERIFY(item);
        // The press goes to a point in the window, not to the item, so whatever lies on top at
        // that point receives it. The item has to be in view, as nothing here scrolls.
        QTest::mouseClick(app.window, Qt::LeftButton, {}, centre(item));
    }

    // Taps a row's mask, so its input shows and takes focus.
    void openInput(App &app, QQuickItem *view, const QString &name)
    {
        QQuickItem *mask = inView(view, name + QStringLiteral("MaskArea"));
        QVERIFY2(mask, qPrintable(name));
        // Bring the row into view first; the form scrolls.
        auto *scroller = inView(view, QStringLiteral("scroller"));
        // The row's top relative to the visible part of the scroller: negative when the row is
        // scrolled off above, larger than the height when it is below.
        const QPointF inScroller = scroller->mapFromItem(mask, QPointF(0, 0));
        if (inScroller.y() < 0 || inScroller.y() + mask->height() > scroller->height()) {
            // Moves the row to 20 units below the scroller's top. With contentY 100 and the row at
            // 500, the new contentY is 580. Near the start of the form the sum can fall below
            // zero, as with 10 - 5 - 20 = -15, and is then held at 0.
            const qreal y = scroller->property("contentY").toReal() + inScroller.y() - 20;
            scroller->setProperty("contentY", qMax<qreal>(0, y));
        }
        click(app, mask);
        // Key strokes go to the item with focus, so typing may start only after the input behind
        // the mask has taken it.
        QTRY_VERIFY2(inView(view, name)->hasActiveFocus(), qPrintable(name));
    }

    // From the sign-in screen's button to a loaded form.
    QQuickItem *openForm(App &app)
    {
        // Failures are reported as null because QVERIFY ends in a plain return and cannot be used
        // in a function that returns a pointer. Callers check the result with their own QVERIFY.
        QQuickItem *login = app.current();
        if (!login || login->objectName() != QLatin1String("LoginView"))
            return nullptr;
        QQuickItem *button = inView(login, QStringLiteral("signupButton"));
        if (!button)
            return nullptr;
        QTest::mouseClick(app.window, Qt::LeftButton, {}, centre(button));
        if (!QTest::qWaitFor([&] { return app.showing(QStringLiteral("SignupView")); }, 5000))
            return nullptr;
        QQuickItem *form = app.current();
        // Being on show is not enough: the screen appears before its lists have arrived, as the
        // failed load in smallPhoneAndFailedLoad() shows, so the form is handed out only once its
        // logic reports that it is initialized.
        if (!QTest::qWaitFor([&] { return logicOf(form)->property("initialized").toBool(); }, 5000))
            return nullptr;
        return form;
    }

    // Picks row `row` of the selection list the mask `mask` opens.
    void pick(App &app, QQuickItem *form, const QString &mask, const QString &title, int row, const QString &render = {})
    {
        openSelection(app, form, mask);
        QQuickItem *select = app.current();
        // Every list uses the same selection screen, so the title is what tells that the right one
        // was opened.
        QCOMPARE(logicOf(select)->property("title").toString(), title);
        // The parameter hides the method of the same name, hence the explicit this.
        if (!render.isEmpty())
            this->render(app, render);
        auto *list = inView(select, QStringLiteral("selectList"));
        QVERIFY(list);
        // A list view creates items only for rows in or near its visible part. The row is moved to
        // the middle first, or itemAtIndex() would have nothing to return for a row far down, such
        // as 23 in the state list.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* Center */));
        QQuickItem *rowItem = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
        QTRY_VERIFY(rowItem);
        click(app, rowItem);
        // A press on a row both chooses it and closes the list, so the form is current again when
        // this helper returns.
        QTRY_VERIFY(app.showing(QStringLiteral("SignupView")));
    }

    // Scrolls the row into view as openInput() does, but waits for another screen instead of for
    // focus, because such a row opens a list and is not typed into.
    void openSelection(App &app, QQuickItem *form, const QString &mask)
    {
        auto *area = inView(form, mask + QStringLiteral("MaskArea"));
        QVERIFY(area);
        auto *scroller = inView(form, QStringLiteral("scroller"));
        const QPointF p = scroller->mapFromItem(area, QPointF(0, 0));
        if (p.y() < 0 || p.y() + area->height() > scroller->height())
            scroller->setProperty("contentY", qMax<qreal>(0, scroller->property("contentY").toReal() + p.y() - 20));
        click(app, area);
        QTRY_VERIFY(app.showing(QStringLiteral("SignupViewSelect")));
    }

    // A value shown whole: nothing elided, no line wider than its box, every
    // line inside its row, and the text as the logic has it apart from the
    // line breaks; `lines` takes the number of lines.
    static void checkWhole(QQuickItem *label, const QString &value, int *lines = nullptr)
    {
        QVERIFY(label);
        // The checks go from layout to content: text that is elided or too wide fails before the
        // strings are compared. Callers ask QTest::currentTestFailed() afterwards, since a failure
        // in here does not stop them.
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(value));
        // Half a unit of tolerance allows for fractional text widths.
        QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5, qPrintable(value));
        QQuickItem *row = label->parentItem();
        // Uses the height of the text itself, not of the label, so lines that spill out of the
        // label's box are caught as soon as they pass the row's edge.
        QVERIFY2(label->y() >= 0 && label->y() + label->property("contentHeight").toReal() <= row->height(),
                 qPrintable(value));
        // A broken identifier reads "00:1A:2B:FF:", a line break, then "FE:3C:4D:5E". With the
        // break removed it must equal the plain value, which the label also keeps unbroken in its
        // value property.
        QCOMPARE(label->property("text").toString().remove(u'\n'), value);
        QCOMPARE(label->property("value").toString(), value);
        if (lines)
            *lines = label->property("lineCount").toInt();
    }

    // Filters by operation name and keeps the order of arrival. The tests compare the size of the
    // result with 1, so a request sent twice fails as surely as one never sent.
    QList<ReceivedRequest> requestsOf(const QString &op) const
    {
        QList<ReceivedRequest> out;
        for (const auto &r : m_cloud.requests())
            if (r.op == op)
                out << r;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ScreenHarness::loadFonts());
        QVERIFY(listenCloud(Account::None));
    }

    void cleanupTestCase()
    {
        TestSupport::resetAll();
    }

    void init()
    {
        QVERIFY(freshCloud(Endpoints::MobileAndWeb));
        OrientationLock::resetForTest();
        // smallPhoneAndFailedLoad() turns this on. Switching it off before every test keeps the
        // state list available whatever ran before.
        m_cloud.setNoStates(false);
    }

    // Standard edition on a phone: the device identifier typed key by key,
    // Enter through the form, a state and a time zone picked from their
    // lists, the look-up, the code and the success message.
    void standardEditionOnPhone()
    {
        useProfile(QStringLiteral("phone"));
        auto app = start(QStringLiteral("Phone"), QSize(320, 480));
        QVERIFY(app);
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
        QQuickItem *form = openForm(*app);
        QVERIFY(form);
        QObject *logic = logicOf(form);
        QVERIFY(inView(form, QStringLiteral("deviceChoicePanel"))->isVisible());
        // The row around the input is tested, not the input: an input is hidden behind its mask
        // until it is tapped, so its own visibility would say nothing about the edition.
        QVERIFY(!inView(form, QStringLiteral("phoneField"))->parentItem()->isVisible());
        QCOMPARE(inView(form, QStringLiteral("timezoneFieldMask"))->property("text").toString(),
                 QStringLiteral("Central Standard Time (CST)"));
        QVERIFY2(unnamedControls(form).isEmpty(), qPrintable(unnamedControls(form).join(QStringLiteral(", "))));
        render(*app, QStringLiteral("phone-signup"));

        // Sixteen keystrokes without colons, a seventeenth dropped.
        openInput(*app, form, QStringLiteral("idField"));
        // Seventeen characters are typed and sixteen are kept. With the seven colons that the
        // field puts in, the text is 16 + 7 = 23 long, and the caret stands at 23, its end.
        typeText(app->window, QStringLiteral("001a2bfffe3c4d5e9"));
        auto *id = inView(form, QStringLiteral("idField"));
        QCOMPARE(id->property("text").toString(), QStringLiteral("00:1a:2b:ff:fe:3c:4d:5e"));
        QCOMPARE(id->property("cursorPosition").toInt(), 23);
        // A deletion inside it is not reformatted and leaves the caret where
        // it was; the colon typed back reformats it and the caret goes to the end.
        QTest::keyClick(app->window, Qt::Key_Left);
        // Two steps left take the caret from 23 to 21, just behind the last colon, which is the
        // character at index 20. Backspace then removes that colon and leaves the caret at 20.
        QTest::keyClick(app->window, Qt::Key_Left);
        QTest::keyClick(app->window, Qt::Key_Backspace);
        QCOMPARE(id->property("text").toString(), QStringLiteral("00:1a:2b:ff:fe:3c:4d5e"));
        QCOMPARE(id->property("cursorPosition").toInt(), 20);
        QTest::keyClick(app->window, ':');
        QCOMPARE(id->property("text").toString(), QStringLiteral("00:1a:2b:ff:fe:3c:4d:5e"));
        QCOMPARE(id->property("cursorPosition").toInt(), 23);

        // Enter moves on through the personal rows.
        const QList<QPair<QString, QString>> typed = {{"idField", ""},
                                                      {"firstnameField", "Ada"},
                                                      {"lastnameField", "Lind"},
                                                      {"usernameField", "ada@norlet.example"},
                                                      {"passwordField", Password},
                                                      {"passwordField2", Password}};
        // The list begins with idField because it still has the focus. Each round waits for the
        // next input to take focus before typing, so the loop proves the order in which Enter
        // walks the rows.
        for (int i = 0; i < typed.size(); ++i) {
            QTRY_VERIFY2(inView(form, typed[i].first)->hasActiveFocus(), qPrintable(typed[i].first));
            // In view with no soft keyboard open.
            QTRY_VERIFY2(inScrollerView(form, inView(form, typed[i].first)), qPrintable(typed[i].first));
            typeText(app->window, typed[i].second);
            QTest::keyClick(app->window, Qt::Key_Return);
        }
        // Country is a selection: the retyped password hands on to the address.
        QTRY_VERIFY(inView(form, QStringLiteral("addressField"))->hasActiveFocus());
        QTRY_VERIFY(inScrollerView(form, inView(form, QStringLiteral("addressField"))));
        // The label shows one asterisk for each character of the password, eleven here.
        QCOMPARE(inView(form, QStringLiteral("passwordFieldMask"))->property("text").toString(), QString(Password.size(), u'*'));
        QCOMPARE(inView(form, QStringLiteral("idFieldMask"))->property("text").toString(), QStringLiteral("00:1a:2b:ff:fe:3c:4d:5e"));
        QVERIFY(!passwordShown(form));
        typeText(app->window, QStringLiteral("1 Lake Ave"));
        QTest::keyClick(app->window, Qt::Key_Return);
        QTRY_VERIFY(inView(form, QStringLiteral("cityField"))->hasActiveFocus());
        QTRY_VERIFY(inScrollerView(form, inView(form, QStringLiteral("cityField"))));
        typeText(app->window, QStringLiteral("Duluth"));
        QTest::keyClick(app->window, Qt::Key_Return);
        QTRY_VERIFY(inView(form, QStringLiteral("zipcodeField"))->hasActiveFocus());
        QTRY_VERIFY(inScrollerView(form, inView(form, QStringLiteral("zipcodeField"))));
        // The keyboard opens over the lower half: the form's bottom rises by
        // its height and the input being edited stays in view above it.
        auto *scroller = inView(form, QStringLiteral("scroller"));
        // Remembered so that the height with the keyboard open, and again after it has closed, can
        // be compared with it.
        const qreal fullHeight = scroller->height();
        scroller->setProperty("contentY", 0);
        // The logic is called directly, in place of a real keyboard. Under the phone profile a
        // reported height of 440 must take 220 off the scroller, half the reported number.
        qobject_cast<SignupScreenLogic *>(logic)->softKeyboardChanged(true, 440);
        QTRY_COMPARE(scroller->height(), fullHeight - 220);
        auto *zipcode = inView(form, QStringLiteral("zipcodeField"));
        // Checks the input's lower edge against the shortened scroller, and the next check its
        // upper edge, so the row must be in view as a whole. The scroll position was set to 0
        // beforehand, which leaves it to the form to bring the row back.
        QTRY_VERIFY(scroller->mapFromItem(zipcode, QPointF(0, zipcode->height())).y() <= scroller->height());
        QVERIFY(scroller->mapFromItem(zipcode, QPointF(0, 0)).y() >= 0);
        qobject_cast<SignupScreenLogic *>(logic)->softKeyboardChanged(false, 0);
        QTRY_COMPARE(scroller->height(), fullHeight);
        typeText(app->window, QStringLiteral("55802"));
        QTest::keyClick(app->window, Qt::Key_Return);
        // No typed row follows the postal code, so Enter ends the editing instead of moving the
        // focus on.
        QTRY_VERIFY(!inView(form, QStringLiteral("zipcodeField"))->hasActiveFocus());
        QCOMPARE(inView(form, QStringLiteral("zipcodeFieldMask"))->property("text").toString(), QStringLiteral("55802"));
        render(*app, QStringLiteral("phone-signup-filled"));

        // Minnesota from the state list, Eastern time from the zones.
        pick(*app, form, QStringLiteral("stateField"), QStringLiteral("Select State or Province"), 23,
             QStringLiteral("phone-signup-select-state"));
        QCOMPARE(inView(form, QStringLiteral("stateFieldMask"))->property("text").toString(), QStringLiteral("Minnesota"));
        pick(*app, form, QStringLiteral("timezoneField"), QStringLiteral("Select Timezone"), 6,
             QStringLiteral("phone-signup-select-timezone"));
        QCOMPARE(inView(form, QStringLiteral("timezoneFieldMask"))->property("text").toString(),
                 QStringLiteral("Eastern Standard Time (EST)"));
        // A visit to the selection screens must not disturb what was typed before.
        QCOMPARE(inView(form, QStringLiteral("cityFieldMask"))->property("text").toString(), QStringLiteral("Duluth"));

        // Back from a list without a pick changes nothing.
        openSelection(*app, form, QStringLiteral("countryField"));
        click(*app, inView(app->current(), QStringLiteral("backButton")));
        QTRY_VERIFY(app->showing(QStringLiteral("SignupView")));
        QCOMPARE(inView(form, QStringLiteral("countryFieldMask"))->property("text").toString(), QStringLiteral("United States"));

        click(*app, inView(form, QStringLiteral("createButton")));
        // The longer timeout covers the look-up at the service, which has to succeed before the
        // verification screen opens.
        QTRY_VERIFY_WITH_TIMEOUT(app->showing(QStringLiteral("SignupViewConfirm")), 5000);
        QQuickItem *confirm = app->current();
        QObject *confirmLogic = logicOf(confirm);
        QVERIFY(confirmLogic->property("showDeviceIDField").toBool());
        QCOMPARE(inView(confirm, QStringLiteral("idLabel"))->property("text").toString(), QStringLiteral("00:1a:2b:ff:fe:3c:4d:5e"));
        QVERIFY2(unnamedControls(confirm).isEmpty(), qPrintable(unnamedControls(confirm).join(QStringLiteral(", "))));
        QVERIFY(!passwordShown(confirm));
        render(*app, QStringLiteral("phone-signup-confirm"));

        openInput(*app, confirm, QStringLiteral("pinField"));
        // Any change of the code, a deletion inside it too, puts the caret at its end.
        auto *pin = inView(confirm, QStringLiteral("pinField"));
        // With the caret after "12", Backspace removes the 2 and leaves "134". The caret would
        // stand at 1 after a plain deletion, so 3 shows that the field moved it to the end.
        typeText(app->window, QStringLiteral("1234"));
        QTest::keyClick(app->window, Qt::Key_Left);
        QTest::keyClick(app->window, Qt::Key_Left);
        QCOMPARE(pin->property("cursorPosition").toInt(), 2);
        QTest::keyClick(app->window, Qt::Key_Backspace);
        QCOMPARE(pin->property("text").toString(), QStringLiteral("134"));
        QCOMPARE(pin->property("cursorPosition").toInt(), 3);
        // Selecting the old code lets the next key strokes replace it. Of "42-42 42x" only the six
        // digits remain.
        QMetaObject::invokeMethod(pin, "selectAll");
        typeText(app->window, QStringLiteral("42-42 42x"));
        QCOMPARE(pin->property("text").toString(), QStringLiteral("424242"));
        QTest::keyClick(app->window, Qt::Key_Return);
        QTRY_COMPARE(inView(confirm, QStringLiteral("pinFieldMask"))->property("text").toString(), QStringLiteral("424242"));
        click(*app, inView(confirm, QStringLiteral("verifyButton")));
        QTRY_VERIFY_WITH_TIMEOUT(confirmLogic->property("alertOpen").toBool(), 5000);
        // The title is checked because an open alert alone proves nothing: failures are reported
        // through the same alert.
        QCOMPARE(confirmLogic->property("alertTitle").toString(), QStringLiteral("Success"));
        render(*app, QStringLiteral("phone-signup-success"));

        const auto sent = requestsOf(QStringLiteral("verifyAccount"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("deviceMac"), QStringLiteral("00:1a:2b:ff:fe:3c:4d:5e"));
        // The test never typed this value. It ends in the identifier's last four digits, 4d and
        // 5e, in capitals.
        QCOMPARE(sent.first().value("deviceID"), QStringLiteral("TS-4D5E"));
        // The account is sent with the code behind the chosen row, while the form displays the
        // name Minnesota. Country and time zone are sent as codes as well.
        QCOMPARE(sent.first().value("state"), QStringLiteral("MN"));
        QCOMPARE(sent.first().value("country"), QStringLiteral("US"));
        // Belongs to the Eastern zone picked above. The partner test leaves the zone alone and
        // expects 24.
        QCOMPARE(sent.first().value("timezone"), QStringLiteral("25"));
        QCOMPARE(sent.first().value("city"), QStringLiteral("Duluth"));

        QMetaObject::invokeMethod(confirmLogic, "onAlertAccept");
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
        QCOMPARE(app->depth(), 1);
    }

    // Partner edition on a tablet: a phone number, no device identifier; a
    // refused look-up keeps the form; the close cross leaves without a trace.
    void partnerEditionOnTablet()
    {
        // The descriptor selects the edition, so it is set before the application starts.
        Descriptor::setForTest(QStringLiteral("com.marbrook.tessaly"));
        useProfile(QStringLiteral("tablet"));
        auto app = start(QStringLiteral("Tablet"), QSize(1024, 768));
        QVERIFY(app);
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
        QQuickItem *form = openForm(*app);
        QVERIFY(form);
        QObject *logic = logicOf(form);
        QVERIFY(!inView(form, QStringLiteral("deviceChoicePanel"))->isVisible());
        QVERIFY(inView(form, QStringLiteral("phoneField"))->parentItem()->isVisible());
        QVERIFY2(unnamedControls(form).isEmpty(), qPrintable(unnamedControls(form).join(QStringLiteral(", "))));

        // The chain for this edition has no identifier and takes the phone number between the last
        // name and the e-mail address. The address used first is one that the service refuses.
        const QList<QPair<QString, QString>> typed = {{"firstnameField", "Bo"},
                                                      {"lastnameField", "Strand"},
                                                      {"phoneField", "+47 22 00 00 00"},
                                                      {"usernameField", "demo.owner@norlet.example"},
                                                      {"passwordField", Password},
                                                      {"passwordField2", Password}};
        openInput(*app, form, typed.first().first);
        for (const auto &[name, text] : typed) {
            QTRY_VERIFY2(inView(form, name)->hasActiveFocus(), qPrintable(name));
            typeText(app->window, text);
            QTest::keyClick(app->window, Qt::Key_Return);
        }
        // Norway has no states: the state is typed.
        pick(*app, form, QStringLiteral("countryField"), QStringLiteral("Select Country"), 3,
             QStringLiteral("tablet-signup-select-country"));
        QCOMPARE(inView(form, QStringLiteral("countryFieldMask"))->property("text").toString(), QStringLiteral("Norway"));
        // The decorator belongs to the selection form of the row; with it hidden, the same row
        // takes typed text.
        QVERIFY(!inView(form, QStringLiteral("stateFieldDecorator"))->isVisible());
        for (const auto &[name, text] : QList<QPair<QString, QString>>{{"addressField", "Storgata 1"},
                                                                       {"cityField", "Oslo"},
                                                                       {"stateField", "Oslo"},
                                                                       {"zipcodeField", "0155"}}) {
            // Each row is opened by a tap, so these values do not depend on where Enter would
            // lead. For stateField this works only because the chosen country has no list;
            // otherwise the tap would open the selection screen.
            openInput(*app, form, name);
            typeText(app->window, text);
            QTest::keyClick(app->window, Qt::Key_Return);
        }
        render(*app, QStringLiteral("tablet-signup"));

        // The demo address is taken: the service's reason, the form as it was.
        click(*app, inView(form, QStringLiteral("createButton")));
        QTRY_VERIFY_WITH_TIMEOUT(logic->property("alertOpen").toBool(), 5000);
        QCOMPARE(logic->property("alertText").toString(), QStringLiteral("This e-mail address is already registered."));
        render(*app, QStringLiteral("tablet-signup-refused"));
        QMetaObject::invokeMethod(logic, "onAlertAccept");
        // Checked at once and without polling: accepting a refusal must leave the form in place,
        // unlike accepting a failed load, which closes it.
        QVERIFY(app->showing(QStringLiteral("SignupView")));
        QCOMPARE(inView(form, QStringLiteral("stateFieldMask"))->property("text").toString(), QStringLiteral("Oslo"));

        openInput(*app, form, QStringLiteral("usernameField"));
        auto *email = inView(form, QStringLiteral("usernameField"));
        // The refused address is still in the input, so it is selected for the new one to replace
        // it.
        QMetaObject::invokeMethod(email, "selectAll");
        typeText(app->window, QStringLiteral("bo@norlet.example"));
        QTest::keyClick(app->window, Qt::Key_Return);
        click(*app, inView(form, QStringLiteral("createButton")));
        QTRY_VERIFY_WITH_TIMEOUT(app->showing(QStringLiteral("SignupViewConfirm")), 5000);
        QQuickItem *confirm = app->current();
        QObject *confirmLogic = logicOf(confirm);
        QVERIFY(!confirmLogic->property("showDeviceIDField").toBool());
        QVERIFY(!inView(confirm, QStringLiteral("devicePanel"))->isVisible());
        render(*app, QStringLiteral("tablet-signup-confirm"));

        // Back to the form: everything as it was, the typed state too, and
        // Create takes the user to the verification screen again.
        BackKey::instance()->watch(app->window);
        // Escape acts as the back key once the window is being watched.
        QTest::keyClick(app->window, Qt::Key_Escape);
        QTRY_VERIFY(app->showing(QStringLiteral("SignupView")));
        // Compares the objects themselves: the form stayed alive beneath the verification screen
        // and was not built anew.
        QCOMPARE(app->current(), form);
        QCOMPARE(inView(form, QStringLiteral("stateFieldMask"))->property("text").toString(), QStringLiteral("Oslo"));
        QCOMPARE(inView(form, QStringLiteral("cityFieldMask"))->property("text").toString(), QStringLiteral("Oslo"));
        QCOMPARE(inView(form, QStringLiteral("countryFieldMask"))->property("text").toString(), QStringLiteral("Norway"));
        click(*app, inView(form, QStringLiteral("createButton")));
        QTRY_VERIFY_WITH_TIMEOUT(app->showing(QStringLiteral("SignupViewConfirm")), 5000);
        QVERIFY(!logic->property("alertOpen").toBool());
        // Going back removed the earlier verification screen, so the item and its logic are
        // fetched again before use.
        confirm = app->current();
        confirmLogic = logicOf(confirm);

        openInput(*app, confirm, QStringLiteral("pinField"));
        typeText(app->window, QStringLiteral("424242"));
        click(*app, inView(confirm, QStringLiteral("verifyButton")));
        QTRY_VERIFY_WITH_TIMEOUT(confirmLogic->property("alertOpen").toBool(), 5000);
        QCOMPARE(confirmLogic->property("alertTitle").toString(), QStringLiteral("Success"));
        const auto sent = requestsOf(QStringLiteral("verifyUserAccount"));
        // Create was pressed three times, once refused and twice accepted, yet the account is sent
        // just once, after the code has been entered.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("phone"), QStringLiteral("+47 22 00 00 00"));
        QCOMPARE(sent.first().value("country"), QStringLiteral("NO"));
        // A typed state is sent as it was typed, where a chosen one is sent as a code.
        QCOMPARE(sent.first().value("state"), QStringLiteral("Oslo"));
        QCOMPARE(sent.first().value("timezone"), QStringLiteral("24"));
        QMetaObject::invokeMethod(confirmLogic, "onAlertAccept");
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
        QCOMPARE(app->depth(), 1);

        // A new form starts empty; its close cross returns at once.
        form = openForm(*app);
        QVERIFY(form);
        // An empty row's label shows its prompt, so finding the prompt means that the name from
        // the previous sign-up is gone.
        QCOMPARE(inView(form, QStringLiteral("firstnameFieldMask"))->property("text").toString(), QStringLiteral("First name"));
        click(*app, inView(form, QStringLiteral("closeButton")));
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
    }

    // The device identifier, which the user checks on the form and on the
    // verification screen, and the time zone are shown whole on every size:
    // the identifier on one line when it fits, else broken after its middle
    // colon; a long time zone on more lines, its row growing.
    void wholeValues_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("idLines");   // the identifier in capitals
        // Each row gives the profile, the family, the window size and the number of lines the
        // identifier must take. Profile and size belong together, and the profile's name also
        // starts the names of the rendered images.
        QTest::newRow("phone") << "phone" << "Phone" << QSize(320, 480) << 2;
        QTest::newRow("small phone") << "smallphone" << "Phone" << QSize(284, 427) << 2;
        QTest::newRow("tablet") << "tablet" << "Tablet" << QSize(1024, 768) << 1;
    }
    void wholeValues()
    {
        QFETCH(QString, profile);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        QFETCH(int, idLines);
        const QString id = QStringLiteral("00:1A:2B:FF:FE:3C:4D:5E");
        useProfile(profile);
        auto app = start(family, size);
        QVERIFY(app);
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
        QQuickItem *form = openForm(*app);
        QVERIFY(form);
        QObject *logic = logicOf(form);

        openInput(*app, form, QStringLiteral("idField"));
        typeText(app->window, QStringLiteral("001A2BFFFE3C4D5E"));
        QTest::keyClick(app->window, Qt::Key_Return);
        // Waits for the input to give way to its label, since the label is what gets measured.
        QTRY_VERIFY(!inView(form, QStringLiteral("idField"))->isVisible());
        int lines = 0;
        checkWhole(inView(form, QStringLiteral("idFieldMask")), id, &lines);
        // Stops the test here, so that a failure inside the helper is not followed by others that
        // merely result from it.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(lines, idLines);
        checkWhole(inView(form, QStringLiteral("timezoneFieldMask")), QStringLiteral("Central Standard Time (CST)"));
        if (QTest::currentTestFailed())
            return;
        // The longest time zone.
        pick(*app, form, QStringLiteral("timezoneField"), QStringLiteral("Select Timezone"), 9);
        checkWhole(inView(form, QStringLiteral("timezoneFieldMask")),
                   QStringLiteral("Puerto Rico and US Virgin Islands Time (PRT)"));
        if (QTest::currentTestFailed())
            return;
        auto *scroller = inView(form, QStringLiteral("scroller"));
        // Scrolls to the very end: content of 900 in a scroller of 400 gives 500. When the content
        // is shorter than the scroller the difference is negative and 0 is used.
        scroller->setProperty("contentY", qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height()));
        render(*app, profile + QStringLiteral("-signup-whole"));
        scroller->setProperty("contentY", 0);
        render(*app, profile + QStringLiteral("-signup-whole-id"));

        // Fills the remaining rows through the logic instead of the keyboard, since typing and
        // focus are covered by standardEditionOnPhone(). The names are the inputs' object names.
        // The identifier typed earlier stays as it is.
        for (const auto &[name, text] : QList<QPair<QString, QString>>{{"firstnameField", "Ada"},
                                                                       {"lastnameField", "Lind"},
                                                                       {"usernameField", "ada@norlet.example"},
                                                                       {"passwordField", Password},
                                                                       {"passwordField2", Password},
                                                                       {"addressField", "1 Lake Ave"},
                                                                       {"cityField", "Duluth"},
                                                                       {"zipcodeField", "55802"}})
            QMetaObject::invokeMethod(logic, "setInputText", Q_ARG(QString, name), Q_ARG(QString, text));
        // click() does not scroll, so the end of the form, where the button is, is brought into
        // view first.
        scroller->setProperty("contentY", qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height()));
        click(*app, inView(form, QStringLiteral("createButton")));
        QTRY_VERIFY_WITH_TIMEOUT(app->showing(QStringLiteral("SignupViewConfirm")), 5000);
        checkWhole(inView(app->current(), QStringLiteral("idLabel")), id, &lines);
        if (QTest::currentTestFailed())
            return;
        // The verification screen must break the identifier into as many lines as the form did.
        QCOMPARE(lines, idLines);
        render(*app, profile + QStringLiteral("-signup-confirm-whole"));
    }

    // The smallest phone; a failed list load: the message, then the form
    // closes; a list without any state or province: the form opens.
    void smallPhoneAndFailedLoad()
    {
        useProfile(QStringLiteral("smallphone"));
        auto app = start(QStringLiteral("Phone"), QSize(284, 427));
        QVERIFY(app);
        QQuickItem *form = openForm(*app);
        QVERIFY(form);
        render(*app, QStringLiteral("smallphone-signup"));
        click(*app, inView(form, QStringLiteral("closeButton")));
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));

        // Set before the button is pressed, because opening the form is what starts the loading of
        // the lists.
        m_cloud.injectFault(QStringLiteral("states"), StandinServer::Fault::Http500);
        QQuickItem *login = app->current();
        // openForm() waits for a form that has finished loading, so the button is pressed directly
        // here and the test waits for the alert instead.
        QTest::mouseClick(app->window, Qt::LeftButton, {}, centre(inView(login, QStringLiteral("signupButton"))));
        QTRY_VERIFY(app->showing(QStringLiteral("SignupView")));
        QObject *logic = logicOf(app->current());
        QTRY_VERIFY(logic->property("alertOpen").toBool());
        QCOMPARE(logic->property("alertTitle").toString(), QStringLiteral("Alert"));
        render(*app, QStringLiteral("smallphone-signup-load-failed"));
        QMetaObject::invokeMethod(logic, "onAlertAccept");
        // Without its lists the form is of no use, so accepting the message leads back to the
        // sign-in screen.
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));

        // No state or province at all, sent as an empty list: the form opens
        // and takes the state as typed text.
        m_cloud.setNoStates(true);
        form = openForm(*app);
        QVERIFY(form);
        // An empty list is a valid answer and must not raise the alert that a failed request does.
        QVERIFY(!logicOf(form)->property("alertOpen").toBool());
        QVERIFY(!inView(form, QStringLiteral("stateFieldDecorator"))->isVisible());
        // Opening the row as an input succeeds only if it is no longer a selection, so this also
        // confirms that the row has changed its kind.
        openInput(*app, form, QStringLiteral("stateField"));
        typeText(app->window, QStringLiteral("Texas"));
        QTest::keyClick(app->window, Qt::Key_Return);
        QTRY_COMPARE(inView(form, QStringLiteral("stateFieldMask"))->property("text").toString(), QStringLiteral("Texas"));
        render(*app, QStringLiteral("smallphone-signup-no-states"));
        click(*app, inView(form, QStringLiteral("closeButton")));
        QTRY_VERIFY(app->showing(QStringLiteral("LoginView")));
    }
};

// Supplies main() with the application object and runs the private slots as tests. The generated
// file is included below because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestSignupScreens)
#include "tst_signupscreens.moc"
