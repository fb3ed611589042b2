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
    // What a phone or a tablet can be. Past these the window alone would be
    // gigabytes (4000x4000 at 10 dpi is 64000 units a side) and the renderer
    // falls over; within them lie the phones and tablets made, from 240 x 320
    // phones to 4K phones at 800 dpi and 18-inch tablets at 120 dpi (2560
    // units across).
    static constexpr int MinPixels = 240;
    static constexpr int MaxPixels = 4096;
    static constexpr double MinDpi = 100;
    static constexpr double MaxDpi = 1000;
    static constexpr int MinWindowUnits = 160; // one inch
    static constexpr int MaxWindowUnits = 2880;
    static constexpr double MinDiagonalInches = 2;
    static constexpr double MaxDiagonalInches = 20;

    // "phone", "iphone", "smallphone", "tablet", "ipad", or an explicit
    // "WIDTHxHEIGHT@DPI[:manufacturer[:os]]" within the bounds above. Returns
    // false for anything else; `error`, when given, then says why.
    static bool parse(const QString &text, DeviceFacts *out, QString *error = nullptr);
    // Empty when the facts are within the bounds, else the broken one.
    static QString check(const DeviceFacts &facts);
    static QStringList presetNames();

    // The facts in use; a desktop without a chosen profile is a phone.
    static DeviceFacts current();
    static void setCurrent(const DeviceFacts &facts);
    static void resetForTest();
};
