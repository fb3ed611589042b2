#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// One input of the account screens with its field mask: a read-only label
// standing in the input's place that shows its text (stars for a password)
// or its prompt. The screen's logic owns every field and changes them; the
// view binds to them.
class SignupField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens' logic")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(bool password READ password CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString mask READ mask NOTIFY maskChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(bool inputShown READ inputShown NOTIFY inputShownChanged)
    Q_PROPERTY(bool decorated READ decorated NOTIFY decoratedChanged)
    Q_PROPERTY(bool caretToEnd READ caretToEnd NOTIFY textChanged)
public:
    SignupField(const QString &name, const QString &prompt, bool password, QObject *parent);

    QString name() const { return m_name; }
    QString prompt() const { return m_prompt; }
    bool password() const { return m_password; }
    QString text() const { return m_text; }
    QString mask() const { return m_mask; }
    bool editable() const { return m_editable; }
    // The input shows (and its mask hides).
    bool inputShown() const { return m_inputShown; }
    // A selection: the chevron shows beside the mask.
    bool decorated() const { return m_decorated; }
    // After the logic took the user's last change of the text, the caret goes
    // to the end of it; otherwise it stays where the user left it.
    bool caretToEnd() const { return m_caretToEnd; }

    // forceNotify: the view's input is told even when the text is unchanged,
    // so an input whose typed text was refused takes the kept text back.
    void setText(const QString &text, bool forceNotify = false);
    void setMask(const QString &mask);
    // The mask as losing focus leaves it: the text, stars, or the prompt.
    void writeMask();
    void setEditable(bool on);
    void setInputShown(bool on);
    void setDecorated(bool on);
    void setCaretToEnd(bool on) { m_caretToEnd = on; }

signals:
    void textChanged();
    void maskChanged();
    void editableChanged();
    void inputShownChanged();
    void decoratedChanged();

private:
    QString m_name;
    QString m_prompt;
    bool m_password;
    QString m_text;
    QString m_mask;
    bool m_editable = true;
    bool m_inputShown = false;
    bool m_decorated = false;
    bool m_caretToEnd = false;
};
