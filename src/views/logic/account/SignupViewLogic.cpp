/*
 * Drives the sign-up form from loading the countries to handing a record to the confirmation
 * screen. Activation fetches the countries until a load has succeeded; later activations read the
 * selections in Login and Timezone again, since a list opened on top may have changed them. Create
 * runs the local checks, has Login look up the account, and on success emits openConfirm with the
 * record. m_waiting names the one answer expected, so other Login events are dropped, and
 * m_covered remembers what was opened on top.
 */
#include "views/logic/account/SignupViewLogic.h"

#include "controllers/Events.h"
#include "controllers/Login.h"
#include "utils/EventChannel.h"
#include "views/logic/account/SignupField.h"
#include "views/logic/account/SignupInput.h"
#include "views/logic/common/EmailValidator.h"

#include <QJsonObject>

namespace {
// Several of these names are repeated as literals in the text() calls below, so a rename has to
// change both.
const QString Id = QStringLiteral("idField");
const QString FirstName = QStringLiteral("firstnameField");
const QString LastName = QStringLiteral("lastnameField");
const QString Phone = QStringLiteral("phoneField");
const QString Username = QStringLiteral("usernameField");
const QString Password = QStringLiteral("passwordField");
const QString Password2 = QStringLiteral("passwordField2");
const QString Country = QStringLiteral("countryField");
const QString Address = QStringLiteral("addressField");
const QString City = QStringLiteral("cityField");
const QString State = QStringLiteral("stateField");
const QString Zipcode = QStringLiteral("zipcodeField");
const QString TimezoneName = QStringLiteral("timezoneField");

// A value that is not an object, or has no such key, gives an empty string.
QString nameOf(const QJsonValue &record)
{
    return record.toObject().value(QLatin1String("name")).toString();
}

QString codeOf(const QJsonValue &record)
{
    return record.toObject().value(QLatin1String("code")).toString();
}
} // namespace

SignupViewLogic::SignupViewLogic(QObject *parent)
    : SignupScreenLogic(parent)
{
    addField(Id, tr("On your thermostat"));
    addField(FirstName, tr("First name"));
    addField(LastName, tr("Last name"));
    addField(Phone, tr("Optional"));
    addField(Username, tr("name@example.com"));
    addField(Password, tr("Required"), true);
    addField(Password2, tr("Retype password"), true);
    addField(Country, tr("Country"));
    addField(Address, tr("Street address"));
    addField(City, tr("City or town"));
    addField(State, tr("State or province"));
    addField(Zipcode, tr("Zip or postal code"));
    addField(TimezoneName, tr("Time zone"));
    // Selections until the lists say otherwise; the time zone always.
    field(Country)->setEditable(false);
    field(State)->setEditable(false);
    field(TimezoneName)->setEditable(false);
    field(TimezoneName)->setDecorated(true);
    // An input the edition does not offer takes nothing.
    field(Id)->setEditable(supportDeviceID());
    field(Phone)->setEditable(supportPhoneNumber());

    m_showDeviceIDField = supportDeviceID() && m_idChoice;

    listen(Login::events(), [this](const QString &name) {
        if (name == Events::CountriesSuccess) {
            if (m_waiting == Waiting::Countries) {
                // Cleared before the handler runs, so a repeat of the event is ignored.
                m_waiting = Waiting::Nothing;
                onCountriesSuccess();
            }
        } else if (name == Events::CountriesFault) {
            if (m_waiting == Waiting::Countries) {
                m_waiting = Waiting::Nothing;
                onCountriesFault();
            }
        } else if (name == Events::AccountSuccess) {
            if (m_waiting == Waiting::Account) {
                m_waiting = Waiting::Nothing;
                onAccountSuccess();
            }
        } else if (name == Events::AccountFault) {
            if (m_waiting == Waiting::Account) {
                m_waiting = Waiting::Nothing;
                onAccountFault();
            }
        }
    });
}

QString SignupViewLogic::loadFaultText()
{
    return QStringLiteral("Something has gone wrong when communicating with Tessaly Cloud. Please try again later.");
}

bool SignupViewLogic::supportDeviceID() const
{
    return Login::supportDeviceID();
}

bool SignupViewLogic::supportPhoneNumber() const
{
    return Login::supportPhoneNumber();
}

