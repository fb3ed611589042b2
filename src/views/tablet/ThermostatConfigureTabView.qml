import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The thermostat screen's configuration tab: a navigator whose first screen is
// ThermostatConfigureView. Its screens are active only while tabActive is true.
StackView {
    id: navigator
    objectName: "ThermostatConfigureTabView"
    property bool tabActive: false
    initialItem: ThermostatConfigureView {}
}
