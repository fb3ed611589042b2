#include "utils/DeviceProfile.h"

#include <QRegularExpression>

#include <optional>

namespace {
struct Preset
{
    const char *name;
    DeviceFacts facts;
};

const QList<Preset> &presets()
{
    static const QList<Preset> p = {
        {"phone", {QSize(640, 960), 320, QStringLiteral("Norlet Handset"), QStringLiteral("Android 13")}},
        {"iphone", {QSize(640, 1136), 326, QStringLiteral("Apple iOS"), QStringLiteral("iPhone OS 7.1.2 iPhone6,1")}},
        {"smallphone", {QSize(320, 480), 180, QStringLiteral("Norlet Handset"), QStringLiteral("Android 4.4")}},
        {"tablet", {QSize(1024, 768), 160, QStringLiteral("Norlet Tablet"), QStringLiteral("Android 13")}},
        {"ipad", {QSize(2048, 1536), 264, QStringLiteral("Apple iOS"), QStringLiteral("iPad OS 7.0.4 iPad4,1")}},
    };
    return p;
}

std::optional<DeviceFacts> &chosen()
{
    static std::optional<DeviceFacts> c;
    return c;
}
} // namespace

QStringList DeviceProfile::presetNames()
{
    QStringList names;
    for (const auto &p : presets())
        names << QLatin1String(p.name);
    return names;
}

bool DeviceProfile::parse(const QString &text, DeviceFacts *out)
{
    const QString s = text.trimmed();
    for (const auto &p : presets()) {
        if (s.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            *out = p.facts;
            return true;
        }
    }
    static const QRegularExpression re(QStringLiteral("^(\\d{2,5})x(\\d{2,5})@(\\d{2,4}(?:\\.\\d+)?)(?::([^:]*))?(?::(.*))?$"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return false;
    DeviceFacts f;
    f.resolution = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    f.dpi = m.captured(3).toDouble();
    f.manufacturer = m.captured(4);
    f.os = m.captured(5);
    if (f.dpi <= 0)
        return false;
    *out = f;
    return true;
}

DeviceFacts DeviceProfile::current()
{
    if (chosen())
        return *chosen();
    return presets().first().facts;
}

void DeviceProfile::setCurrent(const DeviceFacts &facts)
{
    chosen() = facts;
}

void DeviceProfile::resetForTest()
{
    chosen().reset();
}
