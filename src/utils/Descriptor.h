#pragma once

#include <QString>

// The application descriptor: identifier, version and copyright, fixed by the
// build of each edition.
class Descriptor
{
public:
    static QString applicationId();
    static QString version();
    static QString copyright();

    // Set once by the executable from its build definitions.
    static void set(const QString &applicationId, const QString &version);
    static void setForTest(const QString &applicationId, const QString &version = QStringLiteral("1.4.0"));
};
