/*
 * Records each orientation request in process-wide state and passes it on where the platform is
 * native.
 */
#include "views/logic/common/OrientationLock.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QJniObject>
#endif

namespace {
Qt::ScreenOrientation g_locked = Qt::PrimaryOrientation;
int g_count = 0;

#if defined(Q_OS_ANDROID)
// ActivityInfo.SCREEN_ORIENTATION_SENSOR_PORTRAIT / _SENSOR_LANDSCAPE: both
// ways up are allowed, the other axis is not.
constexpr int SensorPortrait = 7;
constexpr int SensorLandscape = 6;

void requestFromActivity(Qt::ScreenOrientation orientation)
{
    // Any value but Qt::LandscapeOrientation is sent as portrait.
    const int value = orientation == Qt::LandscapeOrientation ? SensorLandscape : SensorPortrait;
    // Android expects activity calls on its main thread. The value is captured by copy because the
    // lambda may run after this function has returned.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([value] {
        QJniObject activity = QNativeInterface::QAndroidApplication::context();
        if (activity.isValid())
            activity.callMethod<void>("setRequestedOrientation", "(I)V", value);
    });
}
#endif
} // namespace

bool OrientationLock::isNative()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

void OrientationLock::lock(Qt::ScreenOrientation orientation)
{
    // Recorded before the platform check, so locked() and lockCount() answer on a desktop too.
    // Repeats count as well: locking portrait twice gives 2.
    g_locked = orientation;
    ++g_count;
    if (!isNative())
        return;
#if defined(Q_OS_ANDROID)
    requestFromActivity(orientation);
#endif
    for (QWindow *w : QGuiApplication::topLevelWindows())
        w->reportContentOrientationChange(orientation);
}

Qt::ScreenOrientation OrientationLock::locked()
{
    return g_locked;
}

int OrientationLock::lockCount()
{
    return g_count;
}

void OrientationLock::resetForTest()
{
    g_locked = Qt::PrimaryOrientation;
    g_count = 0;
}
