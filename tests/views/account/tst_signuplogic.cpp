// The account screens without pixels: the identifier formatter and the code
// filter keystroke by keystroke, the form's checks in order, the lists, the
// Enter order, the record, the selection list and the verification screen,
// against the stand-in cloud.

#include "StandinFixture.h"
#include "TestSupport.h"

#include "controllers/Login.h"
#include "utils/Config.h"
#include "utils/Descriptor.h"
#include "utils/DeviceProfile.h"
#include "utils/Platform.h"
#include "views/logic/account/SignupField.h"
#include "views/logic/account/SignupInput.h"
#include "views/logic/account/SignupRecord.h"
#include "views/logic/account/SignupViewConfirmLogic.h"
#include "views/logic/account/SignupViewLogic.h"
#include "views/logic/account/SignupViewSelectLogic.h"
#include "views/logic/common/EmailValidator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Both values go to Descriptor::setForTest to choose the edition. The partner edition asks for no
// device ID but offers a phone number; the standard one is the other way round.
const QString PartnerId = QStringLiteral("com.marbrook.tessaly");
const QString StandardId = QStringLiteral("com.norlet.cloud");
// Eight pairs in upper case. Later tests expect it back unchanged in the record and the requests,
// so it also shows that letter case survives.
const QString GoodId = QStringLiteral("00:1A:2B:FF:FE:3C:4D:5E");

// Keystrokes into the identifier input: each one is the input's text plus
// the character, at the end, run through the formatter.
QString typeIntoId(QString *cache, QString shown, const QString &keys)
{
    for (QChar c : keys) {
        // The formatter needs the previous text to tell typing from deleting, so cache and shown
        // text are both carried to the next keystroke. Typing "0A" goes "0", then "0A:", and a
        // further "b" arrives as "0A:b".
        const auto edit = SignupInput::formatDeviceId(*cache, shown + c);
        *cache = edit.cache;
        shown = edit.text;
    }
    return shown;
}

// A country list as the web endpoint sends it.
QString countriesBody(const QList<QPair<QString, QString>> &countries, const QJsonObject &states)
{
    // The answer nests both lists under "result": countries as an array of code and name, states
    // as an object keyed by country code. A country without a key there has no states.
    QJsonArray list;
    for (const auto &c : countries)
        list.append(QJsonObject{{"code", c.first}, {"name", c.second}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"result", QJsonObject{{"countries", list},
                                                                              {"states_provinces", states}}}})
                                 .toJson(QJsonDocument::Compact));
}

QJsonArray statesList(const QStringList &codes)
{
    // Codes and names differ ("AL", "State AL"), so a test can tell whether the form shows the
    // name or sends the code.
    QJsonArray a;
    for (const QString &c : codes)
        a.append(QJsonObject{{"code", c}, {"name", QStringLiteral("State ") + c}});
    return a;
}

// A form on display, with what it asks its view to do.
struct ShownForm
{
    // Members are built before this body runs, so the spies are already listening when the first
    // showing starts its request.
    ShownForm() { logic.setScreenActive(true); }
    // Must stay ahead of the spies: they connect to it as they are built, and members are
    // destroyed in reverse order.
    SignupViewLogic logic;
    QSignalSpy selections{&logic, &SignupViewLogic::openSelection};
    QSignalSpy confirms{&logic, &SignupViewLogic::openConfirm};
    QSignalSpy closes{&logic, &SignupViewLogic::closeRequested};
    QSignalSpy focus{&logic, &SignupViewLogic::focusRequested};

    // The field is looked up afresh on each call by the same names that validInputs() uses.
    SignupField *f(const QString &name) const { return logic.field(name); }
    QString mask(const QString &name) const { return f(name)->mask(); }
    // Goes through setInputText as a keystroke would, so the identifier is reformatted on the way
    // in.
    void set(const QString &name, const QString &text) { logic.setInputText(name, text); }
    // Back from a selection list.
    void returnToForm()
    {
        // The form acts on becoming active, so it must be covered first. The same two steps also
        // stand for a return from the verification screen.
        logic.setScreenActive(false);
        logic.setScreenActive(true);
    }
};

// Valid inputs in the order the checks read them.
const QList<QPair<QString, QString>> &validInputs()
{
    // The order carries meaning: checksInOrder() fills the inputs up to the one under test and
    // empties the later ones, so the alert names the first check that fails.
    static const QList<QPair<QString, QString>> inputs = {
        {"idField", GoodId},
        {"firstnameField", "Ada"},
        {"lastnameField", "Lind"},
        {"phoneField", "+1 218 555 0100"},
        {"usernameField", "ada@norlet.example"},
        {"passwordField", "Snow&Pine 7"},
        {"passwordField2", "Snow&Pine 7"},
        {"countryField", ""}, // from the list
        {"addressField", "1 Lake Ave"},
        {"cityField", "Duluth"},
        {"stateField", "Finnmark"},
        {"zipcodeField", "55802"},
    };
    return inputs;
}
} // namespace

// Runs the screens' logic classes without views, with signals recorded by spies in place of
// navigation. The chosen country, state and time zone, the loaded lists and the edition are
// reached through static calls on Login, Timezone and Descriptor, so they outlive a single form.
// Some tests rely on that to load lists with one object and read them with another, and init()
// prepares a fresh cloud for each row.
class TestSignupLogic : public StandinFixture
{
    Q_OBJECT

    QList<ReceivedRequest> requestsOf(const QString &op) const
    {
        // Keeps the order of m_cloud.requests(), which the verification test relies on when it
        // reads first() and last().
        QList<ReceivedRequest> out;
        for (const auto &r : m_cloud.requests())
            if (r.op == op)
                out << r;
        return out;
    }

    // Loads the stand-in's lists into a shown form.
    static void waitLoaded(ShownForm &form)
    {
        // Loading shows at once because the answer cannot arrive before the event loop runs;
        // QTRY_VERIFY then runs that loop until the lists are in.
        QVERIFY(form.logic.loading());
        QTRY_VERIFY(form.logic.initialized());
        QVERIFY(!form.logic.loading());
    }

    // The form's lists come from `body`: its own request goes to a closed
    // port on this machine, whose refusal comes after the answer and is ignored.
    static void loadInjected(ShownForm &form, const QString &body)
    {
        // The form has to be waiting when the answer comes, since an answer it did not ask for is
        // ignored. The injected answer is handled within the call, so no event loop is needed
        // afterwards.
        QVERIFY(form.logic.loading());
        Login::injectAnswerForTest(QStringLiteral("states"), body);
    }

