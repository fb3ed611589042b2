#pragma once

#include <QString>

struct DeviceFacts;

// Everything the screens ask about the device. Measured once, on the first
// read of a fact, from DeviceProfile; the conversions read the density at
// each call and measure nothing.
class Platform
{
public:
    static Platform *getInstance();

    static double screenSize();     // diagonal in inches, cut to one decimal
    static QString deviceType();    // DeviceType::LARGE or DeviceType::SMALL
    static bool fullscreen();
    static bool isIOS7Type();

    static int devicePixels(double units);     // design units -> device pixels, halves up
    static int universalPixels(double pixels); // device pixels -> design units, rounded up

    // Pure rules, for the measurement and for tests.
    static double diagonalCut(double widthPx, double heightPx, double dpi);
    static bool iosVersionAtLeast7(const QString &manufacturer, const QString &os);

    static int measureCount();
    static void resetForTest();

private:
    Platform();
    double m_screenSize = 0;
    QString m_deviceType;
    bool m_fullscreen = false;
    bool m_isIOS7Type = false;
};
