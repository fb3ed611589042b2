#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QString>

// A screen that shows a busy pop-up while its request is out and a message
// with one button (OK) when it needs to tell the user something. The view
// opens and closes both as these properties say.
class MessageScreenLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base class")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool alertOpen READ alertOpen NOTIFY alertChanged)
    Q_PROPERTY(QString alertText READ alertText NOTIFY alertChanged)
public:
    explicit MessageScreenLogic(QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool alertOpen() const { return m_alertOpen; }
    QString alertText() const { return m_alertText; }

    // The message's button: closes it.
    Q_INVOKABLE virtual void onAlertAccept();

signals:
    void loadingChanged();
    void alertChanged();

protected:
    void setLoading(bool on);
    void showAlert(const QString &text);
    // False when no message was open.
    bool closeAlert();

private:
    bool m_loading = false;
    bool m_alertOpen = false;
    QString m_alertText;
};