// The name must be one the constructor added: field() returns null for others, and the result is
// used unchecked.
QString SignupViewLogic::text(const char *name) const
{
    return field(QString::fromLatin1(name))->text();
}

void SignupViewLogic::onActivated()
{
    view_activateHandler();
}

void SignupViewLogic::view_activateHandler()
{
    if (!m_initialized) {
        m_safeToClose = false;
        // The time zone choice lives outside this object, so a form that starts loading resets it
        // before the mask is written below.
        Timezone::resetSelectedIndex();
        openLoading(tr("Loading"));
        // Set before the call, so an answer that comes during it is still taken.
        m_waiting = Waiting::Countries;
        Login::fetchCountries();
    } else {
        // Back from a selection list: show what it may have changed. The
        // verification screen changes no choice, so what was typed stays.
        onCountriesSuccess(m_covered == Covered::Confirm);
    }
    // Cleared only after the branch above has read it to decide whether a typed state is kept.
    m_covered = Covered::Nothing;
    writeTimezoneMask();
}

// Writes the mask and not the field's text; buildRecord takes the zone's code from Timezone. An
// index outside the list leaves the mask as it is.
void SignupViewLogic::writeTimezoneMask()
{
    const auto &list = Timezone::list();
    const int i = Timezone::selectedIndex();
    if (i >= 0 && i < list.size())
        field(TimezoneName)->setMask(list.at(i).name);
}

// Runs after the load and again on later activations, so it has to give the same result when
// nothing changed. keepTyped matters just for a country without listed states, where the state is
// free text.
void SignupViewLogic::onCountriesSuccess(bool keepTyped)
{
    const QJsonArray countries = Login::countries();
    const int index = Login::countriesSelectedIndex();
    // The form cannot be filled in without a country to show.
    if (countries.isEmpty() || index < 0 || index >= countries.size()) {
        // Handled like a failed load; with three countries, an index of 3 already ends here.
        onCountriesFault();
        return;
    }
    closeLoading();
    SignupField *country = field(Country);
    country->setEditable(false);
    // The text is set along with the mask because firstFailedCheck looks at the text, and an empty
    // one would block Create.
    country->setText(nameOf(countries.at(index)));
    country->setMask(country->text());
    country->setDecorated(true);
    updateStatesField(keepTyped);
    // Reached only with a country to show, so after a failed load the next activation fetches
    // again.
    if (!m_initialized) {
        m_initialized = true;
        emit initializedChanged();
    }
}

// An empty result stands both for no selected country code and for a country without listed
// states; updateStatesField then turns the state into a typed input.
QJsonArray SignupViewLogic::selectedStates() const
{
    const QString code = Login::countriesSelectedCode();
    if (code.isNull())
        return {};
    return Login::states().value(code).toArray();
}

void SignupViewLogic::updateStatesField(bool keepTyped)
{
    SignupField *state = field(State);
    const QJsonArray states = selectedStates();
    if (!states.isEmpty()) {
        state->setEditable(false);
        // The index can be left over from another country: 40 is out of range in a list of 13, so
        // the first state is taken.
        if (Login::statesSelectedIndex() < 0 || Login::statesSelectedIndex() >= states.size())
            Login::setStatesSelectedIndex(0);
        state->setText(nameOf(states.at(Login::statesSelectedIndex())));
        state->setDecorated(true);
    } else {
        // Typed as free text; a return from a selection list starts it empty again.
        const bool typed = keepTyped && state->editable();
        // typed has to be worked out before this line. Afterwards editable() is true in any case,
        // and a state name from the former list would pass for typed text.
        state->setEditable(true);
        // Forced, so the view's input is told to empty itself even if the stored text was empty
        // already.
        if (!typed)
            state->setText(QString(), true);
        state->setDecorated(false);
    }
    // Back to the mask in both cases, and its content is renewed right after.
    state->setInputShown(false);
    state->setMask(state->text().isEmpty() ? state->prompt() : state->text());
}

