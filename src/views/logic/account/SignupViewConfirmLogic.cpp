/*
 * Sends the entered code with the form's record to one of two Login operations and takes the
 * answer from the Login event channel. m_waiting is set before the request and cleared by its
 * answer, so events that come while nothing is awaited are ignored. Success sets m_safeToClose,
 * and accepting the message then leaves for the first screen; after a fault the alert just closes
 * and the user can try again.
 */
#include "views/logic/account/SignupViewConfirmLogic.h"

#include "controllers/Events.h"
#include "controllers/Login.h"
#include "utils/EventChannel.h"
#include "views/logic/account/SignupField.h"
#include "views/logic/account/SignupInput.h"

namespace {
const QString Pin = QStringLiteral("pinField");
}

SignupViewConfirmLogic::SignupViewConfirmLogic(QObject *parent)
    : SignupScreenLogic(parent)
{
    // Every change of the code, a deletion too, leaves the caret at its end.
    addField(Pin, tr("Verification code"))->setCaretToEnd(true);
    listen(Login::events(), [this](const QString &name) {
        if (!m_waiting)
            return;
        if (name == Events::AccountVerifySuccess) {
            m_waiting = false;
            onAccountVerifySuccess();
        } else if (name == Events::AccountVerifyFault) {
            m_waiting = false;
            onAccountVerifyFault();
        }
    });
}

QString SignupViewConfirmLogic::successText()
{
    return QStringLiteral("Before you can login you must confirm your email address. Please look for a "
                          "confirmation email from Tessaly Messenger in your email's inbox and click on the "
                          "link below the welcome statement.");
}

void SignupViewConfirmLogic::setRecord(const QVariantMap &record)
{
    // The whole record is replaced, and the flag is updated before the signal because one signal
    // serves all the properties read from them.
    m_record = SignupRecord::fromMap(record);
    m_showDeviceIDField = m_record.hasDeviceMac;
    emit recordChanged();
}

void SignupViewConfirmLogic::onActivated()
{
    const bool show = m_record.hasDeviceMac;
    if (show != m_showDeviceIDField) {
        m_showDeviceIDField = show;
        emit recordChanged();
    }
}

void SignupViewConfirmLogic::setInputText(const QString &name, const QString &text)
{
    if (name == Pin)
        pinField_changeHandler(text);
}

// Pasting "12-34 5" leaves "12345" in the field.
void SignupViewConfirmLogic::pinField_changeHandler(const QString &text)
{
    // Always told, so a refused character leaves the input showing the code alone.
    field(Pin)->setText(SignupInput::verificationCode(text), true);
}

void SignupViewConfirmLogic::createVerify_clickHandler()
{
    const QString code = field(Pin)->text();
    // Returns before m_waiting is set, so no answer is expected.
    if (code.isEmpty()) {
        showAlert(tr("Alert"), QStringLiteral("Please enter a Verification Code and try again."));
        return;
    }
    openLoading(tr("Creating"));
    // Set before the call, so an answer that arrives during it is not dropped.
    m_waiting = true;
    const SignupRecord &r = m_record;
    // The second address line is not asked for; the service still expects it.
    const QString address2 = QStringLiteral("");
    // The operations order their arguments differently: the second has the phone before the e-mail
    // address, the first takes no phone. Neighbouring arguments are plain strings, so the compiler
    // would not notice a swap.
    if (m_showDeviceIDField) {
        Login::performAccountVerify(r.first_name, r.last_name, r.email, r.password, r.address_1, address2, r.city,
                                    r.state, r.zipcode, r.country, r.timezone, r.deviceMac, code,
                                    Login::deviceID());
    } else {
        Login::performUserAccountVerify(r.first_name, r.last_name, r.phone, r.email, r.password, r.address_1,
                                        address2, r.city, r.state, r.zipcode, r.country, r.timezone, code);
    }
}

void SignupViewConfirmLogic::onAccountVerifySuccess()
{
    closeLoading();
    m_safeToClose = true;
    showAlert(tr("Success"), successText());
}

void SignupViewConfirmLogic::onAccountVerifyFault()
{
    closeLoading();
    showAlert(tr("Alert"), Login::accountError());
}

void SignupViewConfirmLogic::onAlertAccept()
{
    closeAlert();
    // Still false after a fault or an empty code, so accepting those alerts stays on this screen.
    if (m_safeToClose)
        close_clickHandler();
}

void SignupViewConfirmLogic::close_clickHandler()
{
    emit returnToFirst();
}
