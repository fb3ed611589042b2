#pragma once

#include <QString>

// Packaged pictures chosen by a code the service sends.
class Assets
{
public:
    Assets() = delete;

    // "/com/norlet/images/weather/weather-<code>.png". The code comes from the
    // service, so only [A-Za-z0-9_-] may become part of a path: any other code,
    // or an empty one, has no picture and gives an empty string.
    static QString getWeatherImage(const QString &code);
    // The same as a URL for QML ("qrc:/com/norlet/..."), empty when no picture.
    static QString weatherImageUrl(const QString &code);
};
