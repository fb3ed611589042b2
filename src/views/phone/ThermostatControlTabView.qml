import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The thermostat screen's control tab: a navigator whose first screen is
// ThermostatControlView. Its screens are active only while tabActive is true.
StackView {
    id: navigator
    objectName: "ThermostatControlTabView"
    property bool tabActive: false
    initialItem: ThermostatControlView {}
}
