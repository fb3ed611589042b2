#pragma once

#include <QString>

// The two layout families, each with two names.
struct DeviceType
{
    static inline const QString PHONE = QStringLiteral("small");
    static inline const QString SMALL = QStringLiteral("small");
    static inline const QString TABLET = QStringLiteral("large");
    static inline const QString LARGE = QStringLiteral("large");
};
