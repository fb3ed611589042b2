#pragma once

#include <Qt>

// Keeps the screen in one orientation. Where the platform lets an application
// choose (Android), the request goes to the platform; every window is told
// the orientation of its content. On a desktop nothing turns: the request is
// only recorded, which is what tests read.
class OrientationLock
{
public:
    OrientationLock() = delete;

    // Qt::PortraitOrientation or Qt::LandscapeOrientation.
    static void lock(Qt::ScreenOrientation orientation);
    // The last orientation asked for; Qt::PrimaryOrientation before any.
    static Qt::ScreenOrientation locked();
    static int lockCount();
    // Whether lock() reaches the platform here.
    static bool isNative();

    static void resetForTest();
};
