/*
 * Builds the picture name of an equipment record from its model line and state, then the resource
 * path from that name. ConvertToClass() looks the line up in kLines and adds the word for the
 * state; pictureSource() checks a name against the same table before placing it in a path. A
 * failure at any step gives an empty string, which the later steps pass on.
 */
#include "utils/types/EquipmentIcon.h"

#include <array>

namespace {

// One model line: the code a record carries, and the line whose pictures it shows.
struct Line
{
    QLatin1StringView code;
    QLatin1StringView pictures; // dunes2 has no pictures of its own
};

// In the order the codes are matched.
constexpr std::array<Line, 8> kLines{{
    {QLatin1StringView("alder"), QLatin1StringView("alder")},
    {QLatin1StringView("birch"), QLatin1StringView("birch")},
    {QLatin1StringView("cedar"), QLatin1StringView("cedar")},
    {QLatin1StringView("dunes"), QLatin1StringView("dunes")},
    {QLatin1StringView("heron"), QLatin1StringView("heron")},
    {QLatin1StringView("fjord"), QLatin1StringView("fjord")},
    {QLatin1StringView("grove"), QLatin1StringView("grove")},
    {QLatin1StringView("dunes2"), QLatin1StringView("dunes")},
}};

// Offline and error share the error picture.
QLatin1StringView stateWord(const QJsonValue &state)
{
    // Stricter than EquipmentState, which also reads texts: the text "1" gets no picture here,
    // though it has a state text there.
    if (!state.isDouble())
        return {};
    const double s = state.toDouble();
    if (s == -1 || s == 4)
        return QLatin1StringView("error");
    if (s == 0)
        return QLatin1StringView("idle");
    if (s == 1)
        return QLatin1StringView("heating");
    if (s == 2)
        return QLatin1StringView("cooling");
    if (s == 3)
        return QLatin1StringView("lockout");
    // Reached by numbers outside the list and by fractions such as 1.5.
    return {};
}

bool isPictureName(const QString &name)
{
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    // Covers both a name without an underscore (-1) and one that starts with it (0).
    if (cut <= 0)
        return false;
    const QStringView line = QStringView(name).left(cut);
    const QStringView word = QStringView(name).mid(cut + 1);
    bool lineKnown = false;
    // A line that borrows pictures is left out: "dunes2_idle" is refused, because ConvertToClass()
    // names that picture "dunes_idle". The state words below must stay in step with stateWord(),
    // or valid pictures lose their path.
    for (const Line &l : kLines)
        lineKnown = lineKnown || (l.code == l.pictures && l.code == line);
    return lineKnown
        && (word == u"idle" || word == u"heating" || word == u"cooling" || word == u"lockout"
            || word == u"error");
}

} // namespace

QString EquipmentIcon::ConvertToClass(const QJsonObject &equipment)
{
    const QJsonValue icon = equipment.value(QLatin1StringView("icon"));
    if (!icon.isString())
        return {};
    const QString code = icon.toString();
    for (const Line &line : kLines) {
        // The whole code is compared, so "dunes2" is not caught by the earlier "dunes" entry.
        if (code != line.code)
            continue;
        const QLatin1StringView word = stateWord(equipment.value(QLatin1StringView("state")));
        if (word.isEmpty())
            return {};
        // "dunes2" with state 1 gives "dunes_heating".
        return QString(line.pictures) + u'_' + word;
    }
    return {};
}

QString EquipmentIcon::ConvertToClass(const QJsonValue &equipment)
{
    return equipment.isObject() ? ConvertToClass(equipment.toObject()) : QString();
}

QString EquipmentIcon::pictureSource(const QString &iconClass)
{
    if (!isPictureName(iconClass))
        return {};
    return QStringLiteral("qrc:/com/norlet/images/equipment/") + iconClass + QStringLiteral(".svg");
}

QString EquipmentIcon::pictureSource(const QJsonObject &equipment)
{
    return pictureSource(ConvertToClass(equipment));
}
