import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The thermostat screen's information tab: a navigator whose first screen is
// ThermostatInfoView. Its screens are active only while tabActive is true.
StackView {
    id: navigator
    objectName: "ThermostatInfoTabView"
    property bool tabActive: false
    initialItem: ThermostatInfoView {}
}
