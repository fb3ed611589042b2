#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QString>

// The terms of use of both families: the packaged file, read afresh every
// time the screen becomes active and shown as our own HTML. A file that
// cannot be read leaves the area empty; the screen stays usable.
class TermsViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit TermsViewLogic(QObject *parent = nullptr);

    QString text() const { return m_text; }
    // The packaged file; tests point it elsewhere.
    QString source() const { return m_source; }
    void setSource(const QString &path);

    static QString packagedPath();

    Q_INVOKABLE void view_activateHandler();
    Q_INVOKABLE void close_clickHandler();

signals:
    void textChanged();
    void sourceChanged();
    void closeRequested();

protected:
    void onActivated() override;

private:
    QString m_text;
    QString m_source;
};