// Leaves the country as an empty typed input and lets the accepted alert close the screen, through
// m_safeToClose. That flag is reset when a later activation starts loading again.
void SignupViewLogic::onCountriesFault()
{
    closeLoading();
    m_safeToClose = true;
    SignupField *country = field(Country);
    country->setEditable(true);
    country->setText(QString());
    country->setMask(country->prompt());
    country->setDecorated(false);
    updateStatesField();
    showAlert(tr("Alert"), loadFaultText());
}

void SignupViewLogic::setInputText(const QString &name, const QString &text)
{
    // The identifier skips the base class, whose plain setText would store the keystroke
    // unformatted.
    if (name == Id) {
        idField_changeHandler(text);
        return;
    }
    SignupScreenLogic::setInputText(name, text);
}

void SignupViewLogic::idField_changeHandler(const QString &text)
{
    // With "AB:" in the cache, typing a g gives "AB:g", which is reformatted to "AB:". Deleting
    // the colon gives "AB", shorter than the cache, and "A" remains.
    const SignupInput::DeviceIdEdit edit = SignupInput::formatDeviceId(m_idFieldCache, text);
    m_idFieldCache = edit.cache;
    // Set before the text because caretToEnd has no signal of its own: it is announced by
    // textChanged, and a view reading it then must find the new value.
    field(Id)->setCaretToEnd(edit.caretToEnd);
    // Always told, so a refused keystroke leaves the input as the formatter has it.
    field(Id)->setText(edit.text, true);
}

void SignupViewLogic::idChoiceCheckbox_changeHandler(bool checked)
{
    if (checked != m_idChoice) {
        m_idChoice = checked;
        emit idChoiceChanged();
    }
    // Choice and visibility are kept apart: where device identifiers are not supported, the choice
    // can change while the field stays hidden.
    const bool show = supportDeviceID() && m_idChoice;
    if (show != m_showDeviceIDField) {
        m_showDeviceIDField = show;
        emit showDeviceIDFieldChanged();
    }
}

void SignupViewLogic::input_fieldMaskClickHandler(const QString &name)
{
    SignupField *f = field(name);
    if (!f)
        return;
    // Editable covers the country after a failed load and the state of a country without a list,
    // so these open as inputs and not as selections.
    if (f->editable()) {
        revealInput(f);
        return;
    }
    // A list opens only if it has entries; the time zone is not tested for that. Other fields that
    // cannot be edited ignore the click.
    SelectionKind kind;
    if (name == Country && !Login::countries().isEmpty())
        kind = SelectionKind::Country;
    else if (name == State && !selectedStates().isEmpty())
        kind = SelectionKind::State;
    else if (name == TimezoneName)
        kind = SelectionKind::Timezone;
    else
        return;
    // Set before the signal, so it is in place when the screen is next activated.
    m_covered = Covered::Selection;
    emit openSelection(int(kind));
}

QStringList SignupViewLogic::nextCandidates(const QString &name) const
{
    if (name == Id)
        return {FirstName};
    if (name == FirstName)
        return {LastName};
    // Without phone support the phone field is not editable, and naming it alone would make Enter
    // drop the focus.
    if (name == LastName)
        return {supportPhoneNumber() ? Phone : Username};
    if (name == Phone)
        return {Username};
    if (name == Username)
        return {Password};
    if (name == Password)
        return {Password2};
    // The country is normally a selection and is passed over, so Enter goes on to the address;
    // after a failed load it is typed and comes next. The state after the city works the same way.
    if (name == Password2)
        return {Country, Address};
    if (name == Country)
        return {Address};
    if (name == Address)
        return {City};
    if (name == City)
        return {State, Zipcode};
    if (name == State)
        return {Zipcode};
    // The last inputs lead nowhere, so Enter there takes the focus away.
    return {};
}

