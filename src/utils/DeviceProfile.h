#pragma once

#include <QSize>
#include <QString>

// The device facts the application reads: the screen in pixels, its density,
// and the manufacturer and operating-system texts. On a phone or a tablet they
// come from the real screen; on a desktop from a named profile chosen by a
// setting, so both layout families can be tried.
struct DeviceFacts
{
    QSize resolution;        // pixels across and down
    double dpi = 160;
    QString manufacturer;
    QString os;
};

class DeviceProfile
{
public:
    // "phone", "iphone", "smallphone", "tablet", "ipad", or an explicit
    // "WIDTHxHEIGHT@DPI[:manufacturer[:os]]". Returns false for anything else.
    static bool parse(const QString &text, DeviceFacts *out);
    static QStringList presetNames();

    // The facts in use; a desktop without a chosen profile is a phone.
    static DeviceFacts current();
    static void setCurrent(const DeviceFacts &facts);
    static void resetForTest();
};
