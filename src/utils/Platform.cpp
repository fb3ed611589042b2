/*
 * Measures the device once and answers the screens from that single instance. The static getters
 * go through getInstance(), whose first call runs the constructor; a later change of the device
 * profile leaves those facts as they were until resetForTest(). The unit conversions take the
 * current density each time instead.
 */
#include "utils/Platform.h"

#include "utils/DeviceProfile.h"
#include "utils/types/DeviceType.h"

#include <QStringList>

#include <cmath>
#include <memory>

namespace {
std::unique_ptr<Platform> &instanceHolder()
{
    static std::unique_ptr<Platform> p;
    return p;
}
int g_measures = 0;

// A density of 0 (a broken report) would divide by zero; treat it as the
// design density.
double densityOf(const DeviceFacts &f)
{
    return f.dpi > 0 ? f.dpi : 160.0;
}
} // namespace

Platform::Platform()
{
    ++g_measures;
    const DeviceFacts f = DeviceProfile::current();
    // For example, 1080x1920 at 480 dpi is 2.25 by 4 inches, a diagonal of 4.58 that is cut to
    // 4.5: the small layout, and fullscreen. Both thresholds compare the cut value, so 6.89 inches
    // counts as 6.8 and stays small.
    m_screenSize = diagonalCut(f.resolution.width(), f.resolution.height(), densityOf(f));
    m_deviceType = m_screenSize >= 6.9 ? DeviceType::LARGE : DeviceType::SMALL;
    m_fullscreen = m_screenSize >= 3.5;
    m_isIOS7Type = iosVersionAtLeast7(f.manufacturer, f.os);
}

Platform *Platform::getInstance()
{
    auto &p = instanceHolder();
    // The constructor is private, so std::make_unique could not call it.
    if (!p)
        p.reset(new Platform);
    return p.get();
}

double Platform::screenSize()
{
    return getInstance()->m_screenSize;
}

QString Platform::deviceType()
{
    return getInstance()->m_deviceType;
}

bool Platform::fullscreen()
{
    return getInstance()->m_fullscreen;
}

bool Platform::isIOS7Type()
{
    return getInstance()->m_isIOS7Type;
}

int Platform::devicePixels(double units)
{
    const double dpi = densityOf(DeviceProfile::current());
    // 3 units at 240 dpi are 4.5 pixels and give 5.
    return int(std::floor(units * dpi / 160.0 + 0.5));
}

int Platform::universalPixels(double pixels)
{
    const double dpi = densityOf(DeviceProfile::current());
    // 100 pixels at 240 dpi are 66.7 units and give 67.
    return int(std::ceil(pixels * 160.0 / dpi));
}

double Platform::diagonalCut(double widthPx, double heightPx, double dpi)
{
    if (dpi <= 0)
        dpi = 160.0;
    const double w = widthPx / dpi;
    const double h = heightPx / dpi;
    const double d = std::sqrt(w * w + h * h);
    // Cut, not rounded; the small epsilon keeps an exact 6.9 from reading 6.8
    // through binary rounding of the product.
    return std::floor(d * 10.0 + 1e-9) / 10.0;
}

bool Platform::iosVersionAtLeast7(const QString &manufacturer, const QString &os)
{
    if (!manufacturer.contains(QLatin1String("IOS")) && !manufacturer.contains(QLatin1String("iOS")))
        return false;
    bool result = false;
    for (const QString &piece : os.split(QLatin1Char(' '))) {
        // "iOS 7.1.2" splits into "iOS", skipped for having no dot, and "7.1.2", read as 7.1. One
        // piece of 7 or more is enough.
        const QStringList parts = piece.split(QLatin1Char('.'));
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const double v = (parts.at(0) + QLatin1Char('.') + parts.at(1)).toDouble(&ok);
        if (ok && v >= 7)
            result = true;
    }
    return result;
}

int Platform::measureCount()
{
    return g_measures;
}

void Platform::resetForTest()
{
    instanceHolder().reset();
    g_measures = 0;
}