// Gives the message of the first check that fails, in the order written here, or an empty string
// when all pass, which is what create_clickHandler tests.
QString SignupViewLogic::firstFailedCheck() const
{
    const QString id = text("idField");
    // A hidden identifier is not checked, so text left in it cannot block Create.
    if (m_showDeviceIDField && id.isEmpty())
        return QStringLiteral("Please enter a Device ID and try again.");
    if (m_showDeviceIDField && !SignupInput::isDeviceId(id))
        return QStringLiteral("Please enter a valid Device ID and try again.");
    if (text("firstnameField").isEmpty())
        return QStringLiteral("Please enter your first name and try again.");
    if (text("lastnameField").isEmpty())
        return QStringLiteral("Please enter your last name and try again.");
    // The phone is optional and only its length counts: empty and 20 characters pass, 21 do not.
    if (supportPhoneNumber() && text("phoneField").length() > 20)
        return QStringLiteral("Please enter a valid phone number and try again.");
    const QString email = text("usernameField");
    if (email.isEmpty())
        return QStringLiteral("Please enter your email address and try again.");
    const QStringList errors = EmailValidator::validate(email, true);
    if (!errors.isEmpty())
        return errors.first() + QStringLiteral("\n\nPlease enter a valid email address and try again.");
    const QString password = text("passwordField");
    const QString password2 = text("passwordField2");
    if (password.isEmpty())
        return QStringLiteral("Please enter your password and try again.");
    if (password2.isEmpty())
        return QStringLiteral("Please retype your password and try again.");
    // Both entries are known to be filled in by now; two empty ones would compare as equal.
    if (password != password2)
        return QStringLiteral("Password entries do not match. Please retype your password and try again.");
    if (text("countryField").isEmpty())
        return QStringLiteral("Please enter your country and try again.");
    if (text("addressField").isEmpty())
        return QStringLiteral("Please enter your address and try again.");
    if (text("cityField").isEmpty())
        return QStringLiteral("Please enter your city or town and try again.");
    if (text("stateField").isEmpty())
        return QStringLiteral("Please enter your state or province and try again.");
    if (text("zipcodeField").isEmpty())
        return QStringLiteral("Please enter your zipcode and try again.");
    return {};
}

void SignupViewLogic::create_clickHandler()
{
    const QString failed = firstFailedCheck();
    if (!failed.isEmpty()) {
        showAlert(tr("Alert"), failed);
        return;
    }
    openLoading(tr("Processing"));
    m_waiting = Waiting::Account;
    // The same condition sets hasDeviceMac in buildRecord, so the lookup made here and the
    // operation the confirmation screen picks go together. Change both at once.
    if (supportDeviceID() && m_idChoice)
        Login::performAccount(text("idField"), text("usernameField"));
    else
        Login::performUserAccount(text("usernameField"));
}

// Called when the lookup succeeds, so it takes the fields and selections as they stand at that
// moment.
SignupRecord SignupViewLogic::buildRecord() const
{
    SignupRecord r;
    r.first_name = text("firstnameField");
    r.last_name = text("lastnameField");
    r.email = text("usernameField");
    r.phone = text("phoneField");
    r.password = text("passwordField");
    r.address_1 = text("addressField");
    r.city = text("cityField");
    r.zipcode = text("zipcodeField");

    const SignupField *state = field(State);
    // A typed state is passed on as it is; a selected one goes as its code, although the field
    // shows its name. An index outside the list leaves the state empty.
    if (state->editable()) {
        r.state = state->text();
    } else {
        const QJsonArray states = selectedStates();
        const int i = Login::statesSelectedIndex();
        if (i >= 0 && i < states.size())
            r.state = codeOf(states.at(i));
    }
    const SignupField *country = field(Country);
    // Same split as for the state: typed text, or the code of the selection.
    r.country = country->editable() ? country->text() : Login::countriesSelectedCode();

    const auto &zones = Timezone::list();
    r.timezone = zones.at(Timezone::selectedIndex()).code;

    r.hasDeviceMac = supportDeviceID() && m_idChoice;
    // Without the flag the identifier stays out of the record, even if the field still holds one.
    if (r.hasDeviceMac)
        r.deviceMac = text("idField");
    return r;
}

void SignupViewLogic::onAccountSuccess()
{
    closeLoading();
    // On return from the confirmation screen this makes view_activateHandler keep a typed state.
    m_covered = Covered::Confirm;
    emit openConfirm(buildRecord().toMap());
}

void SignupViewLogic::onAccountFault()
{
    closeLoading();
    showAlert(tr("Alert"), Login::accountError());
}

void SignupViewLogic::onAlertAccept()
{
    closeAlert();
    // Set only by a failed load, so alerts about a check or a refused account just close and leave
    // the form open.
    if (m_safeToClose)
        close_clickHandler();
}

void SignupViewLogic::close_clickHandler()
{
    emit closeRequested();
}
