#pragma once

#include "services/ServiceBase.h"

// The mobile cloud endpoint: fifteen form-encoded POST operations answered
// with JSON text, handed over unread. Values that may carry "no value" are
// QVariants (a null QVariant travels empty and means no change).
class Super_TessalyCloud : public ServiceBase
{
public:
    PendingCall *login(const QString &email, const QString &password, const QString &version);
    PendingCall *refresh(const QString &email, const QString &token, const QString &version);
    PendingCall *change(const QString &email, const QString &token, const QString &id,
                        const QVariant &hsp, const QVariant &csp, const QVariant &mode,
                        const QVariant &vacation, const QVariant &schedule);
    PendingCall *message(const QString &email, const QString &token, const QString &id, const QString &text);
    PendingCall *feedback(const QString &email, double star, const QString &comment);
    PendingCall *fan(const QString &email, const QString &token, const QString &id, const QVariant &fan);
    PendingCall *forceUnoccupied(const QString &email, const QString &token, const QString &id, int forceUnoccupied);
    PendingCall *overrideTime(const QString &email, const QString &token, const QString &id, int overrideTime);
    PendingCall *holiday(const QString &email, const QString &token, const QString &id, const QVariant &holiday);
    PendingCall *sensors(const QString &email, const QString &token, const QString &id);
    PendingCall *account(const QString &deviceMac, const QString &email);
    PendingCall *userAccount(const QString &email);
    PendingCall *verifyAccount(const QString &first_name, const QString &last_name, const QString &email,
                               const QString &password, const QString &address_1, const QString &address_2,
                               const QString &city, const QString &state, const QString &zipcode,
                               const QString &country, const QString &timezone, const QString &deviceMac,
                               const QString &deviceCode, const QString &deviceID);
    PendingCall *verifyUserAccount(const QString &first_name, const QString &last_name, const QString &phone,
                                   const QString &email, const QString &password, const QString &address_1,
                                   const QString &address_2, const QString &city, const QString &state,
                                   const QString &zipcode, const QString &country, const QString &timezone,
                                   const QString &deviceCode);
    PendingCall *away(const QString &email, const QString &token, const QString &id, const QVariant &away);

protected:
    Super_TessalyCloud() = default;
    void initialize();
};

// The web REST endpoint: one GET of the countries and their states, decoded.
class Super_TessalyCloudWeb : public ServiceBase
{
public:
    PendingCall *states();

protected:
    Super_TessalyCloudWeb() = default;
    void initialize();
};
