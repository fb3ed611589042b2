import QtQuick

// Makes its item the first time `wanted` turns true and keeps it from then on:
// a part most visits never see costs nothing until it is needed.
Loader {
    property bool wanted: false
    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
