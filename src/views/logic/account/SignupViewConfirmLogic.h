#pragma once

#include "views/logic/account/SignupRecord.h"
#include "views/logic/account/SignupScreenLogic.h"

#include <QVariantMap>

// The last step of account creation: the verification code the user received
// goes with the form's record to the create operation that matches the way
// the account was looked up (with a device identifier or with the e-mail
// address alone). After the success message the view returns to sign-in.
class SignupViewConfirmLogic : public SignupScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(bool showDeviceIDField READ showDeviceIDField NOTIFY recordChanged)
    Q_PROPERTY(QString deviceMac READ deviceMac NOTIFY recordChanged)
    Q_PROPERTY(QString email READ email NOTIFY recordChanged)
public:
    explicit SignupViewConfirmLogic(QObject *parent = nullptr);

    QVariantMap record() const { return m_record.toMap(); }
    void setRecord(const QVariantMap &record);
    bool showDeviceIDField() const { return m_showDeviceIDField; }
    QString deviceMac() const { return m_record.deviceMac; }
    QString email() const { return m_record.email; }
    bool safeToClose() const { return m_safeToClose; }

    void setInputText(const QString &name, const QString &text) override;

    Q_INVOKABLE void pinField_changeHandler(const QString &text);
    Q_INVOKABLE void createVerify_clickHandler();
    Q_INVOKABLE void onAlertAccept();
    Q_INVOKABLE void close_clickHandler();

    static QString successText();

signals:
    void recordChanged();
    // The view pops its navigator to the first screen.
    void returnToFirst();

protected:
    void onActivated() override;

private:
    void onAccountVerifySuccess();
    void onAccountVerifyFault();

    SignupRecord m_record;
    bool m_showDeviceIDField = false;
    bool m_safeToClose = false;
    bool m_waiting = false;
};
