#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

// The rules of the modal dialog, apart from its pixels: which button row it
// shows (read once, at the first opening), how Back is answered while it is
// open, and how the text label and an owner's content replace each other.
//
// Back: an opened dialog registers with BackKey. A press consumed by it raises
// cancel(). A two-button dialog stops listening after any answer; any other
// dialog (one button, or no button row) keeps consuming Back until its owner
// closes it, so Back never navigates underneath an open modal.
class AlertLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList buttons READ buttons WRITE setButtons NOTIFY buttonsChanged)
    Q_PROPERTY(QStringList rowButtons READ rowButtons NOTIFY rowButtonsChanged)
    Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QQuickItem *content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem *contentArea READ contentArea WRITE setContentArea NOTIFY contentAreaChanged)
    Q_PROPERTY(QQuickItem *label READ label WRITE setLabel NOTIFY labelChanged)
public:
    explicit AlertLogic(QObject *parent = nullptr);
    ~AlertLogic() override;

    QStringList buttons() const { return m_buttons; }
    void setButtons(const QStringList &b);
    // The captions of the row actually shown: empty until the first opening,
    // and empty unless the list held one or two entries then.
    QStringList rowButtons() const { return m_rowButtons; }

    bool isOpened() const { return m_opened; }
    bool isListening() const;

    QString text() const { return m_text; }
    void setText(const QString &t);
    QQuickItem *content() const { return m_content; }
    void setContent(QQuickItem *item);
    QQuickItem *contentArea() const { return m_contentArea; }
    void setContentArea(QQuickItem *area);
    QQuickItem *label() const { return m_label; }
    void setLabel(QQuickItem *label);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // A press on button `index` of the row (0 first, 1 second).
    Q_INVOKABLE void pressButton(int index);

signals:
    void buttonsChanged();
    void rowButtonsChanged();
    void openedChanged();
    void listeningChanged();
    void textChanged();
    void contentChanged();
    void contentAreaChanged();
    void labelChanged();
    void accept();
    void cancel();

private:
    bool keepsConsumingBack() const { return m_rowButtons.size() != 2; }
    void listen();
    void stopListening();
    void onBackConsumed(QObject *listener);
    void place(QQuickItem *item);

    QStringList m_buttons;
    QStringList m_rowButtons;
    bool m_created = false;
    bool m_opened = false;
    QString m_text;
    bool m_bodyIsText = false;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_contentArea;
    QPointer<QQuickItem> m_label;
    QMetaObject::Connection m_backConnection;
};
