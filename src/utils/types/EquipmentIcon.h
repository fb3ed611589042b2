#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The list-row picture of a thermostat, chosen by its model line (`icon`) and
// its `state`. A picture is named "<line>_<word>" (e.g. "birch_heating") and
// packaged under images/equipment/. Stateless.
class EquipmentIcon
{
public:
    // The picture's name, or an empty string when the record has no picture:
    // an unknown, missing or differently cased model line, or a state that is
    // not exactly one of the numbers -1 to 4.
    static QString ConvertToClass(const QJsonObject &equipment);
    // The same for a record that may be missing (null, undefined, not an object).
    static QString ConvertToClass(const QJsonValue &equipment);

    // "qrc:/com/norlet/images/equipment/<name>.svg" for a name ConvertToClass
    // can return; an empty string for any other text, so no outside value
    // ever becomes part of a path.
    static QString pictureSource(const QString &iconClass);
    static QString pictureSource(const QJsonObject &equipment);
};