    static int countryIndex(const QString &code)
    {
        // Reads the lists that Login holds, so a form must have loaded them first. Gives -1 for an
        // unknown code.
        const QJsonArray c = Login::countries();
        for (int i = 0; i < c.size(); ++i)
            if (c.at(i).toObject().value("code").toString() == code)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        // One listening cloud serves the whole run; init() gives each row a fresh state on it.
        QVERIFY(listenCloud(Account::None));
    }

    // Calls still pending end while the application object exists.
    void cleanupTestCase()
    {
        TestSupport::resetAll();
    }

    void init()
    {
        QVERIFY(freshCloud(Endpoints::MobileAndWeb));
        // noStatesAtAll() leaves this switch on, so it is turned off here for the tests that
        // follow.
        m_cloud.setNoStates(false);
    }

    // --- text rules ----------------------------------------------------------------------

    void deviceIdTyping_data()
    {
        QTest::addColumn<QString>("start");   // the input's text and the formatter's cache
        QTest::addColumn<QString>("keys");    // typed one after another at the end
        QTest::addColumn<QString>("shown");

        // Eight pairs and seven colons make 23 characters. The last pair gets no colon, unlike the
        // pairs before it.
        QTest::newRow("sixteen digits") << "" << "a1b2c3d4e5f60718" << "a1:b2:c3:d4:e5:f6:07:18";
        QTest::newRow("a seventeenth is dropped") << "" << "a1b2c3d4e5f607189" << "a1:b2:c3:d4:e5:f6:07:18";
        QTest::newRow("a pair ends in a colon at once") << "" << "0A" << "0A:";
        QTest::newRow("one digit, no colon") << "" << "0" << "0";
        QTest::newRow("letters keep their case") << "" << "aBcD" << "aB:cD:";
        QTest::newRow("non-hex characters vanish") << "" << "g0-z1 x:" << "01:";
        // After "01:" a typed colon makes "01::". Separators are stripped and set anew, so "01:"
        // is shown again.
        QTest::newRow("typed colons are not doubled") << "" << "01:23:" << "01:23:";
        // A Unicode digit test such as QChar::isDigit would let this character in, so the filter
        // has to compare with the ASCII range.
        QTest::newRow("digits beyond ASCII vanish") << "" << QString::fromUtf8("\xef\xbc\x91") + "1" << "1";
    }
    void deviceIdTyping()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QString cache = start;
        QCOMPARE(typeIntoId(&cache, start, keys), shown);
        // The cache must end equal to the shown text, or the next keystroke would be taken for a
        // different kind of edit.
        QCOMPARE(cache, shown);
    }

    void deviceIdEdits_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::addColumn<QString>("typed");   // the input after the user's change
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("caretToEnd");

        // The colon comes by itself after a full pair, so "a1" would become "a1:" again and
        // Backspace would be stuck. Taking the digit as well lets the user go on deleting.
        QTest::newRow("deleting a colon takes its digit") << "a1:" << "a1" << "a" << false;
        // Here the digit after the colon went, so the colon stays and the text is left as it is.
        QTest::newRow("deleting a digit after a colon") << "a1:b" << "a1:" << "a1:" << false;
        QTest::newRow("deleting the second colon") << "a1:b2:" << "a1:b2" << "a1:b" << false;
        // Regrouping would give "ab:2c:" and move the digits under the user's caret, so a deletion
        // leaves the rest alone.
        QTest::newRow("deleting in the middle is not reformatted") << "a1:b2:c" << "a:b2:c" << "a:b2:c" << false;
        QTest::newRow("clearing") << "a1:b2:" << "" << "" << false;
        // Text that grew is rebuilt from its hex digits, and the caret goes to the end because the
        // added colons shift positions.
        QTest::newRow("pasted with dashes") << "" << "00-1a-2b-ff-fe-3c-4d-5e" << "00:1a:2b:ff:fe:3c:4d:5e" << true;
        QTest::newRow("pasted over a full one") << "a1:b2:c3:d4:e5:f6:07:18" << "a1:b2:c3:d4:e5:f6:07:18ff" << "a1:b2:c3:d4:e5:f6:07:18" << true;
        QTest::newRow("pasted too long") << "" << "0123456789abcdef0123" << "01:23:45:67:89:ab:cd:ef" << true;
        // The text did not get shorter, so this counts as typing and is reformatted with the caret
        // at the end.
        QTest::newRow("same length, a digit replaced") << "a1:" << "a2:" << "a2:" << true;
    }
    void deviceIdEdits()
    {
        QFETCH(QString, cache);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, caretToEnd);
        const auto edit = SignupInput::formatDeviceId(cache, typed);
        QCOMPARE(edit.text, shown);
        QCOMPARE(edit.cache, shown);
        QCOMPARE(edit.caretToEnd, caretToEnd);
    }

    void deviceIdPattern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("upper") << "00:1A:2B:FF:FE:3C:4D:5E" << true;
        QTest::newRow("lower") << "00:1a:2b:ff:fe:3c:4d:5e" << true;
        QTest::newRow("mixed") << "a1:B2:c3:D4:e5:F6:07:18" << true;
        QTest::newRow("seven pairs") << "00:1A:2B:3C:4D:5E:6F" << false;
        // This is what the formatter leaves in the input after seven pairs, so the pattern has to
        // refuse an ending colon.
        QTest::newRow("seven pairs and a colon") << "00:1A:2B:3C:4D:5E:6F:" << false;
        QTest::newRow("six pairs") << "00:1A:2B:3C:4D:5E" << false;
        QTest::newRow("nine pairs") << "00:1A:2B:FF:FE:3C:4D:5E:00" << false;
        QTest::newRow("dashes") << "00-1A-2B-FF-FE-3C-4D-5E" << false;
        QTest::newRow("not hex") << "00:1A:2B:FF:FE:3C:4D:5G" << false;
        // In a regular expression a closing $ also matches before a final line break, so the
        // pattern must be anchored to the true end.
        QTest::newRow("line break after") << "00:1A:2B:FF:FE:3C:4D:5E\n" << false;
        QTest::newRow("space before") << " 00:1A:2B:FF:FE:3C:4D:5E" << false;
        QTest::newRow("empty") << "" << false;
    }
    void deviceIdPattern()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(SignupInput::isDeviceId(text), valid);
    }

    void codeFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::newRow("digits") << "424242" << "424242";
        QTest::newRow("letters and dashes vanish, order kept") << "4a2-4 2x4.2" << "424242";
        QTest::newRow("cut to 23") << "123456789012345678901234567" << "12345678901234567890123";
        // The input has 24 digits among 47 characters. Filtering comes first and leaves 24, then
        // one is cut. Cutting to 23 characters first would leave just 12 digits.
        QTest::newRow("23 after filtering") << "1-2-3-4-5-6-7-8-9-0-1-2-3-4-5-6-7-8-9-0-1-2-3-4" << "12345678901234567890123";
        // The literal is split in two because a hex escape takes in as many hex digits as follow;
        // joined, the last "2" would become part of the escape.
        QTest::newRow("digits beyond ASCII vanish") << QString::fromUtf8("4\xd9\xa2" "2") << "42";
        QTest::newRow("nothing left") << "abc" << "";
    }
    void codeFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QCOMPARE(SignupInput::verificationCode(typed), code);
    }

    void masks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("mask");
        QTest::newRow("text") << "Ada" << false << "Ada";
        QTest::newRow("empty shows the prompt") << "" << false << "Prompt";
        // The blank gets a star too, so the count of stars equals the length of the password.
        QTest::newRow("password as stars") << "pa ss" << true << "*****";
        QTest::newRow("empty password shows the prompt") << "" << true << "Prompt";
    }
    void masks()
    {
        QFETCH(QString, text);
        QFETCH(bool, password);
        QFETCH(QString, mask);
        QCOMPARE(SignupInput::maskText(text, password, QStringLiteral("Prompt")), mask);
        // A count of zero must give an empty text, which is the case of an empty password.
        QCOMPARE(SignupInput::repeatString(QStringLiteral("*"), 0), QString());
    }

    // --- the form ------------------------------------------------------------------------

    // At first every input hides behind its prompt; the first showing loads
    // the lists and the default time zone, the stand-in's United States and
    // its first state.
    void firstShowing()
    {
        // Starts from a time zone other than the default, so the 5 checked below must have been
        // set by the form.
        Timezone::setSelectedIndex(30);
        ShownForm form;
        QCOMPARE(form.logic.loadingMessage(), QStringLiteral("Loading"));
        // Checked before anything waits for the event loop, so the lists cannot have arrived. The
        // time zone is exempt because its list needs no request.
        for (const QString &name : form.logic.fieldNames()) {
            QVERIFY2(!form.f(name)->inputShown(), qPrintable(name));
            if (name != QLatin1String("timezoneField"))
                QCOMPARE(form.mask(name), form.f(name)->prompt());
        }
        QCOMPARE(form.mask("timezoneField"), QStringLiteral("Central Standard Time (CST)"));
        QCOMPARE(Timezone::selectedIndex(), 5);
        waitLoaded(form);
        // The country is shown by name, and a list field is not editable; the decoration goes with
        // being a selection.
        QCOMPARE(form.f("countryField")->text(), QStringLiteral("United States"));
        QCOMPARE(form.mask("countryField"), QStringLiteral("United States"));
        QVERIFY(!form.f("countryField")->editable());
        QVERIFY(form.f("countryField")->decorated());
        QCOMPARE(form.mask("stateField"), QStringLiteral("Alabama"));
        QVERIFY(!form.f("stateField")->editable());
        QVERIFY(form.f("stateField")->decorated());
        QCOMPARE(requestsOf("states").size(), 1);

        // Later showings reuse the lists.
        form.returnToForm();
        QCOMPARE(requestsOf("states").size(), 1);
    }

    void countryAndStateFlow()
    {
        // setWebEndpoint returns an error text, empty when the address was accepted.
        QCOMPARE(Config::setWebEndpoint(QStringLiteral("http://127.0.0.1:1")), QString());
        ShownForm form;
        QList<QPair<QString, QString>> countries;
        // Fills 42 plain entries and then overwrites five of them, which gives the special
        // countries known positions.
        for (int i = 0; i < 42; ++i)
            countries.append({QStringLiteral("C%1").arg(i), QStringLiteral("Country %1").arg(i)});
        // The code US appears twice, at 3 and at 40. The default must be the later one, so a
        // search that stops at the first match fails here.
        countries[3] = {"US", "United States (old)"};
        countries[40] = {"US", "United States"};
        countries[41] = {"NS", "No States"};
        countries[1] = {"EM", "Empty States"};
        countries[2] = {"SH", "Short"};
        // SH has fewer states than US, EM has an empty list, and NS has no key at all: the three
        // shapes the form must cope with.
        const QJsonObject states{{"US", statesList({"AL", "AK", "AZ", "AR", "CA"})},
                                 {"SH", statesList({"S1", "S2"})},
                                 {"EM", QJsonArray{}}};
        loadInjected(form, countriesBody(countries, states));
        QVERIFY(form.logic.initialized());
        QCOMPARE(Login::countriesSelectedIndex(), 40); // the last "US"
        QCOMPARE(form.mask("countryField"), QStringLiteral("United States"));
        QCOMPARE(form.mask("stateField"), QStringLiteral("State AL"));

        // A state further down, then a country whose list is shorter.
        Login::setStatesSelectedIndex(4);
        form.returnToForm();
        QCOMPARE(form.mask("stateField"), QStringLiteral("State CA"));
        // State index 4 is still stored but SH has two states. On return the index must fall back
        // to 0, or the form would read past the end of the list.
        Login::setCountriesSelectedIndex(2);
        form.returnToForm();
        QCOMPARE(Login::statesSelectedIndex(), 0);
        QCOMPARE(form.mask("stateField"), QStringLiteral("State S1"));
        // The record carries the codes, while the mask above shows the name.
        QCOMPARE(form.logic.buildRecord().state, QStringLiteral("S1"));
        QCOMPARE(form.logic.buildRecord().country, QStringLiteral("SH"));

        // No key, or an empty list: the state is typed, and emptied on every return.
        for (int index : {41, 1}) {
            // Index 41 is the country without a key and 1 the one with an empty list; both must
            // behave the same.
            Login::setCountriesSelectedIndex(index);
            form.returnToForm();
            QVERIFY(form.f("stateField")->editable());
            QVERIFY(!form.f("stateField")->decorated());
            QCOMPARE(form.mask("stateField"), form.f("stateField")->prompt());
            // A tap on the mask of a typed field reveals its input, while on a selection it would
            // ask for a list. The count of 0 at the end of the test confirms that none was opened.
            form.logic.input_fieldMaskClickHandler("stateField");
            QVERIFY(form.f("stateField")->inputShown());
            form.set("stateField", "Finnmark");
            // Losing focus hides the input again and copies its text to the mask.
            form.logic.input_focusOutHandler("stateField");
            QCOMPARE(form.mask("stateField"), QStringLiteral("Finnmark"));
            QCOMPARE(form.logic.buildRecord().state, QStringLiteral("Finnmark"));
            form.returnToForm(); // a time zone picked, or Back without a pick
            QCOMPARE(form.f("stateField")->text(), QString());
            QCOMPARE(form.mask("stateField"), form.f("stateField")->prompt());
        }

        // A country with states again makes the state a selection.
        Login::setCountriesSelectedIndex(40);
        // Set after the country so that it applies to the US list, where index 2 is AZ.
        Login::setStatesSelectedIndex(2);
        form.returnToForm();
        QVERIFY(!form.f("stateField")->editable());
        QCOMPARE(form.mask("stateField"), QStringLiteral("State AZ"));
        QCOMPARE(form.selections.count(), 0);
    }

    void listFailures_data()
    {
        QTest::addColumn<QString>("fault");   // of the stand-in's list answer
        QTest::addColumn<QString>("body");    // or an injected answer
        QTest::newRow("server error") << "http500" << "";
        QTest::newRow("not JSON") << "garbage" << "";
        // The countries are there but "states_provinces" is missing, which counts as a failed
        // load, unlike a map without entries beside a filled country list.
        QTest::newRow("no lists") << "" << R"({"result":{"countries":[]}})";
        QTest::newRow("empty country list") << "" << R"({"result":{"countries":[],"states_provinces":{}}})";
    }
    void listFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, body);
        if (fault.isEmpty())
            QCOMPARE(Config::setWebEndpoint(QStringLiteral("http://127.0.0.1:1")), QString());
        else
            QVERIFY(m_cloud.injectFault(QStringLiteral("states"), fault));
        ShownForm form;
        if (!body.isEmpty())
            loadInjected(form, body);
        QTRY_VERIFY(form.logic.alertOpen());
        QVERIFY(!form.logic.loading());
        QVERIFY(!form.logic.initialized());
        QCOMPARE(form.logic.alertTitle(), QStringLiteral("Alert"));
        QCOMPARE(form.logic.alertText(), SignupViewLogic::loadFaultText());
        // With no list to choose from, country and state turn into typed fields.
        QVERIFY(form.f("countryField")->editable());
        QVERIFY(!form.f("countryField")->decorated());
        QVERIFY(form.f("stateField")->editable());
        QCOMPARE(form.mask("countryField"), form.f("countryField")->prompt());
        QCOMPARE(form.closes.count(), 0);
        // Accepting this alert asks to close the form. An alert from a failed check must not do
        // so, as checksInOrder() verifies.
        form.logic.onAlertAccept();
        QVERIFY(!form.logic.alertOpen());
        QCOMPARE(form.closes.count(), 1);
    }

    // No state or province anywhere, the map sent as an empty list: the form
    // opens with the state typed, as for any country without states.
    void noStatesAtAll()
    {
        m_cloud.setNoStates(true);
        ShownForm form;
        waitLoaded(form);
        QVERIFY(!form.logic.alertOpen());
        QCOMPARE(form.mask("countryField"), QStringLiteral("United States"));
        QVERIFY(form.f("stateField")->editable());
        QVERIFY(!form.f("stateField")->decorated());
        QCOMPARE(form.mask("stateField"), form.f("stateField")->prompt());
        // The typed state goes into the record as it stands, while the country is still sent as
        // its code.
        form.set("stateField", "Minnesota");
        QCOMPARE(form.logic.buildRecord().state, QStringLiteral("Minnesota"));
        QCOMPARE(form.logic.buildRecord().country, QStringLiteral("US"));
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("input");    // this one takes `value`, the ones before it are valid, the rest empty
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");  // empty: every check passes

        const QString id = StandardId, partner = PartnerId;
        // The validator's own sentence comes first and the form adds its request below it, so this
        // row follows the validator if its wording changes.
        const QString invalidEmail = EmailValidator::missingAtMessage() + "\n\nPlease enter a valid email address and try again.";
        QTest::newRow("1 device ID empty") << id << "idField" << "" << "Please enter a Device ID and try again.";
        QTest::newRow("2 device ID of seven pairs") << id << "idField" << "00:1A:2B:3C:4D:5E:6F" << "Please enter a valid Device ID and try again.";
        QTest::newRow("2 device ID of six pairs") << id << "idField" << "00:1A:2B:3C:4D:5E" << "Please enter a valid Device ID and try again.";
        QTest::newRow("partner: no device ID asked") << partner << "idField" << "" << "Please enter your first name and try again.";
        // Both editions share these checks, so each row is made twice and tagged. Check 5, the
        // phone, has rows of its own below, and 11, the country, a test of its own.
        for (const QString &ed : {id, partner}) {
            const char *tag = ed == id ? "standard" : "partner";
            // Streams the edition as the first column and returns the row, so each call below
            // continues with the remaining three values.
            auto row = [&](const char *what) -> QTestData & { return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(tag, what))) << ed; };
            row("3 first name") << "firstnameField" << "" << "Please enter your first name and try again.";
            row("4 last name") << "lastnameField" << "" << "Please enter your last name and try again.";
            row("6 e-mail") << "usernameField" << "" << "Please enter your email address and try again.";
            row("7 e-mail without at") << "usernameField" << "ada.norlet.example" << invalidEmail;
            row("8 password") << "passwordField" << "" << "Please enter your password and try again.";
            row("9 retyped password") << "passwordField2" << "" << "Please retype your password and try again.";
            // The two entries differ in the first letter's case alone, so the comparison must be
            // case-sensitive.
            row("10 passwords differ in case") << "passwordField2" << "snow&Pine 7" << "Password entries do not match. Please retype your password and try again.";
            row("12 address") << "addressField" << "" << "Please enter your address and try again.";
            row("13 city") << "cityField" << "" << "Please enter your city or town and try again.";
            row("14 state") << "stateField" << "" << "Please enter your state or province and try again.";
            row("15 zip code") << "zipcodeField" << "" << "Please enter your zipcode and try again.";
            // A single space counts as filled in. The zip code is the last check, so the form
            // passes and the lookup starts.
            row("spaces are not empty") << "zipcodeField" << " " << "";
        }
        QTest::newRow("partner: 5 phone of 21") << partner << "phoneField" << QString(21, u'5') << "Please enter a valid phone number and try again.";
        // Twenty characters pass, so the complaint comes from the next empty input, the e-mail.
        // That is how a passing value is seen here; 21 characters give the phone message above.
        QTest::newRow("partner: phone of 20") << partner << "phoneField" << QString(20, u'5') << "Please enter your email address and try again.";
        QTest::newRow("partner: empty phone") << partner << "phoneField" << "" << "Please enter your email address and try again.";
        // Thirty characters would fail the partner's check, but the standard edition skips the
        // phone and moves on.
        QTest::newRow("standard: the phone is not offered") << id << "phoneField" << QString(30, u'5') << "Please enter your email address and try again.";
    }
    void checksInOrder()
    {
        QFETCH(QString, edition);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // Set before the form is built, so the form starts out in the right edition.
        Descriptor::setForTest(edition);
        ShownForm form;
        waitLoaded(form);
        // A country without states, so the state is typed.
        Login::setCountriesSelectedIndex(countryIndex("NO"));
        form.returnToForm();
        QVERIFY(form.f("stateField")->editable());

        bool reached = false;
        for (const auto &[name, valid] : validInputs()) {
            // The country was chosen from the list above, so it is not typed here.
            if (name == QLatin1String("countryField"))
                continue;
            if (name == input) {
                form.set(name, value);
                reached = true;
            } else {
                // Inputs before the one under test are valid and the later ones empty. For "4 last
                // name" the ID and first name are filled and everything after is blank, yet the
                // last name must be reported.
                form.set(name, reached ? QString() : valid);
            }
        }
        // Catches a misspelt input name in the table, which would otherwise leave a fully valid
        // form.
        QVERIFY(reached);
        form.logic.create_clickHandler();
        if (message.isEmpty()) {
            QVERIFY(!form.logic.alertOpen());
            // Checks passed: the lookup is under way and its answer is not awaited here.
            QVERIFY(form.logic.loading());
            QCOMPARE(form.logic.loadingMessage(), QStringLiteral("Processing"));
            return;
        }
        QVERIFY(form.logic.alertOpen());
        QCOMPARE(form.logic.alertTitle(), QStringLiteral("Alert"));
        QCOMPARE(form.logic.alertText(), message);
        QVERIFY(!form.logic.loading());
        form.logic.onAlertAccept();
        QCOMPARE(form.closes.count(), 0);
        // Nothing sent, nothing lost.
        QVERIFY(requestsOf("account").isEmpty() && requestsOf("userAccount").isEmpty());
        // The identifier is left out because the formatter rewrites it: six pairs come back with a
        // colon at the end. Other typed inputs must keep their text after a refusal.
        if (input != QLatin1String("idField") && form.f(input)->editable())
            QCOMPARE(form.f(input)->text(), value);
    }

    // Check 11 needs a form whose list failed, where the country is typed.
    void countryCheck()
    {
        m_cloud.injectFault(QStringLiteral("states"), StandinServer::Fault::Http500);
        ShownForm form;
        QTRY_VERIFY(form.logic.alertOpen());
        // Without a device ID the check on it falls away, and the lookup goes by e-mail.
        form.logic.idChoiceCheckbox_changeHandler(false);
        for (const auto &[name, valid] : validInputs())
            form.set(name, name == QLatin1String("countryField") ? QString() : valid);
        // The alert about the lists has not been accepted, since that would ask to close the form;
        // the failed check replaces its text.
        form.logic.create_clickHandler();
        QCOMPARE(form.logic.alertText(), QStringLiteral("Please enter your country and try again."));
        form.set("countryField", "Norway");
        form.logic.create_clickHandler();
        QVERIFY(form.logic.loading());
        QTRY_COMPARE(form.confirms.count(), 1);
        // A typed country is passed on as typed, because there is no list to take a code from.
        QCOMPARE(form.confirms.first().first().toMap().value("country").toString(), QStringLiteral("Norway"));
        QCOMPARE(form.confirms.first().first().toMap().value("state").toString(), QStringLiteral("Finnmark"));
    }

    void deviceChoice()
    {
        ShownForm form;
        QVERIFY(form.logic.supportDeviceID());
        QVERIFY(form.logic.idChoice());
        QVERIFY(form.logic.showDeviceIDField());
        form.logic.idChoiceCheckbox_changeHandler(false);
        QVERIFY(!form.logic.showDeviceIDField());
        form.logic.idChoiceCheckbox_changeHandler(true);
        QVERIFY(form.logic.showDeviceIDField());

        // The edition is switched before the second form is built. There the field stays hidden
        // even with the choice turned on, so the edition outranks the checkbox.
        Descriptor::setForTest(PartnerId);
        ShownForm partner;
        QVERIFY(!partner.logic.showDeviceIDField());
        partner.logic.idChoiceCheckbox_changeHandler(true);
        QVERIFY(!partner.logic.showDeviceIDField());
    }

    void identifierThroughTheForm()
    {
        ShownForm form;
        QString shown;
        // The sixteen hex digits are followed by an "x", which is not hex, and a "9", which would
        // be a seventeenth digit; neither may show up.
        for (QChar c : QStringLiteral("a1b2c3d4e5f60718x9")) {
            form.set("idField", shown + c);
            shown = form.f("idField")->text();
        }
        QCOMPARE(shown, QStringLiteral("a1:b2:c3:d4:e5:f6:07:18"));
        // The form keeps the formatter's cache itself, and it must follow the field's text.
        QCOMPARE(form.logic.idFieldCache(), shown);
        // A refused keystroke is still told to the input, so it drops it.
        QSignalSpy told(form.f("idField"), &SignupField::textChanged);
        form.set("idField", shown + "7");
        QCOMPARE(told.count(), 1);
        QCOMPARE(form.f("idField")->text(), shown);
    }

    void enterOrder_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("listFailed");    // country and state typed
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next");       // "" : focus goes nowhere

        const QString id = StandardId, partner = PartnerId;
        QTest::newRow("id") << id << false << "idField" << "firstnameField";
        QTest::newRow("first name") << id << false << "firstnameField" << "lastnameField";
        QTest::newRow("last name, standard") << id << false << "lastnameField" << "usernameField";
        QTest::newRow("last name, partner") << partner << false << "lastnameField" << "phoneField";
        QTest::newRow("phone") << partner << false << "phoneField" << "usernameField";
        QTest::newRow("e-mail") << id << false << "usernameField" << "passwordField";
        QTest::newRow("password") << id << false << "passwordField" << "passwordField2";
        // A country chosen from a list cannot take text, so Enter passes over it; the same holds
        // for the state after the city.
        QTest::newRow("retyped, country a selection") << id << false << "passwordField2" << "addressField";
        QTest::newRow("retyped, country typed") << id << true << "passwordField2" << "countryField";
        QTest::newRow("country") << id << true << "countryField" << "addressField";
        QTest::newRow("address") << id << false << "addressField" << "cityField";
        QTest::newRow("city, state a selection") << id << false << "cityField" << "zipcodeField";
        QTest::newRow("city, state typed") << id << true << "cityField" << "stateField";
        QTest::newRow("state") << id << true << "stateField" << "zipcodeField";
        QTest::newRow("zip code") << id << false << "zipcodeField" << "";
    }
    void enterOrder()
    {
        QFETCH(QString, edition);
        QFETCH(bool, listFailed);
        QFETCH(QString, from);
        QFETCH(QString, next);
        Descriptor::setForTest(edition);
        // A failed load is the way to get country and state as typed fields at the same time.
        if (listFailed)
            m_cloud.injectFault(QStringLiteral("states"), StandinServer::Fault::Http500);
        ShownForm form;
        if (listFailed)
            QTRY_VERIFY(form.logic.alertOpen());
        else
            waitLoaded(form);
        form.logic.input_fieldMaskClickHandler(from);
        QVERIFY(form.f(from)->inputShown());
        // takeLast() removes the signal from the spy, so the next call below reads what Enter
        // caused and not this tap.
        QCOMPARE(form.focus.takeLast().first().toString(), from);
        // "pa55" has four characters and so four stars. The identifier needs a real value, since
        // the formatter would turn "pa55" into "a5:5".
        form.set(from, from == QLatin1String("idField") ? GoodId : QStringLiteral("pa55"));

        form.logic.input_enterKeyHandler(from);
        QVERIFY(!form.f(from)->inputShown());
        const bool password = from.startsWith(QLatin1String("passwordField"));
        QCOMPARE(form.mask(from), password ? QStringLiteral("****") : form.f(from)->text());
        // After the last input the signal is still sent, with an empty name, to take the focus
        // away from the inputs.
        QCOMPARE(form.focus.takeLast().first().toString(), next);
        // One input at most stays revealed: the next one, or none after the zip code, as no field
        // has an empty name.
        for (const QString &name : form.logic.fieldNames())
            QCOMPARE(form.f(name)->inputShown(), name == next);
    }

    // Masks of the selections open the list of their kind; editable ones reveal their input.
    void maskTaps()
    {
        ShownForm form;
        waitLoaded(form);
        form.logic.input_fieldMaskClickHandler("countryField");
        form.logic.input_fieldMaskClickHandler("stateField");
        form.logic.input_fieldMaskClickHandler("timezoneField");
        QCOMPARE(form.selections.count(), 3);
        // The signal carries the kind as a plain number, the same one that
        // SignupViewSelectLogic::setKind takes.
        QCOMPARE(form.selections.at(0).first().toInt(), int(SelectionKind::Country));
        QCOMPARE(form.selections.at(1).first().toInt(), int(SelectionKind::State));
        QCOMPARE(form.selections.at(2).first().toInt(), int(SelectionKind::Timezone));
        QVERIFY(!form.f("countryField")->inputShown());
        form.logic.input_fieldMaskClickHandler("cityField");
        QVERIFY(form.f("cityField")->inputShown());
        QCOMPARE(form.selections.count(), 3);
    }

    void record_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("withId");
        QTest::newRow("standard, device ID") << StandardId << true;
        QTest::newRow("standard, e-mail only") << StandardId << false;
        QTest::newRow("partner") << PartnerId << true;
    }
    void record()
    {
        QFETCH(QString, edition);
        QFETCH(bool, withId);
        Descriptor::setForTest(edition);
        ShownForm form;
        waitLoaded(form);
        form.logic.idChoiceCheckbox_changeHandler(withId);
        // The three choices are stored the way a selection list would store them, and the form
        // picks them up on the return below.
        Login::setCountriesSelectedIndex(countryIndex("CA"));
        Login::setStatesSelectedIndex(8);
        Timezone::setSelectedIndex(8);
        form.returnToForm();
        // This also sets texts on the country and state, which are selections here. The record
        // must still take CA and ON from the lists.
        for (const auto &[name, valid] : validInputs())
            form.set(name, valid);
        const bool partner = edition == PartnerId;

        const QVariantMap r = form.logic.buildRecord().toMap();
        QCOMPARE(r.value("first_name").toString(), QStringLiteral("Ada"));
        QCOMPARE(r.value("last_name").toString(), QStringLiteral("Lind"));
        QCOMPARE(r.value("email").toString(), QStringLiteral("ada@norlet.example"));
        QCOMPARE(r.value("password").toString(), QStringLiteral("Snow&Pine 7"));
        // The partner's phone goes in as typed, with plus sign and blanks. In the standard edition
        // the text was set too, but it must not reach the record.
        QCOMPARE(r.value("phone").toString(), partner ? QStringLiteral("+1 218 555 0100") : QString());
        QCOMPARE(r.value("address_1").toString(), QStringLiteral("1 Lake Ave"));
        QCOMPARE(r.value("city").toString(), QStringLiteral("Duluth"));
        QCOMPARE(r.value("state").toString(), QStringLiteral("ON"));
        QCOMPARE(r.value("zipcode").toString(), QStringLiteral("55802"));
        QCOMPARE(r.value("country").toString(), QStringLiteral("CA"));
        // The record holds the time zone's own code, not its row: row 8 has code 28.
        QCOMPARE(r.value("timezone").toString(), QStringLiteral("28"));
        const bool device = !partner && withId;
        // Tests for the key and not its value, because an empty deviceMac would still look like a
        // sign-up by device.
        QCOMPARE(r.contains("deviceMac"), device);
        if (device)
            QCOMPARE(r.value("deviceMac").toString(), GoodId);
        // The record has no second address line; the verification request adds it as an empty
        // field.
        QVERIFY(!r.contains("address_2"));
    }

    void lookUp_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("error");  // empty: accepted
        QTest::newRow("device ID accepted") << true << "ada@norlet.example" << "";
        QTest::newRow("e-mail accepted") << false << "ada@norlet.example" << "";
        // The service's own sentence must reach the user, not a general one.
        QTest::newRow("e-mail taken, the service's reason") << false << "Demo.Owner@norlet.example"
                                                            << "This e-mail address is already registered.";
    }
    void lookUp()
    {
        QFETCH(bool, withId);
        QFETCH(QString, email);
        QFETCH(QString, error);
        ShownForm form;
        waitLoaded(form);
        // Decides which lookup is made: "account" with a device ID, "userAccount" with the e-mail
        // alone.
        form.logic.idChoiceCheckbox_changeHandler(withId);
        for (const auto &[name, valid] : validInputs())
            form.set(name, name == QLatin1String("usernameField") ? email : valid);
        form.logic.create_clickHandler();
        QVERIFY(form.logic.loading());
        if (error.isEmpty()) {
            QTRY_COMPARE(form.confirms.count(), 1);
            QVERIFY(!form.logic.loading());
            // The verification screen gets its record through this signal, so the map has to say
            // which way was chosen.
            QCOMPARE(form.confirms.first().first().toMap().contains("deviceMac"), withId);
        } else {
            QTRY_VERIFY(form.logic.alertOpen());
            QCOMPARE(form.logic.alertText(), error);
            QCOMPARE(form.confirms.count(), 0);
            // A refused form keeps its inputs so that the user can correct the one at fault.
            QCOMPARE(form.f("usernameField")->text(), email);
        }
        const auto account = requestsOf("account");
        const auto user = requestsOf("userAccount");
        // Exactly one request goes out, and to the right operation. A second lookup or the wrong
        // kind would fail here.
        QCOMPARE(account.size(), withId ? 1 : 0);
        QCOMPARE(user.size(), withId ? 0 : 1);
        if (withId) {
            QCOMPARE(account.first().value("deviceMac"), GoodId);
            QCOMPARE(account.first().value("email"), email);
            // The answer's device ID is kept in Login, where the later verification request finds
            // it.
            QCOMPARE(Login::deviceID(), QStringLiteral("TS-4D5E"));
        } else {
            QCOMPARE(user.first().value("email"), email);
        }
    }

    // The verification screen changes no choice: back from it, a state typed
    // as free text is still there and the form passes its checks again. A
    // return from a selection list still empties it.
    void backFromVerification()
    {
        ShownForm form;
        waitLoaded(form);
        form.logic.idChoiceCheckbox_changeHandler(false);
        Login::setCountriesSelectedIndex(countryIndex("NO"));
        form.returnToForm();
        for (const auto &[name, valid] : validInputs())
            form.set(name, valid);
        form.logic.input_focusOutHandler("stateField");
        form.logic.create_clickHandler();
        QTRY_COMPARE(form.confirms.count(), 1);
        QCOMPARE(form.confirms.first().first().toMap().value("state").toString(), QStringLiteral("Finnmark"));

        // The same call stands for both kinds of return, so the form must remember where it went:
        // after the verification screen the text stays, after a list it goes.
        form.returnToForm();
        QCOMPARE(form.f("stateField")->text(), QStringLiteral("Finnmark"));
        QCOMPARE(form.mask("stateField"), QStringLiteral("Finnmark"));
        QVERIFY(form.f("stateField")->editable());
        QCOMPARE(form.mask("countryField"), QStringLiteral("Norway"));
        // An empty string means that no check failed, so the form can be sent again at once.
        QCOMPARE(form.logic.firstFailedCheck(), QString());
        form.logic.create_clickHandler();
        QTRY_COMPARE(form.confirms.count(), 2);
        QCOMPARE(form.confirms.last().first().toMap().value("state").toString(), QStringLiteral("Finnmark"));

        form.returnToForm();
        // The tap is what marks the next return as one from a list. No time zone is picked, and
        // the state is emptied all the same.
        form.logic.input_fieldMaskClickHandler("timezoneField");
        QCOMPARE(form.selections.count(), 1);
        form.returnToForm();
        QCOMPARE(form.f("stateField")->text(), QString());
        QCOMPARE(form.mask("stateField"), form.f("stateField")->prompt());
    }

    // Answers for a form that is covered or did not ask are not its business.
    void answersWhileNotWaiting()
    {
        ShownForm form;
        waitLoaded(form);
        // The form is shown but idle after loading. A positive answer must not open the
        // verification screen, and the two faults must not raise an alert.
        Login::injectAnswerForTest("account", R"({"result":true,"deviceID":"X"})");
        Login::injectAnswerForTest("fault:account", "");
        Login::injectAnswerForTest("fault:states", "");
        QCOMPARE(form.confirms.count(), 0);
        QVERIFY(!form.logic.alertOpen());
    }

    void softKeyboard_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("offset");
        QTest::newRow("phone at 320 dpi") << "phone" << 300;
        QTest::newRow("tablet stays") << "tablet" << 0;
    }
    void softKeyboard()
    {
        QFETCH(QString, profile);
        QFETCH(int, offset);
        DeviceFacts facts;
        QVERIFY(DeviceProfile::parse(profile, &facts));
        DeviceProfile::setCurrent(facts);
        // Platform measures once and keeps the result, so it has to forget the earlier device
        // after the new facts are set and before the form asks for the device type.
        Platform::resetForTest();
        ShownForm form;
        // The height comes in device pixels and the offset in units: 600 * 160 / 320 = 300. On a
        // tablet the form does not move.
        form.logic.softKeyboardChanged(true, 600);
        QCOMPARE(form.logic.keyboardOffset(), offset);
        form.logic.softKeyboardChanged(false, 0);
        QCOMPARE(form.logic.keyboardOffset(), 0);
    }

    // --- the selection list --------------------------------------------------------------

    void selection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("preselected");
        QTest::newRow("country") << 1 << "Select Country" << 6 << 5;
        QTest::newRow("state") << 2 << "Select State or Province" << 51 << 0;
        QTest::newRow("time zone") << 3 << "Select Timezone" << 36 << 5;
    }
    void selection()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, rows);
        QFETCH(int, preselected);
        {
            // The form serves just to load the lists. It is gone before the selection screen
            // starts, which shows that the lists live in Login and not in the form.
            ShownForm form;
            waitLoaded(form);
        }
        SignupViewSelectLogic select;
        QSignalSpy closes(&select, &SignupViewSelectLogic::closeRequested);
        // Both spies are set up before the kind and the showing, so the scroll to the chosen row
        // is caught. The count may exceed one, so the check asks for at least one.
        QSignalSpy scrolls(&select, &SignupViewSelectLogic::scrollToSelected);
        QCOMPARE(select.title(), QStringLiteral("Select"));
        select.setKind(kind);
        select.setScreenActive(true);
        QCOMPARE(select.title(), title);
        QCOMPARE(select.rows().size(), rows);
        QCOMPARE(select.selectedIndex(), preselected);
        QVERIFY(scrolls.count() >= 1);

        // Reads the stored index for the kind under test, so the checks below can be shared by the
        // three rows.
        auto stored = [kind] {
            return kind == 1 ? Login::countriesSelectedIndex()
                 : kind == 2 ? Login::statesSelectedIndex()
                             : Timezone::selectedIndex();
        };
        const int country = Login::countriesSelectedIndex();
        // The row already selected is no change.
        select.selectList_changeHandler(preselected);
        QCOMPARE(closes.count(), 0);
        QCOMPARE(stored(), preselected);

        // Row 2 differs from each preselected row, so it is a real change: it is stored and the
        // screen closes.
        select.selectList_changeHandler(2);
        QCOMPARE(stored(), 2);
        QCOMPARE(closes.count(), 1);
        if (kind == 2)
            QCOMPARE(Login::countriesSelectedIndex(), country);
        // A new country makes the old state index meaningless, so the state goes back to the
        // first; picking a state leaves the country alone.
        if (kind == 1)
            QCOMPARE(Login::statesSelectedIndex(), 0);
    }

    void selectionBackAndBadKind()
    {
        {
            ShownForm form;
            waitLoaded(form);
        }
        SignupViewSelectLogic select;
        QSignalSpy closes(&select, &SignupViewSelectLogic::closeRequested);
        // An unknown kind keeps the general title and shows no rows, and a pick from it does
        // nothing, not even close the screen.
        select.setKind(7);
        select.setScreenActive(true);
        QCOMPARE(select.title(), QStringLiteral("Select"));
        QVERIFY(select.rows().isEmpty());
        select.selectList_changeHandler(0);
        QCOMPARE(closes.count(), 0);

        select.setKind(1);
        const int country = Login::countriesSelectedIndex();
        // Back closes the screen like a pick does, but the stored index stays as it was.
        select.close_clickHandler();
        QCOMPARE(closes.count(), 1);
        QCOMPARE(Login::countriesSelectedIndex(), country);
    }

    // --- the verification screen ---------------------------------------------------------

    void verify_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::newRow("device ID: fourteen values") << true;
        QTest::newRow("e-mail: thirteen values") << false;
    }
    void verify()
    {
        QFETCH(bool, withId);
        SignupRecord r;
        r.first_name = "Ada";
        r.last_name = "Lind";
        r.email = "ada@norlet.example";
        r.phone = "+1 218 555 0100";
        r.password = "Snow&Pine 7";
        r.address_1 = "1 Lake Ave";
        r.city = "Duluth";
        r.state = "MN";
        r.zipcode = "55802";
        r.country = "US";
        r.timezone = "24";
        // This flag, not the text of deviceMac, decides between the two verification operations.
        r.hasDeviceMac = withId;
        if (withId) {
            r.deviceMac = GoodId;
            // The device ID that the request must carry comes from the lookup's answer, so the
            // lookup has to finish first.
            Login::performAccount(GoodId, r.email);
            QTRY_COMPARE(Login::deviceID(), QStringLiteral("TS-4D5E"));
        }

        SignupViewConfirmLogic confirm;
        // The record crosses from the form to this screen as a map, so this also covers the way
        // back from toMap().
        confirm.setRecord(r.toMap());
        confirm.setScreenActive(true);
        QSignalSpy back(&confirm, &SignupViewConfirmLogic::returnToFirst);
        QCOMPARE(confirm.showDeviceIDField(), withId);

        // With no code entered the screen raises its own alert. Nothing is sent, which the count
        // of two requests below confirms.
        confirm.createVerify_clickHandler();
        QVERIFY(confirm.alertOpen());
        QCOMPARE(confirm.alertText(), QStringLiteral("Please enter a Verification Code and try again."));
        confirm.onAlertAccept();
        QCOMPARE(back.count(), 0);

        // A wrong code first: the service's reason, then another try with the same record.
        confirm.setInputText("pinField", "4242-43x");
        // The input is filtered as it is set: dash and letter vanish and six digits remain.
        QCOMPARE(confirm.field("pinField")->text(), QStringLiteral("424243"));
        confirm.createVerify_clickHandler();
        QVERIFY(confirm.loading());
        QCOMPARE(confirm.loadingMessage(), QStringLiteral("Creating"));
        QTRY_VERIFY(confirm.alertOpen());
        QCOMPARE(confirm.alertTitle(), QStringLiteral("Alert"));
        QCOMPARE(confirm.alertText(), QStringLiteral("The verification code is not correct."));
        confirm.onAlertAccept();
        QCOMPARE(back.count(), 0);

        confirm.setInputText("pinField", "424242");
        confirm.createVerify_clickHandler();
        QTRY_VERIFY(confirm.alertOpen());
        QCOMPARE(confirm.alertTitle(), QStringLiteral("Success"));
        QCOMPARE(confirm.alertText(), SignupViewConfirmLogic::successText());
        QVERIFY(!confirm.loading());
        // Accepting the success alert leads back to the first screen. Accepting the two alerts
        // before it left the screen open for another try.
        confirm.onAlertAccept();
        QCOMPARE(back.count(), 1);

        const QString op = withId ? QStringLiteral("verifyAccount") : QStringLiteral("verifyUserAccount");
        const auto sent = requestsOf(op);
        // One request for the wrong code and one for the right one, and none to the operation of
        // the other kind.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(requestsOf(withId ? "verifyUserAccount" : "verifyAccount").size(), 0);
        const ReceivedRequest &last = sent.last();
        // The full list is compared, so a missing, extra or moved field fails. With a device ID
        // the phone is left out and three device fields end the list; without one the phone comes
        // third and the code is last.
        const QStringList expectedOrder = withId
            ? QStringList{"first_name", "last_name", "email", "password", "address_1", "address_2", "city", "state",
                          "zipcode", "country", "timezone", "deviceMac", "deviceCode", "deviceID"}
            : QStringList{"first_name", "last_name", "phone", "email", "password", "address_1", "address_2", "city",
                          "state", "zipcode", "country", "timezone", "deviceCode"};
        QCOMPARE(last.fieldOrder(), expectedOrder);
        const QList<QPair<const char *, QString>> values = {
            {"first_name", "Ada"}, {"last_name", "Lind"}, {"email", "ada@norlet.example"}, {"address_1", "1 Lake Ave"},
            {"address_2", ""}, {"city", "Duluth"}, {"state", "MN"}, {"zipcode", "55802"}, {"country", "US"},
            {"timezone", "24"}, {"deviceCode", "424242"}};
        for (const auto &[name, value] : values)
            QCOMPARE(last.value(QString::fromLatin1(name)), value);
        // The first request carried the wrong code with the same record, so a failed try neither
        // changes nor drops the data.
        QCOMPARE(sent.first().value("deviceCode"), QStringLiteral("424243"));
        QCOMPARE(sent.first().value("city"), QStringLiteral("Duluth"));
        if (withId) {
            QCOMPARE(last.value("deviceMac"), GoodId);
            QCOMPARE(last.value("deviceID"), QStringLiteral("TS-4D5E"));
        } else {
            QCOMPARE(last.value("phone"), QStringLiteral("+1 218 555 0100"));
        }
    }

    void verifyNetworkFailure()
    {
        SignupViewConfirmLogic confirm;
        // An empty record has no device ID, so the request goes to "verifyUserAccount", the
        // operation the fault is set for.
        confirm.setRecord(SignupRecord{}.toMap());
        confirm.setScreenActive(true);
        confirm.setInputText("pinField", "1");
        m_cloud.injectFault(QStringLiteral("verifyUserAccount"), StandinServer::Fault::Close);
        confirm.createVerify_clickHandler();
        QTRY_VERIFY(confirm.alertOpen());
        QCOMPARE(confirm.alertText(), QStringLiteral("Network error. Please try again later."));
        QVERIFY(!confirm.loading());
        QSignalSpy back(&confirm, &SignupViewConfirmLogic::returnToFirst);
        confirm.onAlertAccept();
        QCOMPARE(back.count(), 0);
        // Back uses the same signal as the end of a successful sign-up. After a network error it
        // takes this tap to leave; accepting the alert does not.
        confirm.close_clickHandler();
        QCOMPARE(back.count(), 1);
    }
};

// Creates a GUI application object when the Qt GUI modules are linked, unlike the guiless main of
// the two other tests.
QTEST_MAIN(TestSignupLogic)
#include "tst_signuplogic.moc"
