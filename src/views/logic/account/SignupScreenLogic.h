#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QHash>
#include <QString>
#include <QStringList>

class SignupField;

// What the account form and the verification screen share: their inputs
// behind field masks, the modal alert and busy pop-up they drive, and the
// lift of the content above the soft keyboard on phones.
class SignupScreenLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base class")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString loadingMessage READ loadingMessage NOTIFY loadingChanged)
    Q_PROPERTY(bool alertOpen READ alertOpen NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertText READ alertText NOTIFY alertChanged)
    Q_PROPERTY(int keyboardOffset READ keyboardOffset NOTIFY keyboardOffsetChanged)
    Q_PROPERTY(QString focusedField READ focusedField NOTIFY focusedFieldChanged)
public:
    explicit SignupScreenLogic(QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString loadingMessage() const { return m_loadingMessage; }
    bool alertOpen() const { return m_alertOpen; }
    QString alertTitle() const { return m_alertTitle; }
    QString alertText() const { return m_alertText; }
    // Design units the bottom of the scrolling content is raised by.
    int keyboardOffset() const { return m_keyboardOffset; }
    QString focusedField() const { return m_focusedField; }

    Q_INVOKABLE SignupField *field(const QString &name) const;
    QStringList fieldNames() const { return m_order; }

    // The user changed an input's text.
    Q_INVOKABLE virtual void setInputText(const QString &name, const QString &text);
    Q_INVOKABLE virtual void input_fieldMaskClickHandler(const QString &name);
    Q_INVOKABLE void input_focusInHandler(const QString &name);
    Q_INVOKABLE void input_focusOutHandler(const QString &name);
    Q_INVOKABLE void input_enterKeyHandler(const QString &name);

    // The keyboard's state as the platform reports it, in device pixels.
    void softKeyboardChanged(bool visible, double heightDevicePixels);

signals:
    void loadingChanged();
    void alertChanged();
    void keyboardOffsetChanged();
    void focusedFieldChanged();
    // The view gives the named input keyboard focus; "" takes focus away.
    void focusRequested(const QString &name);

protected:
    SignupField *addField(const QString &name, const QString &prompt, bool password = false);
    // The inputs Enter may move on to, in order; the first editable one wins.
    virtual QStringList nextCandidates(const QString &name) const;
    void revealInput(SignupField *f);
    void hideInput(SignupField *f);

    void showAlert(const QString &title, const QString &text);
    void closeAlert();
    void openLoading(const QString &message);
    void closeLoading();

    void onDeactivated() override;

private:
    void softKeyboardActivateHandler(double heightDevicePixels);
    void softKeyboardDeactivateHandler();
    void setKeyboardOffset(int units);

    QHash<QString, SignupField *> m_fields;
    QStringList m_order;
    bool m_loading = false;
    QString m_loadingMessage;
    bool m_alertOpen = false;
    QString m_alertTitle;
    QString m_alertText;
    int m_keyboardOffset = 0;
    QString m_focusedField;
};
