#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QStringList>

// The selection list of the account form: countries, the selected country's
// states or provinces, or the time zones, with the current choice selected.
// A pick of another row is stored where that choice lives (Login or
// Timezone) and the screen goes back; the lists themselves are never changed.
class SignupViewSelectLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString title READ title NOTIFY rowsChanged)
    Q_PROPERTY(QStringList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    explicit SignupViewSelectLogic(QObject *parent = nullptr);

    int kind() const { return m_kind; }
    void setKind(int kind);
    QString title() const { return m_title; }
    // The names of the entries, in the controller's order.
    QStringList rows() const { return m_rows; }
    int selectedIndex() const { return m_selectedIndex; }

    Q_INVOKABLE void view_activateHandler();
    Q_INVOKABLE void selectList_changeHandler(int index);
    Q_INVOKABLE void close_clickHandler();

signals:
    void kindChanged();
    void rowsChanged();
    void selectedIndexChanged();
    // The view scrolls the selected row into view once laid out.
    void scrollToSelected();
    void closeRequested();

protected:
    void onActivated() override;

private:
    int m_kind = 0;
    QString m_title;
    QStringList m_rows;
    int m_selectedIndex = -1;
};
