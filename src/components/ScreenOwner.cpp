/*
 * Moves a screen from script ownership to a navigator's child list, and deletes it later.
 */
#include "ScreenOwner.h"

void ScreenOwner::adopt(QObject *screen, QObject *owner)
{
    if (!screen || !owner)
        return;
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    screen->setParent(owner);
}

void ScreenOwner::release(QObject *screen)
{
    if (screen)
        screen->deleteLater();
}
