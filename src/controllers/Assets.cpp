#include "controllers/Assets.h"

namespace {
// The code comes from the service: only a plain name may become part of a path.
bool isPictureCode(const QString &code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                        || u == u'_' || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

QString Assets::getWeatherImage(const QString &code)
{
    if (!isPictureCode(code))
        return {};
    return QStringLiteral("/com/norlet/images/weather/weather-") + code + QStringLiteral(".png");
}

QString Assets::weatherImageUrl(const QString &code)
{
    const QString path = getWeatherImage(code);
    return path.isEmpty() ? QString() : QStringLiteral("qrc:") + path;
}
