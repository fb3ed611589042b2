/*
 * Carries the sign-up data into a QVariantMap and back under fixed keys, which both directions
 * must spell alike. The device flag has no key of its own.
 */
#include "views/logic/account/SignupRecord.h"

QVariantMap SignupRecord::toMap() const
{
    QVariantMap m{
        {QStringLiteral("first_name"), first_name},
        {QStringLiteral("last_name"), last_name},
        {QStringLiteral("email"), email},
        {QStringLiteral("phone"), phone},
        {QStringLiteral("password"), password},
        {QStringLiteral("address_1"), address_1},
        {QStringLiteral("city"), city},
        {QStringLiteral("state"), state},
        {QStringLiteral("zipcode"), zipcode},
        {QStringLiteral("country"), country},
        {QStringLiteral("timezone"), timezone},
    };
    // Left out instead of stored empty, because fromMap takes the mere presence of this key as
    // hasDeviceMac.
    if (hasDeviceMac)
        m.insert(QStringLiteral("deviceMac"), deviceMac);
    return m;
}

SignupRecord SignupRecord::fromMap(const QVariantMap &map)
{
    // A missing key gives an invalid QVariant, which turns into an empty string, so a partial map
    // still yields a record.
    auto text = [&map](const char *key) { return map.value(QString::fromLatin1(key)).toString(); };
    SignupRecord r;
    r.first_name = text("first_name");
    r.last_name = text("last_name");
    r.email = text("email");
    r.phone = text("phone");
    r.password = text("password");
    r.address_1 = text("address_1");
    r.city = text("city");
    r.state = text("state");
    r.zipcode = text("zipcode");
    r.country = text("country");
    r.timezone = text("timezone");
    r.hasDeviceMac = map.contains(QStringLiteral("deviceMac"));
    r.deviceMac = text("deviceMac");
    return r;
}
