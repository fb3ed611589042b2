#pragma once

#include "views/logic/account/SignupRecord.h"
#include "views/logic/account/SignupScreenLogic.h"

#include <QJsonArray>
#include <QVariantMap>

// The account-creation form of both families: loads the country and state
// lists on its first showing, keeps country, state or province and time zone
// as chosen on the selection screen, formats the device identifier as it is
// typed, runs the form's checks in their fixed order, asks the cloud whether
// the account may be created, and hands everything to the verification
// screen. Nothing typed is stored anywhere.
class SignupViewLogic : public SignupScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool supportDeviceID READ supportDeviceID CONSTANT)
    Q_PROPERTY(bool supportPhoneNumber READ supportPhoneNumber CONSTANT)
    Q_PROPERTY(bool idChoice READ idChoice WRITE idChoiceCheckbox_changeHandler NOTIFY idChoiceChanged)
    Q_PROPERTY(bool showDeviceIDField READ showDeviceIDField NOTIFY showDeviceIDFieldChanged)
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
public:
    explicit SignupViewLogic(QObject *parent = nullptr);

    bool supportDeviceID() const;
    bool supportPhoneNumber() const;
    bool idChoice() const { return m_idChoice; }
    bool showDeviceIDField() const { return m_showDeviceIDField; }
    bool initialized() const { return m_initialized; }
    bool safeToClose() const { return m_safeToClose; }
    QString idFieldCache() const { return m_idFieldCache; }

    void setInputText(const QString &name, const QString &text) override;
    void input_fieldMaskClickHandler(const QString &name) override;

    Q_INVOKABLE void view_activateHandler();
    Q_INVOKABLE void idChoiceCheckbox_changeHandler(bool checked);
    Q_INVOKABLE void idField_changeHandler(const QString &text);
    Q_INVOKABLE void create_clickHandler();
    Q_INVOKABLE void onAlertAccept();
    Q_INVOKABLE void close_clickHandler();

    // The message of the first check that fails, or an empty text.
    QString firstFailedCheck() const;
    SignupRecord buildRecord() const;

    static QString loadFaultText();

signals:
    void idChoiceChanged();
    void showDeviceIDFieldChanged();
    void initializedChanged();
    // Navigation the view performs.
    void openSelection(int kind);
    void openConfirm(const QVariantMap &record);
    void closeRequested();

protected:
    void onActivated() override;
    QStringList nextCandidates(const QString &name) const override;

private:
    enum class Waiting { Nothing, Countries, Account };
    // The screen this form last opened over itself.
    enum class Covered { Nothing, Selection, Confirm };

    // keepTyped: a state or province typed as free text stays.
    void onCountriesSuccess(bool keepTyped = false);
    void onCountriesFault();
    void updateStatesField(bool keepTyped = false);
    void onAccountSuccess();
    void onAccountFault();
    void writeTimezoneMask();
    // The selected country's list of states or provinces; empty when it has none.
    QJsonArray selectedStates() const;
    QString text(const char *name) const;

    bool m_idChoice = true;
    bool m_showDeviceIDField = false;
    bool m_initialized = false;
    bool m_safeToClose = false;
    QString m_idFieldCache;
    Waiting m_waiting = Waiting::Nothing;
    Covered m_covered = Covered::Nothing;
};
