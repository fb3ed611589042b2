#include "utils/DeviceProfile.h"

#include <QRegularExpression>

#include <cmath>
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

QString DeviceProfile::check(const DeviceFacts &f)
{
    const int w = f.resolution.width();
    const int h = f.resolution.height();
    if (w < MinPixels || h < MinPixels || w > MaxPixels || h > MaxPixels)
        return QStringLiteral("each side must be %1 to %2 pixels").arg(MinPixels).arg(MaxPixels);
    // Written so that NaN fails too.
    if (!(f.dpi >= MinDpi && f.dpi <= MaxDpi))
        return QStringLiteral("the density must be %1 to %2 dpi").arg(MinDpi).arg(MaxDpi);
    const double unitsW = w * 160.0 / f.dpi;
    const double unitsH = h * 160.0 / f.dpi;
    if (unitsW < MinWindowUnits || unitsH < MinWindowUnits || unitsW > MaxWindowUnits || unitsH > MaxWindowUnits)
        return QStringLiteral("its window, %1 x %2 units, must be %3 to %4 units a side")
            .arg(std::lround(unitsW))
            .arg(std::lround(unitsH))
            .arg(MinWindowUnits)
            .arg(MaxWindowUnits);
    const double diagonal = std::hypot(w / f.dpi, h / f.dpi);
    if (diagonal < MinDiagonalInches || diagonal > MaxDiagonalInches)
        return QStringLiteral("its diagonal, %1 in, must be %2 to %3 in")
            .arg(std::floor(diagonal * 100) / 100, 0, 'f', 2)
            .arg(MinDiagonalInches)
            .arg(MaxDiagonalInches);
    return {};
}

bool DeviceProfile::parse(const QString &text, DeviceFacts *out, QString *error)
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
    if (!m.hasMatch()) {
        if (error)
            *error = QStringLiteral("Unknown device profile \"%1\".").arg(text);
        return false;
    }
    DeviceFacts f;
    f.resolution = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    f.dpi = m.captured(3).toDouble();
    f.manufacturer = m.captured(4);
    f.os = m.captured(5);
    const QString problem = check(f);
    if (!problem.isEmpty()) {
        if (error)
            *error = QStringLiteral("The device profile \"%1\" is not a phone or a tablet: %2.").arg(text, problem);
        return false;
    }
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
