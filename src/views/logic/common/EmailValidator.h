#pragma once

#include <QString>
#include <QStringList>

// Checks the form of an e-mail address as a sign-in or account form needs it
// and answers with readable messages, the most telling first. An empty list
// means the address is well formed. Nothing is trimmed: spaces are characters
// like any other and are not allowed.
class EmailValidator
{
public:
    EmailValidator() = delete;

    static QStringList validate(const QString &value, bool required = true);

    static QString requiredMessage();
    static QString missingAtMessage();
    static QString tooManyAtMessage();
    static QString missingNameMessage();
    static QString badNameMessage();
    static QString missingDomainMessage();
    static QString missingPeriodMessage();
    static QString badDomainMessage();
    static QString invalidCharacterMessage();
};
