#pragma once

#include <QString>
#include <QVariantMap>

// Which list the selection screen shows; the form passes it as the screen's data.
enum class SelectionKind : int {
    Country = 1,
    State = 2,
    Timezone = 3,
};

// Everything the form collected, handed to the verification screen. The
// field names are those of the create operations. deviceMac is present only
// on the device-identifier path and tells the verification screen which
// operation to use. Holds the password: it is never written anywhere.
struct SignupRecord
{
    QString first_name;
    QString last_name;
    QString email;
    QString phone;
    QString password;
    QString address_1;
    QString city;
    QString state;
    QString zipcode;
    QString country;
    QString timezone;
    bool hasDeviceMac = false;
    QString deviceMac;

    // The form the screens pass along (a push's data).
    QVariantMap toMap() const;
    static SignupRecord fromMap(const QVariantMap &map);
};
