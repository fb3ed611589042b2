/*
 * Fills one list from Login or Timezone according to the kind, and writes a picked row back to the
 * same store. Setting a new kind and activating the screen both run view_activateHandler, which
 * reads the entries and the stored choice afresh. Rows keep the order of their source, so a row
 * number serves directly as the index in the store.
 */
#include "views/logic/account/SignupViewSelectLogic.h"

#include "controllers/Login.h"
#include "views/logic/account/SignupRecord.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
QStringList namesOf(const QJsonArray &records)
{
    QStringList names;
    names.reserve(records.size());
    // An entry without a name still gets an empty row; skipping it would shift the rows after it
    // away from their stored indexes.
    for (const QJsonValue &r : records)
        names.append(r.toObject().value(QLatin1String("name")).toString());
    return names;
}
} // namespace

SignupViewSelectLogic::SignupViewSelectLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_title(tr("Select"))
{
}

void SignupViewSelectLogic::setKind(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
    // Filled at once too, so the rows slide in with the screen.
    view_activateHandler();
}

void SignupViewSelectLogic::onActivated()
{
    view_activateHandler();
}

void SignupViewSelectLogic::view_activateHandler()
{
    int selected = -1;
    switch (SelectionKind(m_kind)) {
    case SelectionKind::Country:
        m_title = QStringLiteral("Select Country");
        m_rows = namesOf(Login::countries());
        selected = Login::countriesSelectedIndex();
        break;
    case SelectionKind::State:
        m_title = QStringLiteral("Select State or Province");
        // A country code with no entry yields an empty array, and so an empty list.
        m_rows = namesOf(Login::states().value(Login::countriesSelectedCode()).toArray());
        selected = Login::statesSelectedIndex();
        break;
    case SelectionKind::Timezone:
        m_title = QStringLiteral("Select Timezone");
        m_rows.clear();
        for (const TimezoneRecord &z : Timezone::list())
            m_rows.append(z.name);
        selected = Timezone::selectedIndex();
        break;
    default:
        // An unknown kind leaves title, rows and selection as they were and signals nothing.
        return;
    }
    // A kept index beyond the list highlights nothing rather than a row that is not there.
    if (selected < 0 || selected >= m_rows.size())
        selected = -1;
    // Announces the title too, which has no signal of its own.
    emit rowsChanged();
    if (selected != m_selectedIndex) {
        m_selectedIndex = selected;
        emit selectedIndexChanged();
    }
    emit scrollToSelected();
}

void SignupViewSelectLogic::selectList_changeHandler(int index)
{
    // Picking the highlighted row neither stores nor closes anything. With three rows, 0 to 2 are
    // accepted and 3 is ignored.
    if (index == m_selectedIndex || index < 0 || index >= m_rows.size())
        return;
    switch (SelectionKind(m_kind)) {
    case SelectionKind::Country:
        Login::setCountriesSelectedIndex(index);
        break;
    case SelectionKind::State:
        Login::setStatesSelectedIndex(index);
        break;
    case SelectionKind::Timezone:
        Timezone::setSelectedIndex(index);
        break;
    default:
        return;
    }
    m_selectedIndex = index;
    emit selectedIndexChanged();
    // Comes after the store is written, so whoever handles it already reads the new choice.
    emit closeRequested();
}

void SignupViewSelectLogic::close_clickHandler()
{
    emit closeRequested();
}
