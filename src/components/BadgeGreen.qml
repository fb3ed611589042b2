import QtQuick
import Norlet.Controls

// The green status badge ("ON", "AWAY", "HOME"); API as Badge.
Badge {
    objectName: "badgeGreen"
    fillColorTop: Theme.badgeGreenTop
    fillColorBottom: Theme.badgeGreenBottom
}
